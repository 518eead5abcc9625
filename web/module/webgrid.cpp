// SPDX-License-Identifier: GPL-3.0-or-later
#include "webgrid.h"

#include "gridfileformat.h"

#include "geometry.h"
#include "randompath.h"
#include "viewscene.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>

namespace trassola::web {

namespace {

// Small JSON writer: numbers as numbers, counts (64 bits, beyond JavaScript's exact
// integers) as strings.
class Json {
public:
    // This writer sets no commas, keys or colons by itself; the callers' literals carry them and
    // must fit together.
    Json &Raw(std::string_view text) {
        out_ += text;
        return *this;
    }
    Json &Int(long long value) {
        out_ += std::to_string(value);
        return *this;
    }
    Json &Count(std::int64_t value) {
        out_ += '"';
        out_ += std::to_string(value);
        out_ += '"';
        return *this;
    }
    // A text without quotes or backslashes in it, as the number texts are.
    Json &Text(std::string_view text) {
        out_ += '"';
        out_ += text;
        out_ += '"';
        return *this;
    }
    Json &Real(double value) {
        char text[32];
        // Six significant digits: 600.0 / 7 is written as 85.7143. The longest such number fits
        // easily into the 32 characters.
        std::snprintf(text, sizeof text, "%.6g", value);
        out_ += text;
        return *this;
    }
    Json &Colour(Rgb colour) {
        char text[16];
        // The mask keeps the lower 24 bits, so there are exactly six hex digits: 0x1f becomes
        // "#00001f". With quotes and the closing zero that is 10 of the 16 characters.
        std::snprintf(text, sizeof text, "\"#%06x\"", static_cast<unsigned>(colour & 0xffffffu));
        out_ += text;
        return *this;
    }
    Json &At(CrossingIndex c) { return Raw("[").Int(c.x).Raw(",").Int(c.y).Raw("]"); }
    // Moves the text out, so nothing should be written with this Json afterwards.
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

// Writes each item of items as {...} by write, separated by commas, as the member name.
template <typename Items, typename Write>
void Members(Json &json, const char *name, const Items &items, Write write) {
    // The leading comma means that another member must already stand in the object; this cannot
    // write its first one.
    json.Raw(",\"").Raw(name).Raw("\":[");
    bool first = true;
    for (const auto &item : items) {
        if (!first) {
            json.Raw(",");
        }
        first = false;
        // The braces are set here, so write supplies only the members between them, without a
        // comma at the front.
        json.Raw("{");
        write(item);
        json.Raw("}");
    }
    json.Raw("]");
}

} // namespace

WebGrid::WebGrid() {
    // The default grid goes through Set as well, so the lattice is counted before the first
    // question is asked of it.
    GridState start;
    Set(start);
}

// Every change of the grid ends here, from edits, undo, redo and Restart alike, so that lattice
// and derived state change together. The history is not touched; that is the callers' part.
void WebGrid::Set(const GridState &state) {
    Apply(state, lattice_);
    // Both counts are run again once the state is applied and before the steps are derived. The
    // JSON methods read the lattice's figures without counting, so they would otherwise give those
    // of the grid before.
    lattice_.Count();
    lattice_.CountToGoal();
    // The path on show belonged to the grid before and might now run through a blocked crossing or
    // a closed street.
    path_.clear();
    // The steps are worked out only while they are shown; ShowSteps makes them when it is switched
    // on later. The place returns to the first step because the old index need not exist in the
    // new list.
    steps_ = stepsShown_ ? CountingSteps(lattice_) : std::vector<CountStep>{};
    step_ = 0;
}

void WebGrid::ShowSteps(bool shown) {
    stepsShown_ = shown;
    steps_ = shown ? CountingSteps(lattice_) : std::vector<CountStep>{};
    step_ = 0;
}

void WebGrid::StepTo(int index) {
    // Without steps the upper bound would be -1, below the lower bound 0, which std::clamp does
    // not allow.
    if (!steps_.empty()) {
        // With 12 steps, 20 becomes 11 and -3 becomes 0.
        step_ = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(steps_.size()) - 1));
    }
}

