// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lessonstate.h"

#include <span>
#include <string_view>

namespace trassola {

// The lesson's settings that are one value each: the views, their settings and the hidden
// answer, in the order the file's "view" writes them.
enum class Field {
    Numbers,
    NumberKind,
    Remainders,
    Modulus,
    Heat,
    Bottleneck,
    AnswerHidden,
    SquareCells,
    Coordinates,
    Signs,
    Steps,
    StepShown,
    Inclusion,
    Distribution,
    Statistic,
};

// One such setting, declared once: its names in the file and in the link, the first file
// version that keeps it, the values it takes and where it lives in a LessonState. The
// file's and the link's readers and writers, the front ends' controls and the history's
// names all follow this table, so a setting declared here is kept, carried, offered and
// undone everywhere alike.
struct LessonField {
    enum class Kind { Flag, Number, Choice };
    Field field;
    std::string_view fileKey; // the entry in the file's "view"
    std::string_view linkKey; // the key in the link
    int version;              // the first file version with the entry
    Kind kind;
    // The values allowed: a flag 0..1, a number least..most, a choice the index of one of
    // its names.
    int least;
    int most;
    std::span<const std::string_view> choices;
    int (*get)(const LessonState &);
    void (*set)(LessonState &, int);

    // The value of a new lesson.
    int Default() const { return get(LessonState{}); }
    bool Allows(int value) const { return value >= least && value <= most; }
};

// Every field, in the order of Field.
std::span<const LessonField> LessonFields();
const LessonField &FieldOf(Field field);

} // namespace trassola
