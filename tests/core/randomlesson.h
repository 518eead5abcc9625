// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson.h"
#include "lessonfields.h"
#include "pathrank.h"
#include "randompath.h"

#include <random>
#include <string>

namespace trassola::testing {

// A random valid lesson: every field of the table at a random allowed value, blocks,
// closed streets and waypoints anywhere in the table (also outside the grid), at times the
// limits (25 × 25, every crossing blocked), a path of the grid where it has one, names and
// a task with characters from beyond ASCII and the JSON's own ("\"", "\\", "&", "=").
inline LessonState RandomLesson(std::mt19937_64 &random) {
    const auto number = [&random](int least, int most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    LessonState lesson;
    GridState &grid = lesson.grid;
    const int shape = number(0, 9);
    grid.sizeX = shape == 0 ? MaxSize : number(MinSize, shape < 5 ? 8 : MaxSize);
    grid.sizeY = shape == 0 ? MaxSize : number(MinSize, shape < 5 ? 8 : MaxSize);
    grid.family = static_cast<Family>(number(0, 3));
    const bool allBlocked = number(0, 19) == 0;
    for (int i = allBlocked ? 0 : number(0, number(0, 3) == 0 ? 150 : 8); i > 0; --i) {
        grid.blocked[static_cast<std::size_t>(number(0, MaxSize))]
                    [static_cast<std::size_t>(number(0, MaxSize))] = true;
    }
    if (allBlocked) {
        for (auto &column : grid.blocked) {
            column.fill(true);
        }
    }
    for (int i = number(0, 2) == 0 ? number(0, 12) : 0; i > 0; --i) {
        const Street street{{number(0, MaxSize - 1), number(0, MaxSize - 1)},
                            static_cast<Step>(number(0, 2))};
        grid.SetStreet(street, true);
    }
    for (int i = number(0, 2) == 0 ? number(0, 4) : 0; i > 0; --i) {
        grid.waypoints[static_cast<std::size_t>(number(0, MaxSize))]
                      [static_cast<std::size_t>(number(0, MaxSize))] = true;
    }
    for (const LessonField &field : LessonFields()) {
        if (number(0, 2) != 0) {
            field.set(lesson, number(field.least, field.most));
        }
    }
    lesson.views.step %= StepCount(grid);
    if (number(0, 1) == 0) {
        Lattice lattice;
        Apply(grid, lattice);
        lattice.Count();
        if (lattice.GoalPaths() > 0) {
            lesson.path = *StepsOf(RandomPath(lattice, random));
        }
    }
    static const std::string Pieces[] = {"A", "Schule", "Zürich", "\"", "\\", "&", "=", "#", "%",
                                         " ", "ß", "→", "😀", ",", ":", "+"};
    // Whole pieces only, as many as fit in limit bytes.
    const auto text = [&](int pieces, std::size_t limit) {
        std::string out;
        for (int i = 0; i < pieces; ++i) {
            const std::string &piece = Pieces[static_cast<std::size_t>(number(0, 15))];
            if (out.size() + piece.size() <= limit) {
                out += piece;
            }
        }
        return out.empty() ? std::string("A") : out;
    };
    if (number(0, 3) == 0) {
        for (int i = number(1, 5); i > 0; --i) {
            const CrossingIndex at{number(0, MaxSize), number(0, MaxSize)};
            bool taken = false;
            for (const PointName &name : lesson.names) {
                taken = taken || name.at == at;
            }
            if (!taken) {
                lesson.names.push_back({at, text(number(1, 12), MaxNameBytes)});
            }
        }
        lesson.task = number(0, 3) == 0 ? std::string() : text(number(1, 40), MaxTaskBytes);
    }
    return lesson;
}

// The largest lesson there is to link: a 25 × 25 grid with 100 blocks, 10 streets, 3
// waypoints, every view on at its largest setting and the last of its paths on show.
inline LessonState LargestLesson() {
    std::mt19937_64 random(3);
    LessonState lesson;
    lesson.grid.sizeX = lesson.grid.sizeY = 25;
    for (int i = 0; i < 100;) {
        bool &cell = lesson.grid.blocked[random() % 26][random() % 26];
        i += cell ? 0 : 1;
        cell = true;
    }
    lesson.grid.blocked[0][0] = lesson.grid.blocked[25][25] = false;
    for (int i = 0; i < 10; ++i) {
        lesson.grid.SetStreet({{i, 24}, Step::East}, true);
    }
    lesson.grid.blocked[3][3] = lesson.grid.blocked[5][5] = lesson.grid.blocked[7][7] = false;
    lesson.grid.waypoints[3][3] = lesson.grid.waypoints[5][5] = lesson.grid.waypoints[7][7] = true;
    for (const LessonField &field : LessonFields()) {
        field.set(lesson, field.most);
    }
    return lesson;
}

} // namespace trassola::testing
