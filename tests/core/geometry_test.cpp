// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry.h"
#include "lattice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <utility>

using trassola::CrossingIndex;
using trassola::Geometry;
using trassola::PixelPoint;
using trassola::RoundHalfEven;

namespace {

TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour) {
    struct Case {
        double in, out;
    };
    // The pairs around a half show the rule: 0.5 goes to 0 and 1.5 to 2, but 2.5 goes to 2 as
    // well, where rounding away from zero would give 3. Below zero it works the same way, so −1.5
    // gives −2 and −0.5 gives 0.
    for (const Case &c :
         {Case{0.49, 0}, Case{0.5, 0}, Case{0.51, 1}, Case{1.5, 2}, Case{2.5, 2}, Case{-0.5, 0},
          Case{-1.5, -2}, Case{-0.51, -1}, Case{3.0, 3}, Case{-1.0, -1}}) {
        EXPECT_EQ(RoundHalfEven(c.in), c.out) << c.in;
    }
}

TEST(Geometry, CellsAndCrossingPixels) {
    const Geometry four(600, 600, 4, 4);
    // The grid has a margin of one cell on each side, so 600 pixels are shared by 4 + 2 columns:
    // 100 each. Pixel rows run downwards and lattice rows upwards, which puts (0, 0) at 600 − 100
    // = 500.
    EXPECT_EQ(four.CellWidth(), 100);
    EXPECT_EQ(four.CellHeight(), 100);
    EXPECT_EQ(four.CrossingPixel(0, 0), (PixelPoint{100, 500}));
    EXPECT_EQ(four.CrossingPixel(4, 4), (PixelPoint{500, 100}));

    const Geometry big(600, 600, 25, 25);
    // 600 / 27 is 22 with 6 left over. Rows are placed from the bottom, so the start is at 600 −
    // 22 = 578 and the top row at 578 − 25 · 22 = 28: the spare 6 pixels lie above the lattice.
    // Across, they lie to the right, as 572 + 22 = 594.
    EXPECT_EQ(big.CellWidth(), 22);
    EXPECT_EQ(big.CellHeight(), 22);
    EXPECT_EQ(big.CrossingPixel(0, 0), (PixelPoint{22, 578}));
    EXPECT_EQ(big.CrossingPixel(25, 25), (PixelPoint{572, 28}));

    const Geometry wide(600, 600, 5, 1);
    // Without square cells each axis is divided by itself: 600 / 7 = 85 across and 600 / 3 = 200
    // down.
    EXPECT_EQ(wide.CellWidth(), 85);
    EXPECT_EQ(wide.CellHeight(), 200);
    EXPECT_EQ(wide.CrossingPixel(5, 1), (PixelPoint{510, 200}));
}

// The expected crossing may lie beyond the grid in use, since the mapping is limited by the table
// and not by the size. Empty means that the click selects nothing.
struct ClickCase {
    const char *name;
    int sizeX, sizeY, px, py;
    std::optional<CrossingIndex> expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const ClickCase &c, std::ostream *os) {
    *os << c.name;
}

class ClickMapping : public ::testing::TestWithParam<ClickCase> {};

TEST_P(ClickMapping, SelectsTheNearestCrossingOrNone) {
    const ClickCase &c = GetParam();
    EXPECT_EQ(Geometry(600, 600, c.sizeX, c.sizeY).CrossingAt(c.px, c.py), c.expected);
}

