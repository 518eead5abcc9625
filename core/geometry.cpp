// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"

#include "lattice.h"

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

std::optional<CrossingIndex> Geometry::CrossingAt(int px, int py) const {
    const int cellWidth = CellWidth();
    const int cellHeight = CellHeight();
    if (cellWidth <= 0 || cellHeight <= 0) {
        return std::nullopt;
    }
    const double column = RoundHalfEven(px / static_cast<double>(cellWidth) - 1.0);
    const int remainder = height_ - (sizeY_ + 2) * cellHeight;
    const double rowFromTop =
        RoundHalfEven((static_cast<double>(py) - remainder) / cellHeight - 1.0);
    const double row = sizeY_ - rowFromTop;
    if (column < 0.0 || column > MaxSize || row < 0.0 || row > MaxSize) {
        return std::nullopt;
    }
    return CrossingIndex{static_cast<int>(column), static_cast<int>(row)};
}

} // namespace trassola