std::string WebGrid::StepJson() const {
    if (!stepsShown_ || steps_.empty()) {
        return "{}";
    }
    // step_ is a valid index here: it is set to 0 whenever the steps are made anew, and StepTo
    // keeps it within them.
    const CountStep &s = steps_[step_];
    Json json;
    json.Raw("{\"index\":").Int(static_cast<long long>(step_));
    json.Raw(",\"total\":").Int(static_cast<long long>(steps_.size()));
    json.Raw(",\"at\":").At(s.at);
    json.Raw(",\"start\":").Raw(s.start ? "true" : "false");
    json.Raw(",\"blocked\":").Raw(s.blocked ? "true" : "false");
    json.Raw(",\"goal\":")
        .Raw(s.at.x == lattice_.SizeX() && s.at.y == lattice_.SizeY() ? "true" : "false");
    // Only the first s.summands entries of values belong to this step.
    const auto summands = std::span(s.values).first(static_cast<std::size_t>(s.summands));
    json.Raw(",\"values\":[");
    // Testing answerHidden_ in the condition leaves the array empty but present. The texts below
    // are written either way, as "?" while hidden, so the number of summands stays visible.
    for (std::size_t i = 0; !answerHidden_ && i < summands.size(); ++i) {
        json.Raw(i == 0 ? "" : ",").Count(summands[i]);
    }
    json.Raw("],\"valueTexts\":[");
    for (std::size_t i = 0; i < summands.size(); ++i) {
        json.Raw(i == 0 ? "" : ",").Text(CountText(summands[i]));
    }
    json.Raw("]");
    if (!answerHidden_) {
        json.Raw(",\"value\":").Count(s.value);
    }
    json.Raw(",\"valueText\":").Text(CountText(s.value)).Raw("}");
    return json.Take();
}

// The common way of all edits: they change a copy of the present state and pass it here. A copy
// equal to the present state is no edit, so it neither adds an undo step nor costs the redo steps.
bool WebGrid::Push(const GridState &after) {
    const GridState before = StateOf(lattice_);
    if (after == before) {
        return false;
    }
    undo_.push_back(before);
    // Beyond the limit the oldest state is dropped, so the earliest edits can no longer be undone.
    if (undo_.size() > HistoryLimit) {
        undo_.erase(undo_.begin());
    }
    // The redo steps led on from the state now being left; after a new edit they no longer follow
    // from the grid.
    redo_.clear();
    Set(after);
    return true;
}

bool WebGrid::Toggle(CrossingIndex crossing) {
    // The pointer to member selects the table, so that blocks and waypoints share Flip.
    return Flip(&GridState::blocked, crossing);
}

bool WebGrid::ToggleStreet(Street street) {
    // A street that the present size and family do not draw cannot be toggled, even if it would
    // fit the table.
    if (!Drawn().Draws(street)) {
        return false;
    }
    GridState after = StateOf(lattice_);
    after.SetStreet(street, !after.StreetClosed(street));
    return Push(after);
}

bool WebGrid::ToggleWaypoint(CrossingIndex crossing) {
    // The check applies to taking a waypoint away as well as to setting one, since Flip does both.
    return lattice_.CanMarkWaypoint(crossing) && Flip(&GridState::waypoints, crossing);
}

bool WebGrid::Flip(CrossingTable GridState::*table, CrossingIndex crossing) {
    // The test is against the whole table, not the present grid; it guards the two indexes below.
    if (!Lattice::InTable(crossing.x, crossing.y)) {
        return false;
    }
    GridState after = StateOf(lattice_);
    // A reference into the copy, so flipping it leaves the lattice as it is until Push applies the
    // copy.
    bool &flag =
        (after.*table)[static_cast<std::size_t>(crossing.x)][static_cast<std::size_t>(crossing.y)];
    flag = !flag;
    // The keyboard goes on from the crossing last flipped.
    if (lattice_.InGrid(crossing.x, crossing.y)) {
        ring_ = crossing;
    }
    return Push(after);
}

bool WebGrid::SetSize(int sizeX, int sizeY) {
    GridState after = StateOf(lattice_);
    // Sizes out of range are brought to the nearest limit rather than refused. Only the two sides
    // change here; blocks, closed streets and waypoints stay in the state, also where a smaller
    // grid no longer reaches them.
    after.sizeX = std::clamp(sizeX, MinSize, MaxSize);
    after.sizeY = std::clamp(sizeY, MinSize, MaxSize);
    return Push(after);
}

