// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lattice.h"

#include <random>
#include <string>
#include <vector>

namespace trassola::testing {

// A grid written as ASCII art, top row (y = SizeY) first, one character per crossing:
// '.' open, 'x' blocked. The size follows from the art: SizeX = columns - 1,
// SizeY = rows - 1. Everything outside the art is open.
inline Lattice LatticeFromBoard(const std::vector<std::string> &rows, bool schroeder = false) {
    Lattice lattice;
    lattice.ResetCrossings();
    const int sizeY = static_cast<int>(rows.size()) - 1;
    const int sizeX = static_cast<int>(rows.front().size()) - 1;
    lattice.SetSize(sizeX, sizeY);
    lattice.family = trassola::FamilyOf(true, schroeder);
    for (int row = 0; row <= sizeY; ++row) {
        const std::string &line = rows[static_cast<std::size_t>(row)];
        for (int x = 0; x <= sizeX; ++x) {
            if (line[static_cast<std::size_t>(x)] == 'x') {
                lattice.ToggleCrossing(x, sizeY - row);
            }
        }
    }
    return lattice;
}

inline Lattice OpenLattice(int sizeX, int sizeY, bool schroeder = false) {
    Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(sizeX, sizeY);
    lattice.family = trassola::FamilyOf(true, schroeder);
    return lattice;
}

inline Lattice OpenLattice(int sizeX, int sizeY, Family family) {
    Lattice lattice = OpenLattice(sizeX, sizeY);
    lattice.family = family;
    return lattice;
}

// A grid of 1..maxSize squares each way in a random one of the four families, with up to
// maxBlocks toggles
// of crossings in 0..maxCoord on both axes, inside and outside the grid.
inline Lattice RandomLattice(std::mt19937 &random, int maxSize, int maxCoord, int maxBlocks) {
    Lattice lattice;
    lattice.ResetCrossings();
    lattice.SetSize(std::uniform_int_distribution(1, maxSize)(random),
                    std::uniform_int_distribution(1, maxSize)(random));
    lattice.family = static_cast<Family>(random() % 4);
    for (int i = std::uniform_int_distribution(0, maxBlocks)(random); i > 0; --i) {
        lattice.ToggleCrossing(std::uniform_int_distribution(0, maxCoord)(random),
                               std::uniform_int_distribution(0, maxCoord)(random));
    }
    return lattice;
}

} // namespace trassola::testing
