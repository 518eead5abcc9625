// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisescore.h"

#include <algorithm>
#include <numeric>

namespace trassola {

// Counts a learner's attempts at each part and turns the counts into an exact score. The three
// functions that change a PartProgress leave it as it is once the part is right or shown, so only
// one of these two endings can come about through them. ResultOf grades a part from its counters;
// ScoreOf grades the parts in order and adds up their points as reduced fractions, without
// floating point.
void Checked(PartProgress &progress, bool right) {
    if (progress.right || progress.shown) {
        return;
    }
    progress.checks = std::min(progress.checks + 1, PartProgress::MaxCount);
    progress.right = right;
}

void Hinted(PartProgress &progress) {
    if (!progress.right && !progress.shown) {
        progress.hints = std::min(progress.hints + 1, PartProgress::MaxCount);
    }
}

void Shown(PartProgress &progress) {
    progress.shown = progress.shown || !progress.right;
}

PartResult ResultOf(const PartProgress &progress) {
    if (progress.right) {
        return progress.checks == 1 && progress.hints == 0 ? PartResult::FirstTry
                                                           : PartResult::Later;
    }
    return progress.shown ? PartResult::Shown : PartResult::Open;
}

Fraction Fraction::Of(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // gcd(0, 0) is 0, so the divisor is held at 1 or more to keep both divisions defined.
    const std::int64_t divisor = std::max<std::int64_t>(std::gcd(numerator, denominator), 1);
    return {numerator / divisor, denominator / divisor};
}

Score ScoreOf(const Exercise &exercise, const std::vector<PartProgress> &progress) {
    Score score;
    // In half points, whole integers: the sum is exact in any order.
    std::int64_t halves = 0;
    for (std::size_t i = 0; i < exercise.parts.size(); ++i) {
        const PartResult result = ResultOf(progress[i]);
        const std::int64_t points = exercise.parts[i].points;
        score.results.push_back(result);
        score.maxPoints += points;
        halves += result == PartResult::FirstTry ? 2 * points
                  : result == PartResult::Later  ? points
                                                 : 0;
    }
    score.points = Fraction::Of(halves, 2);
    // Parts of 2 and 1 points, right at the first check and at a later one, give 4 + 1 = 5 halves:
    // points 5/2, total 5/6, which passes 80 percent as 5 * 5 >= 4 * 6.
    score.total = Fraction::Of(halves, 2 * std::max<std::int64_t>(score.maxPoints, 1));
    score.passed = score.total >= Fraction::Of(exercise.passPercent, 100);
    score.final = std::all_of(score.results.begin(), score.results.end(),
                              [](PartResult r) { return r != PartResult::Open; });
    return score;
}

} // namespace trassola