bool WebGrid::SetFamily(Family family) {
    GridState after = StateOf(lattice_);
    after.family = family;
    return Push(after);
}

bool WebGrid::Reset() {
    GridState after = StateOf(lattice_);
    // Size and family stay. Going through Push makes the reset an ordinary step that can be
    // undone.
    after.blocked = {};
    after.closed = {};
    after.waypoints = {};
    return Push(after);
}

bool WebGrid::Undo() {
    // Undo and redo are the same move with the two stacks exchanged.
    return Step(undo_, redo_);
}

bool WebGrid::Redo() {
    return Step(redo_, undo_);
}

bool WebGrid::Step(std::vector<GridState> &from, std::vector<GridState> &to) {
    if (from.empty()) {
        return false;
    }
    // The present state must be saved before Set replaces it, and the taken one removed only after
    // Set has read it. Push is not used here because it would clear the redo steps.
    to.push_back(StateOf(lattice_));
    Set(from.back());
    from.pop_back();
    return true;
}

void WebGrid::Restart(const GridState &state) {
    // The stacks are emptied before state is read, so state must not refer to an element of
    // either.
    undo_.clear();
    redo_.clear();
    Set(state);
}

bool WebGrid::ShowRandomPath(std::uint64_t seed) {
    // Without a path to the goal there is nothing to draw, and the path on show is left alone.
    if (lattice_.GoalPaths() == 0) {
        return false;
    }
    // The generator's sequence is fixed by the C++ standard, so one seed starts the same row of
    // numbers everywhere.
    std::mt19937_64 random(seed);
    path_ = RandomPath(lattice_, random);
    return true;
}

bool WebGrid::ShowFirstPathWith(Statistic statistic, int k) {
    const std::optional<std::vector<trassola::Step>> steps =
        FirstPathWith(lattice_, OfferedStatistic(lattice_.family, statistic), k);
    // Where no path has this k, the path on show is taken away and the answer is false; unlike in
    // ShowRandomPath, a false here may go with a change of the picture.
    path_ = steps ? CrossingsOf(*steps) : std::vector<CrossingIndex>{};
    return steps.has_value();
}

std::string WebGrid::CountText(std::int64_t value) const {
    return answerHidden_ ? std::string("?") : Grouped(value, numberStyle_);
}

std::string WebGrid::DistributionJson(Statistic statistic) const {
    // The statistic asked for may not be offered for the family, so the one in effect is written
    // from split, not from the argument.
    const Distribution split =
        DistributionOf(lattice_, OfferedStatistic(lattice_.family, statistic));
    Json json;
    json.Raw("{\"statistic\":").Int(static_cast<int>(split.statistic)).Raw(",\"offered\":[");
    const std::vector<Statistic> offered = StatisticsFor(lattice_.family);
    // Statistics are written by their numeric values, so the page depends on the order of that
    // enumeration.
    for (std::size_t i = 0; i < offered.size(); ++i) {
        json.Raw(i == 0 ? "" : ",").Int(static_cast<int>(offered[i]));
    }
    json.Raw("],\"least\":").Int(split.least).Raw(",\"counts\":[");
    for (std::size_t k = 0; !answerHidden_ && k < split.counts.size(); ++k) {
        json.Raw(k == 0 ? "" : ",").Count(split.counts[k]);
    }
    json.Raw("],\"texts\":[");
    for (std::size_t k = 0; k < split.counts.size(); ++k) {
        json.Raw(k == 0 ? "" : ",").Text(CountText(split.counts[k]));
    }
    // An empty range has no largest element to dereference, so it is given 0.
    const std::int64_t most =
        split.counts.empty() ? 0 : *std::max_element(split.counts.begin(), split.counts.end());
    json.Raw("],\"shares\":[");
    for (std::size_t k = 0; k < split.counts.size(); ++k) {
        // Measured against the largest count, not the total: 2, 8, 4 give 0.25, 1, 0.5. The test
        // keeps 0 from being divided by 0 when there is no path at all.
        json.Raw(k == 0 ? "" : ",")
            .Real(most > 0 ? static_cast<double>(split.counts[k]) / static_cast<double>(most) : 0.0);
    }
    json.Raw("]");
    if (!answerHidden_) {
        json.Raw(",\"total\":").Count(split.Total());
    }
    json.Raw(",\"totalText\":").Text(CountText(split.Total())).Raw("}");
    return json.Take();
}

