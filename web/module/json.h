// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "geometry.h"
#include "jsonvalue.h"
#include "lattice.h"
#include "scene.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

namespace trassola::web {

// A small JSON writer for the page: numbers as numbers, counts (64 bits, beyond
// JavaScript's exact integers) as strings of digits, texts escaped.
class Json {
public:
    Json &Raw(std::string_view text) {
        out_ += text;
        return *this;
    }
    Json &Key(std::string_view name) {
        if (!out_.empty() && out_.back() != '{' && out_.back() != '[') {
            out_ += ',';
        }
        return Text(name).Raw(":");
    }
    Json &Int(long long value) {
        out_ += std::to_string(value);
        return *this;
    }
    Json &Bool(bool value) { return Raw(value ? "true" : "false"); }
    Json &Count(std::int64_t value) {
        out_ += '"';
        out_ += std::to_string(value);
        out_ += '"';
        return *this;
    }
    Json &Text(std::string_view text) {
        gridfile::AppendJsonString(out_, text);
        return *this;
    }
    Json &Real(double value) {
        char text[32];
        std::snprintf(text, sizeof text, "%.6g", value);
        out_ += text;
        return *this;
    }
    Json &Colour(Rgb colour) {
        char text[16];
        std::snprintf(text, sizeof text, "\"#%06x\"", static_cast<unsigned>(colour & 0xffffffu));
        out_ += text;
        return *this;
    }
    Json &At(CrossingIndex c) { return Raw("[").Int(c.x).Raw(",").Int(c.y).Raw("]"); }
    // A street as {"from": [x, y], "step": "E"}.
    Json &Street(trassola::Street street) {
        return Raw("{").Key("from").At(street.from).Key("step")
            .Text(StepLetters.substr(static_cast<std::size_t>(street.step), 1)).Raw("}");
    }
    // Each item of items as an element, written by write.
    template <typename Items, typename Write> Json &List(const Items &items, Write write) {
        Raw("[");
        bool first = true;
        for (const auto &item : items) {
            Raw(first ? "" : ",");
            first = false;
            write(item);
        }
        return Raw("]");
    }
    std::string Take() { return std::move(out_); }

private:
    std::string out_;
};

} // namespace trassola::web
