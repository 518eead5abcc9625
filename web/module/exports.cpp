// SPDX-License-Identifier: GPL-3.0-or-later
// The module's interface to the page. Requests and answers are JSON with named values (see
// PageLesson); a text comes back as a pointer into the module's memory with its length
// from tr_text_length(), valid until the next call that returns a text; a text goes in by
// writing it to tr_input(length) first.
#include "pagelesson.h"

#include <algorithm>
#include <string>

namespace {

trassola::web::PageLesson lesson;
std::string text;
std::string input;

const char *Give(std::string value) {
    text = std::move(value);
    return text.c_str();
}

} // namespace

#define EXPORT(name) extern "C" __attribute__((export_name(#name)))

EXPORT(tr_text_length) int tr_text_length() {
    return static_cast<int>(text.size());
}
EXPORT(tr_input) char *tr_input(int length) {
    input.assign(static_cast<std::size_t>(std::max(length, 0)), '\0');
    return input.data();
}
// The request written to tr_input, as PageLesson::Edit.
EXPORT(tr_edit) const char *tr_edit() {
    return Give(lesson.Edit(input));
}
// The link's fragment written to tr_input; starting (1) on the page's first showing.
EXPORT(tr_open_link) const char *tr_open_link(int starting) {
    return Give(lesson.OpenLink(input, starting != 0));
}
// The grid file's bytes written to tr_input.
EXPORT(tr_open_file) const char *tr_open_file() {
    return Give(lesson.OpenFile(input));
}
// ringShown 0 for no ring, else the ring at (x, y).
EXPORT(tr_view) const char *tr_view(int ringShown, int x, int y) {
    return Give(lesson.View(ringShown != 0 ? std::optional(trassola::CrossingIndex{x, y})
                                           : std::nullopt));
}
EXPORT(tr_crossing) const char *tr_crossing(int x, int y) {
    return Give(lesson.Crossing({x, y}));
}
EXPORT(tr_step) const char *tr_step() {
    return Give(lesson.Step());
}
EXPORT(tr_distribution) const char *tr_distribution() {
    return Give(lesson.Distribution());
}
EXPORT(tr_hit) const char *tr_hit(double px, double py) {
    return Give(lesson.Hit(px, py));
}
EXPORT(tr_street_hit) const char *tr_street_hit(double px, double py) {
    return Give(lesson.StreetHit(px, py));
}
EXPORT(tr_ring) const char *tr_ring(int x, int y, int dx, int dy) {
    return Give(lesson.Ring({x, y}, dx, dy));
}
EXPORT(tr_link) const char *tr_link() {
    return Give(lesson.Link());
}
EXPORT(tr_file) const char *tr_file() {
    return Give(lesson.File());
}
// The page's address written to tr_input, as PageLesson::Qr.
EXPORT(tr_qr) const char *tr_qr() {
    return Give(lesson.Qr(input));
}
// The texts of counts in the page's language: 0 German, 1 English.
EXPORT(tr_language) void tr_language(int english) {
    lesson.SetNumberStyle(english != 0 ? trassola::NumberStyle::English()
                                       : trassola::NumberStyle::German(),
                          english != 0);
}
