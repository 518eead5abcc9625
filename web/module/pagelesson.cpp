// SPDX-License-Identifier: GPL-3.0-or-later
#include "pagelesson.h"

#include "json.h"
#include "scenejson.h"

#include "distribution.h"
#include "gridfileformat.h"
#include "lessonlink.h"
#include "lessonscene.h"
#include "pathrank.h"
#include "qrcode.h"
#include "randompath.h"

#include "jsonvalue.h"

#include <algorithm>
#include <array>
#include <random>

namespace trassola::web {

namespace {

using gridfile::Value;

// A request's entries, read with the grid file's own JSON reader; a later entry of a name
// stands for it.
class Request {
public:
    // Entries are kept when the bytes are well-formed UTF-8, parsing succeeded and the root is an
    // object. Otherwise entries_ stays empty, every lookup finds nothing, and Edit answers "no
    // edit".
    explicit Request(std::string_view text) {
        if (gridfile::WellFormedUtf8(text)) {
            gridfile::Parsed parsed = gridfile::ParseJson(text);
            if (!parsed.failed && parsed.rootIsObject) {
                entries_ = std::move(parsed.entries);
            }
        }
    }
    const Value *Entry(std::string_view name) const {
        // Searching from the back lets the last entry of a repeated name win: of {"x":3,"x":5} the
        // 5 is found. The pointer leads into entries_ and is good only while this Request lives.
        for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
            if (entry->first == name) {
                return &entry->second;
            }
        }
        return nullptr;
    }
    // A value of another kind counts as absent, so {"edit":5} is treated like a request without
    // "edit".
    std::optional<std::string> Text(std::string_view name) const {
        const Value *value = Entry(name);
        return value != nullptr && value->kind == Value::Kind::String ? std::optional(value->text)
                                                                       : std::nullopt;
    }
    std::optional<int> Integer(std::string_view name) const {
        // The range of a million either way bounds the number before it becomes an int. Edit
        // checks no narrower range itself; it hands sizes, fields and k to the lesson as they
        // come.
        return gridfile::WholeNumber(Entry(name), -1000000, 1000000);
    }
    std::optional<CrossingIndex> Crossing(std::string_view name) const {
        const Value *value = Entry(name);
        // Pair takes the value itself rather than a pointer, so a missing entry has to be sorted
        // out before the call.
        const auto pair = value != nullptr ? gridfile::Pair(*value, -1000000, 1000000) : std::nullopt;
        return pair ? std::optional(CrossingIndex{pair->first, pair->second}) : std::nullopt;
    }

private:
    std::vector<std::pair<std::string, Value>> entries_;
};

// Indexed by the numeric value of trassola::Edit::Kind, so the words must stand in the order of
// that enumeration. A new kind needs its word here and a case in WriteEdit.
constexpr std::array<std::string_view, 12> EditKinds{
    "block", "free",  "closeStreet", "openStreet", "markWaypoint", "removeWaypoint",
    "reset", "cut",   "size",        "family",     "view",         "open"};

// An edit of the history as the page words it: {"kind", and what it needs}.
void WriteEdit(Json &out, const std::optional<trassola::Edit> &edit) {
    // With nothing to undo or redo the member is still written, as null, because View has already
    // put its key and colon into the text.
    if (!edit) {
        out.Raw("null");
        return;
    }
    out.Raw("{").Key("kind").Text(EditKinds[static_cast<std::size_t>(edit->kind)]);
    switch (edit->kind) {
    case trassola::Edit::Kind::Block:
    case trassola::Edit::Kind::Free:
    case trassola::Edit::Kind::MarkWaypoint:
    case trassola::Edit::Kind::RemoveWaypoint:
        out.Key("at").At(edit->at);
        break;
    case trassola::Edit::Kind::CloseStreet:
    case trassola::Edit::Kind::OpenStreet:
        // The history holds a street as a crossing and a step; the page gets both ends, the far
        // one worked out by To().
        out.Key("from").At(edit->street.from).Key("to").At(edit->street.To());
        break;
    case trassola::Edit::Kind::Size:
        out.Key("sizeX").Int(edit->sizeX).Key("sizeY").Int(edit->sizeY);
        break;
    case trassola::Edit::Kind::Family:
        out.Key("family").Text(gridfile::FamilyName(edit->family));
        break;
    case trassola::Edit::Kind::View:
        out.Key("field").Text(FieldOf(edit->field).fileKey).Key("value").Int(edit->value);
        break;
    // These kinds need nothing beyond their word, so a reset is written as {"kind":"reset"}.
    case trassola::Edit::Kind::Reset:
    case trassola::Edit::Kind::Cut:
    case trassola::Edit::Kind::Open:
        break;
    }
    out.Raw("}");
}

// Turns a failed read into the page's answer. All members are written whatever the refusal, so the
// page can read them without first checking which are there.
std::string Refused(const gridfile::ReadResult &result) {
    Json out;
    out.Raw("{").Key("refusal").Text(gridfile::RefusalName(result.refusal));
    out.Key("at").Int(static_cast<long long>(result.at)).Key("first").Int(result.first);
    out.Key("second").Int(result.second).Key("name").Text(result.name).Raw("}");
    return out.Take();
}

// Size and shape come from the counted lattice, so StreetHit looks for streets in the same grid
// the figures belong to.
DrawnGrid DrawnOf(const Lattice &lattice) {
    return {lattice.SizeX(), lattice.SizeY(), lattice.Bounded(), lattice.Diagonals()};
}

} // namespace

