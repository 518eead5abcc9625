// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "distribution.h"
#include "gridstate.h"
#include "scene.h"

#include <string>
#include <vector>

namespace trassola {

// The teaching views a lesson shows and their settings; all off at start. Each field is
// declared once more, with its names in the file and the link, in LessonFields().
struct LessonViews {
    bool numbers = false;
    scene::NumberKind numberKind = scene::NumberKind::FromStart;
    // Step by step, and the step on show (0 = the start), clamped to the grid's steps.
    bool steps = false;
    int step = 0;
    bool remainders = false;
    int modulus = 2; // 2..9, kept while the remainders are off
    bool heat = false;
    bool inclusion = false;
    bool distribution = false;
    // The statistic the distribution splits by; one the family does not offer shows its
    // first (see OfferedStatistic).
    Statistic statistic = Statistic::Diagonals;
    bool bottleneck = false;
    bool squareCells = false;
    bool signs = false; // letters and crosses in the markers
    bool coordinates = false;

    friend bool operator==(const LessonViews &, const LessonViews &) = default;
};

// A name a teacher gives a crossing ("A", "Schule"), for the tasks that name points.
struct PointName {
    CrossingIndex at;
    std::string name; // UTF-8, 1..MaxNameBytes bytes, no control characters
    friend bool operator==(const PointName &, const PointName &) = default;
};

inline constexpr std::size_t MaxNameBytes = 40;
inline constexpr std::size_t MaxNames = 26;
inline constexpr std::size_t MaxTaskBytes = 2000;

// Everything a lesson is, as the file and the link keep it: the grid, the views, the hidden
// answer, the path on show, the names of points and the task's text. The counts are not
// part of it; they follow from the grid.
struct LessonState {
    GridState grid;
    LessonViews views;
    // The count and every figure that gives it away stay hidden until the class has
    // guessed.
    bool answerHidden = false;
    // A whole path of the grid from the start to the goal, as its steps; empty for none.
    std::vector<Step> path;
    // At most MaxNames, each crossing of the table at most once, in the order given.
    std::vector<PointName> names;
    // UTF-8, at most MaxTaskBytes bytes.
    std::string task;

    friend bool operator==(const LessonState &, const LessonState &) = default;
};

// The steps of step by step on the grid: one per crossing of the grid in use that the
// family admits.
constexpr int StepCount(const GridState &grid) {
    int count = 0;
    for (int x = 0; x <= grid.sizeX; ++x) {
        for (int y = 0; y <= grid.sizeY; ++y) {
            count += StaysBelowDiagonal(grid.family) && x < y ? 0 : 1;
        }
    }
    return count;
}

} // namespace trassola
