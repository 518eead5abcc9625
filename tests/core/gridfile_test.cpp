// SPDX-License-Identifier: GPL-3.0-or-later
// Grid files as docs/file-format.md describes them: every refusal with its details, every
// version from 1 to 5, and the documented examples written byte for byte.
#include "gridfileformat.h"
#include "lessonfields.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace trassola {
namespace {

using gridfile::Refusal;

// The parts of a valid file on a 2 × 2 grid with diagonal steps, its path "EDN" (to (1, 0),
// (2, 1), (2, 2)), each entry and view entry written once, so that a row can replace one.
constexpr std::string_view Grid = R"("size": [2, 2], "family": "delannoy", "blocked": [])";
// Starts with a comma because it follows Grid directly. Grid itself ends without one, so a version
// 1 or 2 file can close right after it.
constexpr std::string_view Streets = R"(, "closed": [], "waypoints": [])";
// Ends in a comma and a space, so that either ViewOfFive or the path can follow; FileOf appends
// the path last, without a comma.
constexpr std::string_view ViewOfThree =
    R"("numbers": false, "numberKind": "start", "remainders": false, "modulus": 2, )"
    R"("heat": false, "bottleneck": false, "hideAnswer": false, "squareCells": false, )"
    R"("coordinates": false, "signs": false, )";
// Goes between ViewOfThree and the path, so it too must end in a comma and a space.
constexpr std::string_view ViewOfFive = R"("steps": false, "step": 0, "inclusion": false, )"
                                        R"("distribution": false, "statistic": "diagonals", )";
constexpr std::string_view NamesAndTask = R"(, "names": [], "task": "")";

// The file of that version: its entries only.
std::string FileOf(int version) {
    // The opening brace stays unmatched until the return statement. Versions 1 and 2 get nothing
    // beyond Grid and so differ in their number alone.
    std::string text = R"({"format": "trassola-grid", "version": )" + std::to_string(version) +
                       ", " + std::string(Grid);
    // The thresholds add up: a version 5 file passes all three ifs, version 4 gets the streets and
    // the view, and version 3 the view alone.
    if (version >= 4) {
        text += Streets;
    }
    if (version >= 3) {
        text += ", \"view\": {" + std::string(ViewOfThree) +
                std::string(version >= 5 ? ViewOfFive : "") + "\"path\": \"EDN\"}";
    }
    if (version >= 5) {
        text += NamesAndTask;
    }
    // In a version 1 file this is the only closing brace, since there is no view object. Rows that
    // append an entry with Edited(one, "}", ...) depend on that.
    return text + "}";
}

// text with the one place `from` replaced by `to`.
std::string Edited(std::string_view text, std::string_view from, std::string_view to) {
    // Works on a copy and insists on exactly one match, because a row whose edit went astray would
    // test some other file than its name says. Both checks are non-fatal, so the remaining rows
    // still get built.
    std::string edited(text);
    const std::size_t at = edited.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    // When nothing was found, at + 1 wraps round from npos to 0; this search then finds nothing
    // either, and just the first check reports the mistake.
    EXPECT_EQ(edited.find(from, at + 1), std::string::npos) << from;
    // replace would throw on npos, so a text without a match is returned unchanged.
    return at == std::string::npos ? edited : edited.replace(at, from.size(), to);
}

// Version 5 is the base of most rows because it contains the entries of all the versions. `from`
// has to be unique in that whole file: "step" needs its quotes and colon to differ from "steps",
// for example.
std::string FiveWith(std::string_view from, std::string_view to) {
    return Edited(FileOf(5), from, to);
}

// The file of one version calling itself another.
std::string Renumbered(int version, int as) {
    // The key is part of the searched text, since a bare 2 also occurs in the size and the
    // modulus. Renumbered(3, 2) keeps the view and so has an entry that version 2 does not know;
    // Renumbered(2, 3) lacks the view that version 3 requires.
    return Edited(FileOf(version), "\"version\": " + std::to_string(version),
                  "\"version\": " + std::to_string(as));
}

// A "names" entry with one name at each of (0, 0), (1, 0) and so on, all called "P", which is
// allowed as the crossings differ. Names(26) ends at (25, 0), the last column of the table.
// Names(27) goes on to (26, 0), outside it, yet its row expects TooManyNames, so the count has to
// be judged before that last crossing.
std::string Names(int count) {
    std::string names;
    for (int i = 0; i < count; ++i) {
        // The separator goes before each name but the first, because a trailing comma would make
        // the file Damaged.
        names += (i == 0 ? "[" : ", [") + std::to_string(i) + ", 0, \"P\"]";
    }
    return "\"names\": [" + names + "]";
}

// One file and the whole answer expected for it. The details default to zero or empty, so a row
// that leaves them out still demands that Read reports none.
struct Refused {
    const char *name;
    std::string bytes;
    Refusal refusal;
    // What the numbers mean depends on the refusal. For a bad list item it is the item's position
    // from 1, for a bad path the step from 1, for BadFamily the file's version, for UnknownVersion
    // the version found. For something listed twice, first and second are its x and y: [2, 0]
    // given twice yields 2 and 0, not two positions.
    long long first = 0;
    // Besides a y coordinate, this is the newest known version for UnknownVersion, or for a path
    // that spells steps but breaks a rule, the WordCheck value that says which.
    long long second = 0;
    // An entry's name as it is shown, or the step letter of a street listed twice. Long names are
    // cut and invisible characters escaped, so this can differ from the bytes in the file.
    std::string shown{};
    // Set by the Damaged rows alone; the others expect 0, which cannot be a real position because
    // bytes count from 1.
    std::size_t at = 0;
};

// Every refusal with its details (the byte where reading stopped, counted from 1; the
// numbers; the name as shown), and next to the limits the files just inside them.
TEST(GridFileTest, EveryRefusalComesWithItsDetails) {
    using W = WordCheck;
    const std::string five = FileOf(5);
    // Version 1 is the shortest file and has a single closing brace, which makes it the base for
    // rows that add an entry at the end.
    const std::string one = FileOf(1);
    // Reading stops at the bracket after the surplus comma. find gives the comma's offset from 0,
    // the bracket is one further, and counting from 1 adds another one, hence the + 2 in the row.
    const std::string comma = FiveWith("\"blocked\": []", "\"blocked\": [[1, 1],]");
    // 1e999 is well-formed JSON but overflows a double. The expected position is the last of its
    // five characters: the offset from 0 plus 5 is that character counted from 1.
    const std::string huge = FiveWith("[2, 2]", "[1e999, 2]");
    // Several rows pin the order of the checks: a complete file followed by half a character is
    // NotUtf8, not Damaged. Positions can lie one past the end: an empty file stops at byte 1, and
    // a file without its last brace at five.size(), one more than its length. After five + " x"
    // the stray x is byte five.size() + 2. The view's step may go up to 8 on this 2 × 2 grid,
    // which has 3 · 3 = 9 crossings, while crossings in the lists may go up to 25 whatever the
    // size.
    const std::vector<Refused> rows = {
        {"valid", five, Refusal::None},
        {"1 MB", five + std::string(gridfile::MaxBytes - five.size(), ' '), Refusal::None},
        {"over 1 MB", five + std::string(gridfile::MaxBytes - five.size() + 1, ' '),
         Refusal::TooLarge},
        {"a byte that is no UTF-8", FiveWith("\"task\": \"\"", "\"task\": \"\xff\""),
         Refusal::NotUtf8},
        {"an overlong slash", FiveWith("\"task\": \"\"", "\"task\": \"\xc0\xaf\""),
         Refusal::NotUtf8},
        {"cut short in a character", five + "\xc3", Refusal::NotUtf8},
        {"empty", "", Refusal::Damaged, 0, 0, "", 1},
        {"not JSON", "hello", Refusal::Damaged, 0, 0, "", 1},
        {"cut short", five.substr(0, five.size() - 1), Refusal::Damaged, 0, 0, "", five.size()},
        {"something after the object", five + " x", Refusal::Damaged, 0, 0, "", five.size() + 2},
        {"a comma too many", comma, Refusal::Damaged, 0, 0, "", comma.find(",]") + 2},
        {"a number beyond any double", huge, Refusal::Damaged, 0, 0, "", huge.find("1e999") + 5},
        {"an array", "[1, 2]", Refusal::NotGridFile},
        {"another format", FiveWith("trassola-grid", "trassola-grids"), Refusal::NotGridFile},
        {"the format as a number", FiveWith("\"trassola-grid\"", "1"), Refusal::NotGridFile},
        {"no format", R"({"version": 5})", Refusal::NotGridFile},
        {"no version", R"({"format": "trassola-grid"})", Refusal::NoVersion},
        {"the version as text", FiveWith("\"version\": 5", "\"version\": \"5\""),
         Refusal::NoVersion},
        {"version 0", FiveWith("\"version\": 5", "\"version\": 0"), Refusal::NoVersion},
        {"version 4.5", FiveWith("\"version\": 5", "\"version\": 4.5"), Refusal::NoVersion},
        {"version 6", FiveWith("\"version\": 5", "\"version\": 6"), Refusal::UnknownVersion, 6, 5},
        {"version 2^30", FiveWith("\"version\": 5", "\"version\": 1073741824"),
         Refusal::UnknownVersion, 1073741824, 5},
        {"an unknown entry", Edited(one, "}", R"(, "colour": "red"})"), Refusal::UnknownEntry, 0, 0,
         "colour"},
        {"version 2 with a view", Renumbered(3, 2), Refusal::UnknownEntry, 0, 0, "view"},
        {"version 3 with closed streets", Renumbered(4, 3), Refusal::UnknownEntry, 0, 0, "closed"},
        {"version 4 with names", Renumbered(5, 4), Refusal::UnknownEntry, 0, 0, "names"},
        {"an invisible character in a name", Edited(one, "}", R"(, "\ufeffsize": [5, 5]})"),
         Refusal::UnknownEntry, 0, 0, "\\uFEFFsize"},
        {"a long name", Edited(one, "}", ", \"" + std::string(5000, 'n') + "\": 1}"),
         Refusal::UnknownEntry, 0, 0, std::string(39, 'n') + "\xE2\x80\xA6"},
        {"an entry twice", Edited(one, "}", R"(, "size": [4, 4]})"), Refusal::EntryTwice, 0, 0,
         "size"},
        {"the format twice, once escaped", Edited(one, "}", R"(, "form\u0061t": "trassola-grid"})"),
         Refusal::EntryTwice, 0, 0, "format"},
        {"no family", Edited(one, R"("family": "delannoy", )", ""), Refusal::EntryMissing, 0, 0,
         "family"},
        {"version 3 without a view", Renumbered(2, 3), Refusal::EntryMissing, 0, 0, "view"},
        {"version 4 without waypoints", Edited(FileOf(4), R"(, "waypoints": [])", ""),
         Refusal::EntryMissing, 0, 0, "waypoints"},
        {"version 5 without a task", FiveWith(R"(, "task": "")", ""), Refusal::EntryMissing, 0, 0,
         "task"},
        {"the first missing named", FiveWith(R"("size": [2, 2], "family": "delannoy", )", ""),
         Refusal::EntryMissing, 0, 0, "size"},
        {"size 26", FiveWith("[2, 2]", "[26, 2]"), Refusal::BadSize},
        {"size 0", FiveWith("[2, 2]", "[2, 0]"), Refusal::BadSize},
        {"size 1.5", FiveWith("[2, 2]", "[1.5, 2]"), Refusal::BadSize},
        {"size of three", FiveWith("[2, 2]", "[2, 2, 2]"), Refusal::BadSize},
        {"size as text", FiveWith("[2, 2]", "\"2x2\""), Refusal::BadSize},
        {"Dyck paths in version 1", Edited(one, "delannoy", "dyck"), Refusal::BadFamily, 1},
        {"lattice paths in version 1", Edited(one, "delannoy", "grid"), Refusal::BadFamily, 1},
        {"lattice paths in version 2", Edited(FileOf(2), "delannoy", "grid"), Refusal::None},
        {"an unknown family", FiveWith("\"delannoy\"", "\"catalan\""), Refusal::BadFamily, 5},
        {"a family in capitals", FiveWith("\"delannoy\"", "\"Delannoy\""), Refusal::BadFamily, 5},
        {"the family by number", FiveWith("\"delannoy\"", "0"), Refusal::BadFamily, 5},
        {"blocked not a list", FiveWith("\"blocked\": []", "\"blocked\": {}"),
         Refusal::BlockedNotList},
        {"a crossing outside", FiveWith("\"blocked\": []", "\"blocked\": [[1, 1], [26, 0]]"),
         Refusal::CrossingOutside, 2},
        {"a crossing below 0", FiveWith("\"blocked\": []", "\"blocked\": [[-1, 0]]"),
         Refusal::CrossingOutside, 1},
        {"a crossing of one number", FiveWith("\"blocked\": []", "\"blocked\": [[1]]"),
         Refusal::CrossingOutside, 1},
        {"a crossing between two", FiveWith("\"blocked\": []", "\"blocked\": [[0.5, 0]]"),
         Refusal::CrossingOutside, 1},
        {"crossings nested deeply",
         FiveWith("\"blocked\": []",
                  "\"blocked\": " + std::string(100000, '[') + std::string(100000, ']')),
         Refusal::CrossingOutside, 1},
        {"a crossing twice", FiveWith("\"blocked\": []", "\"blocked\": [[2, 0], [0, 2], [2, 0]]"),
         Refusal::CrossingTwice, 2, 0},
        {"the view a list",
         Edited(FileOf(3), "\"view\": {" + std::string(ViewOfThree) + "\"path\": \"EDN\"}",
                "\"view\": []"),
         Refusal::BadView, 0, 0, "view"},
        {"an unknown view entry", FiveWith("\"heat\"", "\"warmth\""), Refusal::BadView, 0, 0,
         "warmth"},
        {"a view entry twice", FiveWith("\"path\": \"EDN\"", "\"path\": \"EDN\", \"heat\": true"),
         Refusal::BadView, 0, 0, "heat"},
        {"a view entry missing", FiveWith("\"inclusion\": false, ", ""), Refusal::BadView, 0, 0,
         "inclusion"},
        {"a flag as text", FiveWith("\"numbers\": false", "\"numbers\": \"false\""),
         Refusal::BadView, 0, 0, "numbers"},
        {"modulus 1", FiveWith("\"modulus\": 2", "\"modulus\": 1"), Refusal::BadView, 0, 0,
         "modulus"},
        {"modulus 10", FiveWith("\"modulus\": 2", "\"modulus\": 10"), Refusal::BadView, 0, 0,
         "modulus"},
        {"modulus 9", FiveWith("\"modulus\": 2", "\"modulus\": 9"), Refusal::None},
        {"an unknown kind of numbers", FiveWith("\"start\"", "\"middle\""), Refusal::BadView, 0, 0,
         "numberKind"},
        {"an unknown statistic", FiveWith("\"diagonals\"", "\"bars\""), Refusal::BadView, 0, 0,
         "statistic"},
        {"the last step of the grid", FiveWith("\"step\": 0", "\"step\": 8"), Refusal::None},
        {"a step beyond the grid", FiveWith("\"step\": 0", "\"step\": 9"), Refusal::BadView, 0, 0,
         "step"},
        {"a step of version 5 in version 3",
         Edited(FileOf(3), "\"path\"", "\"steps\": false, \"path\""), Refusal::BadView, 0, 0,
         "steps"},
        {"no path", FiveWith(", \"path\": \"EDN\"", ""), Refusal::BadView, 0, 0, "path"},
        {"the path as a number", FiveWith("\"EDN\"", "7"), Refusal::BadView, 0, 0, "path"},
        {"the path in lower case", FiveWith("\"EDN\"", "\"edn\""), Refusal::BadPath, 0, 0},
        {"another letter", FiveWith("\"EDN\"", "\"EON\""), Refusal::BadPath, 0, 0},
        {"short of the goal", FiveWith("\"EDN\"", "\"ED\""), Refusal::BadPath, 2, W::NotAtGoal},
        {"out of the grid", FiveWith("\"EDN\"", "\"EEE\""), Refusal::BadPath, 3, W::LeavesGrid},
        {"through a block", FiveWith("\"blocked\": []", "\"blocked\": [[2, 1]]"), Refusal::BadPath,
         2, W::Blocked},
        {"a diagonal step among lattice paths", FiveWith("\"delannoy\"", "\"grid\""),
         Refusal::BadPath, 2, W::NoDiagonalSteps},
        {"above the diagonal",
         Edited(FiveWith("\"delannoy\"", "\"schroeder\""), "\"EDN\"", "\"NEEN\""), Refusal::BadPath,
         1, W::AboveDiagonal},
        {"along a closed street", FiveWith("\"closed\": []", "\"closed\": [[1, 0, \"D\"]]"),
         Refusal::BadPath, 2, W::ClosedStreet},
        {"past a waypoint", FiveWith("\"waypoints\": []", "\"waypoints\": [[1, 1]]"),
         Refusal::BadPath, 2, W::MissesWaypoint},
        {"through the waypoint", FiveWith("\"waypoints\": []", "\"waypoints\": [[2, 1]]"),
         Refusal::None},
        {"closed not a list", FiveWith("\"closed\": []", "\"closed\": 7"), Refusal::StreetsNotList},
        {"a street without a step",
         FiveWith("\"closed\": []", "\"closed\": [[0, 0, \"E\"], [1, 1]]"), Refusal::BadStreet, 2},
        {"a street south", FiveWith("\"closed\": []", "\"closed\": [[1, 1, \"S\"]]"),
         Refusal::BadStreet, 1},
        {"a step in lower case", FiveWith("\"closed\": []", "\"closed\": [[1, 1, \"e\"]]"),
         Refusal::BadStreet, 1},
        {"two steps", FiveWith("\"closed\": []", "\"closed\": [[1, 1, \"EN\"]]"),
         Refusal::BadStreet, 1},
        {"no step", FiveWith("\"closed\": []", "\"closed\": [[1, 1, \"\"]]"), Refusal::BadStreet,
         1},
        {"a step by number", FiveWith("\"closed\": []", "\"closed\": [[1, 1, 0]]"),
         Refusal::BadStreet, 1},
        {"a street from between", FiveWith("\"closed\": []", "\"closed\": [[1.5, 1, \"E\"]]"),
         Refusal::BadStreet, 1},
        {"a street of four", FiveWith("\"closed\": []", "\"closed\": [[1, 1, \"E\", 1]]"),
         Refusal::BadStreet, 1},
        {"a street from below 0", FiveWith("\"closed\": []", "\"closed\": [[-1, 0, \"E\"]]"),
         Refusal::StreetOutside, 1},
        {"a street from outside", FiveWith("\"closed\": []", "\"closed\": [[0, 26, \"E\"]]"),
         Refusal::StreetOutside, 1},
        {"east out of the table",
         FiveWith("\"closed\": []", "\"closed\": [[2, 2, \"D\"], [25, 3, \"E\"]]"),
         Refusal::StreetOutside, 2},
        {"north out of the table", FiveWith("\"closed\": []", "\"closed\": [[3, 25, \"N\"]]"),
         Refusal::StreetOutside, 1},
        {"diagonally out of the table", FiveWith("\"closed\": []", "\"closed\": [[24, 25, \"D\"]]"),
         Refusal::StreetOutside, 1},
        {"the last streets of the table",
         FiveWith("\"closed\": []",
                  "\"closed\": [[25, 24, \"N\"], [24, 24, \"D\"], [24, 25, \"E\"]]"),
         Refusal::None},
        {"a street twice",
         FiveWith("\"closed\": []", "\"closed\": [[2, 1, \"D\"], [2, 1, \"E\"], [2, 1, \"D\"]]"),
         Refusal::StreetTwice, 2, 1, "D"},
        {"waypoints not a list", FiveWith("\"waypoints\": []", "\"waypoints\": {}"),
         Refusal::WaypointsNotList},
        {"a waypoint outside", FiveWith("\"waypoints\": []", "\"waypoints\": [[2, 1], [0, 26]]"),
         Refusal::WaypointOutside, 2},
        {"a waypoint of three", FiveWith("\"waypoints\": []", "\"waypoints\": [[2, 1, \"E\"]]"),
         Refusal::WaypointOutside, 1},
        {"a waypoint twice",
         FiveWith("\"waypoints\": []", "\"waypoints\": [[2, 1], [1, 2], [2, 1]]"),
         Refusal::WaypointTwice, 2, 1},
        {"names not a list", FiveWith("\"names\": []", "\"names\": {}"), Refusal::BadName, 0},
        {"a name of two", FiveWith("\"names\": []", "\"names\": [[1, 1]]"), Refusal::BadName, 1},
        {"an empty name", FiveWith("\"names\": []", "\"names\": [[1, 1, \"\"]]"), Refusal::BadName,
         1},
        {"a name of 40 bytes",
         FiveWith("\"names\": []", "\"names\": [[1, 1, \"" + std::string(20, 'a') + "\xc3\x9f" +
                                       std::string(18, 'a') + "\"]]"),
         Refusal::None},
        {"a name of 41 bytes",
         FiveWith("\"names\": []", "\"names\": [[1, 1, \"" + std::string(21, 'a') + "\xc3\x9f" +
                                       std::string(18, 'a') + "\"]]"),
         Refusal::BadName, 1},
        {"a name with a bell", FiveWith("\"names\": []", "\"names\": [[1, 1, \"\\u0007\"]]"),
         Refusal::BadName, 1},
        {"a name with U+0085", FiveWith("\"names\": []", "\"names\": [[1, 1, \"A\xc2\x85\"]]"),
         Refusal::BadName, 1},
        {"a name outside", FiveWith("\"names\": []", "\"names\": [[1, 1, \"A\"], [26, 0, \"B\"]]"),
         Refusal::BadName, 2},
        {"a name as a number", FiveWith("\"names\": []", "\"names\": [[1, 1, 1]]"),
         Refusal::BadName, 1},
        {"a crossing named twice",
         FiveWith("\"names\": []", "\"names\": [[2, 1, \"A\"], [1, 2, \"B\"], [2, 1, \"C\"]]"),
         Refusal::NameTwice, 2, 1},
        {"26 names", FiveWith("\"names\": []", Names(26)), Refusal::None},
        {"27 names", FiveWith("\"names\": []", Names(27)), Refusal::TooManyNames},
        {"a task of 2000 bytes",
         FiveWith("\"task\": \"\"", "\"task\": \"" + std::string(2000, 't') + "\""), Refusal::None},
        {"a task of 2001 bytes",
         FiveWith("\"task\": \"\"", "\"task\": \"" + std::string(2001, 't') + "\""),
         Refusal::BadTask},
        {"a task as a number", FiveWith("\"task\": \"\"", "\"task\": 1"), Refusal::BadTask},
    };
    // One flag for each refusal, indexed by its value. This needs BadTask to stay the last
    // enumerator, because a later one would index past the end.
    std::vector<bool> seen(static_cast<std::size_t>(Refusal::BadTask) + 1, false);
    for (const Refused &row : rows) {
        const gridfile::ReadResult read = gridfile::Read(row.bytes);
        // Names are compared instead of raw values so that a failure prints words. Expectations,
        // not assertions, let one run report all the rows that fail.
        EXPECT_EQ(gridfile::RefusalName(read.refusal), gridfile::RefusalName(row.refusal))
            << row.name;
        // The details are compared on accepted files too, where they have to be zero or empty.
        EXPECT_EQ(read.first, row.first) << row.name;
        EXPECT_EQ(read.second, row.second) << row.name;
        EXPECT_EQ(read.name, row.shown) << row.name;
        EXPECT_EQ(read.at, row.at) << row.name;
        // Whole or nothing.
        EXPECT_EQ(read.read.has_value(), row.refusal == Refusal::None) << row.name;
        // The lesson and its grid come as two optionals. Both have to be filled for an accepted
        // file and both empty for a refused one, so that no caller can pick up half a file.
        EXPECT_EQ(read.state.has_value(), row.refusal == Refusal::None) << row.name;
        // lesson is a plain value and cannot be absent, so after a refusal it has to equal a
        // default-constructed one.
        if (read.refusal != Refusal::None) {
            EXPECT_EQ(read.lesson, gridfile::Lesson{}) << row.name;
        }
        // Marks the refusal the row expects, not the one Read gave, so the check below judges the
        // table's coverage independently of the results above.
        seen[static_cast<std::size_t>(row.refusal)] = true;
    }
    // A refusal added before BadTask fails here until a row provokes it. None counts as well and
    // is covered by the accepted rows.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_TRUE(seen[i]) << gridfile::RefusalName(static_cast<Refusal>(i)) << " untried";
    }
}

