// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridstate.h"

namespace trassola {

// Copies the settings of a lattice into a plain value and back, over the whole table, so that
// blocks, closed streets and waypoints beyond the size in use survive the round trip. Writing back
// goes through the lattice's own toggles, which keep its step masks in line.
GridState StateOf(const Lattice &lattice) {
    GridState state;
    state.sizeX = lattice.SizeX();
    state.sizeY = lattice.SizeY();
    state.family = lattice.family;
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            state.blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                !lattice.At(x, y).Open;
            state.waypoints[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                lattice.IsWaypoint(x, y);
        }
    }
    for (const Street street : lattice.ClosedStreets()) {
        state.SetStreet(street, true);
    }
    return state;
}

void Apply(const GridState &state, Lattice &lattice) {
    lattice.SetSize(state.sizeX, state.sizeY);
    lattice.family = state.family;
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            const bool blocked =
                state.blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
            // Toggling flips, so it must happen only on a difference. Open is the opposite of
            // blocked, so equal values are the mismatch: Open true with blocked true needs the
            // flip.
            if (lattice.At(x, y).Open == blocked) {
                lattice.ToggleCrossing(x, y);
            }
            if (lattice.IsWaypoint(x, y) !=
                state.waypoints[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                lattice.ToggleWaypoint(x, y);
            }
            for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                const Street street{{x, y}, step};
                const CrossingIndex to = street.To();
                // A bit set for a street that leaves the table, such as east from x = 25, counts
                // as open, as the lattice reports it; ToggleStreet would refuse it.
                const bool closed = Lattice::InTable(to.x, to.y) && state.StreetClosed(street);
                if (lattice.StreetClosed(street) != closed) {
                    lattice.ToggleStreet(street);
                }
            }
        }
    }
}

} // namespace trassola