// On the 4 × 4 grid a click at x = 250 lies at 250 / 100 − 1 = 1.5 cells and goes to the even 2,
// while 150 lies at 0.5 and goes to 0. The click at 580 lies at 4.8 and gives column 5, outside
// the grid but inside the table, so a caller has to compare the result with the size itself. With
// 25 columns, 599 gives column 26, past the table, and nothing is selected. In the 22-pixel rows,
// 16 pixels above the start is more than half a cell and means row 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClickMapping,
    ::testing::Values(
        ClickCase{"Centre", 4, 4, 300, 300, CrossingIndex{2, 2}},
        ClickCase{"JustLeftOfHalf", 4, 4, 149, 500, CrossingIndex{0, 0}},
        ClickCase{"HalfRoundsToEvenZero", 4, 4, 150, 500, CrossingIndex{0, 0}},
        ClickCase{"JustRightOfHalf", 4, 4, 151, 500, CrossingIndex{1, 0}},
        ClickCase{"HalfRoundsToEvenTwo", 4, 4, 250, 500, CrossingIndex{2, 0}},
        ClickCase{"RightMarginInsideTable", 4, 4, 580, 100, CrossingIndex{5, 4}},
        ClickCase{"TopMarginInsideTable", 4, 4, 100, 20, CrossingIndex{0, 5}},
        ClickCase{"LeftEdgeMapsBelowZero", 4, 4, 0, 300, std::nullopt},
        ClickCase{"BottomEdgeMapsBelowZero", 4, 4, 300, 599, std::nullopt},
        ClickCase{"TopEdgeAtFullHeight", 25, 25, 300, 0, std::nullopt},
        ClickCase{"RightEdgeAtFullWidth", 25, 25, 599, 300, std::nullopt},
        ClickCase{"LastCrossingAt25", 25, 25, 572, 28, CrossingIndex{25, 25}},
        // 600 = 27 * 22 + 6 and 600 = 21 * 28 + 12: the rows' bands follow the rows as drawn
        // from the bottom, so a click a few pixels below a crossing selects that crossing,
        // not the one underneath.
        ClickCase{"NearerToTheRowAbove", 25, 25, 22, 578 - 16, CrossingIndex{0, 1}},
        ClickCase{"BelowTheStartMarker", 25, 25, 22, 578 + 5, CrossingIndex{0, 0}},
        ClickCase{"BelowARedMarkerAt25", 25, 25, 220, 578 - 5 * 22 + 5, CrossingIndex{9, 5}},
        ClickCase{"ThreeBelowTwoTwoAt4x19", 4, 19, 300, 516 + 3, CrossingIndex{2, 2}},
        ClickCase{"ThreeAboveTwoTwoAt4x19", 4, 19, 300, 516 - 3, CrossingIndex{2, 2}},
        ClickCase{"TenBelowTheStartAt25", 25, 25, 22, 578 + 10, CrossingIndex{0, 0}},
        ClickCase{"TieBelowTheStartRoundsToEvenRow", 25, 25, 22, 578 + 11, std::nullopt},
        ClickCase{"BottomMarginAt25", 25, 25, 22, 578 + 12, std::nullopt},
        ClickCase{"FarOutside", 4, 4, -100000, 100000, std::nullopt}),
    [](const auto &row) { return std::string(row.param.name); });

// Every drawn crossing is selected by a click on its own pixel, whatever the size.
TEST(ClickMapping, InvertsCrossingPixelOnEverySize) {
    // A round trip over all sizes: CrossingPixel and CrossingAt have to use the same cells,
    // margins and spare pixels. A change to one of them alone fails here.
    for (int sx = 1; sx <= trassola::MaxSize; ++sx) {
        for (int sy = 1; sy <= trassola::MaxSize; ++sy) {
            const Geometry g(600, 600, sx, sy);
            for (int x = 0; x <= sx; ++x) {
                for (int y = 0; y <= sy; ++y) {
                    const PixelPoint p = g.CrossingPixel(x, y);
                    ASSERT_EQ(g.CrossingAt(p.x, p.y), (CrossingIndex{x, y}))
                        << sx << "x" << sy << " at " << x << ", " << y;
                }
            }
        }
    }
}