void WebGrid::SetNumbers(bool shown, scene::NumberKind kind) {
    // A setting of the view alone: it makes no undo step and shows in the next SceneJson.
    numbers_ = shown;
    numberKind_ = kind;
}

void WebGrid::StepRing(int dx, int dy) {
    ring_ = RingStepped(ring_, dx, dy, lattice_.SizeX(), lattice_.SizeY(), lattice_.Bounded());
}

CrossingIndex WebGrid::Ring() const {
    // The stored ring may lie outside after a change of size. It is brought into the grid for the
    // answer only; ring_ itself stays, so undoing the change finds it where it was.
    return RingWithin(ring_, lattice_.SizeX(), lattice_.SizeY(), lattice_.Bounded());
}

std::optional<Street> WebGrid::RingStreet(int dx, int dy) const {
    const std::optional<Street> street = StreetToward(Ring(), dx, dy);
    // The direction may lead to no street, or to one that this grid does not draw; either way
    // there is none to toggle.
    if (!street || !Drawn().Draws(*street)) {
        return std::nullopt;
    }
    return street;
}

DrawnGrid WebGrid::Drawn() const {
    return {lattice_.SizeX(), lattice_.SizeY(), lattice_.Bounded(), lattice_.Diagonals()};
}

Placement WebGrid::Cells() const {
    // The last argument turns square cells off, so the cells fill the whole area. SceneJson works
    // out the same widths by itself, and the two must agree for a point to find what is drawn
    // there.
    return PlaceInArea(0, 0, Side, Side, lattice_.SizeX(), lattice_.SizeY(), false);
}

std::optional<CrossingIndex> WebGrid::CrossingAt(double px, double py) const {
    return Cells().CrossingAt(px, py);
}

std::optional<Street> WebGrid::StreetAt(double px, double py) const {
    return Cells().StreetAt(px, py, Drawn());
}

