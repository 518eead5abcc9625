// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonfields.h"

#include <array>

namespace trassola {

namespace {

// Holds the one table that ties each single-value lesson setting to its names, its range and its
// place in a LessonState. Each row carries a pair of captureless functions that read and write the
// setting as a plain int, so callers can loop over the rows without knowing the member behind
// them. LessonFields hands out the rows in order and FieldOf picks one by its enum value.
constexpr std::array<std::string_view, 3> NumberKindNames{"start", "goal", "through"};
// A name's place in its list is the enum value that get and set cast from and to, so reordering
// names changes what a saved word means.
constexpr std::array<std::string_view, 3> StatisticNames{"diagonals", "turns", "peaks"};
// Every step of the largest grid: 26 × 26 crossings.
constexpr int LastStep = TableSize * TableSize - 1;

using Kind = LessonField::Kind;

// A field kept in a bool of the views (or the state).
#define TRASSOLA_FLAG(id, key, since, member)                                                    \
    LessonField {                                                                                \
        Field::id, key, key, since, Kind::Flag, 0, 1, {},                                        \
            [](const LessonState &s) { return s.member ? 1 : 0; },                               \
            [](LessonState &s, int v) { s.member = v != 0; }                                     \
    }

// Rows must stand in the order of Field, because FieldOf uses the enum value as the index. A
// choice's most is its last name's index, here 2 for three names.
const std::array<LessonField, 15> Fields{{
    TRASSOLA_FLAG(Numbers, "numbers", 3, views.numbers),
    {Field::NumberKind, "numberKind", "numberKind", 3, Kind::Choice, 0, 2, NumberKindNames,
     [](const LessonState &s) { return static_cast<int>(s.views.numberKind); },
     [](LessonState &s, int v) { s.views.numberKind = static_cast<scene::NumberKind>(v); }},
    TRASSOLA_FLAG(Remainders, "remainders", 3, views.remainders),
    {Field::Modulus, "modulus", "modulus", 3, Kind::Number, 2, 9, {},
     [](const LessonState &s) { return s.views.modulus; },
     [](LessonState &s, int v) { s.views.modulus = v; }},
    TRASSOLA_FLAG(Heat, "heat", 3, views.heat),
    TRASSOLA_FLAG(Bottleneck, "bottleneck", 3, views.bottleneck),
    TRASSOLA_FLAG(AnswerHidden, "hideAnswer", 3, answerHidden),
    TRASSOLA_FLAG(SquareCells, "squareCells", 3, views.squareCells),
    TRASSOLA_FLAG(Coordinates, "coordinates", 3, views.coordinates),
    TRASSOLA_FLAG(Signs, "signs", 3, views.signs),
    TRASSOLA_FLAG(Steps, "steps", 5, views.steps),
    {Field::StepShown, "step", "step", 5, Kind::Number, 0, LastStep, {},
     [](const LessonState &s) { return s.views.step; },
     [](LessonState &s, int v) { s.views.step = v; }},
    TRASSOLA_FLAG(Inclusion, "inclusion", 5, views.inclusion),
    TRASSOLA_FLAG(Distribution, "distribution", 5, views.distribution),
    {Field::Statistic, "statistic", "statistic", 5, Kind::Choice, 0, 2, StatisticNames,
     [](const LessonState &s) { return static_cast<int>(s.views.statistic); },
     [](LessonState &s, int v) { s.views.statistic = static_cast<trassola::Statistic>(v); }},
}};

#undef TRASSOLA_FLAG

} // namespace

std::span<const LessonField> LessonFields() {
    return Fields;
}

// The index is not checked, so a new Field value needs its row at the same position.
const LessonField &FieldOf(Field field) {
    return Fields[static_cast<std::size_t>(field)];
}

} // namespace trassola
