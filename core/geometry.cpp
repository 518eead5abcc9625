// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include "lattice.h"

#include <algorithm>
#include <cmath>

namespace trassola {

double RoundHalfEven(double value) {
    const double below = std::floor(value);
    const double fraction = value - below;
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1.0;
    }
    // Exactly halfway, the even one of the two neighbours wins: 2.5 has 2 below it and stays at 2,
    // 1.5 has 1 below it and goes up to 2, -0.5 has -1 below it and goes up to 0.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<CrossingIndex> Placement::CrossingAt(double px, double py) const {
    // Negated as a whole, so that a cell size that is not a number is turned away too.
    if (!(cellWidth >= 1.0 && cellHeight >= 1.0)) {
        return std::nullopt;
    }
    // The 1 taken off is the margin cell: with left 0 and cells 10 wide, px 34 gives 2.4 and so
    // column 2.
    const double column = RoundHalfEven((px - left) / cellWidth - 1.0);
    const double rowFromTop = RoundHalfEven((py - top) / cellHeight - 1.0);
    const double row = sizeY - rowFromTop;
    // The bounds are the table's, since a Placement does not know sizeX; a crossing right of the
    // drawn grid can therefore come back.
    if (column < 0.0 || column > MaxSize || row < 0.0 || row > MaxSize) {
        return std::nullopt;
    }
    return CrossingIndex{static_cast<int>(column), static_cast<int>(row)};
}

std::optional<Street> Placement::StreetAt(double px, double py, const DrawnGrid &drawn) const {
    if (!(cellWidth >= 1.0 && cellHeight >= 1.0)) {
        return std::nullopt;
    }
    // In cells, x to the right from column 0, y upwards from row 0. Crossings lie at whole
    // numbers, the middles at the other halves: (i + ½, j) east, (i, j + ½) north,
    // (i + ½, j + ½) diagonal. Within a quarter of a cell of a middle, doubling and rounding
    // each coordinate finds that middle.
    const double u = (px - left) / cellWidth - 1.0;
    const double v = sizeY - ((py - top) / cellHeight - 1.0);
    // For u = 2.45 and v = 1.1 the halves are 5 and 2: odd and even, so the east street from (2,
    // 1), about 0.11 cells from its middle.
    const double halfX = std::round(2.0 * u);
    const double halfY = std::round(2.0 * v);
    // Compared with 0 and not 1, because fmod gives -1 for a negative odd number.
    const bool oddX = std::fmod(halfX, 2.0) != 0.0;
    const bool oddY = std::fmod(halfY, 2.0) != 0.0;
    // Written so that a point that is not a number (NaN) selects nothing.
    const bool near = std::hypot(u - halfX / 2.0, v - halfY / 2.0) < 0.25 &&
                      std::abs(halfX) <= 2.0 * TableSize && std::abs(halfY) <= 2.0 * TableSize;
    if (!near || (!oddX && !oddY)) {
        return std::nullopt;
    }
    // Floor, not truncation: a middle at -0.5 must start at column -1, which Draws refuses, and
    // not at column 0.
    const Street street{
        {static_cast<int>(std::floor(halfX / 2.0)), static_cast<int>(std::floor(halfY / 2.0))},
        oddX && oddY ? Step::Diagonal
        : oddX       ? Step::East
                     : Step::North};
    if (!drawn.Draws(street)) {
        return std::nullopt;
    }
    return street;
}

bool DrawnGrid::Draws(const Street &street) const {
    return Holds(street.from) && Holds(street.To()) && (street.step != Step::Diagonal || diagonals);
}

std::optional<Street> StreetToward(CrossingIndex at, int dx, int dy) {
    if (dx == 1 && dy == 0) {
        return Street{at, Step::East};
    }
    if (dx == 0 && dy == 1) {
        return Street{at, Step::North};
    }
    // A street is named by its lower end, so going west from (3, 2) is the east street of (2, 2).
    // Nothing is bounded here: west of column 0 gives column -1.
    if (dx == -1 && dy == 0) {
        return Street{{at.x - 1, at.y}, Step::East};
    }
    if (dx == 0 && dy == -1) {
        return Street{{at.x, at.y - 1}, Step::North};
    }
    if (dx == 1 && dy == 1) {
        return Street{at, Step::Diagonal};
    }
    if (dx == -1 && dy == -1) {
        return Street{{at.x - 1, at.y - 1}, Step::Diagonal};
    }
    return std::nullopt;
}

Placement PlaceInArea(double left, double top, double width, double height, int sizeX, int sizeY,
                      bool square) {
    double cellWidth = width / (sizeX + 2);
    double cellHeight = height / (sizeY + 2);
    if (square) {
        cellWidth = cellHeight = std::min(cellWidth, cellHeight);
        // Uses the cell size just reduced: an area of 100 × 100 for a 2 × 3 grid has cells of 25
        // by 20, takes 20, and moves left by (100 - 80) / 2 = 10.
        left += (width - (sizeX + 2) * cellWidth) / 2;
        top += (height - (sizeY + 2) * cellHeight) / 2;
    }
    return {left, top, cellWidth, cellHeight, sizeY};
}

CrossingIndex RingWithin(CrossingIndex ring, int sizeX, int sizeY, bool belowDiagonal) {
    const int x = std::clamp(ring.x, 0, sizeX);
    const int y = std::clamp(ring.y, 0, sizeY);
    // The column is kept and only the row lowered: (2, 5) becomes (2, 2).
    return {x, belowDiagonal ? std::min(x, y) : y};
}

CrossingIndex RingStepped(CrossingIndex ring, int dx, int dy, int sizeX, int sizeY,
                          bool belowDiagonal) {
    const CrossingIndex from = RingWithin(ring, sizeX, sizeY, belowDiagonal);
    const CrossingIndex to{from.x + dx, from.y + dy};
    // A step is allowed exactly when clamping its end changes nothing. A refused one returns the
    // clamped start, so even then the ring ends on a crossing in use.
    return RingWithin(to, sizeX, sizeY, belowDiagonal) == to ? to : from;
}

} // namespace trassola
