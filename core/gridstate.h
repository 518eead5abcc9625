// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"

#include <array>

namespace trassola {

// What the user sets on a lattice and what a grid file keeps: the size, the family, and
// the blocked crossings, closed streets and waypoints of the whole 26 × 26 table (also
// those outside the grid in use). The counts are not part of it; they follow from it.
struct GridState {
    int sizeX = 4;
    int sizeY = 4;
    Family family = Family::Delannoy;
    // Indexed [x][y]; true where the crossing is blocked.
    std::array<std::array<bool, TableSize>, TableSize> blocked{};
    // Indexed [x][y] by a street's first crossing: bit s set where the street by step s
    // (Step's order: east, north, diagonal) is closed. A street whose far end leaves the
    // table is never closed.
    std::array<std::array<std::uint8_t, TableSize>, TableSize> closed{};
    // Indexed [x][y]; true where the crossing is a waypoint.
    std::array<std::array<bool, TableSize>, TableSize> waypoints{};

    bool StreetClosed(Street street) const {
        return (static_cast<unsigned>(closed[static_cast<std::size_t>(street.from.x)]
                                            [static_cast<std::size_t>(street.from.y)]) >>
                    static_cast<unsigned>(street.step) &
                1U) != 0;
    }
    void SetStreet(Street street, bool isClosed) {
        auto &bits = closed[static_cast<std::size_t>(street.from.x)]
                           [static_cast<std::size_t>(street.from.y)];
        const auto bit = static_cast<std::uint8_t>(1U << static_cast<unsigned>(street.step));
        bits = static_cast<std::uint8_t>(isClosed ? bits | bit : bits & ~bit);
    }

    friend bool operator==(const GridState &, const GridState &) = default;
};

GridState StateOf(const Lattice &lattice);
// Gives the lattice that size (clamped as SetSize does), family and blocks; its counts
// are stale until the next Count.
void Apply(const GridState &state, Lattice &lattice);

} // namespace trassola
