// SPDX-License-Identifier: GPL-3.0-or-later
#include "board.h"
#include "randompath.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <map>
#include <vector>

using trassola::CrossingIndex;
using trassola::Lattice;
using trassola::testing::LatticeFromBoard;

namespace {

using Path = std::vector<CrossingIndex>;

// Every admissible path, found by walking forward from the start.
void AllPaths(const Lattice &l, Path &path, std::vector<Path> &out) {
    // A copy, not a reference: push_back below may move the vector's storage.
    const CrossingIndex here = path.back();
    if (here == CrossingIndex{l.SizeX(), l.SizeY()}) {
        out.push_back(path);
        return;
    }
    for (const CrossingIndex next :
         {CrossingIndex{here.x + 1, here.y}, CrossingIndex{here.x, here.y + 1},
          CrossingIndex{here.x + 1, here.y + 1}}) {
        const bool diagonal = next.x != here.x && next.y != here.y;
        // The size tests come first, so At is never asked about a crossing past the grid's edge.
        if (next.x <= l.SizeX() && next.y <= l.SizeY() && l.At(next.x, next.y).Open &&
            !(l.Bounded() && next.x < next.y) && !(diagonal && !l.Diagonals())) {
            // Pushing and popping around the call leaves path as it was for the next neighbour.
            path.push_back(next);
            AllPaths(l, path, out);
            path.pop_back();
        }
    }
}

struct UniformCase {
    const char *name;
    // One character stands for one crossing, so a 3 × 2 grid needs three rows of four.
    std::vector<std::string> board;
    trassola::Family family;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const UniformCase &c, std::ostream *os) {
    *os << c.name;
}

class RandomPathUniform : public ::testing::TestWithParam<UniformCase> {};

// Pearson's chi-square over all paths: a walk that is not weighted by the counts (say one
// that picks predecessors evenly) lands far beyond the bound.
TEST_P(RandomPathUniform, EveryPathEquallyOften) {
    Lattice l = LatticeFromBoard(GetParam().board);
    l.family = GetParam().family;
    // The family must be set before this, as the number of paths depends on it.
    l.Count();
    std::vector<Path> paths;
    Path start{{0, 0}};
    AllPaths(l, start, paths);
    // If the listing and the count disagreed, the expected frequency below would be wrong, so the
    // test stops here.
    ASSERT_EQ(static_cast<std::int64_t>(paths.size()), l.GoalPaths());
    std::map<Path, int> seen;
    for (const Path &p : paths) {
        // Entering each path with zero makes one that is never drawn count against the walk,
        // adding (0 - 400)² / 400 = 400. It also lets a failed find mean that the walk left the
        // admissible paths.
        seen[p] = 0;
    }

    const int samplesPerPath = 400;
    const int samples = samplesPerPath * static_cast<int>(paths.size());
    std::mt19937_64 random(20261215);
    for (int i = 0; i < samples; ++i) {
        const Path p = trassola::RandomPath(l, random);
        auto it = seen.find(p);
        ASSERT_NE(it, seen.end()) << "not an admissible path";
        ++it->second;
    }
    double chiSquare = 0;
    for (const auto &[path, n] : seen) {
        chiSquare += (n - samplesPerPath) * (n - samplesPerPath) / double(samplesPerPath);
    }
    // Degrees of freedom k - 1; the bound is the mean plus six standard deviations, far
    // beyond chance, while a biased walk gives hundreds.
    const double freedom = static_cast<double>(paths.size() - 1);
    // For the 25 paths of the open 3 × 2 grid, freedom is 24 and the bound is 24 + 6 · √48, about
    // 65.6.
    EXPECT_LT(chiSquare, freedom + 6 * std::sqrt(2 * freedom)) << paths.size() << " paths";
}

// The last argument supplies the test names, which GoogleTest restricts to letters, digits and
// underscores, so case names must be unique and keep to these.
INSTANTIATE_TEST_SUITE_P(
    Small, RandomPathUniform,
    ::testing::Values(
        UniformCase{"OpenDelannoy3x2", {"....", "....", "...."}, trassola::Family::Delannoy},
        UniformCase{
            "BlockedDelannoy3x3", {"....", ".x..", "..x.", "...."}, trassola::Family::Delannoy},
        UniformCase{
            "OpenSchroeder3x3", {"....", "....", "....", "...."}, trassola::Family::Schroeder},
        UniformCase{"BlockedSchroeder4x3",
                    {".....", "..x..", ".....", "..x.."},
                    trassola::Family::Schroeder},
        UniformCase{"BlockedGrid4x3", {".....", "..x..", ".....", "....."}, trassola::Family::Grid},
        UniformCase{
            "OpenDyck4x4", {".....", ".....", ".....", ".....", "....."}, trassola::Family::Dyck}),
    [](const auto &row) { return std::string(row.param.name); });

TEST(RandomPath, NothingWhenTheCountIsZero) {
    // The x sits on the goal (3, 2), so no path can end there.
    Lattice l = LatticeFromBoard({"...x", "....", "...."});
    l.Count();
    std::mt19937_64 random(1);
    EXPECT_TRUE(trassola::RandomPath(l, random).empty());
}

TEST(RandomPath, StartsAtTheStartAndStepsToTheGoal) {
    // Nine columns and four rows put the goal at (8, 3); the x closes (3, 1).
    Lattice l = LatticeFromBoard({".........", ".........", "...x.....", "........."});
    l.Count();
    std::mt19937_64 random(5);
    for (int i = 0; i < 100; ++i) {
        const Path p = trassola::RandomPath(l, random);
        ASSERT_EQ(p.front(), (CrossingIndex{0, 0}));
        ASSERT_EQ(p.back(), (CrossingIndex{8, 3}));
        // Starts at 1 because each crossing is compared with the one before it.
        for (std::size_t k = 1; k < p.size(); ++k) {
            const int dx = p[k].x - p[k - 1].x;
            const int dy = p[k].y - p[k - 1].y;
            ASSERT_TRUE((dx == 1 && dy == 0) || (dx == 0 && dy == 1) || (dx == 1 && dy == 1));
            ASSERT_TRUE(l.At(p[k].x, p[k].y).Open);
        }
    }
}

} // namespace
