// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

namespace trassola {

struct PixelPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const PixelPoint &, const PixelPoint &) = default;
};

struct CrossingIndex {
    int x = 0;
    int y = 0;
    friend bool operator==(const CrossingIndex &, const CrossingIndex &) = default;
    // Column first, then row (for ordered containers).
    friend bool operator<(const CrossingIndex &a, const CrossingIndex &b) {
        return a.x != b.x ? a.x < b.x : a.y < b.y;
    }
};

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -0.5 -> 0), independent of the floating-point environment's rounding mode.
double RoundHalfEven(double value);

// Where the crossings of a SizeX × SizeY grid lie in a drawing area of width × height
// pixels. One cell of margin surrounds the grid on every side; pixel y grows downwards.
// The drawing and the mouse both use this, so a click always selects the crossing that
// is drawn under it.
class Geometry {
public:
    Geometry(int width, int height, int sizeX, int sizeY)
        : width_(width)
        , height_(height)
        , sizeX_(sizeX)
        , sizeY_(sizeY) {}

    // Truncating division; 0 when the area is narrower than SizeX + 2 pixels.
    int CellWidth() const { return width_ / (sizeX_ + 2); }
    int CellHeight() const { return height_ / (sizeY_ + 2); }

    PixelPoint CrossingPixel(int x, int y) const {
        return {(x + 1) * CellWidth(), height_ - (y + 1) * CellHeight()};
    }

    // The crossing nearest to pixel (px, py): column Round(px / CellWidth - 1), row
    // SizeY - Round((py - rem) / CellHeight - 1) with rem = height - (SizeY + 2) *
    // CellHeight, halves to even. Rows are drawn from the bottom, so the rows' bands are
    // shifted down by the remainder that the truncating division leaves at the top: every
    // pixel less than half a cell from a drawn crossing selects that crossing. Empty when
    // the crossing falls outside the 26 × 26 table, or when a cell is less than one pixel
    // wide.
    std::optional<CrossingIndex> CrossingAt(int px, int py) const;

private:
    int width_;
    int height_;
    int sizeX_;
    int sizeY_;
};

} // namespace trassola
