// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridmodel.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <utility>
#include <vector>

namespace trassola::model {

using trassola::GridState;

// Keeps the lattice and its undo history in step. An edit copies the current state, changes the
// copy and hands it to Push, which drops it if nothing differs and otherwise puts a StateCommand
// on the stack. Pushing runs redo() at once, so edits, undo and redo all reach the lattice through
// Set, which applies the state, recounts and then signals. Restart goes past the history and
// replaces everything. Step names are worked out from the states before and after, so they can be
// made again in another language.
QString FamilyName(trassola::Family family) {
    switch (family) {
    case trassola::Family::Schroeder:
        return QCoreApplication::translate("GridModel", "Schröder-Wege");
    case trassola::Family::Grid:
        return QCoreApplication::translate("GridModel", "Gitterwege");
    case trassola::Family::Dyck:
        return QCoreApplication::translate("GridModel", "Dyck-Wege");
    // Leaves the switch for the last return, which also answers a value outside the enum.
    case trassola::Family::Delannoy:
        break;
    }
    return QCoreApplication::translate("GridModel", "Delannoy-Wege");
}

namespace {

// The step's name in the menu, in the current language.
QString Describe(GridModel::Step step, const GridState &before, const GridState &after) {
    if (step == GridModel::Step::Size) {
        return QCoreApplication::translate("GridModel", "Größe %1 × %2")
            .arg(after.sizeX)
            .arg(after.sizeY);
    }
    if (step == GridModel::Step::Family) {
        return FamilyName(after.family);
    }
    if (step == GridModel::Step::Street) {
        // Searches the whole table and not just the grid in use, since a street outside it can be
        // toggled too. The first difference gives the name; ToggleStreet makes only one.
        for (int x = 0; x <= trassola::MaxSize; ++x) {
            for (int y = 0; y <= trassola::MaxSize; ++y) {
                for (const trassola::Step s :
                     {trassola::Step::East, trassola::Step::North, trassola::Step::Diagonal}) {
                    const trassola::Street street{{x, y}, s};
                    if (before.StreetClosed(street) != after.StreetClosed(street)) {
                        const trassola::CrossingIndex to = street.To();
                        return (after.StreetClosed(street)
                                    ? QCoreApplication::translate(
                                          "GridModel", "Straße (%1, %2)–(%3, %4) sperren")
                                    : QCoreApplication::translate(
                                          "GridModel", "Straße (%1, %2)–(%3, %4) freigeben"))
                            .arg(x)
                            .arg(y)
                            .arg(to.x)
                            .arg(to.y);
                    }
                }
            }
        }
    }
    if (step == GridModel::Step::Waypoint) {
        for (int x = 0; x <= trassola::MaxSize; ++x) {
            for (int y = 0; y <= trassola::MaxSize; ++y) {
                const auto i = static_cast<std::size_t>(x);
                const auto j = static_cast<std::size_t>(y);
                // Setting or removing is read from the state after the step, so the name says what
                // a redo does.
                if (before.waypoints[i][j] != after.waypoints[i][j]) {
                    return (after.waypoints[i][j] ? QCoreApplication::translate(
                                                        "GridModel", "Wegpunkt (%1, %2) setzen")
                                                  : QCoreApplication::translate(
                                                        "GridModel", "Wegpunkt (%1, %2) entfernen"))
                        .arg(x)
                        .arg(y);
                }
            }
        }
    }
    // Counts the crossings whose block differs. A toggle flips exactly one, and last then names
    // it.
    int flipped = 0;
    trassola::CrossingIndex last;
    for (int x = 0; x <= trassola::MaxSize; ++x) {
        for (int y = 0; y <= trassola::MaxSize; ++y) {
            const auto i = static_cast<std::size_t>(x);
            const auto j = static_cast<std::size_t>(y);
            if (before.blocked[i][j] != after.blocked[i][j]) {
                ++flipped;
                last = {x, y};
            }
        }
    }
    // Decided by the step and not by the count, because a cut may block several crossings, one, or
    // streets only.
    if (step == GridModel::Step::Cut) {
        return QCoreApplication::translate("GridModel", "Engpass sperren");
    }
    // A reset that frees a single crossing would look like a toggle by its count, so the step is
    // asked first.
    if (step == GridModel::Step::Reset || flipped != 1) {
        return QCoreApplication::translate("GridModel", "Zurücksetzen");
    }
    const bool blocked =
        after.blocked[static_cast<std::size_t>(last.x)][static_cast<std::size_t>(last.y)];
    return (blocked ? QCoreApplication::translate("GridModel", "Kreuzung (%1, %2) sperren")
                    : QCoreApplication::translate("GridModel", "Kreuzung (%1, %2) freigeben"))
        .arg(last.x)
        .arg(last.y);
}

// A state as an undo step keeps it: the blocks as bits (88 bytes instead of 676), the
// closed streets and the waypoints as lists (few, as a rule), so that a history of a
// thousand clicks stays near 300 KB.
class PackedState {
public:
    explicit PackedState(const GridState &state)
        : sizeX_(static_cast<std::uint8_t>(state.sizeX))
        , sizeY_(static_cast<std::uint8_t>(state.sizeY))
        , family_(static_cast<std::uint8_t>(state.family)) {
        for (std::size_t x = 0; x < trassola::TableSize; ++x) {
            for (std::size_t y = 0; y < trassola::TableSize; ++y) {
                // Row and column in one number: with a table 26 wide, (3, 5) gives 3 · 26 + 5 =
                // 83. The largest is 675, too much for eight bits.
                const auto at = static_cast<std::uint16_t>(x * trassola::TableSize + y);
                blocked_[at] = state.blocked[x][y];
                // Only crossings with a closed street take up room in the list.
                if (state.closed[x][y] != 0) {
                    closed_.push_back({at, state.closed[x][y]});
                }
                if (state.waypoints[x][y]) {
                    waypoints_.push_back(at);
                }
            }
        }
    }

