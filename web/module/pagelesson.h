// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lesson.h"
#include "numberstyle.h"

#include <optional>
#include <string>
#include <string_view>

namespace trassola::web {

// The page's binding to the core's Lesson: it takes the page's requests as JSON with named
// values, hands them to the lesson, and answers what the page draws and writes as JSON.
// It keeps no state of the lesson's own; besides the lesson only the number style of the
// page's language. The keyboard's ring is the page's, passed in where it is drawn.
//
// Every count leaves it as a string of digits (64 bits are beyond JavaScript's exact
// integers) and as a text in the number style; while the lesson's answer is hidden no
// count leaves it at all, only "?" for its texts.
class PageLesson {
public:
    // The lattice is drawn in an area of Side × Side units with one cell of margin, as the
    // desktop window's 600 × 600 drawing area.
    static constexpr double Side = 600.0;

    const trassola::Lesson &Lesson() const { return lesson_; }
    void SetNumberStyle(const NumberStyle &numbers, bool english);

    // A request {"edit": name, …}: "toggle" at [x, y]; "street" from [x, y] by "step" (E, N,
    // D) or "toward" [dx, dy] from "from"; "waypoint" at; "reset"; "size" x, y; "family"
    // family (as in files); "set" field (its file key) to value; "undo"; "redo"; "randomPath"
    // seed (digits); "barPath" k; "noPath". Answers {"changed": bool}, or {"error": why}
    // for a request that is not one of these.
    std::string Edit(std::string_view request);
    // A link's fragment or a grid file's bytes opened as one step; on the first showing
    // of the page the link starts the history instead. {"opened": bool} or the refusal
    // {"refusal": name, "at", "first", "second", "name"}; a refusal changes nothing.
    std::string OpenLink(std::string_view fragment, bool starting);
    std::string OpenFile(std::string_view bytes);

    // Everything the page shows of the lesson: {"scene": …, "sizeX", "sizeY", "family",
    // "countText", "count" (not while hidden), "answerHidden", "fields": {file key: value},
    // "undo": edit or null, "redo": edit or null, "link", "steps": count}. ring, where
    // given, is drawn.
    std::string View(std::optional<CrossingIndex> ring) const;
    // The figures of a crossing (see figures in the page's script); {} for one the family
    // excludes.
    std::string Crossing(CrossingIndex crossing) const;
    // The step on show, {} while step by step is off.
    std::string Step() const;
    // The count split by the lesson's statistic, a bar for each k.
    std::string Distribution() const;
    // The crossing under point (px, py) of the area ({"at": [x, y]} or {"at": null}), and
    // the drawn street whose middle lies there ({"street": {...}} or {"street": null}).
    std::string Hit(double px, double py) const;
    std::string StreetHit(double px, double py) const;
    // The ring moved by (dx, dy) within the grid, or brought into it: {"at": [x, y]}.
    std::string Ring(CrossingIndex ring, int dx, int dy) const;
    std::string Link() const;
    std::string File() const;
    // The lesson's link on the page at address (its own fragment left out) as a QR code
    // (core/qrcode.h): {"link", "side": modules a side with the quiet zone, "version",
    // "level", "runs": [[x, y, length], …] of dark modules along the rows}, or for a link
    // too long {"refusal": "linkTooLong", "link", "bytes", "most"}.
    std::string Qr(std::string_view address) const;

private:
    std::string CountText(std::int64_t value) const;
    std::string SceneJson(std::optional<CrossingIndex> ring) const;

    trassola::Lesson lesson_;
    NumberStyle numberStyle_ = NumberStyle::German();
    bool english_ = false;
};

} // namespace trassola::web
