#pragma once

#include "lattice.h"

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
    lattice.SchroederMode = schroeder;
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
    lattice.SchroederMode = schroeder;
    return lattice;
}

} // namespace trassola::testing
