// SPDX-License-Identifier: GPL-3.0-or-later
#include "jsonvalue.h"

#include "gridfileformat.h"

// Both editions build without exceptions in this file: a malformed file is an answer,
// not an error, and the browser's module has no exceptions at all.
#define JSON_NOEXCEPTION
// Nothing here reads paths; the browser's libc++ has no <filesystem>.
#define JSON_HAS_FILESYSTEM 0
#define JSON_HAS_EXPERIMENTAL_FILESYSTEM 0
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace trassola::gridfile {

namespace {

// The code point of the UTF-8 sequence at bytes[at], moving at past it; nullopt where the
// bytes are not well-formed UTF-8 (overlong forms, surrogates and values over U+10FFFF
// included).
std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t &at) {
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int more = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        more = 1;
        value = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        more = 2;
        value = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        more = 3;
        value = lead & 0x07u;
        least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + static_cast<std::size_t>(more) >= bytes.size()) {
        return std::nullopt;
    }
    for (int i = 1; i <= more; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        value = (value << 6) | (next & 0x3Fu);
    }
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(more) + 1;
    return value;
}

// Whether c is a control, a format character or a space other than U+0020: characters a
// message would show as nothing, or as something else.
bool Invisible(char32_t c) {
    static constexpr std::array<std::pair<char32_t, char32_t>, 24> Ranges{{
        {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x0600, 0x0605},
        {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},   {0x08E2, 0x08E2},
        {0x1680, 0x1680},   {0x180E, 0x180E},   {0x2000, 0x200F},   {0x2028, 0x202F},
        {0x205F, 0x2064},   {0x2066, 0x206F},   {0x3000, 0x3000},   {0xFEFF, 0xFEFF},
        {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD}, {0x13430, 0x1343F},
        {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001}, {0xE0020, 0xE007F},
    }};
    return std::any_of(Ranges.begin(), Ranges.end(),
                       [c](const auto &range) { return c >= range.first && c <= range.second; });
}

void AppendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}


// Builds the root's entries (every name as written, repeats included, in order) from the
// parser's events.
class Collector {
public:
    using json = nlohmann::json;

    std::vector<std::pair<std::string, Value>> entries;
    bool rootIsObject = false;
    bool failed = false;
    std::size_t failedAt = 0;

    bool null() { return Put(Value{}); }
    bool boolean(bool v) { return Put(Value{Value::Kind::Boolean, v ? 1.0 : 0.0, {}, {}, {}}); }
    bool number_integer(json::number_integer_t v) { return Number(static_cast<double>(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Number(static_cast<double>(v)); }
    bool number_float(json::number_float_t v, const json::string_t &) { return Number(v); }
    bool string(json::string_t &s) { return Put(Value{Value::Kind::String, 0, s, {}, {}}); }
    bool binary(json::binary_t &) { return Put(Value{}); }
    bool start_object(std::size_t) { return Open(Value::Kind::Object); }
    bool start_array(std::size_t) { return Open(Value::Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(json::string_t &name) {
        if (depth_ == 1) {
            entries.emplace_back(name, Value{});
        } else if (depth_ == 2 && open_[0] != nullptr && open_[0]->kind == Value::Kind::Object) {
            open_[0]->names.push_back(name);
        }
        return true;
    }
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &) {
        failed = true;
        failedAt = position;
        return false;
    }

private:
    // Kept: depth 1 is the root object's entries, 2 a list's items, 3 a pair's numbers.
    static constexpr int KeptDepth = 3;

    bool Number(double v) { return Put(Value{Value::Kind::Number, v, {}, {}, {}}); }

    // The value the next event at the current depth goes into, or none below KeptDepth.
    Value *Slot() {
        if (depth_ == 0 || depth_ > KeptDepth) {
            return nullptr;
        }
        if (depth_ == 1) {
            return entries.empty() ? nullptr : &entries.back().second;
        }
        Value *open = open_[static_cast<std::size_t>(depth_ - 2)];
        if (open == nullptr) {
            return nullptr;
        }
        open->items.emplace_back();
        return &open->items.back();
    }

    bool Put(Value value) {
        if (Value *slot = Slot()) {
            *slot = std::move(value);
        }
        return true;
    }

    bool Open(Value::Kind kind) {
        if (depth_ == 0) {
            rootIsObject = kind == Value::Kind::Object;
        }
        Value *slot = depth_ == 0 ? nullptr : Slot();
        if (slot != nullptr) {
            slot->kind = kind;
        }
        if (depth_ >= 1 && depth_ <= KeptDepth - 1) {
            open_[static_cast<std::size_t>(depth_ - 1)] = slot;
        }
        ++depth_;
        return true;
    }

    bool Close() {
        --depth_;
        return true;
    }

    int depth_ = 0;
    // The kept containers open at depths 2 and 3 (null where not kept).
    std::array<Value *, KeptDepth - 1> open_{};
};

} // namespace

bool WellFormedUtf8(std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        if (!NextCodePoint(bytes, at)) {
            return false;
        }
    }
    return true;
}

bool HasControl(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto c = NextCodePoint(text, at);
        if (!c || *c < 0x20 || (*c >= 0x7F && *c <= 0x9F)) {
            return true;
        }
    }
    return false;
}

Parsed ParseJson(std::string_view bytes) {
    Collector collector;
    nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &collector);
    return {std::move(collector.entries), collector.rootIsObject, collector.failed,
            collector.failedAt};
}

void AppendJsonString(std::string &out, std::string_view text) {
    out += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            static constexpr char Hex[] = "0123456789abcdef";
            out += "\\u00";
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        } else {
            out += c;
        }
    }
    out += '"';
}

std::string ShownName(std::string_view name) {
    constexpr int Longest = 40;
    std::vector<std::string> shown; // one readable piece per character
    for (std::size_t at = 0; at < name.size() && shown.size() <= Longest;) {
        const auto c = NextCodePoint(name, at);
        if (!c) {
            break; // precondition broken: the rest is not shown
        }
        std::string piece;
        if (Invisible(*c)) {
            static constexpr char Hex[] = "0123456789ABCDEF";
            piece = "\\u";
            for (int shift = *c > 0xFFFF ? 16 : 12; shift >= 0; shift -= 4) {
                piece += Hex[(*c >> shift) & 0xF];
            }
        } else {
            AppendUtf8(piece, *c);
        }
        shown.push_back(std::move(piece));
    }
    if (shown.size() > Longest) {
        shown.resize(Longest - 1);
        shown.emplace_back("\xE2\x80\xA6"); // …
    }
    std::string joined;
    for (const std::string &piece : shown) {
        joined += piece;
    }
    return joined;
}

} // namespace trassola::gridfile
