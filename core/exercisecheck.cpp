// SPDX-License-Identifier: GPL-3.0-or-later
#include "exercisecheck.h"

#include "bottleneck.h"

#include <algorithm>
#include <set>

namespace trassola {

namespace {

// Judges a student's answer to a part against the counted lattice. CheckPart picks the check by
// the part's kind and takes over its verdict; a Numbers part instead sums up one verdict per asked
// crossing. Typed numbers pass through ReadTyped and then Compared, which gets the fitting rule in
// advance and reports it only for a wrong number. Cuts and paths are judged by what they do, so
// any answer with the asked property is right. The given lattice stays unchanged: a cut is tried
// out on a copy.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether digits without their leading zeros need more than 63 bits.
bool Beyond64Bits(std::string_view digits) {
    // For digits that are all zeros the search gives npos, and substr would throw on that; min
    // turns it into the size, which leaves an empty, hence small, number.
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(first);
    constexpr std::string_view Largest = "9223372036854775807";
    // Digit strings of equal length compare as text just as their numbers do: 9223372036854775808
    // is over the limit by its last digit.
    return significant.size() > Largest.size() ||
           (significant.size() == Largest.size() && significant > Largest);
}

NumberCheck Compared(const TypedNumber &typed, std::int64_t answer, Rule rule) {
    if (typed.problem == TypedNumber::Empty) {
        return {Verdict::Missing, typed, Rule::None};
    }
    if (typed.problem != TypedNumber::None) {
        return {Verdict::Refused, typed, Rule::None};
    }
    return typed.value == answer ? NumberCheck{Verdict::Right, typed, Rule::None}
                                 : NumberCheck{Verdict::Wrong, typed, rule};
}

// The one street a cut may need: from the start straight to the goal.
bool StartToGoal(const Lattice &lattice, Street street) {
    // A cut may not block the start or the goal, and on a 1 × 1 grid the diagonal joins the two
    // with no crossing between, so only closing the street can stop it.
    return street == Street{{0, 0}, Step::Diagonal} && lattice.SizeX() == 1 &&
           lattice.SizeY() == 1 && lattice.Diagonals() && !lattice.StreetClosed(street);
}

} // namespace

TypedNumber ReadTyped(std::string_view text, const NumberStyle &style) {
    if (text.empty()) {
        return {TypedNumber::Empty, 0, 0};
    }
    const std::string_view separator = style.groupSeparator;
    std::string digits;
    // The loop has no step of its own, since a separator may be several bytes long. It runs before
    // ReadCount so that a foreign character is reported with its byte offset.
    for (std::size_t i = 0; i < text.size();) {
        if (IsDigit(text[i])) {
            digits += text[i++];
        } else if (!separator.empty() && text.substr(i, separator.size()) == separator) {
            i += separator.size();
        } else {
            return {TypedNumber::NotDigit, i, 0};
        }
    }
    if (const std::optional<std::int64_t> value = ReadCount(text, style)) {
        return {TypedNumber::None, 0, *value};
    }
    // Only digits and separators are left here, so the text is either too large or badly grouped.
    // Size is looked at first; a text of separators alone has no digits and counts as badly
    // grouped.
    return {!digits.empty() && Beyond64Bits(digits) ? TypedNumber::TooLarge : TypedNumber::Grouping,
            0, 0};
}

Rule RuleAt(const Lattice &lattice, CrossingIndex at) {
    if (at == CrossingIndex{0, 0}) {
        return Rule::StartIsOne;
    }
    return lattice.At(at.x, at.y).Open ? Rule::AddPredecessors : Rule::BlockedIsZero;
}

NumberCheck CheckNumber(const Lattice &lattice, const ExercisePart &part, std::string_view typed,
                        const NumberStyle &style) {
    Rule rule = Rule::AddPredecessors;
    if (part.kind == PartKind::Through) {
        rule = part.avoid ? Rule::SubtractThrough : Rule::MultiplyToAndFrom;
    } else if (!lattice.Waypoints().empty()) {
        // Waypoints come before the goal's own rule: the total is then explained as a product of
        // legs. Without them the answer is the goal's number, so RuleAt the goal explains it.
        rule = Rule::MultiplyLegs;
    } else {
        rule = RuleAt(lattice, {lattice.SizeX(), lattice.SizeY()});
    }
    return Compared(ReadTyped(typed, style), AnswerOf(lattice, part), rule);
}

NumberCheck CheckCrossing(const Lattice &lattice, CrossingIndex at, std::string_view typed,
                          const NumberStyle &style) {
    return Compared(ReadTyped(typed, style), lattice.At(at.x, at.y).Paths, RuleAt(lattice, at));
}

CutCheck CheckCut(const Lattice &lattice, const std::vector<CrossingIndex> &blocks,
                  const std::vector<Street> &streets) {
    // A crossing given twice must count once, and toggling it a second time would open it again.
    const std::set<CrossingIndex> distinct(blocks.begin(), blocks.end());
    if (distinct.empty() && streets.empty()) {
        // Giving no closures is a right answer where the grid has no path to begin with, as the
        // fewest needed is then 0.
        return {lattice.GoalPaths() == 0 ? Verdict::Right : Verdict::Missing, CutCheck::None, {}};
    }
    Lattice cut = lattice;
    for (const CrossingIndex c : distinct) {
        const bool endpoint =
            c == CrossingIndex{0, 0} || c == CrossingIndex{lattice.SizeX(), lattice.SizeY()};
        if (endpoint || !lattice.InFamily(c.x, c.y) || !lattice.At(c.x, c.y).Open) {
            return {Verdict::Wrong, CutCheck::NotOpen, c};
        }
        cut.ToggleCrossing(c.x, c.y);
    }
    for (const Street street : streets) {
        // The second test asks the copy, not the lattice: a street listed twice is already closed
        // there, and is refused before another toggle could reopen it.
        if (!StartToGoal(lattice, street) || cut.StreetClosed(street)) {
            return {Verdict::Wrong, CutCheck::NotOpen, street.from};
        }
        cut.ToggleStreet(street);
    }
    cut.Count();
    if (cut.GoalPaths() > 0) {
        return {Verdict::Wrong, CutCheck::NotCut, {}};
    }
    // Reached only when no path remains. With a bottleneck of 2, three closures are NotSmallest,
    // while two pass wherever they lie.
    if (distinct.size() + streets.size() > FindBottleneck(lattice).Size()) {
        return {Verdict::Wrong, CutCheck::NotSmallest, {}};
    }
    return {Verdict::Right, CutCheck::None, {}};
}

PathCheck CheckPath(const Lattice &lattice, const ExercisePart &part,
                    const std::vector<Step> &path) {
    PathCheck check;
    if (path.empty()) {
        return check; // Missing: no path has no step, the grids being at least 1 × 1
    }
    // Wrong is set up front so that each early return below carries it; only a path that gets past
    // all the tests is turned to Right. The first test to fail names the problem: the word, then
    // the via, then the value.
    check.verdict = Verdict::Wrong;
    check.word = CheckWord(lattice, path);
    check.value = StatisticOf(path, part.statistic);
    if (check.word.problem != WordCheck::None) {
        check.problem = PathCheck::NotAPath;
        return check;
    }
    if (part.via) {
        const std::vector<CrossingIndex> crossings = CrossingsOf(path);
        if (std::find(crossings.begin(), crossings.end(), *part.via) == crossings.end()) {
            check.problem = PathCheck::MissesVia;
            return check;
        }
    }
    if (part.k != ExercisePart::AnyValue && check.value != part.k) {
        check.problem = PathCheck::WrongValue;
        return check;
    }
    check.verdict = Verdict::Right;
    return check;
}

PartCheck CheckPart(const Lattice &lattice, const ExercisePart &part, const PartAnswer &answer,
                    const NumberStyle &style) {
    PartCheck check;
    switch (part.kind) {
    case PartKind::Count:
    case PartKind::Through:
        check.number = CheckNumber(lattice, part, answer.number, style);
        check.verdict = check.number.verdict;
        break;
    case PartKind::Numbers: {
        check.asked = AskedCrossings(lattice, part);
        bool allRight = true;
        bool anyGiven = false;
        for (const CrossingIndex at : check.asked) {
            // The search runs from the back, so the last number typed at a crossing is the one
            // that counts.
            const auto typed = std::find_if(answer.crossings.rbegin(), answer.crossings.rend(),
                                            [&](const TypedCrossing &t) { return t.at == at; });
            // One entry is pushed for each asked crossing, typed or not, so that crossings[i]
            // belongs to asked[i]; NumbersHint reads the two by the same index.
            check.crossings.push_back(typed == answer.crossings.rend()
                                          ? NumberCheck{}
                                          : CheckCrossing(lattice, at, typed->text, style));
            allRight = allRight && check.crossings.back().verdict == Verdict::Right;
            anyGiven = anyGiven || check.crossings.back().verdict != Verdict::Missing;
        }
        // Two right numbers and one left empty make the part Wrong; Missing needs all of them
        // empty. A refused text counts as given. With no crossing asked, allRight stays true and
        // the part is Right.
        check.verdict = allRight ? Verdict::Right : anyGiven ? Verdict::Wrong : Verdict::Missing;
        break;
    }
    case PartKind::Cut:
        check.cut = CheckCut(lattice, answer.blocks, answer.streets);
        check.verdict = check.cut.verdict;
        break;
    case PartKind::Path:
        check.path = CheckPath(lattice, part, answer.path);
        check.verdict = check.path.verdict;
        break;
    }
    return check;
}

} // namespace trassola
