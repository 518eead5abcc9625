// SPDX-License-Identifier: GPL-3.0-or-later
#include "lesson.h"

#include "geometry.h"
#include "pathrank.h"

#include <algorithm>
#include <set>

namespace trassola {

namespace {

// Holds one lesson's state together with its undo and redo history. Edits such as Toggle or
// SetSize change a copy of state_ and hand it to Push, which drops edits without effect, records a
// before and after snapshot and applies the result through Put. Changes of the path or the step on
// show go through Navigate instead, which applies them without a history entry. Put is the one
// place that assigns state_, and it brings the lattice counts and the counting steps into line
// with it. IsValid stands apart and checks a whole state against the rules the edits keep.
DrawnGrid DrawnOf(const GridState &grid) {
    return {grid.sizeX, grid.sizeY, StaysBelowDiagonal(grid.family),
            HasDiagonalSteps(grid.family)};
}

bool InTable(CrossingIndex c) {
    return Lattice::InTable(c.x, c.y);
}

// Returns a reference into the caller's table, so writing through it edits that table. Nothing is
// checked here and a negative coordinate would become a huge index: test InTable(c) first.
bool &Cell(std::array<std::array<bool, TableSize>, TableSize> &table, CrossingIndex c) {
    return table[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
}

// The state without the step on show: moving through the steps loses nothing a save would
// keep. (The path on show counts: a file keeps it.)
LessonState WithoutStepShown(LessonState state) {
    state.views.step = 0;
    return state;
}

// The state without its navigation, the path and the step on show.
LessonState WithoutNavigation(LessonState state) {
    state.path.clear();
    state.views.step = 0;
    return state;
}

} // namespace

// saved_ is copied after Put, not before, because Put may clamp the step on show.
Lesson::Lesson() {
    Put(state_);
    saved_ = state_;
}

Lesson::Lesson(const LessonState &state) {
    Put(state);
    saved_ = state_;
}

void Lesson::Put(const LessonState &state) {
    // Both comparisons need the old state_, so they come before it is overwritten. countsMade_ ==
    // 0 forces the first count even when the new state equals the default one.
    const bool gridChanged = countsMade_ == 0 || state.grid != state_.grid;
    const bool stepsChanged = gridChanged || state.views.steps != state_.views.steps;
    state_ = state;
    if (gridChanged) {
        Apply(state_.grid, lattice_);
        lattice_.Count();
        lattice_.CountToGoal();
        ++countsMade_;
    }
    // The steps are derived from the lattice, so a changed grid rebuilds them even if the
    // views.steps setting stayed the same.
    if (stepsChanged) {
        steps_ = state_.views.steps ? CountingSteps(lattice_) : std::vector<CountStep>{};
    }
    // Steps run from 0 to StepCount - 1. A smaller grid can leave the old step past the end, and
    // it then lands on the last one.
    state_.views.step = std::clamp(state_.views.step, 0, StepCount(state_.grid) - 1);
    ++revision_;
}

void Lesson::MarkSaved() {
    saved_ = state_;
    savedAt_ = undo_.size();
}

// Compares, records and applies one edit. Nothing is touched, not even the redo stack, when after
// equals the current state. With whole set, the path and step in after are kept although the grid
// differs.
bool Lesson::Push(const Edit &edit, const LessonState &after, Merge merge, bool whole) {
    outcome_ = Outcome::None;
    if (after == state_) {
        return false;
    }
    LessonState next = after;
    if (!whole && after.grid != state_.grid) {
        // The path on show belongs to the grid it was drawn on; the steps start again.
        next.path.clear();
        next.views.step = 0;
    }
    const LessonState before = state_;
    redo_.clear();
    // Saved with 5 undoable steps, then undone to 3: a new edit discards the two redo steps that
    // led to the save, so 5 > 3 and no position in the history matches it any more.
    if (savedAt_ != NoSave && savedAt_ > undo_.size()) {
        savedAt_ = NoSave; // the steps up to the save are gone with the redo
    }
    Put(next);
    // As a save separates two steps, a step does not merge into the one that led to it.
    if (merge.kind != Merge::Kind::None && !undo_.empty() && undo_.size() != savedAt_ &&
        undo_.back().merge == merge && undo_.back().edit.kind == edit.kind) {
        // Only edit and after are replaced; before stays that of the first edit merged. With size
        // 8, typing 1 and then 2 leaves one entry from 8 to 12, and one undo returns to 8.
        Entry &top = undo_.back();
        top.edit = edit;
        top.after = state_;
        outcome_ = Outcome::Merged;
        // Back where it began but for what was on show (the path goes with a size typed
        // away and back): no step.
        if (WithoutNavigation(top.after) == WithoutNavigation(top.before)) {
            undo_.pop_back();
            outcome_ = Outcome::MergedAway;
        }
        return true;
    }
    undo_.push_back({edit, merge, before, state_});
    outcome_ = Outcome::NewStep;
    // Dropping the oldest entry shifts each position down by one, so a save at 400 is now at 399.
    // A save at 0 was the state before the dropped entry, which undo can no longer reach.
    if (undo_.size() > HistoryLimit) {
        undo_.erase(undo_.begin());
        savedAt_ = savedAt_ == 0 || savedAt_ == NoSave ? NoSave : savedAt_ - 1;
    }
    return true;
}

bool Lesson::Toggle(CrossingIndex crossing) {
    if (!InTable(crossing)) {
        return false;
    }
    LessonState after = state_;
    // The reference points into after, so once flipped it holds the new value, and that value
    // picks the kind of edit: a free crossing becomes true and is recorded as Block.
    bool &blocked = Cell(after.grid.blocked, crossing);
    blocked = !blocked;
    return Push({.kind = blocked ? Edit::Kind::Block : Edit::Kind::Free, .at = crossing}, after);
}

bool Lesson::ToggleStreet(Street street) {
    if (!InTable(street.from) || !DrawnOf(state_.grid).Draws(street)) {
        return false;
    }
    LessonState after = state_;
    const bool close = !after.grid.StreetClosed(street);
    after.grid.SetStreet(street, close);
    return Push({.kind = close ? Edit::Kind::CloseStreet : Edit::Kind::OpenStreet,
                 .street = street},
                after);
}

bool Lesson::ToggleWaypoint(CrossingIndex crossing) {
    if (!InTable(crossing)) {
        return false;
    }
    // Asks the lattice, whose size Put keeps equal to the state's, where the goal is now.
    if (!lattice_.CanMarkWaypoint(crossing)) {
        return false;
    }
    LessonState after = state_;
    bool &marked = Cell(after.grid.waypoints, crossing);
    marked = !marked;
    return Push(
        {.kind = marked ? Edit::Kind::MarkWaypoint : Edit::Kind::RemoveWaypoint, .at = crossing},
        after);
}

// Sets flags instead of flipping them, so repeating the same cut changes nothing and returns
// false. Entries outside the table are skipped and the rest still apply.
bool Lesson::BlockAll(std::span<const CrossingIndex> crossings, std::span<const Street> streets) {
    LessonState after = state_;
    for (const CrossingIndex c : crossings) {
        if (InTable(c)) {
            Cell(after.grid.blocked, c) = true;
        }
    }
    for (const Street street : streets) {
        // Both ends are tested: a step east from (25, 3) would end at (26, 3), and IsValid rejects
        // a state with such a street closed.
        if (InTable(street.from) && InTable(street.To())) {
            after.grid.SetStreet(street, true);
        }
    }
    return Push({.kind = Edit::Kind::Cut}, after);
}

// Size, family, views, names and task stay as they are.
bool Lesson::Reset() {
    LessonState after = state_;
    after.grid.blocked = {};
    after.grid.closed = {};
    after.grid.waypoints = {};
    return Push({.kind = Edit::Kind::Reset}, after);
}

bool Lesson::SetSize(int sizeX, int sizeY, Merge merge) {
    LessonState after = state_;
    // Clamping before the edit is built makes the history name the size really set. A request for
    // 40 becomes 25, and makes no step if the size is 25 already.
    after.grid.sizeX = std::clamp(sizeX, MinSize, MaxSize);
    after.grid.sizeY = std::clamp(sizeY, MinSize, MaxSize);
    return Push({.kind = Edit::Kind::Size, .sizeX = after.grid.sizeX, .sizeY = after.grid.sizeY},
                after, merge);
}

bool Lesson::SetFamily(trassola::Family family) {
    LessonState after = state_;
    after.grid.family = family;
    return Push({.kind = Edit::Kind::Family, .family = family}, after);
}

bool Lesson::Set(Field field, int value) {
    const LessonField &f = FieldOf(field);
    if (!f.Allows(value)) {
        return false;
    }
    LessonState after = state_;
    f.set(after, value);
    // Choosing what numbers to show, or the modulus, shows them.
    if (field == Field::NumberKind) {
        after.views.numbers = true;
    } else if (field == Field::Modulus) {
        after.views.remainders = true;
    }
    // Push would add a history entry and clear the redo stack, so stepping through the count must
    // not go there.
    if (field == Field::StepShown) {
        return Navigate(after);
    }
    return Push({.kind = Edit::Kind::View, .field = field, .value = value}, after);
}

bool Lesson::ShowPath(const std::vector<Step> &path) {
    // An empty path skips the check, as it is the way to take the path off show.
    if (!path.empty() && CheckWord(lattice_, path).problem != WordCheck::None) {
        return false;
    }
    LessonState after = state_;
    after.path = path;
    return Navigate(after);
}

bool Lesson::Navigate(const LessonState &after) {
    outcome_ = Outcome::None;
    if (after == state_) {
        return false;
    }
    Put(after);
    // The steps on either side of the state on show keep its navigation as it is now, so
    // that undo and redo come back to the path and the step last looked at.
    const auto keep = [this](LessonState &kept) {
        kept.path = state_.path;
        kept.views.step = state_.views.step;
    };
    // The state on show is stored twice, as after of the last undo entry and as before of the next
    // redo entry. Both are updated so that either direction returns to the same path and step.
    if (!undo_.empty()) {
        keep(undo_.back().after);
    }
    if (!redo_.empty()) {
        keep(redo_.back().before);
    }
    return true;
}

// The default merge keeps this a step of its own.
bool Lesson::Open(const LessonState &state) {
    return Push({.kind = Edit::Kind::Open}, state, {}, true);
}

// saved_ is not changed here, so Modified compares with the earlier saved state until MarkSaved is
// called.
void Lesson::Restart(const LessonState &state) {
    undo_.clear();
    redo_.clear();
    savedAt_ = 0; // an empty history is at its start, as a new stack is clean
    Put(state);
}

bool Lesson::Undo() {
    if (undo_.empty()) {
        return false;
    }
    // The entry is moved out before Put, then goes whole onto the other stack, so Redo can apply
    // its after.
    Entry entry = std::move(undo_.back());
    undo_.pop_back();
    Put(entry.before);
    redo_.push_back(std::move(entry));
    return true;
}

bool Lesson::Redo() {
    if (redo_.empty()) {
        return false;
    }
    Entry entry = std::move(redo_.back());
    redo_.pop_back();
    Put(entry.after);
    undo_.push_back(std::move(entry));
    return true;
}

std::optional<Edit> Lesson::UndoEdit() const {
    return undo_.empty() ? std::nullopt : std::optional(undo_.back().edit);
}

std::optional<Edit> Lesson::RedoEdit() const {
    return redo_.empty() ? std::nullopt : std::optional(redo_.back().edit);
}

std::vector<Edit> Lesson::UndoEdits() const {
    std::vector<Edit> edits;
    for (const Entry &entry : undo_) {
        edits.push_back(entry.edit);
    }
    // The back of redo_ is the next step to redo, hence the reverse walk. With steps A, B, C and
    // two undos, undo_ holds A and redo_ holds C, B, and the result is A, B, C.
    for (auto entry = redo_.rbegin(); entry != redo_.rend(); ++entry) {
        edits.push_back(entry->edit);
    }
    return edits;
}

// Compares contents, not history positions: changing a crossing and toggling it back by hand is
// unmodified again, provided the path on show also matches the saved one.
bool Lesson::Modified() const {
    return WithoutStepShown(state_) != WithoutStepShown(saved_);
}

bool IsValid(const LessonState &state) {
    const GridState &grid = state.grid;
    // Comes first so that StepCount and Apply below are given a size within range.
    if (grid.sizeX < MinSize || grid.sizeX > MaxSize || grid.sizeY < MinSize ||
        grid.sizeY > MaxSize) {
        return false;
    }
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                const Street street{{x, y}, step};
                if (grid.StreetClosed(street) && !InTable(street.To())) {
                    return false;
                }
            }
        }
    }
    for (const LessonField &field : LessonFields()) {
        if (!field.Allows(field.get(state))) {
            return false;
        }
    }
    if (state.views.step >= StepCount(grid)) {
        return false;
    }
    // A path can only be judged against its grid, so a lattice is built and counted just for this,
    // and only when there is a path.
    if (!state.path.empty()) {
        Lattice lattice;
        Apply(grid, lattice);
        lattice.Count();
        if (CheckWord(lattice, state.path).problem != WordCheck::None) {
            return false;
        }
    }
    std::set<std::pair<int, int>> named;
    // insert comes last in the condition, so only names that passed the other tests are entered;
    // its second is false when the crossing already has a name.
    for (const PointName &name : state.names) {
        if (!InTable(name.at) || name.name.empty() || name.name.size() > MaxNameBytes ||
            !named.insert({name.at.x, name.at.y}).second) {
            return false;
        }
    }
    return state.names.size() <= MaxNames && state.task.size() <= MaxTaskBytes;
}

} // namespace trassola
