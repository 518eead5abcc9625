// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"
#include "lessonfields.h"
#include "lessonstate.h"
#include "teaching.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace trassola {

// What one step of a lesson's history did, for its name: each front end words it in its
// language ("Kreuzung (2, 2) sperren", "Block crossing (2, 2)"), from the edit itself.
struct Edit {
    enum class Kind {
        Block,          // at
        Free,           // at
        CloseStreet,    // street
        OpenStreet,     // street
        MarkWaypoint,   // at
        RemoveWaypoint, // at
        Reset,
        Cut,    // the bottleneck blocked
        Size,   // sizeX × sizeY
        Family, // family
        View,   // field set to value
        Open,   // a whole lesson opened (a file, a link)
    };

    Kind kind = Kind::Reset;
    CrossingIndex at{};
    Street street{};
    int sizeX = 0;
    int sizeY = 0;
    trassola::Family family = trassola::Family::Delannoy;
    Field field = Field::Numbers;
    int value = 0;

    friend bool operator==(const Edit &, const Edit &) = default;
};

// Which steps of the history become one: consecutive edits of the same kind and serial
// merge (not across the point of the history last saved), and a merged step that ends
// where it began leaves the history.
struct Merge {
    enum class Kind {
        None,
        TypedSize, // the digits of one number typed into a size field; serial: that
                   // field's typing
    };
    Kind kind = Kind::None;
    std::uint64_t serial = 0;
    friend bool operator==(const Merge &, const Merge &) = default;
};

// A lesson: everything it is (LessonState), its history of named steps, and what follows
// from it. The one owner of a lesson in either edition; the window and the page only bind
// to it.
//
// Every edit goes through one of the calls below, which checks it, makes it one named step
// of the history and brings what follows up to date before it returns: the lattice counted
// from the start and on to the goal, the steps of step by step, the step on show clamped.
// A call that would change nothing, or that the lesson does not allow, makes no step and
// returns false. A change of the grid (blocks, streets, waypoints, size, family) takes the
// path on show away and starts step by step again at its first step.
//
// The path on show and the step on show are navigation: they are part of the state (a
// file and a link keep them) but make no step of their own; undo and redo keep them as
// they were last seen on either side.
class Lesson {
public:
    // The steps the history keeps; the oldest go first.
    static constexpr std::size_t HistoryLimit = 1000;

    Lesson();
    // Precondition: state is valid, as the file's and the link's readers give it.
    explicit Lesson(const LessonState &state);

    const LessonState &State() const { return state_; }
    const trassola::Lattice &Counted() const { return lattice_; }
    // The steps of the count, one per crossing the family admits; empty while step by step
    // is off.
    const std::vector<CountStep> &Steps() const { return steps_; }
    // How many counts the lesson has made: one for each change of the grid, none for
    // anything else.
    int CountsMade() const { return countsMade_; }
    // Counted by every change of the state, for a front end to see whether it is current.
    std::uint64_t Revision() const { return revision_; }

    // Flips a crossing of the 26 × 26 table.
    bool Toggle(CrossingIndex crossing);
    // Closes or opens a street the grid in use draws (a diagonal only with diagonal steps,
    // on or below the diagonal in the families that stay there).
    bool ToggleStreet(Street street);
    // Marks a crossing of the table as a waypoint, or unmarks one; not the start nor the
    // goal, which every path passes already (Reset removes a waypoint the goal has moved
    // onto).
    bool ToggleWaypoint(CrossingIndex crossing);
    // Blocks the crossings of the table and closes the streets in one step (the
    // bottleneck's cut).
    bool BlockAll(std::span<const CrossingIndex> crossings, std::span<const Street> streets = {});
    // Frees every crossing of the table, opens every street, removes every waypoint.
    bool Reset();
    // Clamped to MinSize..MaxSize.
    bool SetSize(int sizeX, int sizeY, Merge merge = {});
    bool SetFamily(trassola::Family family);
    // A view's setting; false for a value the field does not allow. Choosing the kind of
    // numbers shows the numbers, choosing the modulus the remainders, in the same step.
    // (Field::StepShown is navigation.)
    bool Set(Field field, int value);
    // Shows a whole path of the grid (an empty one for none), as navigation; false for
    // steps that are no path of the grid (see CheckWord).
    bool ShowPath(const std::vector<Step> &path);
    // A lesson read from a file or a link, as one step. Precondition: state is valid.
    bool Open(const LessonState &state);
    // Replaces the state outside the history, which it clears (a new lesson, a link on
    // opening the page). Precondition: state is valid.
    void Restart(const LessonState &state);

    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // What undo or redo would take back or do again.
    std::optional<Edit> UndoEdit() const;
    std::optional<Edit> RedoEdit() const;
    // The steps, oldest first: the undoable ones, then the redoable ones nearest first.
    std::vector<Edit> UndoEdits() const;

    // What the last edit did to the history, for a front end that mirrors it.
    enum class Outcome { None, NewStep, Merged, MergedAway };
    Outcome LastOutcome() const { return outcome_; }

    // The state on show is the one saved (or opened): nothing would be lost. Also the
    // point of the history no step merges across.
    void MarkSaved();
    // The step on show is navigation and does not count.
    bool Modified() const;

private:
    struct Entry {
        Edit edit;
        Merge merge;
        LessonState before;
        LessonState after;
    };

    // An edit of the grid takes the path away and starts the steps again; a whole lesson
    // opened is taken as it is.
    bool Push(const Edit &edit, const LessonState &after, Merge merge = {}, bool whole = false);
    // A state that differs from the one on show by its navigation only.
    bool Navigate(const LessonState &after);
    // The state on show, and what follows from it.
    void Put(const LessonState &state);

    LessonState state_;
    LessonState saved_;
    trassola::Lattice lattice_;
    std::vector<CountStep> steps_;
    std::vector<Entry> undo_;
    std::vector<Entry> redo_;
    int countsMade_ = 0;
    std::uint64_t revision_ = 0;
    Outcome outcome_ = Outcome::None;
    // The steps undoable when the lesson was saved; none once those are gone.
    static constexpr std::size_t NoSave = static_cast<std::size_t>(-1);
    std::size_t savedAt_ = 0;
};

// Whether state is a lesson the readers could give: every part within its range, the path
// a whole path of the grid, the names at crossings of the table, each once.
bool IsValid(const LessonState &state);

} // namespace trassola
