// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridfileformat.h"

#include "lessonfields.h"
#include "lessonreader.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace trassola::gridfile {

namespace {

// Turns a lesson into the JSON text of a grid file and starts the reading of such text. Write
// first asks VersionFor for the lowest version that loses nothing, and that number then decides
// which entries and which view settings are put out. The view settings come from the LessonFields
// table, which VersionFor consults too, so both agree on what belongs to a version. Read goes from
// the size of the bytes through encoding, syntax and format name to the version, stops at the
// first refusal, and leaves the entries themselves to ReadLesson.
constexpr std::string_view FormatName = "trassola-grid";

// The families' names in the file, in the order of trassola::Family.
constexpr std::array<std::string_view, 4> FamilyNames{"delannoy", "schroeder", "grid", "dyck"};

std::string Flag(bool on) {
    return on ? "true" : "false";
}

// The view's entries of a version, in the order of the fields, the path last.
std::string ViewText(const LessonState &lesson, int version) {
    std::string text = "{";
    for (const LessonField &field : LessonFields()) {
        // A version 5 setting is skipped only while it has its default value, since VersionFor
        // would otherwise have answered 5.
        if (field.version > version) {
            continue;
        }
        const int value = field.get(lesson);
        text += "\"" + std::string(field.fileKey) + "\": ";
        switch (field.kind) {
        case LessonField::Kind::Flag:
            text += Flag(value != 0);
            break;
        case LessonField::Kind::Number:
            text += std::to_string(value);
            break;
        case LessonField::Kind::Choice:
            // A choice's value is its index in the field's choices, so it must lie within them.
            text += "\"" + std::string(field.choices[static_cast<std::size_t>(value)]) + "\"";
            break;
        }
        // The comma can follow each setting without a check because the path always comes after
        // the last one.
        text += ", ";
    }
    text += "\"path\": \"";
    for (const Step step : lesson.path) {
        // One letter per step without separators; a lesson without a path gets an empty text, not
        // a missing entry.
        text += StepLetters[static_cast<std::size_t>(step)];
    }
    return text + "\"}";
}

} // namespace

std::string_view RefusalName(Refusal refusal) {
    static constexpr std::array<std::string_view, 28> Names{
        "None",          "TooLarge",        "NotUtf8",         "Damaged",
        "NotGridFile",   "NoVersion",       "UnknownVersion",  "UnknownEntry",
        "EntryTwice",    "EntryMissing",    "BadSize",         "BadFamily",
        "BlockedNotList", "CrossingOutside", "CrossingTwice",  "BadView",
        "BadPath",       "StreetsNotList",  "BadStreet",       "StreetOutside",
        "StreetTwice",   "WaypointsNotList", "WaypointOutside", "WaypointTwice",
        "BadName",       "NameTwice",       "TooManyNames",    "BadTask"};
    // The names are found by the enumerator's position, and this compares only the count. A new
    // refusal goes before BadTask, with its name at the same place in the table.
    static_assert(static_cast<std::size_t>(Refusal::BadTask) + 1 == Names.size());
    return Names[static_cast<std::size_t>(refusal)];
}

std::string_view FamilyName(Family family) {
    return FamilyNames[static_cast<std::size_t>(family)];
}

// The match is exact, and the position found is the enumerator's value: "grid" at index 2 becomes
// the third Family. Reordering either the names or the enum alone would change what existing files
// mean.
std::optional<Family> FamilyNamed(std::string_view name) {
    const auto found = std::find(FamilyNames.begin(), FamilyNames.end(), name);
    if (found == FamilyNames.end()) {
        return std::nullopt;
    }
    return static_cast<Family>(found - FamilyNames.begin());
}

int VersionFor(const LessonState &lesson) {
    // The newest version is tested first, since a lesson that needs 5 gets it whatever its grid
    // holds.
    const bool later = std::any_of(
        LessonFields().begin(), LessonFields().end(), [&lesson](const LessonField &field) {
            return field.version == 5 && field.get(lesson) != field.Default();
        });
    if (later || !lesson.names.empty() || !lesson.task.empty()) {
        return 5;
    }
    const GridState &grid = lesson.grid;
    // Looks at the whole table, not just the size in use, because Write lists marks from the whole
    // table as well. A closed street outside the current size would otherwise be dropped by a
    // version 3 file.
    const bool streets =
        std::any_of(grid.closed.begin(), grid.closed.end(),
                    [](const auto &column) {
                        return std::any_of(column.begin(), column.end(),
                                           [](std::uint8_t bits) { return bits != 0; });
                    }) ||
        std::any_of(grid.waypoints.begin(), grid.waypoints.end(), [](const auto &column) {
            return std::find(column.begin(), column.end(), true) != column.end();
        });
    return streets ? 4 : PlainVersion;
}

Lesson LessonOf(const LessonState &lesson) {
    const LessonViews &v = lesson.views;
    // Filled by position, so this order must follow Lesson's members; two flags swapped would
    // still compile. Names and task have no place in Lesson and are left behind.
    return {v.numbers,          v.numberKind,  v.remainders, v.modulus,     v.heat,
            v.bottleneck,       lesson.answerHidden, v.squareCells, v.signs, v.coordinates,
            lesson.path};
}