void PageLesson::SetNumberStyle(const NumberStyle &numbers, bool english) {
    // This changes stored settings alone. Texts already handed out keep the old style, so the page
    // has to ask for its answers again after a change of language.
    numberStyle_ = numbers;
    english_ = english;
}

std::string PageLesson::CountText(std::int64_t value) const {
    // The count texts of this class's own answers pass through here, which is what keeps them at
    // "?" while the answer is hidden. The texts of the scene's numbers are written by
    // web::SceneJson instead.
    return lesson_.State().answerHidden ? std::string("?") : Grouped(value, numberStyle_);
}

// Each branch tests the edit's name together with the entries it needs. A known name with a
// missing entry, such as "size" without "y", therefore falls through all the tests to "unknown
// edit" at the end. Except for "randomPath", "changed" repeats what the lesson's method returned.
std::string PageLesson::Edit(std::string_view text) {
    const Request asked(text);
    const auto answer = [](bool changed) {
        return std::string(changed ? R"({"changed":true})" : R"({"changed":false})");
    };
    const std::optional<std::string> edit = asked.Text("edit");
    if (!edit) {
        return R"({"error":"no edit"})";
    }
    const std::optional<CrossingIndex> at = asked.Crossing("at");
    if (*edit == "toggle" && at) {
        return answer(lesson_.Toggle(*at));
    }
    if (*edit == "waypoint" && at) {
        return answer(lesson_.ToggleWaypoint(*at));
    }
    // The initialiser runs for any request that gets this far; the name is tested after it, so a
    // "from" in another kind of edit does no harm.
    if (const std::optional<CrossingIndex> from = asked.Crossing("from"); *edit == "street" && from) {
        // A valid "step" wins over "toward"; an unknown letter falls back on "toward" where that
        // is given. If neither yields a street, the answer is {"changed":false}, not an error. The
        // letter's position in StepLetters is used as the numeric value of Step, so the two orders
        // must agree.
        std::optional<trassola::Street> street;
        const std::optional<std::string> step = asked.Text("step");
        if (step && step->size() == 1 && StepLetters.find((*step)[0]) != std::string_view::npos) {
            street = trassola::Street{*from, static_cast<trassola::Step>(StepLetters.find((*step)[0]))};
        } else if (const std::optional<CrossingIndex> toward = asked.Crossing("toward")) {
            // "toward" is read as a crossing because it is a pair of whole numbers too, but its x
            // and y are the direction dx, dy.
            street = StreetToward(*from, toward->x, toward->y);
        }
        // The && keeps an empty street from being dereferenced.
        return answer(street && lesson_.ToggleStreet(*street));
    }
    if (*edit == "reset") {
        return answer(lesson_.Reset());
    }
    if (*edit == "size" && asked.Integer("x") && asked.Integer("y")) {
        return answer(lesson_.SetSize(*asked.Integer("x"), *asked.Integer("y")));
    }
    if (const std::optional<std::string> named = asked.Text("family"); *edit == "family" && named) {
        const std::optional<Family> family = gridfile::FamilyNamed(*named);
        // An unknown family name answers {"changed":false}, whereas an unknown field below is an
        // error.
        return answer(family && lesson_.SetFamily(*family));
    }
    if (const std::optional<std::string> key = asked.Text("field");
        *edit == "set" && key && asked.Integer("value")) {
        // The page names a field by its file key. The value is a whole number for choice fields
        // too, although View writes their choices as words.
        for (const LessonField &field : LessonFields()) {
            if (field.fileKey == *key) {
                return answer(lesson_.Set(field.field, *asked.Integer("value")));
            }
        }
        return R"({"error":"no such field"})";
    }
    if (*edit == "undo") {
        return answer(lesson_.Undo());
    }
    if (*edit == "redo") {
        return answer(lesson_.Redo());
    }
    if (const std::optional<std::string> seed = asked.Text("seed"); *edit == "randomPath" && seed) {
        // Checked before drawing, so RandomPath is not asked for a path where the lattice has
        // none.
        if (lesson_.Counted().GoalPaths() == 0) {
            return answer(false);
        }
        // The same seed text starts the generator in the same state, so a path can be shown again.
        // std::hash is left to the standard library, so another library may turn the same text
        // into another path.
        std::mt19937_64 random(std::hash<std::string>{}(*seed));
        // RandomPath gives crossings and ShowPath takes steps. StepsOf may answer with nothing in
        // general; the path here is taken to convert, since it was drawn from a lattice with at
        // least one path.
        lesson_.ShowPath(*StepsOf(RandomPath(lesson_.Counted(), random)));
        return answer(true); // a new path, even where it happens to be the one on show
    }
    if (*edit == "barPath" && asked.Integer("k")) {
        // Resolved in the same way as in Distribution, so that k means the bar the page shows even
        // when the chosen statistic is not offered for the family.
        const Statistic shown =
            OfferedStatistic(lesson_.State().grid.family, lesson_.State().views.statistic);
        const std::optional<std::vector<trassola::Step>> steps =
            FirstPathWith(lesson_.Counted(), shown, *asked.Integer("k"));
        // Where no path has this k, the empty list takes the path on show away, just as "noPath"
        // does.
        return answer(lesson_.ShowPath(steps.value_or(std::vector<trassola::Step>{})));
    }
    if (*edit == "noPath") {
        return answer(lesson_.ShowPath({}));
    }
    return R"({"error":"unknown edit"})";
}

