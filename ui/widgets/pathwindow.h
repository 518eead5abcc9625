// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "drawnpath.h"
#include "numberstyle.h"
#include "pathrank.h"

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace trassola::ui {

// "Weg Nr. k von N": shows path number k of the N admissible paths, in the order of their
// step words (east O before north N before diagonal D), with Erster / Vorheriger /
// Nächster / Letzter; shows the step word of the path on show (also a random one), which
// can be copied, and takes a typed step word or number, refusing an invalid one with its
// reason. The window asks for the path to show by pathChosen(); it holds no lattice and
// is told the counts by Follow.
//
// "Weg zeichnen" (off at first) draws a path by pointing: while it is on, the window
// takes the crossings the main window's lattice hands it (Extend, TakeBack) as the points
// of a path from the start, the path so far being the one on show; a crossing the path
// cannot go on to is refused with its reason, as a typed word's step would be. At the goal
// the window names the path as it does a typed one. Drawing ends when the button is
// turned off (an unfinished path goes from view, a finished one stays), when the window
// closes (likewise), and when the path on show is no longer the drawn one: a change of the
// grid takes it away, a random, numbered or typed path replaces it.
class PathWindow : public QDialog {
    Q_OBJECT

public:
    explicit PathWindow(QWidget *parent = nullptr);

    // After every refresh: the counted lattice (with its onward counts, kept until the
    // next call) and the path on show in the window (a numbered or random one), or none.
    void Follow(const trassola::Lattice *lattice,
                const std::vector<trassola::CrossingIndex> &crossings);
    // Shows path number index (0 = the first); false and a reason when there is none.
    bool ShowNumber(std::int64_t index);
    // Reads a step word in either language's letters ("O N D …" or "E N D …", spaces
    // optional).
    bool ShowWord(const QString &word);
    // The number (0 = the first) of the path on show.
    std::optional<std::int64_t> Number() const { return number_; }
    bool Drawing() const { return drawn_.has_value(); }
    // The drawn path's next point; false, with the reason in the window and nothing
    // changed, when the path cannot go on to it or no path is drawn.
    bool Extend(trassola::CrossingIndex crossing);
    // Takes back the drawn path's last point; false at the start or when no path is drawn.
    bool TakeBack();
    // The step word of the path on show, in the interface language's letters.
    QString WordText() const;
    QString Message() const;
    // While the answer is hidden, the number of paths (N) and the number of the path on show
    // are "?", and neither Letzter nor the number's field can be used.
    void SetAnswerHidden(bool hidden);
    // How k and N are written (the interface language's style, grouped); k is read in it
    // too, or as plain digits.
    void SetNumberStyle(const trassola::NumberStyle &numbers);
    void Retranslate();

signals:
    void pathChosen(const std::vector<trassola::CrossingIndex> &crossings);

private:
    void Update();
    // Shows why an input was refused, made again by reason in the language and the number
    // style of the moment until the message is cleared; beeps.
    void Refuse(std::function<QString()> reason);
    void ClearMessage();
    // The refusal on show, in the current language and number style.
    void ShowRefusal();
    // Why a word fails CheckWord, in the words the window uses for a typed one.
    QString Reason(const trassola::WordCheck &check) const;
    // Shows an admissible word and its number, as asked for, ending any drawing.
    void Show(const std::vector<trassola::Step> &steps);
    void StartDrawing();
    // The button turned off or the window closed: an unfinished path goes from view.
    void StopDrawing();
    // Ends drawing and turns the button off, leaving the path on show alone.
    void EndDrawing();
    QString Letters(const std::vector<trassola::Step> &steps) const;

    const trassola::Lattice *lattice_ = nullptr;
    std::optional<std::int64_t> number_;
    bool answerHidden_ = false;
    trassola::NumberStyle numbers_ = trassola::NumberStyle::German();
    std::vector<trassola::Step> steps_;
    // The path being drawn, while "Weg zeichnen" is on.
    std::optional<trassola::DrawnPath> drawn_;
    QLabel *numberLabel_ = nullptr;
    QLineEdit *numberField_ = nullptr;
    QLabel *total_ = nullptr;
    QPushButton *first_ = nullptr;
    QPushButton *previous_ = nullptr;
    QPushButton *next_ = nullptr;
    QPushButton *last_ = nullptr;
    QLabel *wordLabel_ = nullptr;
    QPlainTextEdit *word_ = nullptr;
    QPushButton *showWord_ = nullptr;
    QPushButton *copy_ = nullptr;
    QPushButton *draw_ = nullptr;
    QLabel *message_ = nullptr;
    std::function<QString()> refusal_;
};

} // namespace trassola::ui
