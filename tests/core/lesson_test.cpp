// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson: its edits, named from what they do, its one history and what follows from
// every state.
#include "lesson.h"

#include "randomlesson.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace trassola {
namespace {

// Each row makes one edit on a new Lesson and compares the Edit reported by UndoEdit and, after an
// Undo, by RedoEdit. Members a row leaves out of its expected Edit keep their defaults.
TEST(LessonTest, EachEditIsNamedFromWhatItDoes) {
    struct Row {
        const char *name;
        std::function<bool(Lesson &)> edit;
        Edit expected;
    };
    const Street east{{1, 1}, Step::East};
    // The expected values hold what took effect, not what was asked: SetSize(30, 0) is recorded as
    // 25 by 1. The reset row blocks a crossing first, because Reset on an open grid is refused.
    // That makes two steps, of which the loop undoes only the reset.
    const std::vector<Row> rows = {
        {"block", [](Lesson &l) { return l.Toggle({2, 1}); },
         {.kind = Edit::Kind::Block, .at = {2, 1}}},
        {"block outside the grid", [](Lesson &l) { return l.Toggle({20, 7}); },
         {.kind = Edit::Kind::Block, .at = {20, 7}}},
        {"close a street", [&](Lesson &l) { return l.ToggleStreet(east); },
         {.kind = Edit::Kind::CloseStreet, .street = east}},
        {"mark a waypoint", [](Lesson &l) { return l.ToggleWaypoint({1, 2}); },
         {.kind = Edit::Kind::MarkWaypoint, .at = {1, 2}}},
        {"size", [](Lesson &l) { return l.SetSize(30, 0); },
         {.kind = Edit::Kind::Size, .sizeX = 25, .sizeY = 1}},
        {"family", [](Lesson &l) { return l.SetFamily(Family::Dyck); },
         {.kind = Edit::Kind::Family, .family = Family::Dyck}},
        {"a view", [](Lesson &l) { return l.Set(Field::Modulus, 7); },
         {.kind = Edit::Kind::View, .field = Field::Modulus, .value = 7}},
        {"the hidden answer", [](Lesson &l) { return l.Set(Field::AnswerHidden, 1); },
         {.kind = Edit::Kind::View, .field = Field::AnswerHidden, .value = 1}},
        {"reset", [](Lesson &l) { l.Toggle({1, 1}); return l.Reset(); }, {.kind = Edit::Kind::Reset}},
    };
    for (const Row &row : rows) {
        Lesson lesson;
        EXPECT_TRUE(row.edit(lesson)) << row.name;
        ASSERT_TRUE(lesson.UndoEdit()) << row.name;
        EXPECT_EQ(*lesson.UndoEdit(), row.expected) << row.name;
        // Undone and redone, the same name the other way.
        ASSERT_TRUE(lesson.Undo());
        EXPECT_EQ(*lesson.RedoEdit(), row.expected) << row.name;
    }
}

TEST(LessonTest, WhatTheLessonDoesNotAllowMakesNoStep) {
    Lesson lesson;
    // These rows lean on the default lesson, 4 by 4 with the goal at (4, 4). Toggle may reach
    // beyond the grid as far as the table, so (20, 7) is accepted in the test above and (26, 0) is
    // not. A street must stay within the grid: East from (4, 0) would end at x = 5.
    const std::vector<std::pair<const char *, std::function<bool(Lesson &)>>> refused = {
        {"a waypoint on the start", [](Lesson &l) { return l.ToggleWaypoint({0, 0}); }},
        {"a waypoint on the goal", [](Lesson &l) { return l.ToggleWaypoint({4, 4}); }},
        {"a crossing outside the table", [](Lesson &l) { return l.Toggle({26, 0}); }},
        {"a street beyond the grid", [](Lesson &l) { return l.ToggleStreet({{4, 0}, Step::East}); }},
        {"a modulus of 1", [](Lesson &l) { return l.Set(Field::Modulus, 1); }},
        {"a statistic that is none", [](Lesson &l) { return l.Set(Field::Statistic, 3); }},
        {"a path that stops short", [](Lesson &l) {
             // One step East ends at (1, 0), short of the goal (4, 4).
             return l.ShowPath({Step::East});
         }},
        {"the size it has", [](Lesson &l) { return l.SetSize(4, 4); }},
        {"reset on an open grid", [](Lesson &l) { return l.Reset(); }},
    };
    // One lesson serves all rows, so a row that wrongly took effect would also show in the checks
    // of the rows after it.
    for (const auto &[name, edit] : refused) {
        EXPECT_FALSE(edit(lesson)) << name;
        EXPECT_FALSE(lesson.CanUndo()) << name;
        EXPECT_EQ(lesson.State(), LessonState{}) << name;
    }
    // From here on the edits that set the scene do enter the history, so only return values are
    // checked.
    lesson.SetFamily(Family::Grid);
    EXPECT_FALSE(lesson.ToggleStreet({{1, 1}, Step::Diagonal})) << "no diagonal steps";
    lesson.SetFamily(Family::Schroeder);
    // The street starts at (0, 1), where y exceeds x. The one accepted below runs from (1, 0) to
    // (1, 1) and stays on or under the diagonal.
    EXPECT_FALSE(lesson.ToggleStreet({{0, 1}, Step::East})) << "above the diagonal";
    EXPECT_TRUE(lesson.ToggleStreet({{1, 0}, Step::North}));
    // Nor one the goal has moved onto; Reset removes it.
    lesson.ToggleWaypoint({3, 3});
    // At 4 by 4 the crossing (3, 3) was neither start nor goal and could be marked; the new size
    // makes it the goal.
    lesson.SetSize(3, 3);
    EXPECT_FALSE(lesson.ToggleWaypoint({3, 3}));
    EXPECT_TRUE(lesson.Reset());
}

// The digits of one number typed into a field make one step, named for where it ended; a
// step that ends where it began leaves the history, and a save separates two steps.
TEST(LessonTest, TypedSizesMergeIntoOneStep) {
    Lesson lesson;
    lesson.Toggle({1, 1});
    // Edits merge when they carry an equal Merge, kind and number both. Typing 12 arrives as 1 and
    // then 12, so with the block before it the history holds two steps.
    const Merge typing{Merge::Kind::TypedSize, 7};
    lesson.SetSize(1, 4, typing);
    lesson.SetSize(12, 4, typing);
    EXPECT_EQ(lesson.UndoEdits().size(), 2u);
    EXPECT_EQ(lesson.UndoEdit()->sizeX, 12);
    lesson.SetSize(1, 4, Merge{Merge::Kind::TypedSize, 8});
    EXPECT_EQ(lesson.UndoEdits().size(), 3u) << "another typing is another step";
    const Merge again{Merge::Kind::TypedSize, 9};
    // The step begins at width 1, goes to 5 and returns to 1. It then changes nothing and is
    // dropped, which leaves the three steps from before.
    lesson.SetSize(5, 4, again);
    lesson.SetSize(1, 4, again);
    EXPECT_EQ(lesson.UndoEdits().size(), 3u) << "back where it began: no step";
    lesson.SetSize(2, 4, again);
    lesson.MarkSaved();
    lesson.SetSize(3, 4, again);
    EXPECT_EQ(lesson.UndoEdits().size(), 5u) << "not across a save";
    // This goes back from width 3 to the saved width 2. Had the two merged across the save, the
    // undo would land on width 1 and the lesson would count as modified.
    lesson.Undo();
    EXPECT_FALSE(lesson.Modified());
}

// The path on show and the step on show are no steps of their own, and the history keeps
// them as they were last seen.
TEST(LessonTest, ThePathAndTheStepOnShowAreNavigation) {
    Lesson lesson;
    lesson.Toggle({3, 3});
    // Ends at (1, 4), so it is a whole path only once the size is 1 by 4.
    const std::vector<Step> path{Step::Diagonal, Step::North, Step::North, Step::North};
    EXPECT_FALSE(lesson.ShowPath({Step::Diagonal})) << "not a whole path";
    lesson.SetSize(1, 4);
    EXPECT_TRUE(lesson.ShowPath(path));
    EXPECT_EQ(lesson.UndoEdits().size(), 2u);
    EXPECT_TRUE(lesson.Modified()) << "a file keeps the path";
    // The path was shown after the resize, so the state before that step has none. Redo can bring
    // it back only if the history entry took up the path when the lesson was left.
    lesson.Undo();
    EXPECT_TRUE(lesson.State().path.empty());
    lesson.Redo();
    EXPECT_EQ(lesson.State().path, path) << "as last seen";
}

TEST(LessonTest, AChangeOfTheGridTakesThePathAwayAndStartsTheStepsAgain) {
    Lesson lesson;
    lesson.Set(Field::Steps, 1);
    // A 4 by 4 grid has 5 times 5 crossings, one step for each, numbered 0 to 24.
    ASSERT_EQ(lesson.Steps().size(), 25u);
    ASSERT_EQ(StepCount(lesson.State().grid), 25);
    // A step beyond the end is clamped and accepted, unlike a modulus of 1, which is refused.
    EXPECT_TRUE(lesson.Set(Field::StepShown, 30)) << "clamped to the last step";
    EXPECT_EQ(lesson.State().views.step, 24);
    EXPECT_EQ(lesson.UndoEdits().size(), 1u) << "moving through the steps is no step";
    lesson.ShowPath({Step::East, Step::East, Step::East, Step::East, Step::North, Step::North,
                     Step::North, Step::North});
    lesson.Set(Field::Numbers, 1);
    EXPECT_FALSE(lesson.State().path.empty()) << "a view keeps the path";
    // Blocks a crossing on the path shown, which runs along y = 0 to (4, 0) before turning north.
    lesson.Toggle({3, 0});
    EXPECT_TRUE(lesson.State().path.empty());
    EXPECT_EQ(lesson.State().views.step, 0);
    lesson.Undo();
    EXPECT_FALSE(lesson.State().path.empty()) << "undo brings both back";
    EXPECT_EQ(lesson.State().views.step, 24);
}

// Opening is one step; the saved mark follows the state, not the history, and the step
// on show does not count.
TEST(LessonTest, OpeningIsAStepAndModifiedComparesWithWhatWasSaved) {
    Lesson lesson;
    EXPECT_FALSE(lesson.Modified());
    LessonState opened;
    opened.grid.sizeX = 7;
    opened.views.heat = true;
    EXPECT_TRUE(lesson.Open(opened));
    EXPECT_EQ(lesson.UndoEdit()->kind, Edit::Kind::Open);
    lesson.MarkSaved();
    lesson.Set(Field::Heat, 0);
    EXPECT_TRUE(lesson.Modified()) << "a view the file keeps";
    // Two more steps now lie in the history, yet the state equals the saved one.
    lesson.Set(Field::Heat, 1);
    EXPECT_FALSE(lesson.Modified()) << "back as saved";
    lesson.Set(Field::Steps, 1);
    lesson.MarkSaved();
    lesson.Set(Field::StepShown, 5);
    EXPECT_FALSE(lesson.Modified());
    lesson.Toggle({1, 1});
    lesson.Undo();
    EXPECT_FALSE(lesson.Modified());
    // Undo returns false at the start of the history, which ends the loop. The state there is the
    // default one, which differs from the saved state in width and heat.
    while (lesson.Undo()) {
    }
    EXPECT_EQ(lesson.State(), LessonState{});
    EXPECT_TRUE(lesson.Modified());
}

// Random edits, undos and redos against a model of the history (a list of states and a
// position): the same state after each, the counts those of the state, the history kept to
// its limit.
TEST(LessonTest, RandomEditsFollowAModelOfTheHistory) {
    std::mt19937 random(20261231);
    const auto number = [&random](int least, int most) {
        return std::uniform_int_distribution(least, most)(random);
    };
    Lesson lesson;
    // The model holds every state and `at` is the index of the one on show, so states before it
    // can be undone to and states after it redone.
    std::vector<LessonState> model{lesson.State()};
    std::size_t at = 0;
    for (int i = 0; i < 4000; ++i) {
        // 0 and 1 stand for undo and redo. When there is nothing to undo or redo they fall through
        // to the default case and toggle a crossing, as 8 to 11 do.
        const int what = number(0, 11);
        bool changed = false;
        if (what == 0 && lesson.CanUndo()) {
            ASSERT_TRUE(lesson.Undo());
            --at;
        } else if (what == 1 && lesson.CanRedo()) {
            ASSERT_TRUE(lesson.Redo());
            ++at;
        } else {
            switch (what) {
            case 2: changed = lesson.SetSize(number(0, 9), number(0, 9)); break;
            case 3: changed = lesson.SetFamily(static_cast<Family>(number(0, 3))); break;
            case 4: changed = lesson.ToggleWaypoint({number(0, 9), number(0, 9)}); break;
            case 5:
                changed = lesson.ToggleStreet({{number(0, 9), number(0, 9)}, static_cast<Step>(number(0, 2))});
                break;
            case 6: {
                // The upper bound 14 must stay a valid index into LessonFields().
                const LessonField &field = LessonFields()[static_cast<std::size_t>(number(0, 14))];
                const bool navigation = field.field == Field::StepShown;
                changed = lesson.Set(field.field, number(field.least, field.most));
                if (navigation && changed) {
                    // Overwriting in place keeps the redo states, and a later undo or redo must
                    // return to this state as last seen.
                    model[at] = lesson.State(); // not a step: the state on show changes
                    changed = false;
                }
                break;
            }
            case 7: changed = lesson.Reset(); break;
            default: changed = lesson.Toggle({number(0, 9), number(0, 9)}); break;
            }
            if (changed) {
                // A new step drops what could be redone: with five states and `at` 2, three are
                // kept, the new one becomes the fourth and `at` moves to 3.
                model.resize(at + 1);
                model.push_back(lesson.State());
                ++at;
                // A history of HistoryLimit steps lies between HistoryLimit + 1 states. Past that
                // the oldest goes, and `at` shifts down with the rest.
                if (model.size() > Lesson::HistoryLimit + 1) {
                    model.erase(model.begin());
                    --at;
                }
            }
        }
        ASSERT_EQ(lesson.State(), model[at]) << "after event " << i;
        ASSERT_EQ(lesson.CanUndo(), at > 0);
        ASSERT_EQ(lesson.CanRedo(), at + 1 < model.size());
        // Counting from scratch on a new lattice shows whether the lesson's own counts kept up
        // with the edit, undo or redo just made.
        Lattice fresh;
        Apply(lesson.State().grid, fresh);
        fresh.Count();
        ASSERT_EQ(lesson.Counted().GoalPaths(), fresh.GoalPaths()) << "after event " << i;
    }
}

// Checks the generator against IsValid, with a fixed seed so that a run can be repeated.
TEST(LessonTest, RandomLessonsAreValid) {
    std::mt19937_64 random(5);
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(IsValid(testing::RandomLesson(random)));
    }
}

// A field's enum value must equal its index in LessonFields(), so a new field has to take the same
// place in both. The default must be a value the field allows, and its largest value must come
// back through get after set.
TEST(LessonTest, TheFieldsAreDeclaredInTheOrderOfTheirNames) {
    for (std::size_t i = 0; i < LessonFields().size(); ++i) {
        const LessonField &field = LessonFields()[i];
        EXPECT_EQ(static_cast<std::size_t>(field.field), i);
        EXPECT_TRUE(field.Allows(field.Default())) << field.fileKey;
        LessonState state;
        field.set(state, field.most);
        EXPECT_EQ(field.get(state), field.most) << field.fileKey;
    }
}

} // namespace
} // namespace trassola
