// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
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

// A street (lattice.h): a crossing and one step from it.
struct Street;

// The grid a view draws: crossings 0..sizeX × 0..sizeY, in the families that stay below the
// diagonal only those on or below it (x >= y), and the diagonal segments only in the
// families with diagonal steps.
struct DrawnGrid {
    int sizeX = 0;
    int sizeY = 0;
    bool belowDiagonal = false;
    bool diagonals = false;
    bool Holds(CrossingIndex c) const {
        return c.x >= 0 && c.y >= 0 && c.x <= sizeX && c.y <= sizeY &&
               !(belowDiagonal && c.x < c.y);
    }
    // Whether the view draws the street: both ends held, a diagonal only with diagonal steps.
    bool Draws(const Street &street) const;
};

// The street that leaves crossing at one segment in direction (dx, dy): east (1, 0), north
// (0, 1), west (-1, 0), south (0, -1), diagonally up (1, 1) or down (-1, -1), named by its
// lower end as every street is. None for any other direction. The keyboard's ring closes
// and opens streets by it, in the window and the page alike.
std::optional<Street> StreetToward(CrossingIndex at, int dx, int dy);

// Rounds to the nearest integer, halves to the even neighbour (0.5 -> 0, 1.5 -> 2,
// -0.5 -> 0), independent of the floating-point environment's rounding mode.
double RoundHalfEven(double value);

// A lattice drawn in an area with one cell of margin on every side: crossing (x, y) at
// (left + (x + 1) * cellWidth, top + (sizeY + 1 - y) * cellHeight), pixel y growing
// downwards. Every view of the lattice (the window's drawing area, the presentation view)
// maps its clicks through this one CrossingAt.
struct Placement {
    double left = 0;
    double top = 0;
    double cellWidth = 0;
    double cellHeight = 0;
    int sizeY = 0;

    // The crossing nearest to point (px, py): column Round((px - left) / cellWidth - 1),
    // row sizeY - Round((py - top) / cellHeight - 1), halves to even, so every point less
    // than half a cell from a drawn crossing on both axes selects it. Empty when the
    // crossing falls outside the 26 × 26 table, or when a cell is less than one pixel.
    std::optional<CrossingIndex> CrossingAt(double px, double py) const;
    // The street of a drawn segment whose middle is nearest to point (px, py), if that
    // middle lies less than a quarter of a cell away, measured in cells (each axis by its
    // own cell size). Middles of neighbouring segments lie half a cell apart, so the
    // quarters never overlap; a point near a crossing lies in none. Empty elsewhere, for a
    // segment the view does not draw, and when a cell is less than one pixel.
    std::optional<Street> StreetAt(double px, double py, const DrawnGrid &drawn) const;
};

// Where the crossings of a SizeX × SizeY grid lie in a drawing area of width × height
// pixels. One cell of margin surrounds the grid on every side; pixel y grows downwards.
// The drawing and the mouse both use this, so a click always selects the crossing that
// is drawn under it.
//
// With square cells, both sides of a cell are the smaller of the two, and the lattice stands
// in the middle of the area (the spare pixels split, the odd one to the right and the top).
class Geometry {
public:
    Geometry(int width, int height, int sizeX, int sizeY, bool square = false)
        : width_(width)
        , height_(height)
        , sizeX_(sizeX)
        , sizeY_(sizeY)
        , cellWidth_(width / (sizeX + 2))
        , cellHeight_(height / (sizeY + 2)) {
        if (square) {
            cellWidth_ = cellHeight_ = std::min(cellWidth_, cellHeight_);
            left_ = (width_ - (sizeX_ + 2) * cellWidth_) / 2;
            bottom_ = (height_ - (sizeY_ + 2) * cellHeight_) / 2;
        }
    }

    // Truncating division; 0 when the area is narrower than SizeX + 2 pixels.
    int CellWidth() const { return cellWidth_; }
    int CellHeight() const { return cellHeight_; }

    PixelPoint CrossingPixel(int x, int y) const {
        return {left_ + (x + 1) * CellWidth(), height_ - bottom_ - (y + 1) * CellHeight()};
    }

    // Rows are drawn from the bottom, so the lattice's area starts below the remainder
    // that the truncating division leaves at the top: height - (SizeY + 2) * CellHeight.
    Placement Cells() const {
        return {static_cast<double>(left_),
                static_cast<double>(height_ - bottom_ - (sizeY_ + 2) * CellHeight()),
                static_cast<double>(CellWidth()), static_cast<double>(CellHeight()), sizeY_};
    }

    // The crossing nearest to pixel (px, py), as Cells().CrossingAt.
    std::optional<CrossingIndex> CrossingAt(int px, int py) const {
        return Cells().CrossingAt(px, py);
    }

private:
    int width_;
    int height_;
    int sizeX_;
    int sizeY_;
    int cellWidth_;
    int cellHeight_;
    // The spare pixels left of the lattice and below it (only with square cells).
    int left_ = 0;
    int bottom_ = 0;
};

// The lattice in an area of any real size (an exported page, the presentation): cells of
// width / (sizeX + 2) by height / (sizeY + 2), or with square cells the smaller of the two
// each way, the lattice in the area's middle.
Placement PlaceInArea(double left, double top, double width, double height, int sizeX, int sizeY,
                      bool square);

// The keyboard's ring, the same in every view: on a crossing of the grid in use
// (0..sizeX, 0..sizeY) and, in the families that stay below the diagonal, on or below it.
// RingWithin moves a ring left outside (after a change of size or family) to the nearest
// such crossing; RingStepped moves it by (dx, dy), or leaves it where it is when the step
// would leave those crossings.
CrossingIndex RingWithin(CrossingIndex ring, int sizeX, int sizeY, bool belowDiagonal);
CrossingIndex RingStepped(CrossingIndex ring, int dx, int dy, int sizeX, int sizeY,
                          bool belowDiagonal);

} // namespace trassola