std::string WebGrid::SceneJson() const {
    std::optional<CrossingIndex> ring;
    // The ring is drawn only while it is shown, but its place is written below in any case.
    if (ringShown_) {
        ring = Ring();
    }
    scene::ViewOptions views;
    views.numbers = numbers_;
    views.numberKind = numberKind_;
    views.answerHidden = answerHidden_;
    std::optional<scene::StepShown> step;
    if (stepsShown_ && !steps_.empty()) {
        step = scene::StepShown{steps_, step_};
    }
    scene::Scene s = scene::ViewOf(lattice_, scene::Overlay{path_, ring}, views, {}, {}, step);
    // ViewOf is not given the number style, so it is set afterwards; the texts of the numbers
    // below read it from the scene.
    s.numberStyle = numberStyle_;
    Json json;
    json.Raw("{\"sizeX\":").Int(s.sizeX).Raw(",\"sizeY\":").Int(s.sizeY);
    json.Raw(",\"family\":\"").Raw(gridfile::FamilyName(s.family)).Raw("\"");
    if (!answerHidden_) {
        json.Raw(",\"count\":").Count(s.count);
    }
    json.Raw(",\"countText\":").Text(CountText(s.count));
    json.Raw(",\"answerHidden\":").Raw(answerHidden_ ? "true" : "false");
    // Crossing (x, y) lies at (left + (x + 1) * cellWidth, top + (sizeY + 1 - y) *
    // cellHeight), as the hit test maps it.
    json.Raw(",\"side\":").Real(Side);
    // The 2 stands for one cell of margin on either side. With sizeX 4 a cell is 600 / 6 = 100
    // wide, and the crossings lie from 100 to 500.
    json.Raw(",\"cellWidth\":").Real(Side / (s.sizeX + 2));
    json.Raw(",\"cellHeight\":").Real(Side / (s.sizeY + 2));
    json.Raw(",\"canUndo\":").Raw(CanUndo() ? "true" : "false");
    json.Raw(",\"canRedo\":").Raw(CanRedo() ? "true" : "false");
    json.Raw(",\"ring\":").At(Ring());
    // Members begins with a comma, so these calls have to come after the plain members above.
    Members(json, "segments", s.segments, [&json](const scene::Segment &i) {
        json.Raw("\"a\":").At(i.a).Raw(",\"b\":").At(i.b).Raw(",\"colour\":").Colour(i.colour);
    });
    Members(json, "bars", s.bars, [&json](const scene::Bar &i) {
        json.Raw("\"a\":").At(i.a).Raw(",\"b\":").At(i.b).Raw(",\"colour\":").Colour(i.colour);
    });
    Members(json, "strokes", s.strokes, [&json](const scene::Stroke &i) {
        json.Raw("\"a\":").At(i.a).Raw(",\"b\":").At(i.b).Raw(",\"colour\":").Colour(i.colour);
        json.Raw(",\"width\":").Real(i.width);
    });
    Members(json, "paths", s.paths, [&json](const scene::Path &i) {
        json.Raw("\"points\":[");
        for (std::size_t k = 0; k < i.points.size(); ++k) {
            json.Raw(k == 0 ? "" : ",").At(i.points[k]);
        }
        json.Raw("],\"colour\":").Colour(i.colour);
    });
    Members(json, "markers", s.markers, [&json](const scene::Marker &i) {
        json.Raw("\"at\":").At(i.at).Raw(",\"fill\":").Colour(i.fill);
    });
    Members(json, "waypoints", s.waypoints, [&json](const scene::Waypoint &i) {
        json.Raw("\"at\":").At(i.at).Raw(",\"letter\":").Text(i.letter);
    });
    Members(json, "highlights", s.highlights, [&json](const scene::Highlight &i) {
        json.Raw("\"at\":").At(i.at).Raw(",\"colour\":").Colour(i.colour);
    });
    Members(json, "rings", s.rings, [&json](const scene::Ring &i) {
        json.Raw("\"at\":").At(i.at).Raw(",\"colour\":").Colour(i.colour);
    });
    Members(json, "numbers", s.numbers, [&json, &s](const scene::Number &i) {
        json.Raw("\"at\":").At(i.at).Raw(",\"value\":").Count(i.value);
        json.Raw(",\"text\":").Text(Grouped(i.value, s.numberStyle));
        // From 1000 on the shortened text is given; below that it repeats the grouped one, so the
        // page can use "short" for any number.
        json.Raw(",\"short\":")
            .Text(i.value >= 1000 ? Shortened(i.value, s.numberStyle)
                                  : Grouped(i.value, s.numberStyle));
        json.Raw(",\"emphasized\":").Raw(i.emphasized ? "true" : "false");
    });
    json.Raw("}");
    return json.Take();
}

std::string WebGrid::CrossingJson(CrossingIndex c) const {
    if (!lattice_.InFamily(c.x, c.y)) {
        return "{}";
    }
    Json json;
    json.Raw("{\"at\":").At(c);
    // The start is not reported as blocked even if its cell is not open; it gets the path figures
    // instead.
    const bool blocked = !lattice_.At(c.x, c.y).Open && !(c.x == 0 && c.y == 0);
    if (answerHidden_) {
        // Every figure of a crossing is part of the answer: "Wege hindurch" at the start
        // or the goal is the count itself.
        json.Raw(",\"blocked\":").Raw(blocked ? "true" : "false");
    } else if (blocked) {
        json.Raw(",\"blocked\":true,\"gain\":").Count(lattice_.GainIfFreed(c.x, c.y));
        // Grouped can be used directly in this and the next branch because the hidden case has
        // been dealt with above.
        json.Raw(",\"gainText\":").Text(Grouped(lattice_.GainIfFreed(c.x, c.y), numberStyle_));
    } else {
        json.Raw(",\"blocked\":false,\"paths\":").Count(lattice_.At(c.x, c.y).Paths);
        json.Raw(",\"through\":").Count(lattice_.PathsThrough(c.x, c.y));
        json.Raw(",\"total\":").Count(lattice_.GoalPaths());
        json.Raw(",\"pathsText\":").Text(Grouped(lattice_.At(c.x, c.y).Paths, numberStyle_));
        json.Raw(",\"throughText\":").Text(Grouped(lattice_.PathsThrough(c.x, c.y), numberStyle_));
        json.Raw(",\"totalText\":").Text(Grouped(lattice_.GoalPaths(), numberStyle_));
        // Without paths there is no share, and the division by zero is avoided. 5 of 20 paths give
        // 25.
        if (lattice_.GoalPaths() > 0) {
            // The share of all paths that pass, in per cent.
            json.Raw(",\"share\":")
                .Real(100.0 * static_cast<double>(lattice_.PathsThrough(c.x, c.y)) /
                      static_cast<double>(lattice_.GoalPaths()));
        }
    }
    json.Raw("}");
    return json.Take();
}