// Everything not passed in keeps LessonState's defaults, the views among them. Blocked crossings
// may lie outside the size, such as (25, 25) on a 7 × 3 grid, but have to stay within the table's
// 0 to 25, as they are used as indices unchecked.
LessonState GridOf(int sizeX, int sizeY, Family family, std::vector<CrossingIndex> blocked) {
    LessonState lesson;
    lesson.grid.sizeX = sizeX;
    lesson.grid.sizeY = sizeY;
    lesson.grid.family = family;
    for (const CrossingIndex c : blocked) {
        // The cast would turn a negative coordinate into a huge index. A crossing passed twice
        // just sets the same flag again.
        lesson.grid.blocked[static_cast<std::size_t>(c.x)][static_cast<std::size_t>(c.y)] = true;
    }
    return lesson;
}

// A letter's position in StepLetters is taken as the value of its Step, so the two orders have to
// agree. Callers pass only letters found there, because the npos of a failed search would be cast
// as well.
std::vector<Step> Word(std::string_view letters) {
    std::vector<Step> steps;
    for (const char letter : letters) {
        steps.push_back(static_cast<Step>(StepLetters.find(letter)));
    }
    return steps;
}

// Each version from 1 to 5 reads as its lesson: versions 1 and 2 with every view off,
// version 3 with its view, version 4 with the closed streets and the waypoints, version 5
// with all of it; the order of the entries and the white space do not matter. Each lesson
// is written in the lowest version that keeps it, and reads back the same.
TEST(GridFileTest, EveryVersionReadsAsItsLesson) {
    // (0, 0) is the start and (25, 25) lies far outside the 7 × 3 grid; both have to survive
    // reading and writing as blocked crossings.
    LessonState one = GridOf(7, 3, Family::Schroeder, {{0, 0}, {25, 25}, {3, 1}});
    LessonState two = GridOf(1, 25, Family::Dyck, {});
    LessonState three = GridOf(1, 1, Family::Grid, {{1, 0}});
    // Gives the fields that came with version 3 their highest value, for example modulus 9. view3
    // below spells out the same values by hand, so a field added to version 3 has to be added
    // there as well.
    for (const LessonField &field : LessonFields()) {
        if (field.version == 3) {
            field.set(three, field.most);
        }
    }
    // With (1, 0) blocked, north and then east through (0, 1) is the way a lattice path can take
    // to (1, 1); "EN" would be refused.
    three.path = Word("NE");
    LessonState four = GridOf(3, 2, Family::Delannoy, {{4, 4}});
    four.grid.SetStreet({{1, 0}, Step::Diagonal}, true);
    // Runs from (25, 24) to (25, 25), the last crossing of the table, far outside the 3 × 2 grid.
    four.grid.SetStreet({{25, 24}, Step::North}, true);
    // (9, 9) lies outside the grid and so does not bind the path, while (1, 1) has to be on it.
    four.grid.waypoints[1][1] = four.grid.waypoints[9][9] = true;
    four.views.heat = true;
    // Leads through (1, 1), (2, 1) and (3, 1) to the goal (3, 2): it passes the waypoint with its
    // first step and does not use the closed diagonal from (1, 0).
    four.path = Word("DEEN");
    // Copied once four is complete, so the two lessons differ just in what version 5 added, and
    // that alone raises the version to be written from 4 to 5.
    LessonState five = four;
    five.views.steps = five.views.inclusion = five.views.distribution = true;
    // The highest step for this size: 3 × 2 has 4 · 3 = 12 crossings, counted from 0.
    five.views.step = 11;
    five.views.statistic = Statistic::Peaks;
    five.names = {{{0, 0}, "Start \"S\""}, {{3, 2}, "Z\xc3\xbcrich\xe2\x86\x92"}};
    // The line break is a real one here and the escape \n in the file's raw string. A task may
    // contain it.
    five.task = "Wie viele Wege?\nZwei Zeilen.";
    // The view entries without braces and path, which the rows add, because version 5 has to fit
    // its own entries in before the path.
    const std::string view3 =
        R"("numbers": true, "numberKind": "through", "remainders": true, "modulus": 9, "heat": true, )"
        R"("bottleneck": true, "hideAnswer": true, "squareCells": true, "coordinates": true, "signs": true)";
    const std::string view4 =
        R"("numbers": false, "numberKind": "start", "remainders": false, "modulus": 2, "heat": true, )"
        R"("bottleneck": false, "hideAnswer": false, "squareCells": false, "coordinates": false, "signs": false)";
    // Shared by the version 4 and 5 rows. The streets and waypoints are listed in another order
    // than they were set above; the lesson keeps them as flags, so the order leaves no trace in
    // it.
    const std::string grid4 =
        R"("size": [3, 2], "family": "delannoy", "blocked": [[4, 4]], "closed": [[25, 24, "N"], [1, 0, "D"]], "waypoints": [[9, 9], [1, 1]])";
    // Each row has a name, the bytes, the lesson they mean and the version it is written in.
    // Versions 1 and 2 come back as 3, the lowest version written here, even with every view at
    // its default.
    const std::vector<std::tuple<const char *, std::string, LessonState, int>> rows = {
        {"version 1",
         R"({"format": "trassola-grid", "version": 1, "size": [7, 3], "family": "schroeder", "blocked": [[0, 0], [25, 25], [3, 1]]})",
         one, 3},
        {"version 2",
         R"({"format": "trassola-grid", "version": 2, "size": [1, 25], "family": "dyck", "blocked": []})",
         two, 3},
        {"version 3",
         R"({"format": "trassola-grid", "version": 3, "size": [1, 1], "family": "grid", "blocked": [[1, 0]], "view": {)" +
             view3 + R"(, "path": "NE"}})",
         three, 3},
        {"version 4",
         R"({"format": "trassola-grid", "version": 4, )" + grid4 + R"(, "view": {)" + view4 +
             R"(, "path": "DEEN"}})",
         four, 4},
        {"version 4, its entries the other way round and spread out",
         "\n\t{ \"view\" :{\"path\":\"DEEN\",\"signs\":false,\"coordinates\":false,"
         "\"squareCells\":false,\"hideAnswer\":false,\"bottleneck\":false,\"heat\":true,"
         "\"modulus\":2,\"remainders\":false,\"numberKind\":\"start\",\"numbers\":false},\r\n"
         "\"waypoints\":[ [9,9] ,[1,1] ],\"closed\":[[1,0,\"D\"],[25,24,\"N\"]],"
         "\"blocked\":[[4,4]],\"family\":\"delannoy\",\"size\":[3,2],\"version\":4,"
         "\"format\":\"trassola-grid\" }\n\n",
         four, 4},
        {"version 5",
         R"({"format": "trassola-grid", "version": 5, )" + grid4 + R"(, "view": {)" + view4 +
             R"(, "steps": true, "step": 11, "inclusion": true, "distribution": true, "statistic": "peaks", "path": "DEEN"}, )"
             R"("names": [[0, 0, "Start \"S\""], [3, 2, "Z\u00fcrich\u2192"]], "task": "Wie viele Wege?\nZwei Zeilen."})",
         five, 5},
    };
    for (const auto &[name, bytes, expected, written] : rows) {
        const gridfile::ReadResult read = gridfile::Read(bytes);
        // Assertions here, since the lines below dereference both optionals; a failure ends the
        // whole test, not just this row.
        ASSERT_EQ(gridfile::RefusalName(read.refusal), "None") << name;
        ASSERT_TRUE(read.read && read.state) << name;
        EXPECT_EQ(*read.read, expected) << name;
        // The state is the lesson's grid alone, without views, path, names or task.
        EXPECT_EQ(*read.state, expected.grid) << name;
        EXPECT_EQ(read.lesson, gridfile::LessonOf(expected)) << name;
        EXPECT_EQ(gridfile::VersionFor(expected), written) << name;
        const std::string again = gridfile::Write(expected);
        // The comma belongs to the search: it ends the number, so that 4 would not also match 40.
        EXPECT_NE(again.find("\"version\": " + std::to_string(written) + ","), std::string::npos)
            << name;
        // Compares the optional itself with the lesson. If Read refuses the written file, the
        // optional is empty and the comparison fails without being dereferenced.
        EXPECT_EQ(gridfile::Read(again).read, expected) << name;
    }
}