std::string PageLesson::OpenLink(std::string_view fragment, bool starting) {
    // Reading is finished before the lesson is touched, which is why a refusal can return here
    // with nothing to take back.
    const gridfile::ReadResult read = gridfile::ReadLink(fragment);
    if (!read.read) {
        return Refused(read);
    }
    if (starting) {
        // Restart gives nothing to report, so the answer is fixed. A false from Open below means
        // something else than a refusal: the link was readable, but the lesson reported no
        // opening.
        lesson_.Restart(*read.read);
        return R"({"opened":true})";
    }
    return lesson_.Open(*read.read) ? R"({"opened":true})" : R"({"opened":false})";
}

std::string PageLesson::OpenFile(std::string_view bytes) {
    const gridfile::ReadResult read = gridfile::Read(bytes);
    if (!read.read) {
        return Refused(read);
    }
    return lesson_.Open(*read.read) ? R"({"opened":true})" : R"({"opened":false})";
}

std::string PageLesson::View(std::optional<CrossingIndex> ring) const {
    const LessonState &state = lesson_.State();
    Json out;
    // The scene is finished JSON and goes in raw; Text would quote and escape it into a string.
    out.Raw("{").Key("scene").Raw(SceneJson(ring));
    out.Key("sizeX").Int(state.grid.sizeX).Key("sizeY").Int(state.grid.sizeY);
    out.Key("family").Text(gridfile::FamilyName(state.grid.family));
    // While the answer is hidden the member is missing altogether, and the page is left with
    // "countText", which is then "?".
    if (!state.answerHidden) {
        out.Key("count").Count(lesson_.Counted().GoalPaths());
    }
    out.Key("countText").Text(CountText(lesson_.Counted().GoalPaths()));
    out.Key("answerHidden").Bool(state.answerHidden);
    // Key leaves out the comma after "{" or "[", so the first field needs no special case in the
    // loop.
    out.Key("fields").Raw("{");
    for (const LessonField &field : LessonFields()) {
        out.Key(field.fileKey);
        if (field.kind == LessonField::Kind::Choice) {
            // For a choice, get gives an index into choices, and the word found there is written.
            out.Text(field.choices[static_cast<std::size_t>(field.get(state))]);
        } else {
            out.Int(field.get(state));
        }
    }
    out.Raw("}");
    // "fields" holds the statistic as chosen; this is the one in effect for the family, and the
    // two can differ when the choice is not offered there.
    out.Key("statistic").Text(FieldOf(Field::Statistic)
                                  .choices[static_cast<std::size_t>(OfferedStatistic(
                                      state.grid.family, state.views.statistic))]);
    out.Key("undo");
    WriteEdit(out, lesson_.UndoEdit());
    out.Key("redo");
    WriteEdit(out, lesson_.RedoEdit());
    out.Key("hasPath").Bool(!state.path.empty());
    out.Key("link").Text(gridfile::WriteLink(state));
    out.Raw("}");
    return out.Take();
}