// Writes the state in the form ParseFragment reads. A 6 by 4 grid with a block at (2, 1) begins
// with "grid=6x4&family=" and the family's name, and ends with "&blocks=2.1".
std::string WebGrid::Fragment() const {
    std::string text = "grid=" + std::to_string(lattice_.SizeX()) + "x" +
                       std::to_string(lattice_.SizeY()) +
                       "&family=" + std::string(gridfile::FamilyName(lattice_.family));
    std::string blocks;
    std::string closed;
    std::string waypoints;
    // Walks the whole table rather than the present grid, so marks that the lattice keeps beyond
    // the present size are written too.
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            const std::string at = std::to_string(x) + "." + std::to_string(y);
            if (!lattice_.At(x, y).Open) {
                blocks += (blocks.empty() ? "" : ",") + at;
            }
            for (std::size_t step = 0; step < StepLetters.size(); ++step) {
                // A street is named by the crossing it starts from and the letter of its step, so
                // the one going east from (2, 1) is "2.1E".
                if (lattice_.StreetClosed({{x, y}, static_cast<trassola::Step>(step)})) {
                    closed += (closed.empty() ? "" : ",") + at + StepLetters[step];
                }
            }
            if (lattice_.IsWaypoint(x, y)) {
                waypoints += (waypoints.empty() ? "" : ",") + at;
            }
        }
    }
    for (const auto &[key, list] : {std::pair{"&blocks=", &blocks}, std::pair{"&closed=", &closed},
                                    std::pair{"&waypoints=", &waypoints}}) {
        // An empty list must be left out with its key: Split would make one empty item of
        // "blocks=", and ParseFragment would refuse it.
        if (!list->empty()) {
            text += key + *list;
        }
    }
    return text;
}