// Every pixel less than half a cell from a drawn crossing, on both axes, selects that
// crossing, for every size. Columns and rows are mapped apart, so each axis is walked in
// full for every size; a few sizes with a remainder at the top are walked in full squares.
TEST(ClickMapping, EveryPixelNearACrossingSelectsIt) {
    for (int sx = 1; sx <= trassola::MaxSize; ++sx) {
        for (int sy = 1; sy <= trassola::MaxSize; ++sy) {
            const Geometry g(600, 600, sx, sy);
            // For cells of 22 pixels the offsets run from −10 to 10, as 11 would be the tie.
            // Integer division cuts towards zero on both sides, so the range is symmetric; for 85
            // pixels it ends at 42, just short of 42.5.
            const int cw = g.CellWidth();
            const int ch = g.CellHeight();
            for (int x = 0; x <= sx; ++x) {
                for (int y = 0; y <= sy; ++y) {
                    const PixelPoint p = g.CrossingPixel(x, y);
                    // Strictly inside half a cell: ties are decided by rounding to even.
                    for (int d = -(cw - 1) / 2; d <= (cw - 1) / 2; ++d) {
                        ASSERT_EQ(g.CrossingAt(p.x + d, p.y), (CrossingIndex{x, y}))
                            << sx << "x" << sy << " at " << x << ", " << y << " dx " << d;
                    }
                    // The rows need their own walk because they are placed from the bottom, so
                    // spare pixels at the top would shift them if the click were measured from the
                    // upper edge.
                    for (int d = -(ch - 1) / 2; d <= (ch - 1) / 2; ++d) {
                        ASSERT_EQ(g.CrossingAt(p.x, p.y + d), (CrossingIndex{x, y}))
                            << sx << "x" << sy << " at " << x << ", " << y << " dy " << d;
                    }
                }
            }
        }
    }
    // The three sizes differ in what is left of 600 pixels: 4 × 19 leaves 12 down and none across,
    // 25 × 25 leaves 6 both ways, 7 × 13 leaves 6 across and none down.
    for (const auto &[sx, sy] : {std::pair{4, 19}, std::pair{25, 25}, std::pair{7, 13}}) {
        const Geometry g(600, 600, sx, sy);
        for (int x = 0; x <= sx; ++x) {
            for (int y = 0; y <= sy; ++y) {
                const PixelPoint p = g.CrossingPixel(x, y);
                // Moving on both axes at once shows that a click off the column does not change
                // the row found, nor the other way round. Doing this for every size would multiply
                // the work by the area of a cell.
                for (int dx = -(g.CellWidth() - 1) / 2; dx <= (g.CellWidth() - 1) / 2; ++dx) {
                    for (int dy = -(g.CellHeight() - 1) / 2; dy <= (g.CellHeight() - 1) / 2; ++dy) {
                        ASSERT_EQ(g.CrossingAt(p.x + dx, p.y + dy), (CrossingIndex{x, y}))
                            << sx << "x" << sy << " at " << x << ", " << y;
                    }
                }
            }
        }
    }
}

TEST(ClickMapping, DegenerateAreaSelectsNothing) {
    // 10 pixels for 27 columns give a cell width of 0, by which a click cannot be divided. One
    // such axis is enough to select nothing, even though the rows here are 100 pixels high.
    EXPECT_EQ(Geometry(10, 600, 25, 4).CrossingAt(5, 300), std::nullopt);
    EXPECT_EQ(Geometry(0, 0, 4, 4).CrossingAt(0, 0), std::nullopt);
}

// The position is a real number, because the middle of a street can fall between two pixels, as
// with cells of 85.
struct StreetCase {
    const char *name;
    int sizeX, sizeY;
    trassola::Family family;
    double px, py;
    std::optional<trassola::Street> expected;
};

void PrintTo(const StreetCase &c, std::ostream *os) {
    *os << c.name;
}

class StreetMapping : public ::testing::TestWithParam<StreetCase> {};

// Whether the grid is cut at the diagonal and whether it has diagonal steps are both derived from
// the family, so no case can state a mix that no family has.
trassola::DrawnGrid DrawnOf(int sizeX, int sizeY, trassola::Family family) {
    return {sizeX, sizeY, trassola::StaysBelowDiagonal(family), trassola::HasDiagonalSteps(family)};
}

TEST_P(StreetMapping, SelectsTheStreetOfTheNearestDrawnMiddleOrNone) {
    const StreetCase &c = GetParam();
    // A street is hit when the point is less than a quarter of a cell from its middle. With cells
    // of 100, x = 174 is 24 away from 150 and hits, 175 is 25 away and misses. The distance is
    // round, not square: 17 and 17 give about 24.04, 18 and 18 give about 25.46. Each axis is
    // measured in its own cell, so in cells of 85 × 200 a point 40 pixels along the height still
    // hits (0.2), while 25 across misses (0.29).
    EXPECT_EQ(Geometry(600, 600, c.sizeX, c.sizeY)
                  .Cells()
                  .StreetAt(c.px, c.py, DrawnOf(c.sizeX, c.sizeY, c.family)),
              c.expected);
}