std::string PageLesson::SceneJson(std::optional<CrossingIndex> ring) const {
    // Extras carries what the lesson does not hold: the page's ring and the settings of its
    // language.
    scene::Extras extras;
    extras.ring = ring;
    extras.numbers = numberStyle_;
    extras.letters = english_ ? scene::MarkerSigns{"S", "G"} : scene::MarkerSigns{"S", "Z"};
    // The qualification is needed because this method's own name hides the free function of the
    // same name.
    return web::SceneJson(scene::SceneOf(lesson_, extras), Side);
}

std::string PageLesson::Crossing(CrossingIndex c) const {
    const Lattice &lattice = lesson_.Counted();
    if (!lattice.InFamily(c.x, c.y)) {
        return "{}";
    }
    Json out;
    out.Raw("{").Key("at").At(c);
    // The start counts as not blocked even if its cell is not open, so it gets the path figures
    // below rather than a gain.
    const bool blocked = !lattice.At(c.x, c.y).Open && !(c.x == 0 && c.y == 0);
    out.Key("blocked").Bool(blocked);
    if (lesson_.State().answerHidden) {
        // Every figure of a crossing is part of the answer: "Wege hindurch" at the start
        // or the goal is the count itself.
    } else if (blocked) {
        out.Key("gain").Count(lattice.GainIfFreed(c.x, c.y));
        out.Key("gainText").Text(CountText(lattice.GainIfFreed(c.x, c.y)));
    } else {
        const std::int64_t through = lattice.PathsThrough(c.x, c.y);
        out.Key("paths").Count(lattice.At(c.x, c.y).Paths);
        out.Key("through").Count(through).Key("total").Count(lattice.GoalPaths());
        out.Key("pathsText").Text(CountText(lattice.At(c.x, c.y).Paths));
        out.Key("throughText").Text(CountText(through));
        out.Key("totalText").Text(CountText(lattice.GoalPaths()));
        // Without any path the share is left out, which avoids a division by zero. With 6 of 20
        // paths passing, it is 30.
        if (lattice.GoalPaths() > 0) {
            // The share of all paths that pass, in per cent.
            out.Key("share").Real(100.0 * static_cast<double>(through) /
                                  static_cast<double>(lattice.GoalPaths()));
        }
    }
    out.Raw("}");
    return out.Take();
}

std::string PageLesson::Step() const {
    const LessonState &state = lesson_.State();
    // Steps can be switched on while there are none to show, so the list is checked as well before
    // it is indexed.
    if (!state.views.steps || lesson_.Steps().empty()) {
        return "{}";
    }
    // The index is used as it stands, so this relies on the lesson keeping views.step within
    // Steps().
    const auto index = static_cast<std::size_t>(state.views.step);
    const CountStep &s = lesson_.Steps()[index];
    const bool hidden = state.answerHidden;
    // values has room for more than a given step uses; only the first s.summands entries belong to
    // the sum.
    const auto summands = std::span(s.values).first(static_cast<std::size_t>(s.summands));
    Json out;
    out.Raw("{").Key("index").Int(static_cast<long long>(index));
    out.Key("total").Int(static_cast<long long>(lesson_.Steps().size()));
    out.Key("at").At(s.at).Key("start").Bool(s.start).Key("blocked").Bool(s.blocked);
    out.Key("goal").Bool(s.at.x == state.grid.sizeX && s.at.y == state.grid.sizeY);
    // While hidden this list is empty, but "valueTexts" keeps its length: two summands give []
    // here and ["?","?"] there, so the page can still lay out the sum.
    out.Key("values").List(hidden ? std::span<const std::int64_t>() : summands,
                           [&out](std::int64_t v) { out.Count(v); });
    out.Key("valueTexts").List(summands, [&out, this](std::int64_t v) { out.Text(CountText(v)); });
    if (!hidden) {
        out.Key("value").Count(s.value);
    }
    out.Key("valueText").Text(CountText(s.value)).Raw("}");
    return out.Take();
}