// The examples of docs/file-format.md, in its order (versions 5, 4 and 3), as written for
// the lessons they describe: byte for byte.
TEST(GridFileTest, TheDocumentedExamplesAreWrittenByteForByte) {
    // Opened in text mode, so that on Windows the line endings arrive as \n, which the fence
    // search and the byte comparison count on.
    std::ifstream file(TRASSOLA_FILE_FORMAT_DOC);
    ASSERT_TRUE(file) << TRASSOLA_FILE_FORMAT_DOC;
    std::stringstream doc;
    doc << file.rdbuf();
    const std::string text = doc.str();
    std::vector<std::string> examples;
    // Includes the line break, so that an example begins right after it. A closing fence, having
    // no "json", does not match.
    constexpr std::string_view Fence = "```json\n";
    for (std::size_t at = text.find(Fence); at != std::string::npos; at = text.find(Fence, at)) {
        at += Fence.size();
        // The example runs to the next three backticks, so it keeps the line break before the
        // closing fence, and Write has to end its output with that same line break.
        const std::size_t end = text.find("```", at);
        ASSERT_NE(end, std::string::npos);
        examples.push_back(text.substr(at, end - at));
        at = end;
    }
    // Fatal, because the loop at the end indexes examples by lesson. Another JSON block in the
    // document needs a lesson here too, at the same place in the order.
    ASSERT_EQ(examples.size(), 3u);

    LessonState five = GridOf(6, 5, Family::Delannoy, {{3, 3}});
    // Leads from (3, 2) into (3, 3), which is blocked anyway; the street is still kept as closed
    // in its own right.
    five.grid.SetStreet({{3, 2}, Step::North}, true);
    five.grid.waypoints[2][2] = true;
    five.views.numbers = five.views.coordinates = five.views.steps = true;
    // answerHidden belongs to the lesson and not to its views, although the file stores it among
    // the view entries as "hideAnswer".
    five.views.distribution = five.answerHidden = true;
    five.views.step = 12;
    five.names = {{{2, 2}, "Schule"}, {{6, 5}, "Bahnhof"}};
    five.task = "Wie viele Wege f\xc3\xbchren von A nach B?";
    LessonState four = GridOf(4, 4, Family::Delannoy, {{3, 3}});
    // A street is identified by its start and its step, so the two from (1, 2) are different
    // streets and not a repetition. No view or path is set for this lesson; the closed streets and
    // waypoints are what call for version 4.
    for (const Street street : {Street{{1, 0}, Step::East}, Street{{1, 2}, Step::East},
                                Street{{1, 2}, Step::Diagonal}, Street{{3, 1}, Step::North}}) {
        four.grid.SetStreet(street, true);
    }
    // (3, 3) is blocked as well as a waypoint. The format keeps both marks, and reading the
    // example back has to return both.
    four.grid.waypoints[2][1] = four.grid.waypoints[3][3] = true;
    LessonState three = GridOf(6, 3, Family::Dyck, {{2, 1}, {20, 20}});
    three.views.numbers = three.views.coordinates = three.views.signs = true;
    three.views.numberKind = scene::NumberKind::ToGoal;
    three.views.modulus = 3;
    three.answerHidden = true;
    // Six steps east and three north, ending at (6, 3). It goes along the bottom to (3, 0) and
    // then climbs, staying on or below the diagonal as Dyck paths must and clear of the blocked
    // (2, 1).
    three.path = Word("EEENENENE");

    // Has to follow the order of the examples in the document, since they are paired by index.
    const std::vector<LessonState> lessons{five, four, three};
    for (std::size_t i = 0; i < lessons.size(); ++i) {
        // Checked in both directions: the lesson has to give exactly the documented text, and that
        // text has to read as exactly this lesson. Reading alone would not notice a change in
        // spacing or in the order of the entries.
        EXPECT_EQ(gridfile::Write(lessons[i]), examples[i]) << "example " << i + 1;
        EXPECT_EQ(gridfile::Read(examples[i]).read, lessons[i]) << "example " << i + 1;
    }
}

} // namespace
} // namespace trassola