using trassola::Family;
using trassola::Step;
using trassola::Street;

// 4 × 4 in 600 × 600: cells of 100, crossing (x, y) at (100 + 100x, 500 − 100y). 5 × 1:
// cells of 85 × 200, crossing (x, y) at (85 + 85x, 400 − 200y).
INSTANTIATE_TEST_SUITE_P(
    Cases, StreetMapping,
    ::testing::Values(
        StreetCase{"EastMiddle", 4, 4, Family::Delannoy, 150, 500, Street{{0, 0}, Step::East}},
        StreetCase{"NorthMiddle", 4, 4, Family::Delannoy, 100, 450, Street{{0, 0}, Step::North}},
        StreetCase{"DiagonalMiddle", 4, 4, Family::Delannoy, 250, 350,
                   Street{{1, 1}, Step::Diagonal}},
        StreetCase{"TopRightNorth", 4, 4, Family::Delannoy, 500, 150, Street{{4, 3}, Step::North}},
        StreetCase{"JustInsideAQuarter", 4, 4, Family::Delannoy, 174, 500,
                   Street{{0, 0}, Step::East}},
        StreetCase{"AQuarterAwayIsOutside", 4, 4, Family::Delannoy, 175, 500, std::nullopt},
        StreetCase{"ObliquelyInside", 4, 4, Family::Delannoy, 167, 483, Street{{0, 0}, Step::East}},
        StreetCase{"ObliquelyOutside", 4, 4, Family::Delannoy, 168, 482, std::nullopt},
        StreetCase{"BetweenEastAndDiagonal", 4, 4, Family::Delannoy, 150, 475, std::nullopt},
        StreetCase{"AtACrossing", 4, 4, Family::Delannoy, 300, 300, std::nullopt},
        StreetCase{"NoDiagonalInLatticePaths", 4, 4, Family::Grid, 250, 350, std::nullopt},
        StreetCase{"LatticePathsKeepTheirSides", 4, 4, Family::Grid, 250, 400,
                   Street{{1, 1}, Step::East}},
        StreetCase{"DyckOnTheDiagonal", 4, 4, Family::Dyck, 350, 300, Street{{2, 2}, Step::East}},
        StreetCase{"DyckAboveNotDrawn", 4, 4, Family::Dyck, 300, 250, std::nullopt},
        StreetCase{"SchroederDiagonalOnIt", 4, 4, Family::Schroeder, 150, 450,
                   Street{{0, 0}, Step::Diagonal}},
        StreetCase{"SchroederBelow", 4, 4, Family::Schroeder, 400, 250,
                   Street{{3, 2}, Step::North}},
        StreetCase{"SchroederAboveNotDrawn", 4, 4, Family::Schroeder, 150, 400, std::nullopt},
        StreetCase{"OutsideTheGridInUse", 4, 4, Family::Delannoy, 550, 500, std::nullopt},
        StreetCase{"LeftOfTheGrid", 4, 4, Family::Delannoy, 50, 500, std::nullopt},
        StreetCase{"WideCellsNorth", 5, 1, Family::Delannoy, 510, 300 - 40,
                   Street{{5, 0}, Step::North}},
        StreetCase{"WideCellsTooFarAcross", 5, 1, Family::Delannoy, 510 + 25, 300, std::nullopt},
        StreetCase{"WideCellsDiagonal", 5, 1, Family::Delannoy, 85 * 2.5, 300,
                   Street{{1, 0}, Step::Diagonal}},
        StreetCase{"NotANumber", 4, 4, Family::Delannoy, std::nan(""), 500, std::nullopt},
        StreetCase{"FarOutside", 4, 4, Family::Delannoy, -1e9, 1e9, std::nullopt}),
    [](const auto &row) { return std::string(row.param.name); });

