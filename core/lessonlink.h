// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "gridfileformat.h"
#include "lessonstate.h"

#include <string>
#include <string_view>

namespace trassola::gridfile {

// The lesson as a link: the page address's fragment, "grid=4x4&family=delannoy&…", which
// keeps everything a grid file keeps and nothing else (docs/file-format.md, "Links").
// The reader hands the lesson's entries to the grid file's own validator, so a link is
// refused for the same reasons as a file, and a link and a file of one lesson read as
// equal lessons.

// Longer fragments are refused unread, and so is a list of more crossings or streets than
// the table has; the longest valid link is far shorter.
inline constexpr std::size_t MaxLinkBytes = 64 * 1024;

// The fragment of the lesson, without "#": the grid and family first, then what differs
// from a new lesson. Blocks as a list "x.y,…" or, where shorter, as a bitmap in base64url
// ("blockmap"); the path on show by its number in the order of Weg Nr. (1 = the first);
// names and the task percent-encoded. Precondition: IsValid(lesson).
std::string WriteLink(const LessonState &lesson);
// The page's address with the lesson after "#": what a student opens. A fragment the
// address already has is the page's last lesson and makes way for this one.
std::string WriteAddress(std::string_view pageAddress, const LessonState &lesson);

// Reads a fragment as WriteLink writes it, its pairs in any order, each value
// percent-decoded on its own (so a name may hold "&" and "="). Also every link the page
// wrote before (grid, family, blocks, closed, waypoints).
ReadResult ReadLink(std::string_view fragment);

} // namespace trassola::gridfile