    GridState Unpacked() const {
        GridState state;
        state.sizeX = sizeX_;
        state.sizeY = sizeY_;
        state.family = static_cast<trassola::Family>(family_);
        for (std::size_t x = 0; x < trassola::TableSize; ++x) {
            for (std::size_t y = 0; y < trassola::TableSize; ++y) {
                state.blocked[x][y] = blocked_[x * trassola::TableSize + y];
            }
        }
        for (const auto &[at, bits] : closed_) {
            // Undoes the packing: 83 / 26 = 3 and 83 % 26 = 5. Crossings not listed keep the value
            // of a fresh GridState, which must therefore mean no closed street.
            const std::size_t i = at;
            state.closed[i / trassola::TableSize][i % trassola::TableSize] = bits;
        }
        for (const std::size_t at : waypoints_) {
            state.waypoints[at / trassola::TableSize][at % trassola::TableSize] = true;
        }
        return state;
    }

    // Comparing the lists works because the constructor fills them in ascending order, so equal
    // states give equal lists.
    friend bool operator==(const PackedState &, const PackedState &) = default;

private:
    std::bitset<trassola::TableSize * trassola::TableSize> blocked_;
    // By x * TableSize + y: the closed streets' bits, the waypoints.
    std::vector<std::pair<std::uint16_t, std::uint8_t>> closed_;
    std::vector<std::uint16_t> waypoints_;
    std::uint8_t sizeX_;
    std::uint8_t sizeY_;
    std::uint8_t family_;
};

// The number of steps the history keeps; the oldest go first.
constexpr int UndoLimit = 1000;

} // namespace

// One step: the whole state before and after, so that undo restores exactly what was
// there, blocks outside the grid included.
class StateCommand : public QUndoCommand {
public:
    // The name is made from the full states passed in, as the packed members do not exist yet when
    // the base class is set up.
    StateCommand(GridModel &model, GridModel::Step step, GridState before, GridState after,
                 quint64 mergeKey)
        : QUndoCommand(Describe(step, before, after))
        , model_(model)
        , step_(step)
        , before_(before)
        , after_(after)
        , mergeKey_(mergeKey) {}

    void Retranslate() { setText(Describe(step_, before_.Unpacked(), after_.Unpacked())); }

    void undo() override { model_.Set(before_.Unpacked()); }
    // Also runs when the command is pushed; this is where a new edit first reaches the lattice.
    void redo() override { model_.Set(after_.Unpacked()); }

