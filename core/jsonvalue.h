// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The JSON reader the grid file's and the link's readers share: what it keeps of a JSON
// object, and the checks of its values. Internal to the core.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <cmath>
#include <vector>

namespace trassola::gridfile {

// What the reader keeps of a JSON value. Containers keep their items only down to the
// depth a grid file uses (the root's entries, a list, a pair), so a deeply nested file
// costs no more than a flat one, and freeing never recurses deeper than that.
struct Value {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    double number = 0;
    std::string text;
    std::vector<Value> items;
    // For an object at the root's depth: its entries' names, as written, one per item.
    std::vector<std::string> names;
};

// A JSON text read as far as an object's entries: every entry of the root (every name as
// written, repeats included, in order) with its value kept down to KeptDepth.
struct Parsed {
    std::vector<std::pair<std::string, Value>> entries;
    bool rootIsObject = false;
    bool failed = false;
    std::size_t failedAt = 0; // where reading stopped, when failed
};

// Precondition: bytes are well-formed UTF-8.
Parsed ParseJson(std::string_view bytes);

// Whether bytes are well-formed UTF-8 (no overlong forms, surrogates or values over
// U+10FFFF).
bool WellFormedUtf8(std::string_view bytes);
// Whether text holds a control character (U+0000..U+001F, U+007F..U+009F). Precondition:
// text is UTF-8.
bool HasControl(std::string_view text);

// A number that is whole and within lo..hi.
inline std::optional<int> WholeNumber(const Value *value, long long lo, long long hi) {
    if (value == nullptr || value->kind != Value::Kind::Number) {
        return std::nullopt;
    }
    const double d = value->number;
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) ||
        d > static_cast<double>(hi)) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

// [x, y] with each a whole number within lo..hi.
inline std::optional<std::pair<int, int>> Pair(const Value &value, int lo, int hi) {
    if (value.kind != Value::Kind::Array || value.items.size() != 2) {
        return std::nullopt;
    }
    const auto x = WholeNumber(&value.items[0], lo, hi);
    const auto y = WholeNumber(&value.items[1], lo, hi);
    if (!x || !y) {
        return std::nullopt;
    }
    return std::pair{*x, *y};
}

// Appends the UTF-8 of a JSON string's contents: quotes, backslashes and control characters
// escaped.
void AppendJsonString(std::string &out, std::string_view text);

} // namespace trassola::gridfile
