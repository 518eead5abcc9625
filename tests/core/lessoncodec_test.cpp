// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson's two encodings, the grid file and the link: each reads back what it wrote,
// both read to the same lesson, both refuse alike, and every older file and link means
// what it meant.
#include "gridfileformat.h"
#include "lesson.h"
#include "lessonlink.h"

#include "randomlesson.h"

#include <gtest/gtest.h>

#include <random>

namespace trassola {
namespace {

using gridfile::ReadLink;
using gridfile::Refusal;
using gridfile::WriteLink;

// The seed is fixed, so a failing lesson comes up again on the next run. Equal states show that
// nothing was lost; equal texts after a second writing show that a lesson has one spelling only.
// The trip through Lesson shows that taking a state and giving it back changes nothing that gets
// written.
TEST(LessonCodecTest, RandomLessonsReadBackFromTheFileAndTheLinkAsTheSameLesson) {
    std::mt19937_64 random(20261231);
    int later = 0;
    for (int i = 0; i < 3000; ++i) {
        const LessonState lesson = testing::RandomLesson(random);
        const std::string file = gridfile::Write(lesson);
        const gridfile::ReadResult fromFile = gridfile::Read(file);
        // An assertion and not an expectation: the lines below dereference the result, which holds
        // nothing after a refusal. The message carries the whole text, so that the lesson can be
        // read again by hand.
        ASSERT_TRUE(fromFile.read) << file;
        EXPECT_EQ(*fromFile.read, lesson) << file;
        EXPECT_EQ(gridfile::Write(*fromFile.read), file);
        // Taken by a lesson, as either edition takes what it opens, and written again.
        EXPECT_EQ(gridfile::Write(Lesson(*fromFile.read).State()), file);

        // The link goes through the same steps as the file above, from the same lesson, so both
        // encodings are compared with one original.
        const std::string link = WriteLink(lesson);
        const gridfile::ReadResult fromLink = ReadLink(link);
        ASSERT_TRUE(fromLink.read) << link << ": " << static_cast<int>(fromLink.refusal);
        EXPECT_EQ(*fromLink.read, lesson) << link;
        EXPECT_EQ(WriteLink(*fromLink.read), link);
        EXPECT_EQ(WriteLink(Lesson(*fromLink.read).State()), link);
        // The comparison adds 1 for a lesson that needs version 5 and 0 for any other.
        later += gridfile::VersionFor(lesson) == 5;
    }
    // More than a tenth of the 3,000 lessons must need version 5. Without this floor, a change to
    // RandomLesson could stop drawing names, tasks or the newer views, and the round trips would
    // still pass.
    EXPECT_GT(later, 300) << "version 5's parts drawn often enough";
}

TEST(LessonCodecTest, EachFileIsWrittenInTheLowestVersionThatKeepsIt) {
    // One lesson grows through the test: the numbers and the hidden answer keep it at version 3,
    // the waypoint lifts it to 4. The waypoint stays set in the copies below, so those show that 5
    // wins over 4.
    LessonState lesson;
    EXPECT_EQ(gridfile::VersionFor(lesson), 3);
    lesson.views.numbers = true;
    lesson.answerHidden = true;
    EXPECT_EQ(gridfile::VersionFor(lesson), 3);
    lesson.grid.waypoints[2][1] = true;
    EXPECT_EQ(gridfile::VersionFor(lesson), 4);
    // The lambdas capture nothing and so convert to plain function pointers. A row makes one
    // change to a fresh copy, which shows that this part alone is enough to need version 5.
    for (const auto &[name, change] : std::vector<std::pair<const char *, void (*)(LessonState &)>>{
             {"steps", [](LessonState &l) { l.views.steps = true; }},
             {"distribution", [](LessonState &l) { l.views.statistic = Statistic::Peaks; }},
             {"names", [](LessonState &l) { l.names.push_back({{1, 1}, "A"}); }},
             {"task", [](LessonState &l) { l.task = "Wie viele Wege?"; }}}) {
        LessonState later = lesson;
        change(later);
        EXPECT_EQ(gridfile::VersionFor(later), 5) << name;
        // VersionFor and Write must agree: the number is looked for in the written text too.
        EXPECT_NE(gridfile::Write(later).find("\"version\": 5"), std::string::npos) << name;
    }
}

// The links the page has written before still open, and mean what they meant.
TEST(LessonCodecTest, OlderLinksOpenAsTheyDid) {
    // The family stands before the grid here, while WriteLink puts the grid first: a reader must
    // not rely on the order of entries. A closed street is its crossing and a letter, so 2.2D is
    // the diagonal street from (2, 2).
    const gridfile::ReadResult read =
        ReadLink("family=schroeder&blocks=2.2,25.0&grid=5x3&waypoints=3.1&closed=1.0E,2.2D");
    ASSERT_TRUE(read.read);
    const GridState &grid = read.read->grid;
    EXPECT_EQ(grid.sizeX, 5);
    EXPECT_EQ(grid.sizeY, 3);
    EXPECT_EQ(grid.family, Family::Schroeder);
    // Crossing (25, 0) lies outside this 5 × 3 grid but inside the table, and must be kept.
    EXPECT_TRUE(grid.blocked[2][2] && grid.blocked[25][0]);
    EXPECT_TRUE(grid.waypoints[3][1]);
    EXPECT_TRUE(grid.StreetClosed({{1, 0}, Step::East}) &&
                grid.StreetClosed({{2, 2}, Step::Diagonal}));
    // The link names no view, so all of them must have their defaults.
    EXPECT_EQ(read.read->views, LessonViews{});
    // A new lesson writes just its size and family; what is at its default is left out.
    EXPECT_EQ(WriteLink(LessonState{}), "grid=4x4&family=delannoy");
}

// The largest lesson's link fits in 1,500 characters.
TEST(LessonCodecTest, LinksStayShort) {
    // LargestLesson draws 100 different blocks and then clears at most five, so at least 95
    // remain. Listed one by one, with four characters or more for a block and its comma, they
    // would take at least 379 characters.
    const LessonState lesson = testing::LargestLesson();
    const std::string link = WriteLink(lesson);
    EXPECT_LE(link.size(), 1500u) << link;
    EXPECT_NE(link.find("blockmap="), std::string::npos) << "the shorter form of the blocks";
    ASSERT_TRUE(ReadLink(link).read);
    EXPECT_EQ(*ReadLink(link).read, lesson);
}

// One list of reasons: a fault in a link is refused for the reason the same fault has in a
// file; what only a link can get wrong has a reason of the same list.
TEST(LessonCodecTest, LinksAreRefusedForTheReasonsFilesAre) {
    // The view comes last and is passed in; the other entries are fixed and valid.
    const auto file = [](const std::string &entries) {
        return R"({"format": "trassola-grid", "version": 5, "size": [4, 4], "family": "grid", "blocked": [], "closed": [], "waypoints": [], "names": [], "task": "", )" +
               entries + "}";
    };
    const std::string view =
        R"("view": {"numbers": false, "numberKind": "start", "remainders": false, "modulus": 2, "heat": false, "bottleneck": false, "hideAnswer": false, "squareCells": false, "coordinates": false, "signs": false, "steps": false, "step": 0, "inclusion": false, "distribution": false, "statistic": "diagonals", "path": ""})";
    // If the unchanged file were refused, the rows below could meet that refusal in place of the
    // fault they put in.
    ASSERT_TRUE(gridfile::Read(file(view)).read) << "the file to mutate is valid";
    // Replaces the first place where the text occurs, so it must name its target exactly: "grid"
    // with both quotes finds the family, not the end of "trassola-grid". A text that does not
    // occur makes replace throw.
    const auto mutated = [&](std::string_view from, std::string_view to) {
        std::string text = file(view);
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Row {
        const char *name;
        std::string link;
        std::string file;
        Refusal refusal;
    };
    // The two spellings of a row hold the same fault. The table ends at index 25, so crossing 1.26
    // is outside it, and the street 25.1E would end at x = 26. The path EEEE stops at (4, 0),
    // short of the goal (4, 4).
    const std::vector<Row> rows = {
        {"size", "grid=30x4&family=grid", mutated("[4, 4]", "[30, 4]"), Refusal::BadSize},
        {"family", "grid=4x4&family=hilly", mutated("\"grid\"", "\"hilly\""), Refusal::BadFamily},
        {"block outside", "grid=4x4&family=grid&blocks=1.26", mutated("\"blocked\": []", "\"blocked\": [[1, 26]]"),
         Refusal::CrossingOutside},
        {"block twice", "grid=4x4&family=grid&blocks=1.1,1.1",
         mutated("\"blocked\": []", "\"blocked\": [[1, 1], [1, 1]]"), Refusal::CrossingTwice},
        {"street outside", "grid=4x4&family=grid&closed=25.1E",
         mutated("\"closed\": []", "\"closed\": [[25, 1, \"E\"]]"), Refusal::StreetOutside},
        {"street malformed", "grid=4x4&family=grid&closed=1.1Q",
         mutated("\"closed\": []", "\"closed\": [[1, 1, \"Q\"]]"), Refusal::BadStreet},
        {"waypoint twice", "grid=4x4&family=grid&waypoints=1.1,1.1",
         mutated("\"waypoints\": []", "\"waypoints\": [[1, 1], [1, 1]]"), Refusal::WaypointTwice},
        {"a view's value", "grid=4x4&family=grid&modulus=12", mutated("\"modulus\": 2", "\"modulus\": 12"),
         Refusal::BadView},
        {"a view's choice", "grid=4x4&family=grid&statistic=bars",
         mutated("\"diagonals\"", "\"bars\""), Refusal::BadView},
        {"a path that is none", "grid=4x4&family=grid&path=EEEE", mutated("\"path\": \"\"", "\"path\": \"EEEE\""),
         Refusal::BadPath},
        {"a name twice", "grid=4x4&family=grid&names=1.1:A,1.1:B",
         mutated("\"names\": []", "\"names\": [[1, 1, \"A\"], [1, 1, \"B\"]]"), Refusal::NameTwice},
        {"a name with a control", "grid=4x4&family=grid&names=1.1:%07",
         mutated("\"names\": []", "\"names\": [[1, 1, \"\\u0007\"]]"), Refusal::BadName},
    };
    for (const Row &row : rows) {
        EXPECT_EQ(gridfile::Read(row.file).refusal, row.refusal) << row.name << " (file)";
        EXPECT_EQ(ReadLink(row.link).refusal, row.refusal) << row.name << " (link)";
    }
    // Blocks and blockmap are two spellings of one entry, so having both counts as that entry
    // twice. %E2%82 is two bytes of a three-byte character, and the twenty nines are too large for
    // 64 bits.
    const std::vector<std::pair<std::string, Refusal>> linkOnly = {
        {"grid=4x4&family", Refusal::Damaged},
        {"grid=4x4&family=grid&colour=red", Refusal::UnknownEntry},
        {"grid=4x4&family=grid&grid=5x5", Refusal::EntryTwice},
        {"grid=4x4&family=grid&blocks=1.1&blockmap=A", Refusal::EntryTwice},
        {"grid=4x4", Refusal::EntryMissing},
        {"grid=4x4&family=grid&task=%E2%82", Refusal::NotUtf8},
        {"grid=4x4&family=grid&task=%zz", Refusal::NotUtf8},
        {"grid=4x4&family=grid&path=71", Refusal::BadPath}, // C(8, 4) = 70 paths
        {"grid=4x4&family=grid&path=0", Refusal::BadPath},
        {"grid=4x4&family=grid&path=99999999999999999999", Refusal::BadPath},
        {"grid=4x4&family=grid&blockmap=AAAA", Refusal::BlockedNotList},
        {std::string(gridfile::MaxLinkBytes + 1, 'a'), Refusal::TooLarge},
        {"grid=4x4&family=grid&blocks=" + std::string(4000, ',') , Refusal::TooLarge},
    };
    for (const auto &[link, refusal] : linkOnly) {
        // Only the start of the link is shown, as some of these run to thousands of characters.
        EXPECT_EQ(ReadLink(link).refusal, refusal) << link.substr(0, 60);
    }
    // Paths in a link are numbered from 1, so 70 is the last one, next to the refused 71. East
    // sorts before north, which makes the last path the one with its four north steps first.
    const gridfile::ReadResult last = ReadLink("grid=4x4&family=grid&path=70");
    ASSERT_TRUE(last.read);
    EXPECT_EQ(last.read->path, (std::vector<Step>{Step::North, Step::North, Step::North, Step::North,
                                                   Step::East, Step::East, Step::East, Step::East}));
}

} // namespace
} // namespace trassola
