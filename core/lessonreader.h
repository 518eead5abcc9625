// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one validator of a lesson, which the grid file's reader and the link's reader share:
// both hand it the lesson's entries as the file names them, and both refuse for the same
// reasons. Internal to the core.

#include "gridfileformat.h"
#include "jsonvalue.h"

#include <array>

namespace trassola::gridfile {

// Every version's entries, in the order they came: five in versions 1 and 2, version 3's
// view, version 4's closed streets and waypoints, version 5's names and task.
inline constexpr std::array<std::string_view, 10> Entries{
    "format", "version", "size",   "family", "blocked",
    "view",   "closed",  "waypoints", "names", "task"};
constexpr std::size_t EntriesIn(int version) {
    return version >= 5 ? 10 : version == 4 ? 8 : version == 3 ? 6 : 5;
}

// The lesson of the entries that follow "format" and "version" in a file of that version
// (1..Version): each entry of the version exactly once, each valid. The entries' names are
// looked up as the file writes them; "format" and "version" themselves are skipped.
ReadResult ReadLesson(const std::vector<std::pair<std::string, Value>> &entries, int version);

} // namespace trassola::gridfile
