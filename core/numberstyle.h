// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trassola {

// How one language writes counts for people to read: the digits in groups of three from
// the right ("1.569.245.074.591.690.083"), and where a long number has no room, two
// significant digits times a power of ten with the exponent in superscript digits
// ("1,6 · 10¹⁸"). Every text is UTF-8. The count shown in the window's Label1 is the one
// place a count is written as plain digits.
struct NumberStyle {
    std::string groupSeparator; // between groups of three digits
    std::string decimalMark;
    std::string timesSign; // before the power of ten

    // "1.569.245", "1,6 · 10¹⁸".
    static NumberStyle German();
    // "1,569,245", "1.6 × 10¹⁸".
    static NumberStyle English();

    bool operator==(const NumberStyle &) const = default;
};

// value in decimal digits, grouped by threes from 1000 on; a negative one with '-' first.
std::string Grouped(std::int64_t value, const NumberStyle &style);
// The decimal digits of a whole number of any length, grouped by threes.
std::string GroupDigits(std::string_view digits, const NumberStyle &style);

// The parts of the shortened form: the magnitude rounded half up to two significant
// digits, written "d<decimal mark>d", and its power of ten (9950 → "1,0" and 4).
struct ShortForm {
    bool negative = false;
    std::string mantissa;
    int exponent = 0;
};
// For values of at least 10 in magnitude; below that the mantissa is the value itself
// ("7") and the exponent 0.
ShortForm ShortFormOf(std::int64_t value, const NumberStyle &style);

// The shortened form as text: "1,6 · 10¹⁸"; a value below 10 in magnitude as Grouped
// writes it, since it has nothing to shorten.
std::string Shortened(std::int64_t value, const NumberStyle &style);

// The exponent in superscript digits, a negative one with a superscript minus: "¹⁸".
std::string Superscript(int exponent);

// Reads a count as Grouped writes it (the separator between every group of three) or as
// plain digits; none for anything else: an empty text, a sign, spaces, a group of the
// wrong length, a value beyond 64 bits.
std::optional<std::int64_t> ReadCount(std::string_view text, const NumberStyle &style);

} // namespace trassola
