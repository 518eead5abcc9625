// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridstate.h"
#include "lessonstate.h"
#include "pathrank.h"
#include "scene.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace trassola::gridfile {

// Grid files (.trassola): the size, the family, every blocked crossing, closed street and
// waypoint of the 26 × 26 table and the lesson as JSON, nothing else; docs/file-format.md
// describes the format. Both editions,
// the desktop program and the page, read and write them here.
//
// Reading checks everything before it answers, and answers either a whole valid state or
// why not (a Refusal with its details, which each edition turns into its own words); it
// never hands back a partly read grid.

// The newest version read. Each file is written in the lowest version that keeps all of it
// (see VersionFor), so a lesson without the later parts still opens in older programs.
inline constexpr int Version = 5;
inline constexpr int PlainVersion = 3;
// Larger files are refused before they are parsed.
inline constexpr std::size_t MaxBytes = 1024 * 1024;

// What a lesson shows besides the grid, as the window's views have kept it (version 3's
// "view" without the later entries). A file of version 1 or 2 reads as the default
// lesson: all off.
struct Lesson {
    bool numbers = false;
    scene::NumberKind numberKind = scene::NumberKind::FromStart;
    bool remainders = false;
    int modulus = 2; // 2..9, kept while the remainders are off
    bool heat = false;
    bool bottleneck = false;
    bool answerHidden = false;
    bool squareCells = false;
    bool signs = false; // letters and crosses in the markers
    bool coordinates = false;
    // A whole path from the start to the goal of the file's grid; empty for none.
    std::vector<Step> path;

    friend bool operator==(const Lesson &, const Lesson &) = default;
};

enum class Refusal {
    None,
    TooLarge,        // over MaxBytes
    NotUtf8,         // not well-formed UTF-8 text
    Damaged,         // not JSON, or cut short; at = the byte where reading stopped
    NotGridFile,     // not an object, or its format is not "trassola-grid"
    NoVersion,       // the version is missing or not a whole number from 1
    UnknownVersion,  // first = the file's version, second = Version
    UnknownEntry,    // name = the entry, made readable (ShownName)
    EntryTwice,      // name = the entry
    EntryMissing,    // name = the entry
    BadSize,         // not two whole numbers from 1 to 25
    BadFamily,       // not one of the version's families; first = the version
    BlockedNotList,  // "blocked" is not an array
    CrossingOutside, // first = the crossing's number in the list, from 1
    CrossingTwice,   // (first, second) is listed twice
    BadView,         // "view" is not an object of its known entries; name = the entry at fault
    BadPath,         // the view's path is no path of the grid; first = the step (1 = the
                     // first, 0 for a letter that is no step), second = its WordCheck problem
    // Version 4's closed streets and waypoints.
    StreetsNotList,   // "closed" is not an array
    BadStreet,        // first = the street's number in the list, from 1: not [x, y, step]
                      // with whole numbers and a step "E", "N" or "D"
    StreetOutside,    // first = its number: a crossing or the far end outside the table
    StreetTwice,      // the street from (first, second) by step name ("E", "N", "D") twice
    WaypointsNotList, // "waypoints" is not an array
    WaypointOutside,  // first = the waypoint's number in the list, from 1
    WaypointTwice,    // (first, second) is listed twice
    // Version 5's names of points and task.
    BadName, // first = the name's number in the list, from 1: not [x, y, name] with a
             // crossing of the table and a name of 1 to 40 bytes without control characters
    NameTwice, // the crossing (first, second) is named twice
    TooManyNames,
    BadTask, // "task" is not a text of at most 2000 bytes
};

struct ReadResult {
    std::optional<LessonState> read; // the whole lesson, set exactly when refusal is None
    std::optional<GridState> state;  // its grid, set with it
    Lesson lesson;                   // with state: the file's views, or the default
    Refusal refusal = Refusal::None;
    std::size_t at = 0;
    long long first = 0;
    long long second = 0;
    std::string name;
};

// The documented form: the entries in order, blocked crossings, closed streets and
// waypoints column by column, the view's entries in order; version 4 with the closed
// streets and the waypoints where state has any, else version 3 without them.
// Precondition: lesson.path is empty or a path of state's grid.
std::string Write(const GridState &state, const Lesson &lesson = {});
// The documented form of the whole lesson, in the version VersionFor gives. Precondition:
// IsValid(lesson).
std::string Write(const LessonState &lesson);
ReadResult Read(std::string_view bytes);
// The lowest version that keeps all of the lesson: 5 with a setting of version 5 other than
// its default, names or a task; else 4 with a closed street or a waypoint; else 3.
int VersionFor(const LessonState &lesson);

// The window's views of a whole lesson, and a whole lesson of a grid and those views.
Lesson LessonOf(const LessonState &lesson);
LessonState LessonStateOf(const GridState &state, const Lesson &lesson);

// The refusal's name, as the page is told it ("BadSize"): the enumerator's own.
std::string_view RefusalName(Refusal refusal);

// The families' names in files and links: "delannoy", "schroeder", "grid", "dyck".
std::string_view FamilyName(Family family);
// The family of such a name; none for another word.
std::optional<Family> FamilyNamed(std::string_view name);

// name for a message, in UTF-8: what cannot be seen (controls, format characters such as
// U+FEFF, spaces other than U+0020) as \uXXXX, at most 40 characters (the 40th an ellipsis
// where it was longer). Precondition: name is UTF-8.
std::string ShownName(std::string_view name);

} // namespace trassola::gridfile