LessonState LessonStateOf(const GridState &state, const Lesson &lesson) {
    // What Lesson cannot hold, such as names and the task, keeps LessonState's default, so going
    // through LessonOf and back does not restore a whole lesson.
    LessonState whole;
    whole.grid = state;
    LessonViews &v = whole.views;
    v.numbers = lesson.numbers;
    v.numberKind = lesson.numberKind;
    v.remainders = lesson.remainders;
    v.modulus = lesson.modulus;
    v.heat = lesson.heat;
    v.bottleneck = lesson.bottleneck;
    v.squareCells = lesson.squareCells;
    v.signs = lesson.signs;
    v.coordinates = lesson.coordinates;
    whole.answerHidden = lesson.answerHidden;
    whole.path = lesson.path;
    return whole;
}

std::string Write(const GridState &state, const Lesson &lesson) {
    return Write(LessonStateOf(state, lesson));
}

std::string Write(const LessonState &lesson) {
    const int version = VersionFor(lesson);
    const GridState &state = lesson.grid;
    std::string blocked;
    std::string closed;
    std::string waypoints;
    // One pass fills all three lists column by column, so equal lessons give equal text. It runs
    // to MaxSize rather than to the lesson's size, which keeps marks that lie outside the grid in
    // use.
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            const auto ux = static_cast<std::size_t>(x);
            const auto uy = static_cast<std::size_t>(y);
            const std::string pair = std::to_string(x) + ", " + std::to_string(y);
            if (state.blocked[ux][uy]) {
                // The comma belongs to the front of every pair but the first: (0, 1) and (2, 0)
                // become "[0, 1], [2, 0]".
                blocked += (blocked.empty() ? "[" : ", [") + pair + "]";
            }
            for (std::size_t step = 0; step < StepLetters.size(); ++step) {
                if (state.StreetClosed({{x, y}, static_cast<Step>(step)})) {
                    closed +=
                        (closed.empty() ? "[" : ", [") + pair + ", \"" + StepLetters[step] + "\"]";
                }
            }
            if (state.waypoints[ux][uy]) {
                waypoints += (waypoints.empty() ? "[" : ", [") + pair + "]";
            }
        }
    }
    std::string text = "{\n    \"format\": \"" + std::string(FormatName) +
                       "\",\n    \"version\": " + std::to_string(version) +
                       ",\n    \"size\": [" + std::to_string(state.sizeX) + ", " +
                       std::to_string(state.sizeY) + "],\n    \"family\": \"" +
                       std::string(FamilyName(state.family)) + "\",\n    \"blocked\": [" +
                       blocked + "],\n";
    // From version 4 on both lists are written even when empty, as in a version 5 lesson that has
    // only a task.
    if (version >= 4) {
        text += "    \"closed\": [" + closed + "],\n    \"waypoints\": [" + waypoints + "],\n";
    }
    text += "    \"view\": " + ViewText(lesson, version);
    if (version >= 5) {
        text += ",\n    \"names\": [";
        for (std::size_t i = 0; i < lesson.names.size(); ++i) {
            const PointName &name = lesson.names[i];
            text += (i == 0 ? "[" : ", [") + std::to_string(name.at.x) + ", " +
                    std::to_string(name.at.y) + ", ";
            // Names and the task are free text, so they go through AppendJsonString, which also
            // supplies the quotes; the pieces around it add none.
            AppendJsonString(text, name.name);
            text += "]";
        }
        text += "],\n    \"task\": ";
        AppendJsonString(text, lesson.task);
    }
    return text + "\n}\n";
}

ReadResult Read(std::string_view bytes) {
    ReadResult result;
    // Works on the shared result, so details such as at, first and second have to be set before
    // the call to be in the copy returned.
    const auto refuse = [&result](Refusal why) {
        result.refusal = why;
        return result;
    };
    if (bytes.size() > MaxBytes) {
        return refuse(Refusal::TooLarge);
    }
    if (!WellFormedUtf8(bytes)) {
        return refuse(Refusal::NotUtf8);
    }
    const Parsed parsed = ParseJson(bytes);
    if (parsed.failed) {
        result.at = parsed.failedAt;
        return refuse(Refusal::Damaged);
    }
    if (!parsed.rootIsObject) {
        return refuse(Refusal::NotGridFile);
    }
    // Where a name repeats, the last is looked at (as most JSON readers do) until the
    // repeat itself is refused.
    const auto entry = [&parsed](std::string_view name) -> const Value * {
        const auto found = std::find_if(parsed.entries.rbegin(), parsed.entries.rend(),
                                        [name](const auto &e) { return e.first == name; });
        return found == parsed.entries.rend() ? nullptr : &found->second;
    };
    const Value *format = entry("format");
    // Comes before the version check, so that some other JSON object is reported as no grid file
    // rather than as one without a version.
    if (format == nullptr || format->kind != Value::Kind::String || format->text != FormatName) {
        return refuse(Refusal::NotGridFile);
    }
    const auto version = WholeNumber(entry("version"), 1, 1 << 30);
    if (!version) {
        return refuse(Refusal::NoVersion);
    }
    // A file of version 6 is refused with first = 6 and second = 5, before its entries are judged
    // by rules that may not fit them.
    if (*version > Version) {
        result.first = *version;
        result.second = Version;
        return refuse(Refusal::UnknownVersion);
    }
    // The entries are handed over with their repeats, as the lookup above neither removes nor
    // reports them.
    return ReadLesson(parsed.entries, *version);
}

} // namespace trassola::gridfile