// The middle of every drawn segment selects its street, in every family at every size; the
// segments the family does not draw select nothing.
TEST(StreetMapping, EveryDrawnMiddleSelectsItsStreet) {
    for (const Family family : {Family::Delannoy, Family::Schroeder, Family::Grid, Family::Dyck}) {
        for (int sx = 1; sx <= trassola::MaxSize; ++sx) {
            for (int sy = 1; sy <= trassola::MaxSize; ++sy) {
                const Geometry g(600, 600, sx, sy);
                const trassola::Placement cells = g.Cells();
                const trassola::DrawnGrid drawn = DrawnOf(sx, sy, family);
                for (int x = 0; x <= sx; ++x) {
                    // The loops include the last column and row, from which some steps leave the
                    // grid. Those streets are asked for too and have to give nothing.
                    for (int y = 0; y <= sy; ++y) {
                        for (const Step step : {Step::East, Step::North, Step::Diagonal}) {
                            const Street street{{x, y}, step};
                            const PixelPoint a = g.CrossingPixel(x, y);
                            const PixelPoint b = g.CrossingPixel(street.To().x, street.To().y);
                            const bool bounded = trassola::StaysBelowDiagonal(family);
                            // A street is drawn if it ends inside the grid, if neither end lies
                            // above the diagonal in a bounded family, and if the family has its
                            // kind of step. From (2, 2) in a Dyck grid, east is drawn, while north
                            // would end at (2, 3) and is not.
                            const bool shown =
                                street.To().x <= sx && street.To().y <= sy &&
                                !(bounded && (x < y || street.To().x < street.To().y)) &&
                                (step != Step::Diagonal || trassola::HasDiagonalSteps(family));
                            // Dividing by 2.0 keeps the half pixel: ends at 85 and 170 have their
                            // middle at 127.5.
                            const auto found =
                                cells.StreetAt((a.x + b.x) / 2.0, (a.y + b.y) / 2.0, drawn);
                            // An undrawn street must not fall to a neighbour either. The middles
                            // of different streets are at least half a cell apart in one
                            // direction, more than the quarter that a hit allows.
                            ASSERT_EQ(found, shown ? std::optional(street) : std::nullopt)
                                << sx << "x" << sy << " from " << x << ", " << y << " step "
                                << static_cast<int>(step) << " family " << static_cast<int>(family);
                        }
                    }
                }
            }
        }
    }
}

TEST(StreetMapping, DegenerateAreaSelectsNothing) {
    const trassola::DrawnGrid drawn{25, 4, false, true};
    // The same areas as for crossings: a cell width of 0 on one axis, then on both. The point may
    // be a real number, but there is still no cell to measure it in.
    EXPECT_EQ(Geometry(10, 600, 25, 4).Cells().StreetAt(5.5, 300, drawn), std::nullopt);
    EXPECT_EQ(Geometry(0, 0, 4, 4).Cells().StreetAt(0, 0, drawn), std::nullopt);
}

// With square cells the lattice stands in the middle of the area: the spare pixels split
// between the two sides, the odd one to the right and to the top. The margins are read
// back from the corner crossings' pixels, for areas of every parity at many sizes.
TEST(SquareCells, TheLatticeStandsInTheMiddleOfTheArea) {
    // The widths and heights mix odd and even values and put the tight side once across and once
    // down, so both ways of choosing the cell and of splitting an odd remainder come up.
    for (const auto &[width, height] :
         {std::pair{600, 600}, std::pair{601, 397}, std::pair{397, 601}, std::pair{1000, 333},
          std::pair{250, 999}}) {
        for (int sx = 1; sx <= trassola::MaxSize; sx += 3) {
            for (int sy = 1; sy <= trassola::MaxSize; sy += 2) {
                const Geometry g(width, height, sx, sy, true);
                // The largest whole cell that fits both ways. For 601 × 397 and a 1 × 1 grid these
                // are 200 and 132, so the cell is 132.
                const int cell = std::min(width / (sx + 2), height / (sy + 2));
                ASSERT_EQ(g.CellWidth(), cell);
                ASSERT_EQ(g.CellHeight(), cell);
                const PixelPoint low = g.CrossingPixel(0, 0);
                const PixelPoint high = g.CrossingPixel(sx, sy);
                ASSERT_EQ(high.x - low.x, sx * cell);
                ASSERT_EQ(low.y - high.y, sy * cell);
                // What remains on each side after the lattice's own margin of one cell is taken
                // off; only these spare pixels are to be split evenly.
                const int left = low.x - cell;
                const int right = width - (high.x + cell);
                const int top = high.y - cell;
                const int bottom = height - (low.y + cell);
                const std::string at = std::to_string(width) + "x" + std::to_string(height) +
                                       ", grid " + std::to_string(sx) + "x" + std::to_string(sy);
                ASSERT_EQ(left + right, width - (sx + 2) * cell) << at;
                ASSERT_EQ(top + bottom, height - (sy + 2) * cell) << at;
                // The difference is 1 exactly when the remainder is odd. In the example 601 − 3 ·
                // 132 = 205 splits into 102 on the left and 103 on the right, and 397 − 396 = 1
                // goes to the top.
                ASSERT_TRUE(right - left == 0 || right - left == 1) << at;
                ASSERT_TRUE(top - bottom == 0 || top - bottom == 1) << at;
                // The clicks' placement starts where the lattice's margin of a cell does.
                const trassola::Placement cells = g.Cells();
                // Drawing and clicking have to share one origin. If the placement kept the area's
                // corner here, clicks would be off by the spare pixels while the picture looked
                // right.
                ASSERT_EQ(cells.left, left) << at;
                ASSERT_EQ(cells.top, top) << at;
                ASSERT_EQ(g.CrossingAt(low.x, low.y), (CrossingIndex{0, 0})) << at;
                ASSERT_EQ(g.CrossingAt(high.x, high.y), (CrossingIndex{sx, sy})) << at;
            }
        }
    }
}

