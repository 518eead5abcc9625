// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"

#include <array>

namespace trassola {

// What the user sets on a lattice and what a grid file keeps: the size, the family and
// the blocked crossings of the whole 26 × 26 table (also those outside the grid in use).
// The counts are not part of it; they follow from it.
struct GridState {
    int sizeX = 4;
    int sizeY = 4;
    Family family = Family::Delannoy;
    // Indexed [x][y]; true where the crossing is blocked.
    std::array<std::array<bool, TableSize>, TableSize> blocked{};

    friend bool operator==(const GridState &, const GridState &) = default;
};

GridState StateOf(const Lattice &lattice);
// Gives the lattice that size (clamped as SetSize does), family and blocks; its counts
// are stale until the next Count.
void Apply(const GridState &state, Lattice &lattice);

} // namespace trassola