std::string PageLesson::Distribution() const {
    const LessonState &state = lesson_.State();
    const Statistic shown = OfferedStatistic(state.grid.family, state.views.statistic);
    const trassola::Distribution split = DistributionOf(lesson_.Counted(), shown);
    const bool hidden = state.answerHidden;
    const std::vector<Statistic> offered = StatisticsFor(state.grid.family);
    // The statistic's numeric value is its place among the choices, the same rule View uses for
    // its words.
    const auto name = [](Statistic statistic) {
        return FieldOf(Field::Statistic).choices[static_cast<std::size_t>(statistic)];
    };
    Json out;
    out.Raw("{").Key("statistic").Text(name(shown)).Key("least").Int(split.least);
    out.Key("offered").List(offered, [&out, &name](Statistic s) { out.Text(name(s)); });
    out.Key("counts").List(hidden ? std::span<const std::int64_t>() : std::span(split.counts),
                           [&out](std::int64_t c) { out.Count(c); });
    out.Key("texts").List(split.counts, [&out, this](std::int64_t c) { out.Text(CountText(c)); });
    // max_element of an empty range gives its end, which must not be dereferenced; hence the case
    // of no counts.
    const std::int64_t most =
        split.counts.empty() ? 0 : *std::max_element(split.counts.begin(), split.counts.end());
    // Shares are measured against the largest count, not the total, so the longest bar is 1:
    // counts 1, 4, 2 give 0.25, 1, 0.5. If all counts are 0, all shares are 0.
    out.Key("shares").List(split.counts, [&out, most](std::int64_t c) {
        out.Real(most > 0 ? static_cast<double>(c) / static_cast<double>(most) : 0.0);
    });
    if (!hidden) {
        out.Key("total").Count(split.Total());
    }
    out.Key("totalText").Text(CountText(split.Total())).Raw("}");
    return out.Take();
}

std::string PageLesson::Hit(double px, double py) const {
    const GridState &grid = lesson_.State().grid;
    // Placed with the same area and cell setting as the drawn scene, so a point leads back to the
    // crossing drawn there. A change to one placement has to be made in the other.
    const std::optional<CrossingIndex> at =
        PlaceInArea(0, 0, Side, Side, grid.sizeX, grid.sizeY, lesson_.State().views.squareCells)
            .CrossingAt(px, py);
    Json out;
    out.Raw("{").Key("at");
    at ? out.At(*at) : out.Raw("null");
    return out.Raw("}").Take();
}

std::string PageLesson::StreetHit(double px, double py) const {
    const Lattice &lattice = lesson_.Counted();
    const std::optional<trassola::Street> street =
        PlaceInArea(0, 0, Side, Side, lattice.SizeX(), lattice.SizeY(),
                    lesson_.State().views.squareCells)
            .StreetAt(px, py, DrawnOf(lattice));
    Json out;
    out.Raw("{").Key("street");
    street ? out.Street(*street) : out.Raw("null");
    return out.Raw("}").Take();
}

std::string PageLesson::Ring(CrossingIndex ring, int dx, int dy) const {
    const Lattice &lattice = lesson_.Counted();
    // The page keeps the ring, so after a smaller size it may still lie outside. It is brought
    // into the grid first and moved from there; stepping first would start from a place that is
    // not in the grid.
    const CrossingIndex within =
        RingWithin(ring, lattice.SizeX(), lattice.SizeY(), lattice.Bounded());
    const CrossingIndex moved =
        RingStepped(within, dx, dy, lattice.SizeX(), lattice.SizeY(), lattice.Bounded());
    Json out;
    return out.Raw("{").Key("at").At(moved).Raw("}").Take();
}

std::string PageLesson::Link() const {
    // The bare text of the link, not JSON; it is the same text that View gives as "link".
    return gridfile::WriteLink(lesson_.State());
}

std::string PageLesson::File() const {
    // The content of the grid file itself, to be saved as it is, without a JSON answer around it.
    return gridfile::Write(lesson_.State());
}

std::string PageLesson::Qr(std::string_view address) const {
    // The link is written first because both answers carry it, the QR code's and the refusal's.
    const std::string link = gridfile::WriteAddress(address, lesson_.State());
    const std::optional<QrCode> code = QrCode::OfLink(link);
    Json json;
    json.Raw("{").Key("link").Text(link);
    if (!code) {
        // Giving the link's length next to the limit lets the page say by how much it is too long.
        json.Key("refusal")
            .Text("linkTooLong")
            .Key("bytes")
            .Int(static_cast<long long>(link.size()))
            .Key("most")
            .Int(static_cast<long long>(QrCode::MaxLinkBytes));
        return json.Raw("}").Take();
    }
    json.Key("side")
        .Int(code->Side())
        .Key("version")
        .Int(code->Version())
        .Key("level")
        .Text(std::string(1, code->Level()))
        .Key("runs")
        .List(code->DarkRuns(), [&](const QrCode::Run &run) {
            // A run becomes a bare triple: 7 dark modules from (4, 4) are [4,4,7]. List sets the
            // commas between runs, so only the inner ones are written here.
            json.Raw("[").Int(run.x).Raw(",").Int(run.y).Raw(",").Int(run.length).Raw("]");
        });
    return json.Raw("}").Take();
}

} // namespace trassola::web