    // Only steps with a merge key merge, and only with one of the same key.
    int id() const override { return mergeKey_ != 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand *other) override {
        // Qt merges only commands with the same id other than -1, and here that id comes from
        // StateCommand, so the cast holds. The other command is the newer one and its redo() has
        // already run.
        const auto *next = static_cast<const StateCommand *>(other);
        if (next->mergeKey_ != mergeKey_) {
            return false;
        }
        // Keeping its own before_ joins the steps: sizes 5 to 6 and 6 to 7 become one step from 5
        // to 7.
        after_ = next->after_;
        Retranslate();
        // Going from 5 to 6 and back to 5 leaves nothing to undo, so the stack drops the step.
        setObsolete(after_ == before_);
        return true;
    }

private:
    GridModel &model_;
    GridModel::Step step_;
    PackedState before_;
    PackedState after_;
    quint64 mergeKey_;
};

GridModel::GridModel(QObject *parent)
    : QObject(parent) {
    // Qt accepts a limit only while the stack is empty, so it is set before the first push.
    undo_.setUndoLimit(UndoLimit);
    Recount();
}

void GridModel::Recount() {
    ++countsMade_;
    // Both counts are renewed together, because PathsAlong multiplies figures from each.
    lattice_.Count();
    lattice_.CountToGoal();
}

bool GridModel::Push(Step step, const GridState &after, quint64 mergeKey) {
    const GridState before = State();
    // Pushing an unchanged state would add an empty step and throw away the steps that could still
    // be redone.
    if (after == before) {
        return false;
    }
    // The stack owns the command and may delete it while merging, so no pointer to it is kept.
    undo_.push(new StateCommand(*this, step, before, after, mergeKey));
    return true;
}

void GridModel::Retranslate() {
    // The stack hands out its steps as const; their names are all that changes here.
    for (int i = 0; i < undo_.count(); ++i) {
        // The cast needs every command on this stack to be a StateCommand; another kind pushed
        // through UndoStack() would break it.
        static_cast<StateCommand *>(const_cast<QUndoCommand *>(undo_.command(i)))->Retranslate();
    }
}

void GridModel::Set(const GridState &state) {
    // Taken before Apply, or the comparisons below would find no difference.
    const GridState before = State();
    trassola::Apply(state, lattice_);
    Changes what;
    // Streets and waypoints change what paths may do, as blocks do.
    if (before.blocked != state.blocked || before.closed != state.closed ||
        before.waypoints != state.waypoints) {
        what |= Blocks;
    }
    if (before.sizeX != lattice_.SizeX() || before.sizeY != lattice_.SizeY()) {
        what |= Size;
    }
    if (before.family != state.family) {
        what |= Family;
    }
    // Must come before the signal, so that listeners read counts that fit the new state.
    Recount();
    emit changed(what);
}

bool GridModel::Toggle(trassola::CrossingIndex c) {
    // Guards the array access below. A crossing in the table but outside the grid in use passes,
    // and its block is kept.
    if (!trassola::Lattice::InTable(c.x, c.y)) {
        return false;
    }
    GridState after = State();
    bool &blocked = after.blocked[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)];
    blocked = !blocked;
    return Push(Step::Toggle, after);
}

bool GridModel::ToggleStreet(trassola::Street street) {
    const trassola::CrossingIndex to = street.To();
    // Both ends must lie in the table: an eastward street from x = 25 would end at 26 and is
    // refused.
    if (!trassola::Lattice::InTable(street.from.x, street.from.y) ||
        !trassola::Lattice::InTable(to.x, to.y)) {
        return false;
    }
    GridState after = State();
    after.SetStreet(street, !after.StreetClosed(street));
    return Push(Step::Street, after);
}

bool GridModel::ToggleWaypoint(trassola::CrossingIndex crossing) {
    if (!trassola::Lattice::InTable(crossing.x, crossing.y)) {
        return false;
    }
    GridState after = State();
    bool &marked =
        after.waypoints[static_cast<std::size_t>(crossing.x)][static_cast<std::size_t>(crossing.y)];
    marked = !marked;
    return Push(Step::Waypoint, after);
}

bool GridModel::BlockAll(const std::vector<trassola::CrossingIndex> &crossings,
                         const std::vector<trassola::Street> &streets) {
    // All changes go into one state, so a single undo takes the whole cut back. Entries outside
    // the table are skipped, and what is already blocked stays blocked.
    GridState after = State();
    for (const trassola::CrossingIndex c : crossings) {
        if (trassola::Lattice::InTable(c.x, c.y)) {
            after.blocked[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)] = true;
        }
    }
    for (const trassola::Street street : streets) {
        const trassola::CrossingIndex to = street.To();
        if (trassola::Lattice::InTable(street.from.x, street.from.y) &&
            trassola::Lattice::InTable(to.x, to.y)) {
            after.SetStreet(street, true);
        }
    }
    return Push(Step::Cut, after);
}

bool GridModel::Reset() {
    GridState after = State();
    // Clears the whole table, also outside the grid in use; size and family stay.
    after.blocked = {};
    after.closed = {};
    after.waypoints = {};
    return Push(Step::Reset, after);
}

bool GridModel::SetSize(int sizeX, int sizeY, quint64 mergeKey) {
    GridState after = State();
    // Out of range values are pulled to the nearest limit, so asking for 30 at size 25 changes
    // nothing and Push returns false.
    after.sizeX = std::clamp(sizeX, trassola::MinSize, trassola::MaxSize);
    after.sizeY = std::clamp(sizeY, trassola::MinSize, trassola::MaxSize);
    // Calls with the same key other than 0 merge into one step of the history.
    return Push(Step::Size, after, mergeKey);
}

bool GridModel::SetFamily(trassola::Family family) {
    GridState after = State();
    after.family = family;
    return Push(Step::Family, after);
}

void GridModel::Restart(const GridState &state) {
    // Clearing deletes the steps without undoing them, so the lattice keeps its old state until
    // Apply.
    undo_.clear();
    trassola::Apply(state, lattice_);
    Recount();
    // All flags are set whatever differs, so listeners take in the whole new grid.
    emit changed(Blocks | Size | Family);
}

} // namespace trassola::model
