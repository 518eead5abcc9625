// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exercise.h"

#include <compare>
#include <cstdint>
#include <vector>

namespace trassola {

// A part's attempt so far, as the front ends count it: plain values, for the learning
// platform's suspend data.
struct PartProgress {
    int checks = 0;     // answers checked, 0..MaxCount
    int hints = 0;      // hints asked, 0..MaxCount
    bool right = false; // a check found it right; further checks do not count
    bool shown = false; // the solution was shown, which ends the part
    static constexpr int MaxCount = 9999;
    friend bool operator==(const PartProgress &, const PartProgress &) = default;
};

// A check of the part, right or not; nothing once the part has ended.
void Checked(PartProgress &progress, bool right);
void Hinted(PartProgress &progress);
void Shown(PartProgress &progress);

enum class PartResult {
    Open,     // not answered right yet, nor shown
    FirstTry, // right at the first check, without a hint: the part's points
    Later,    // right after hints or further checks: half the part's points
    Shown,    // the solution shown before it was right: no points
};
PartResult ResultOf(const PartProgress &progress);

// A fraction in lowest terms, the denominator positive.
struct Fraction {
    std::int64_t numerator = 0;
    std::int64_t denominator = 1;
    static Fraction Of(std::int64_t numerator, std::int64_t denominator);
    friend bool operator==(const Fraction &, const Fraction &) = default;
    friend std::strong_ordering operator<=>(const Fraction &a, const Fraction &b) {
        // The denominators are positive; the products stay small (points of 26 parts).
        return a.numerator * b.denominator <=> b.numerator * a.denominator;
    }
};

struct Score {
    std::vector<PartResult> results; // one per part
    Fraction points;                 // earned, of maxPoints
    std::int64_t maxPoints = 0;      // the parts' points together
    // The weighted mean of the parts' shares, points / maxPoints exactly: whatever the
    // order of the parts, the same fraction.
    Fraction total;
    bool passed = false; // total at least passPercent / 100
    bool final = false;  // every part right or shown
};

// Precondition: progress holds one entry per part of the valid exercise.
Score ScoreOf(const Exercise &exercise, const std::vector<PartProgress> &progress);

} // namespace trassola
