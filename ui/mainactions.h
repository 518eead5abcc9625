// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessonfields.h"

#include <QObject>

#include <utility>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QUndoStack;

namespace trassola::ui {

// The window's menus and their actions, made once on the window's menu bar and named anew
// in the current language by Retranslate(), the one place that names them.
//
// The actions are wired to the window's handlers by the window; this class keeps what
// belongs to the actions themselves: undo and redo follow the history (made by
// QUndoStack), the view actions show the lesson's settings (Show) and fieldChosen() asks
// for a setting of the lesson that one of them was used to make, languageChosen() a choice
// of language.
class MainActions : public QObject {
    Q_OBJECT

public:
    MainActions(QMenuBar *bar, QUndoStack *history, QObject *parent);

    void Retranslate();
    // The view actions checked as the lesson's settings are, without raising fieldChosen().
    void Show(const trassola::LessonState &lesson);
    // Checks the language's action, without raising languageChosen().
    void ShowLanguage(const QString &language);

    QAction *open = nullptr;
    QAction *save = nullptr;
    QAction *saveAs = nullptr;
    QAction *exportPicture = nullptr;
    QAction *worksheet = nullptr;
    QAction *tikz = nullptr;
    // The lesson's link on the page's address as a QR code, over the presentation while it
    // is open.
    QAction *linkQr = nullptr;
    QAction *print = nullptr;
    QAction *preview = nullptr;
    QAction *quit = nullptr;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    QAction *copy = nullptr;
    QAction *reset = nullptr;
    QAction *blockBottleneck = nullptr;
    // With diagonal steps (the default) the families are Delannoy and Schröder paths,
    // without them lattice paths and Dyck paths.
    QAction *diagonals = nullptr;
    QAction *presentation = nullptr;
    QAction *numbers = nullptr;
    QAction *stepping = nullptr;
    QAction *remainders = nullptr;
    QAction *heat = nullptr;
    QAction *inclusion = nullptr;
    QAction *paths = nullptr;
    // The count split by a statistic of the path, in a panel; checked while it is open.
    QAction *distribution = nullptr;
    QAction *bottleneck = nullptr;
    // Cells as wide as high, whatever the grid's and the area's proportions.
    QAction *squareCells = nullptr;
    // 0..X under the lattice and 0..Y beside it, in the window and every output.
    QAction *coordinates = nullptr;
    // Letters in the start's and the goal's markers and a cross in the blocked ones, in the
    // window, the presentation and the exports (print and the worksheet always have them).
    QAction *signs = nullptr;
    // The count, the numbers and every figure that gives the count away show "?".
    QAction *hideAnswer = nullptr;
    QAction *howTo = nullptr;
    QAction *about = nullptr;

signals:
    void fieldChosen(trassola::Field field, int value);
    void languageChosen(const QString &language);

private:
    QAction *Checkable(QMenu *menu, const char *objectName, QKeySequence shortcut);
    void RetranslateHistory();

    QUndoStack *history_;
    QMenu *file_ = nullptr;
    QMenu *edit_ = nullptr;
    QMenu *view_ = nullptr;
    QMenu *numberKinds_ = nullptr;
    QMenu *moduli_ = nullptr;
    QMenu *languages_ = nullptr;
    QMenu *help_ = nullptr;
    QAction *fromStart_ = nullptr;
    QAction *toGoal_ = nullptr;
    QAction *through_ = nullptr;
    std::vector<QAction *> modulusActions_;
    std::vector<std::pair<trassola::Field, QAction *>> flags_;
    QAction *german_ = nullptr;
    QAction *english_ = nullptr;
};

} // namespace trassola::ui