namespace {

// A whole number 0..limit written in decimal digits alone, at most two of them.
std::optional<int> SmallNumber(std::string_view text, int limit) {
    int value = 0;
    // Checking for one or two digits beforehand rules out signs, blanks and overflow, so the
    // result of from_chars needs no test. A leading zero is accepted: "05" is 5.
    if (text.empty() || text.size() > 2 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    std::from_chars(text.data(), text.data() + text.size(), value);
    if (value > limit) {
        return std::nullopt;
    }
    return value;
}

// Splits text at each separator.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        // At the last part end is npos; end - start is then larger than what remains, and substr
        // cuts it to the rest. The result has at least one part, and neighbouring separators give
        // empty ones: "a,,b" has three.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

// The longest lists: 676 blocks or waypoints of at most "25.25," each, 1925 closed
// streets (650 east, 650 north, 625 diagonal) of at most "25.25E,".
constexpr std::size_t LongestCrossings = 676 * 6;
constexpr std::size_t LongestStreets = 1925 * 7;

// A crossing "x.y" of the table.
std::optional<CrossingIndex> CrossingOf(std::string_view item) {
    // Exactly two parts are required, so "3" and "3.4.5" are both refused.
    const std::vector<std::string_view> xy = Split(item, '.');
    const std::optional<int> x = xy.size() == 2 ? SmallNumber(xy[0], MaxSize) : std::nullopt;
    const std::optional<int> y = xy.size() == 2 ? SmallNumber(xy[1], MaxSize) : std::nullopt;
    if (!x || !y) {
        return std::nullopt;
    }
    return CrossingIndex{*x, *y};
}

// Marks the crossings of a list "x.y,x.y,…" of the table, each named once; else why.
FragmentError ReadCrossings(std::string_view value,
                            std::array<std::array<bool, TableSize>, TableSize> &marks,
                            FragmentError why) {
    // The length is checked before Split, so an overlong list is turned away without making a part
    // for each of its items.
    if (value.size() > LongestCrossings) {
        return FragmentError::TooLong;
    }
    for (const std::string_view item : Split(value, ',')) {
        const std::optional<CrossingIndex> at = CrossingOf(item);
        if (!at) {
            return why;
        }
        bool &mark = marks[static_cast<std::size_t>(at->x)][static_cast<std::size_t>(at->y)];
        // A crossing named twice is refused, so "2.1,2.1" fails. Marks made before a failure
        // remain in the table, which does no harm because ParseFragment drops its state then.
        if (mark) {
            return why;
        }
        mark = true;
    }
    return FragmentError::None;
}

// Closes the streets of a list "x.yS,…" (S a step: E, N or D) whose both ends lie in the
// table, each named once; else BadStreet (or TooLong).
FragmentError ReadStreets(std::string_view value, GridState &state) {
    if (value.size() > LongestStreets) {
        return FragmentError::TooLong;
    }
    for (const std::string_view item : Split(value, ',')) {
        // The last character is the step and the rest the crossing: "3.4E" is E from "3.4". An
        // empty item has no last character and must be caught first.
        const std::size_t step =
            item.empty() ? std::string_view::npos : StepLetters.find(item.back());
        const std::optional<CrossingIndex> at = step == std::string_view::npos
                                                    ? std::nullopt
                                                    : CrossingOf(item.substr(0, item.size() - 1));
        if (!at) {
            return FragmentError::BadStreet;
        }
        const Street street{*at, static_cast<trassola::Step>(step)};
        // The far end has to be checked as well: "25.3E" starts in the table but would end at x =
        // 26. A street already closed was named twice.
        if (!Lattice::InTable(street.To().x, street.To().y) || state.StreetClosed(street)) {
            return FragmentError::BadStreet;
        }
        state.SetStreet(street, true);
    }
    return FragmentError::None;
}

} // namespace

FragmentError ParseFragment(std::string_view text, GridState *state) {
    // The lists at their longest and 64 characters beside them come to 21651. Anything longer is
    // refused before it is split.
    if (text.size() > 2 * LongestCrossings + LongestStreets + 64) {
        return FragmentError::TooLong;
    }
    // Everything is read into a state of its own, and the caller's is assigned once at the end.
    // After an error it is therefore unchanged, not half filled.
    GridState read;
    // These record which keys have appeared. A repeated key fails its own test and ends in the
    // last branch as Malformed, as an unknown key does.
    bool sized = false;
    bool family = false;
    bool blocks = false;
    bool closed = false;
    bool waypoints = false;
    // The keys may come in any order, since the lists are checked against the table and not
    // against the size. An empty text gives one empty pair, which has no "=" and is Malformed.
    for (const std::string_view pair : Split(text, '&')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            return FragmentError::Malformed;
        }
        const std::string_view key = pair.substr(0, equals);
        const std::string_view value = pair.substr(equals + 1);
        FragmentError error = FragmentError::None;
        if (key == "grid" && !sized) {
            sized = true;
            const std::vector<std::string_view> sides = Split(value, 'x');
            const std::optional<int> x =
                sides.size() == 2 ? SmallNumber(sides[0], MaxSize) : std::nullopt;
            const std::optional<int> y =
                sides.size() == 2 ? SmallNumber(sides[1], MaxSize) : std::nullopt;
            // SmallNumber sets the upper limit; the lower one is tested here. Unlike SetSize,
            // which adjusts a size out of range, a fragment with one is refused.
            if (!x || !y || *x < MinSize || *y < MinSize) {
                return FragmentError::BadSize;
            }
            read.sizeX = *x;
            read.sizeY = *y;
        } else if (key == "family" && !family) {
            family = true;
            const std::optional<Family> named = gridfile::FamilyNamed(value);
            if (!named) {
                return FragmentError::BadFamily;
            }
            read.family = *named;
        } else if (key == "blocks" && !blocks) {
            blocks = true;
            error = ReadCrossings(value, read.blocked, FragmentError::BadBlock);
        } else if (key == "closed" && !closed) {
            closed = true;
            error = ReadStreets(value, read);
        } else if (key == "waypoints" && !waypoints) {
            waypoints = true;
            error = ReadCrossings(value, read.waypoints, FragmentError::BadWaypoint);
        } else {
            return FragmentError::Malformed;
        }
        if (error != FragmentError::None) {
            return error;
        }
    }
    // Size and family must both be named; the three lists may be missing, as Fragment leaves out
    // the empty ones.
    if (!sized || !family) {
        return FragmentError::Malformed;
    }
    *state = read;
    return FragmentError::None;
}

} // namespace trassola::web
