// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "gridstate.h"
#include "lattice.h"

#include <QObject>
#include <QUndoStack>

namespace trassola::model {

// The state of the grid (size, family, blocked crossings) and its undo history.
//
// Every change the user makes goes through one of the editing calls, which puts it on the
// undo stack as one step named for the menu; undo and redo go through the same stack.
// changed() follows every change of the state, whether by an edit, an undo or a redo, and
// says what changed. A call that would change nothing puts nothing on the stack, raises
// nothing and returns false.
//
// The model owns what follows from the state too: it counts the lattice (the paths to
// every crossing and on to the goal) after every change, before changed() is raised, and
// hands the lattice out only as const, so every reader finds its counts current.
class GridModel : public QObject {
    Q_OBJECT

public:
    enum Change { Blocks = 1, Size = 2, Family = 4 };
    // What an undo step does, for its name.
    enum class Step { Toggle, Reset, Size, Family, Cut, Street, Waypoint };
    Q_DECLARE_FLAGS(Changes, Change)

    explicit GridModel(QObject *parent = nullptr);

    const trassola::Lattice &Lattice() const { return lattice_; }
    trassola::GridState State() const { return trassola::StateOf(lattice_); }
    QUndoStack *UndoStack() { return &undo_; }
    // How many counts the model has made since it was built: one for each change of the
    // state, none for anything else (a repaint, a look at the lattice).
    int CountsMade() const { return countsMade_; }

    // Flips one crossing of the 26 × 26 table; false outside it.
    bool Toggle(trassola::CrossingIndex crossing);
    // Closes an open street or opens a closed one; false where either end lies outside
    // the table.
    bool ToggleStreet(trassola::Street street);
    // Marks a crossing of the table as a waypoint or unmarks it; false outside the table.
    bool ToggleWaypoint(trassola::CrossingIndex crossing);
    // Blocks all the given crossings of the table and closes the given streets in one step
    // (the bottleneck's).
    bool BlockAll(const std::vector<trassola::CrossingIndex> &crossings,
                  const std::vector<trassola::Street> &streets = {});
    // Frees every crossing of the table, opens every street and removes every waypoint.
    bool Reset();
    // Sizes are clamped to 1..25. Consecutive calls with the same non-zero mergeKey (the
    // digits of one number typed into a spinner) make one undo step; a step that ends
    // where it began leaves the history.
    bool SetSize(int sizeX, int sizeY, quint64 mergeKey = 0);
    bool SetFamily(trassola::Family family);
    // Replaces the whole state outside the history, which it clears (a new showing of the
    // window, a grid file opened). Raises changed() with every flag.
    void Restart(const trassola::GridState &state);
    // Names every step of the history anew in the current language.
    void Retranslate();

signals:
    void changed(GridModel::Changes what);

private:
    friend class StateCommand;
    // Puts the step from the current state to after on the stack.
    bool Push(Step step, const trassola::GridState &after, quint64 mergeKey = 0);
    void Set(const trassola::GridState &state);
    // Both counts of the lattice, from the start and on to the goal.
    void Recount();

    trassola::Lattice lattice_;
    QUndoStack undo_;
    int countsMade_ = 0;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GridModel::Changes)

// The family's name in the current language: "Delannoy-Wege", "Schröder-Wege",
// "Gitterwege", "Dyck-Wege".
QString FamilyName(trassola::Family family);

} // namespace trassola::model
