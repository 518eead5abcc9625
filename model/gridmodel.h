// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "gridstate.h"
#include "lattice.h"
#include "lesson.h"

#include <QObject>
#include <QUndoStack>

#include <span>

namespace trassola::model {

// The window's binding to the core's Lesson, which owns everything a lesson is, its one
// history and what follows from it (the counts, the steps).
//
// Every change the user makes goes through one of the editing calls, which hands it to the
// lesson; a step the lesson makes is mirrored on a QUndoStack, so that the window's undo
// and redo actions, their names and the clean mark are QUndoStack's own, while each of its
// commands only asks the lesson to undo or redo. changed() follows every change of the
// state, whether by an edit, an undo or a redo, and says what changed. A call that would
// change nothing puts nothing on the stack, raises nothing and returns false.
class GridModel : public QObject {
    Q_OBJECT

public:
    enum Change { Blocks = 1, Size = 2, Family = 4, Views = 8, Path = 16 };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit GridModel(QObject *parent = nullptr);

    const trassola::Lesson &Lesson() const { return lesson_; }
    const trassola::LessonState &Whole() const { return lesson_.State(); }
    // The lattice, counted from the start and on to the goal.
    const trassola::Lattice &Lattice() const { return lesson_.Counted(); }
    trassola::GridState State() const { return lesson_.State().grid; }
    QUndoStack *UndoStack() { return &undo_; }
    // How many counts the model has made since it was built: one for each change of the
    // grid, none for anything else (a view, a repaint, a look at the lattice).
    int CountsMade() const { return lesson_.CountsMade(); }

    // The lesson's edits (see trassola::Lesson).
    bool Toggle(trassola::CrossingIndex crossing);
    bool ToggleStreet(trassola::Street street);
    bool ToggleWaypoint(trassola::CrossingIndex crossing);
    bool BlockAll(std::span<const trassola::CrossingIndex> crossings,
                  std::span<const trassola::Street> streets = {});
    bool Reset();
    // Consecutive calls with the same non-zero mergeKey (the digits of one number typed
    // into a spinner) make one undo step.
    bool SetSize(int sizeX, int sizeY, quint64 mergeKey = 0);
    bool SetFamily(trassola::Family family);
    bool Set(trassola::Field field, int value);
    // Navigation, no step of its own (see trassola::Lesson).
    bool ShowPath(const std::vector<trassola::Step> &path);
    // A lesson read from a file, as one step (none where it is the lesson on show, which
    // is told as changed all the same).
    bool Open(const trassola::LessonState &state);
    // Replaces the whole state outside the history, which it clears (a new showing of the
    // window). Raises changed() with every flag.
    void Restart(const trassola::GridState &state);
    void Restart(const trassola::LessonState &state);
    // The state the file holds is the one on show: the stack's clean mark and the lesson's.
    void MarkSaved();
    bool Modified() const { return lesson_.Modified(); }
    // Names every step of the history anew in the current language.
    void Retranslate();

signals:
    void changed(GridModel::Changes what);

private:
    friend class HistoryStep;
    // Mirrors what the last edit did to the lesson's history on the stack, then tells.
    bool Mirror(bool changed, const trassola::LessonState &before, quint64 mergeKey = 0);
    void Tell(const trassola::LessonState &before);

    trassola::Lesson lesson_;
    QUndoStack undo_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridModel::Changes)

// The family's name in the current language: "Delannoy-Wege", "Schröder-Wege",
// "Gitterwege", "Dyck-Wege".
QString FamilyName(trassola::Family family);
// A step of the history as the Edit menu names it, in the current language: "Kreuzung
// (2, 1) sperren", "Größe 5 × 4", "Zahlen an den Kreuzungen".
QString EditName(const trassola::Edit &edit);

} // namespace trassola::model