// An area of any real size: with square cells the lattice and its margin, (sizeX + 2) ×
// (sizeY + 2) cells, are centred in the area both ways; without them they fill it.
TEST(SquareCells, PlaceInAreaCentresTheLatticeBothWays) {
    struct Case {
        double left, top, width, height;
        int sizeX, sizeY;
    };
    // The first two areas are tight on opposite axes. 400 × 800 for 2 × 2 gives cells of min(100,
    // 200) = 100 and a top of 200; 800 × 400 at (10, 20) gives the same cells and a left of 10 +
    // 200 = 210. The last area is square with a square grid, so both modes should place it alike.
    for (const Case &c : {Case{0, 0, 400, 800, 2, 2}, Case{10, 20, 800, 400, 2, 2},
                          Case{-5, 7.5, 297.5, 210.25, 25, 3}, Case{3, 4, 100, 900, 6, 25},
                          Case{0, 0, 500, 500, 4, 4}}) {
        for (const bool square : {false, true}) {
            const trassola::Placement p =
                trassola::PlaceInArea(c.left, c.top, c.width, c.height, c.sizeX, c.sizeY, square);
            const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height) +
                                   (square ? " square" : "");
            // The size of the lattice with its margin, computed back from the cells, so the checks
            // do not depend on how the placement got its corner.
            const double frameWidth = (c.sizeX + 2) * p.cellWidth;
            const double frameHeight = (c.sizeY + 2) * p.cellHeight;
            EXPECT_EQ(p.sizeY, c.sizeY);
            if (square) {
                // One value has to serve both axes, so this is compared exactly. The centres below
                // come from sums and divisions and are compared with DOUBLE_EQ, which allows for
                // rounding in the last places.
                EXPECT_EQ(p.cellWidth, p.cellHeight) << at;
                EXPECT_DOUBLE_EQ(p.cellWidth,
                                 std::min(c.width / (c.sizeX + 2), c.height / (c.sizeY + 2)))
                    << at;
                EXPECT_DOUBLE_EQ(p.left + frameWidth / 2, c.left + c.width / 2) << at;
                EXPECT_DOUBLE_EQ(p.top + frameHeight / 2, c.top + c.height / 2) << at;
            } else {
                // Without square cells the corner is the area's own, unchanged, and can be
                // compared exactly. The frame is a quotient multiplied back, which need not return
                // the same last digit.
                EXPECT_EQ(p.left, c.left) << at;
                EXPECT_EQ(p.top, c.top) << at;
                EXPECT_DOUBLE_EQ(frameWidth, c.width) << at;
                EXPECT_DOUBLE_EQ(frameHeight, c.height) << at;
            }
        }
    }
}

} // namespace
