// SPDX-License-Identifier: GPL-3.0-or-later
// The module's interface to the page: plain functions of numbers. A text comes back as a
// pointer into the module's memory with its length from tr_text_length(), valid until the
// next call that returns a text; a text goes in by writing it to tr_input(length).
#include "gridfileformat.h"
#include "webgrid.h"

#include <cstdio>
#include <string>

namespace {

trassola::web::WebGrid grid;
std::string text;
std::string input;
trassola::gridfile::ReadResult lastRead;

const char *Give(std::string value) {
    text = std::move(value);
    return text.c_str();
}

// A crossing as one number, x * 32 + y; -1 for none.
int Code(std::optional<trassola::CrossingIndex> crossing) {
    return crossing ? crossing->x * 32 + crossing->y : -1;
}

// A street as one number, its first crossing's code + 1024 * its step (0 east, 1 north,
// 2 diagonal); -1 for none.
int Code(std::optional<trassola::Street> street) {
    return street ? Code(street->from) + 1024 * static_cast<int>(street->step) : -1;
}

} // namespace

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

EXPORT(tr_toggle) int tr_toggle(int x, int y) {
    return grid.Toggle({x, y});
}
// step: 0 east, 1 north, 2 diagonal. 1 when the street closed or opened; 0 for one the
// grid does not draw.
EXPORT(tr_toggle_street) int tr_toggle_street(int x, int y, int step) {
    return step >= 0 && step <= 2 && grid.ToggleStreet({{x, y}, static_cast<trassola::Step>(step)});
}
// The street leaving the ring's crossing in direction (dx, dy), closed or opened; 0 where
// the grid draws none.
EXPORT(tr_ring_street) int tr_ring_street(int dx, int dy) {
    const std::optional<trassola::Street> street = grid.RingStreet(dx, dy);
    return street && grid.ToggleStreet(*street);
}
// 0 for the start, the goal and outside the table.
EXPORT(tr_toggle_waypoint) int tr_toggle_waypoint(int x, int y) {
    return grid.ToggleWaypoint({x, y});
}
EXPORT(tr_set_size) int tr_set_size(int sizeX, int sizeY) {
    return grid.SetSize(sizeX, sizeY);
}
// 0 Delannoy, 1 Schröder, 2 lattice paths, 3 Dyck paths.
EXPORT(tr_set_family) int tr_set_family(int family) {
    return family >= 0 && family <= 3 && grid.SetFamily(static_cast<trassola::Family>(family));
}
EXPORT(tr_reset) int tr_reset() {
    return grid.Reset();
}
EXPORT(tr_undo) int tr_undo() {
    return grid.Undo();
}
EXPORT(tr_redo) int tr_redo() {
    return grid.Redo();
}
// The seed in two halves of 32 bits, since JavaScript's numbers hold 53.
EXPORT(tr_random_path) int tr_random_path(unsigned low, unsigned high) {
    return grid.ShowRandomPath((std::uint64_t{high} << 32) | low);
}
// statistic: 0 diagonal steps, 1 turns, 2 peaks; one the family does not offer gives its
// first (see WebGrid::DistributionJson).
EXPORT(tr_distribution) const char *tr_distribution(int statistic) {
    return Give(
        grid.DistributionJson(static_cast<trassola::Statistic>(std::clamp(statistic, 0, 2))));
}
// The first path with k of the statistic on show; 0, with none on show, where no path has it.
EXPORT(tr_distribution_path) int tr_distribution_path(int statistic, int k) {
    return grid.ShowFirstPathWith(static_cast<trassola::Statistic>(std::clamp(statistic, 0, 2)), k);
}
// kind: 0 from the start, 1 on to the goal, 2 through.
EXPORT(tr_numbers) void tr_numbers(int shown, int kind) {
    grid.SetNumbers(shown != 0, static_cast<trassola::scene::NumberKind>(std::clamp(kind, 0, 2)));
}
// The answer hidden (1) or shown (0): see WebGrid::SetAnswerHidden.
EXPORT(tr_answer_hidden) void tr_answer_hidden(int hidden) {
    grid.SetAnswerHidden(hidden != 0);
}
// The texts of counts in the page's language: 0 German, 1 English.
EXPORT(tr_language) void tr_language(int english) {
    grid.SetNumberStyle(english != 0 ? trassola::NumberStyle::English()
                                     : trassola::NumberStyle::German());
}
EXPORT(tr_ring_step) int tr_ring_step(int dx, int dy) {
    grid.StepRing(dx, dy);
    return Code(grid.Ring());
}
EXPORT(tr_ring) int tr_ring() {
    return Code(grid.Ring());
}
EXPORT(tr_ring_shown) void tr_ring_shown(int shown) {
    grid.SetRingShown(shown != 0);
}
// The crossing under (px, py) of the 600 × 600 area.
EXPORT(tr_hit) int tr_hit(double px, double py) {
    return Code(grid.CrossingAt(px, py));
}
// The drawn street whose middle lies under (px, py) of the area, as its code.
EXPORT(tr_street_hit) int tr_street_hit(double px, double py) {
    return Code(grid.StreetAt(px, py));
}
EXPORT(tr_scene) const char *tr_scene() {
    return Give(grid.SceneJson());
}
EXPORT(tr_crossing) const char *tr_crossing(int x, int y) {
    return Give(grid.CrossingJson({x, y}));
}
EXPORT(tr_fragment) const char *tr_fragment() {
    return Give(grid.Fragment());
}
EXPORT(tr_text_length) int tr_text_length() {
    return static_cast<int>(text.size());
}
EXPORT(tr_input) char *tr_input(int length) {
    input.assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
    return input.data();
}
// Reads the fragment written to tr_input; on success shows it with a new history. 0, or
// the reason (see FragmentError).
EXPORT(tr_load_fragment) int tr_load_fragment() {
    trassola::GridState state;
    const trassola::web::FragmentError error = trassola::web::ParseFragment(input, &state);
    if (error == trassola::web::FragmentError::None) {
        grid.Restart(state);
    }
    return static_cast<int>(error);
}
// Step by step on (1) or off (0); the step shown, clamped; the step as JSON.
EXPORT(tr_steps) void tr_steps(int shown) {
    grid.ShowSteps(shown != 0);
}
EXPORT(tr_step_to) void tr_step_to(int index) {
    grid.StepTo(index);
}
EXPORT(tr_step) const char *tr_step() {
    return Give(grid.StepJson());
}
// The grid as a .trassola file.
EXPORT(tr_file) const char *tr_file() {
    return Give(trassola::gridfile::Write(trassola::StateOf(grid.Counted())));
}
// Reads the .trassola file written to tr_input; on success opens it as one undoable step.
// 0, or the refusal (trassola::gridfile::Refusal), whose details tr_refusal() gives.
EXPORT(tr_open_file) int tr_open_file() {
    lastRead = trassola::gridfile::Read(input);
    if (lastRead.state) {
        grid.Open(*lastRead.state);
    }
    return static_cast<int>(lastRead.refusal);
}
// The last refusal's details as JSON: {"at": N, "first": N, "second": N, "name": "..."}.
EXPORT(tr_refusal) const char *tr_refusal() {
    std::string name;
    for (const char c : lastRead.name) {
        if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned char>(c));
            name += escaped;
        } else {
            name += c;
        }
    }
    return Give("{\"at\":" + std::to_string(lastRead.at) +
                ",\"first\":" + std::to_string(lastRead.first) +
                ",\"second\":" + std::to_string(lastRead.second) + ",\"name\":\"" + name + "\"}");
}
// The count at the goal as a decimal text.
EXPORT(tr_count) const char *tr_count() {
    return Give(std::to_string(grid.Counted().GoalPaths()));
}
