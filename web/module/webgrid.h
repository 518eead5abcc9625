// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "distribution.h"
#include "gridstate.h"
#include "lattice.h"
#include "numberstyle.h"
#include "scene.h"
#include "teaching.h"

#include <array>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

namespace trassola::web {

// The browser edition's grid: the state, its counts (made after every change, before any
// reader looks), an undo history, the random path on show and the keyboard's ring. Every
// text it hands out is JSON for the page's JavaScript, which only draws and passes input.
class WebGrid {
public:
    // The lattice is drawn in an area of Side × Side units with one cell of margin, as the
    // desktop window's 600 × 600 drawing area.
    static constexpr double Side = 600.0;
    // The most steps the history keeps.
    static constexpr std::size_t HistoryLimit = 1000;

    WebGrid();

    // Each edit is one undoable step; false, with no step, when it changes nothing.
    bool Toggle(CrossingIndex crossing);
    // Closes or opens a street the grid draws; false for one it does not draw.
    bool ToggleStreet(Street street);
    // Marks or unmarks a waypoint, and the ring goes there; false for the start and the
    // goal (every path passes them already) and outside the table.
    bool ToggleWaypoint(CrossingIndex crossing);
    bool SetSize(int sizeX, int sizeY);
    bool SetFamily(Family family);
    bool Reset();
    bool Undo();
    bool Redo();
    bool CanUndo() const { return !undo_.empty(); }
    bool CanRedo() const { return !redo_.empty(); }
    // Replaces the state outside the history, which it clears.
    void Restart(const GridState &state);
    // A grid read from a file: one undoable step like any edit, so opening loses nothing.
    bool Open(const GridState &state) { return Push(state); }

    // A path drawn uniformly among those counted, from a seed; false when there is none.
    bool ShowRandomPath(std::uint64_t seed);
    // The first path (in the order of the paths' numbers) whose statistic is k, as the
    // path on show; false, with none on show, where no path has it.
    bool ShowFirstPathWith(Statistic statistic, int k);

    // The count split by a statistic as JSON: {"statistic", "offered", "least", "counts",
    // "texts", "shares", "total", "totalText"}, the statistics as numbers (0 diagonal
    // steps, 1 turns, 2 peaks), each count (counts[i] for k = least + i) as digits and as a
    // text in the number style, and its share of the largest count (0..1) for the bar's
    // length. A statistic the family does not offer gives its first. With the answer hidden
    // the texts are "?" and the counts and the total are left out.
    std::string DistributionJson(Statistic statistic) const;
    void SetNumbers(bool shown, scene::NumberKind kind);
    // The answer hidden until the class has guessed: while it is, no text this grid hands
    // out holds a path count (the count, figures, numbers, sums, the distribution's
    // counts); each is "?" or left out, and what stays is the picture and which crossings
    // are reachable.
    void SetAnswerHidden(bool hidden) { answerHidden_ = hidden; }
    bool AnswerHidden() const { return answerHidden_; }
    // How the texts of counts are written: the page's language's style (German at first).
    void SetNumberStyle(const NumberStyle &numbers) { numberStyle_ = numbers; }
    // Step by step: the count's filling of the crossings, one crossing a step, drawn with
    // its summands in place of the numbers. Every change of the grid starts it again at
    // the first step.
    void ShowSteps(bool shown);
    bool StepsShown() const { return stepsShown_; }
    // Clamped to the steps there are.
    void StepTo(int index);
    // The step on show as JSON: {"index", "total", "at", "start", "blocked", "values",
    // "value", "valueTexts", "valueText"} with the counts as strings of digits and as texts
    // in the number style; {} while steps are not shown. With the answer hidden every
    // value is left out and each of its texts is "?".
    std::string StepJson() const;

    // The ring moves by (dx, dy) where the grid allows (see RingStepped).
    void StepRing(int dx, int dy);
    // The street leaving the ring's crossing in direction (dx, dy) (see StreetToward);
    // none where the grid draws no such street.
    std::optional<Street> RingStreet(int dx, int dy) const;
    CrossingIndex Ring() const;
    void SetRingShown(bool shown) { ringShown_ = shown; }

    // The crossing under point (px, py) of the area, within half a cell; none outside the
    // 26 × 26 table.
    std::optional<CrossingIndex> CrossingAt(double px, double py) const;
    // The drawn street whose middle lies under point (px, py) (see Placement::StreetAt).
    std::optional<Street> StreetAt(double px, double py) const;

    const Lattice &Counted() const { return lattice_; }
    // The picture as JSON: the placement of the crossings and every item of the scene; the
    // count and every number as digits and, in the number style, as "countText", "text"
    // (grouped) and "short" (shortened from 1000 on, else grouped). With the answer hidden
    // the count is left out, "countText" is "?" and there are no numbers.
    std::string SceneJson() const;
    // The figures of a crossing as JSON: paths so far, through it and their share of all
    // (in per cent, while there are paths), or for a blocked one what freeing it would
    // add, each count also as a text in the number style ("pathsText", ...); {} for one the
    // family excludes. With the answer hidden only "at" and "blocked".
    std::string CrossingJson(CrossingIndex crossing) const;

    // The grid as the page address's fragment: "grid=4x4&family=delannoy&blocks=2.2,3.1",
    // with "&closed=1.0E,2.2D" for closed streets (by first crossing and step, E, N or D)
    // and "&waypoints=2.1,3.3" where there are any; each list column by column.
    std::string Fragment() const;

private:
    using CrossingTable = std::array<std::array<bool, TableSize>, TableSize>;
    // Flips one crossing's flag in a table of the state (blocked, waypoints) as one step;
    // the ring goes there where it lies in the grid.
    bool Flip(CrossingTable GridState::*table, CrossingIndex crossing);
    bool Push(const GridState &after);
    DrawnGrid Drawn() const;
    // A count as the page writes it: grouped in the number style, "?" while the answer is
    // hidden.
    std::string CountText(std::int64_t value) const;
    Placement Cells() const;
    void Set(const GridState &state);
    // Undo and redo alike: back to the latest state of from, the current one kept on to.
    bool Step(std::vector<GridState> &from, std::vector<GridState> &to);

    Lattice lattice_;
    std::vector<GridState> undo_;
    std::vector<GridState> redo_;
    std::vector<CrossingIndex> path_;
    bool numbers_ = false;
    NumberStyle numberStyle_ = NumberStyle::German();
    scene::NumberKind numberKind_ = scene::NumberKind::FromStart;
    CrossingIndex ring_{0, 0};
    bool ringShown_ = false;
    // The steps of the current count, made when step by step is on.
    std::vector<CountStep> steps_;
    std::size_t step_ = 0;
    bool stepsShown_ = false;
    bool answerHidden_ = false;
};

// Why a fragment is refused, for the page to say.
enum class FragmentError {
    None,
    Malformed,   // not key=value pairs separated by &, or a key twice or unknown
    BadSize,     // not NxM with both in 1..25
    BadFamily,   // not delannoy, schroeder, grid or dyck
    BadBlock,    // a block not x.y with both in 0..25, or named twice
    TooLong,     // longer than any grid needs
    BadStreet,   // a closed street not x.yS with x, y in 0..25 and a step S (E, N or D)
                 // that stays in the table, or named twice
    BadWaypoint, // a waypoint not x.y with both in 0..25, or named twice
};

// Reads a fragment as Fragment() writes it (grid and family required, blocks, closed
// streets and waypoints optional, in any order). On success the state; else the reason,
// and nothing else is read.
FragmentError ParseFragment(std::string_view text, GridState *state);

} // namespace trassola::web
