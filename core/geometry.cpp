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
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

std::optional<CrossingIndex> Placement::CrossingAt(double px, double py) const {
    if (!(cellWidth >= 1.0 && cellHeight >= 1.0)) {
        return std::nullopt;
    }
    const double column = RoundHalfEven((px - left) / cellWidth - 1.0);
    const double rowFromTop = RoundHalfEven((py - top) / cellHeight - 1.0);
    const double row = sizeY - rowFromTop;
    if (column < 0.0 || column > MaxSize || row < 0.0 || row > MaxSize) {
        return std::nullopt;
    }
    return CrossingIndex{static_cast<int>(column), static_cast<int>(row)};
}

Placement PlaceInArea(double left, double top, double width, double height, int sizeX, int sizeY,
                      bool square) {
    double cellWidth = width / (sizeX + 2);
    double cellHeight = height / (sizeY + 2);
    if (square) {
        cellWidth = cellHeight = std::min(cellWidth, cellHeight);
        left += (width - (sizeX + 2) * cellWidth) / 2;
        top += (height - (sizeY + 2) * cellHeight) / 2;
    }
    return {left, top, cellWidth, cellHeight, sizeY};
}

CrossingIndex RingWithin(CrossingIndex ring, int sizeX, int sizeY, bool belowDiagonal) {
    const int x = std::clamp(ring.x, 0, sizeX);
    const int y = std::clamp(ring.y, 0, sizeY);
    return {x, belowDiagonal ? std::min(x, y) : y};
}

CrossingIndex RingStepped(CrossingIndex ring, int dx, int dy, int sizeX, int sizeY,
                          bool belowDiagonal) {
    const CrossingIndex from = RingWithin(ring, sizeX, sizeY, belowDiagonal);
    const CrossingIndex to{from.x + dx, from.y + dy};
    return RingWithin(to, sizeX, sizeY, belowDiagonal) == to ? to : from;
}

} // namespace trassola
