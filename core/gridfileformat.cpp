// SPDX-License-Identifier: GPL-3.0-or-later
#include "gridfileformat.h"

// Both editions build without exceptions in this file: a malformed file is an answer,
// not an error, and the browser's module has no exceptions at all.
#define JSON_NOEXCEPTION
// Nothing here reads paths; the browser's libc++ has no <filesystem>.
#define JSON_HAS_FILESYSTEM 0
// These macros must stand before the include below, which reads them as it is preprocessed.
#define JSON_HAS_EXPERIMENTAL_FILESYSTEM 0
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace trassola::gridfile {

namespace {

constexpr std::string_view FormatName = "trassola-grid";

// The families' names in the file, in the order of trassola::Family.
constexpr std::array<std::string_view, 4> FamilyNames{"delannoy", "schroeder", "grid", "dyck"};
// Every version's entries, each version's first: five in versions 1 and 2, version 3's
// view, version 4's closed streets and waypoints.
constexpr std::array<std::string_view, 8> Known{"format",  "version", "size",   "family",
                                                "blocked", "view",    "closed", "waypoints"};
// The number counts a leading part of Known, so a later version's names belong at the end of that
// array. Read takes this part both as the names a version may have and as those it must have.
constexpr std::size_t KnownIn(int version) {
    return version >= 4 ? 8 : version == 3 ? 6 : 5;
}
// The entries of version 3's "view", in the order Write gives them.
constexpr std::array<std::string_view, 11> ViewNames{
    "numbers",    "numberKind",  "remainders",  "modulus", "heat", "bottleneck",
    "hideAnswer", "squareCells", "coordinates", "signs",   "path"};
// In the order of scene::NumberKind: ViewText uses the enum's value as the index, and ReadView
// casts the index back.
constexpr std::array<std::string_view, 3> NumberKindNames{"start", "goal", "through"};

// The code point of the UTF-8 sequence at bytes[at], moving at past it; nullopt where the
// bytes are not well-formed UTF-8 (overlong forms, surrogates and values over U+10FFFF
// included).
std::optional<char32_t> NextCodePoint(std::string_view bytes, std::size_t &at) {
    // A plain char may be signed, and a byte such as 0xE2 would then be negative and miss the
    // ranges below.
    const auto byte = [&bytes](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    int more = 0;
    char32_t value = 0;
    char32_t least = 0;
    // 0xC0 and 0xC1 are left out because they could only start overlong forms of ASCII, and leads
    // above 0xF4 because they would pass U+10FFFF. A continuation byte (0x80 to 0xBF) cannot lead
    // either.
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
    // at + more is the index of the sequence's last byte, so it must be below the size before the
    // loop reads that far.
    if (at + static_cast<std::size_t>(more) >= bytes.size()) {
        return std::nullopt;
    }
    for (int i = 1; i <= more; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            return std::nullopt;
        }
        // Each following byte adds six bits: E2 80 A6 starts with 2, becomes 0x80, then 0x2026.
        value = (value << 6) | (next & 0x3Fu);
    }
    // The lead's range does not catch every overlong form: E0 80 80 gets this far with the value
    // 0, below the least of 0x800 for three bytes.
    if (value < least || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(more) + 1;
    return value;
}

bool WellFormedUtf8(std::string_view bytes) {
    // The loop has no step of its own: NextCodePoint moves at forward on success, and on failure,
    // where at stays put, the function returns.
    for (std::size_t at = 0; at < bytes.size();) {
        if (!NextCodePoint(bytes, at)) {
            return false;
        }
    }
    return true;
}

// Whether c is a control, a format character or a space other than U+0020: characters a
// message would show as nothing, or as something else.
bool Invisible(char32_t c) {
    // Both ends of a range belong to it. 0x007F to 0x00A0, for instance, takes in delete, the
    // controls after it and the no-break space.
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

// What the reader keeps of a JSON value. Containers keep their items only down to the
// depth a grid file uses (the root's entries, a list, a pair), so a deeply nested file
// costs no more than a flat one, and freeing never recurses deeper than that.
struct Value {
    enum class Kind { Null, Boolean, Number, String, Array, Object };
    Kind kind = Kind::Null;
    // Also holds a Boolean, as 1 or 0, so a reader must look at kind first to tell true from the
    // number 1.
    double number = 0;
    std::string text;
    std::vector<Value> items;
    // For an object at the root's depth: its entries' names, as written, one per item.
    std::vector<std::string> names;
};

// Builds the root's entries (every name as written, repeats included, in order) from the
// parser's events.
class Collector {
public:
    using json = nlohmann::json;

    // The Value pointers in open_ lead into this vector. It grows only at a key of the root, when
    // no container inside the root is open, so no pointer in use is left dangling.
    std::vector<std::pair<std::string, Value>> entries;
    bool rootIsObject = false;
    bool failed = false;
    std::size_t failedAt = 0;

    bool null() { return Put(Value{}); }
    bool boolean(bool v) { return Put(Value{Value::Kind::Boolean, v ? 1.0 : 0.0, {}, {}, {}}); }
    // Every number is kept as a double. Integers beyond 2^53 may lose digits, which does no harm
    // as the ranges asked of WholeNumber lie far below that.
    bool number_integer(json::number_integer_t v) { return Number(static_cast<double>(v)); }
    bool number_unsigned(json::number_unsigned_t v) { return Number(static_cast<double>(v)); }
    bool number_float(json::number_float_t v, const json::string_t &) { return Number(v); }
    bool string(json::string_t &s) { return Put(Value{Value::Kind::String, 0, s, {}, {}}); }
    // The parser's interface asks for this event, but JSON text has no binary values to raise it.
    bool binary(json::binary_t &) { return Put(Value{}); }
    bool start_object(std::size_t) { return Open(Value::Kind::Object); }
    bool start_array(std::size_t) { return Open(Value::Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    // At the root, a name adds an entry holding Null, which the value event that follows fills
    // through Slot. For "size": [10, 8] the key adds the entry, the list opens in it at depth 1,
    // and 10 and 8 become its items at depth 2. One level down the name goes to names while its
    // value goes to items, so the two stay in step. Deeper names are dropped.
    bool key(json::string_t &name) {
        if (depth_ == 1) {
            entries.emplace_back(name, Value{});
        } else if (depth_ == 2 && open_[0] != nullptr && open_[0]->kind == Value::Kind::Object) {
            open_[0]->names.push_back(name);
        }
        return true;
    }
    // Returning false ends the parse; the other events return true, so a file is read to its end
    // unless it is malformed.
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
        // At depth 0 the value is the root itself. A root that is a mere number or string is not
        // kept, and rootIsObject stays false.
        if (depth_ == 0 || depth_ > KeptDepth) {
            return nullptr;
        }
        if (depth_ == 1) {
            // A root that is a list has no keys and so no entries; its items are dropped here.
            return entries.empty() ? nullptr : &entries.back().second;
        }
        // Depth 2 fills the container in open_[0], depth 3 the one in open_[1]. A null there means
        // that the container is not kept, and neither are its items.
        Value *open = open_[static_cast<std::size_t>(depth_ - 2)];
        if (open == nullptr) {
            return nullptr;
        }
        // The item is added before its content is known, so Slot must be called just once for each
        // value; a second call would leave a stray Null in the list.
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
        // A container opened at depth 3 still gets its kind but is not noted in open_, so it stays
        // empty. A list standing where a pair's number belongs is thus seen as a list and refused.
        // A null slot is noted as well, or a container left open_ from before would receive the
        // items.
        if (depth_ >= 1 && depth_ <= KeptDepth - 1) {
            open_[static_cast<std::size_t>(depth_ - 1)] = slot;
        }
        ++depth_;
        return true;
    }

    bool Close() {
        // open_ is left as it is: its place is written again by the next Open at that depth before
        // anything reads it.
        --depth_;
        return true;
    }

    int depth_ = 0;
    // The kept containers open at depths 2 and 3 (null where not kept).
    std::array<Value *, KeptDepth - 1> open_{};
};

// A number that is whole and within lo..hi.
std::optional<int> WholeNumber(const Value *value, long long lo, long long hi) {
    // Null is taken as "no number", so the result of a lookup by name can be passed in without a
    // test for a missing entry.
    if (value == nullptr || value->kind != Value::Kind::Number) {
        return std::nullopt;
    }
    const double d = value->number;
    // Only the value counts, not how it is written: 10, 10.0 and 1e1 are the same. The range test
    // also makes the cast below fit, as every range used here lies within int.
    if (!std::isfinite(d) || d != std::floor(d) || d < static_cast<double>(lo) ||
        d > static_cast<double>(hi)) {
        return std::nullopt;
    }
    return static_cast<int>(d);
}

// [x, y] with each a whole number within lo..hi.
std::optional<std::pair<int, int>> Pair(const Value &value, int lo, int hi) {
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

// The reverse of NextCodePoint, without checks of its own, so c must be a valid code point. U+00E9
// gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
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

} // namespace

std::string_view FamilyName(Family family) {
    return FamilyNames[static_cast<std::size_t>(family)];
}

std::optional<Family> FamilyNamed(std::string_view name) {
    const auto found = std::find(FamilyNames.begin(), FamilyNames.end(), name);
    if (found == FamilyNames.end()) {
        return std::nullopt;
    }
    return static_cast<Family>(found - FamilyNames.begin());
}

std::string ShownName(std::string_view name) {
    constexpr int Longest = 40;
    std::vector<std::string> shown; // one readable piece per character
    // Goes on to one character more than Longest, just enough to know that the name must be cut,
    // so a huge name costs no more than a short one.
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
        // Cut by whole pieces, so neither a character's bytes nor an escape is split: 39 pieces
        // and the ellipsis make 40.
        shown.resize(Longest - 1);
        shown.emplace_back("\xE2\x80\xA6"); // …
    }
    std::string joined;
    for (const std::string &piece : shown) {
        joined += piece;
    }
    return joined;
}

namespace {

std::string ViewText(const Lesson &lesson) {
    const auto flag = [](bool on) { return on ? std::string("true") : std::string("false"); };
    std::string path;
    // One letter a step, by its index in StepLetters; ReadView turns each letter back with find.
    // Without a path the string is empty, which ReadView takes as no path.
    for (const Step step : lesson.path) {
        path += StepLetters[static_cast<std::size_t>(step)];
    }
    return "{\"numbers\": " + flag(lesson.numbers) + ", \"numberKind\": \"" +
           std::string(NumberKindNames[static_cast<std::size_t>(lesson.numberKind)]) +
           "\", \"remainders\": " + flag(lesson.remainders) +
           ", \"modulus\": " + std::to_string(lesson.modulus) + ", \"heat\": " + flag(lesson.heat) +
           ", \"bottleneck\": " + flag(lesson.bottleneck) +
           ", \"hideAnswer\": " + flag(lesson.answerHidden) +
           ", \"squareCells\": " + flag(lesson.squareCells) +
           ", \"coordinates\": " + flag(lesson.coordinates) + ", \"signs\": " + flag(lesson.signs) +
           ", \"path\": \"" + path + "\"}";
}

} // namespace

std::string Write(const GridState &state, const Lesson &lesson) {
    std::string blocked;
    std::string closed;
    std::string waypoints;
    // Runs over the whole table and not just sizeX by sizeY, so marks outside the grid in use are
    // saved too; Read accepts them by the same bounds. The fixed order, by column and then row,
    // gives the same text for the same state.
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            const auto ux = static_cast<std::size_t>(x);
            const auto uy = static_cast<std::size_t>(y);
            const std::string pair = std::to_string(x) + ", " + std::to_string(y);
            if (state.blocked[ux][uy]) {
                blocked += (blocked.empty() ? "[" : ", [") + pair + "]";
            }
            for (std::size_t step = 0; step < StepLetters.size(); ++step) {
                if (state.StreetClosed({{x, y}, static_cast<Step>(step)})) {
                    closed +=
                        (closed.empty() ? "[" : ", [") + pair + ", \"" + StepLetters[step] + "\"]";
                }
            }
            if (state.waypoints[ux][uy]) {
                waypoints += (waypoints.empty() ? "[" : ", [") + pair + "]";
            }
        }
    }
    // Without closed streets and waypoints the file takes the plain version and leaves both
    // entries out. Version and entries must change together, since Read refuses a name its version
    // does not know and misses one it does.
    const bool plain = closed.empty() && waypoints.empty();
    return "{\n    \"format\": \"" + std::string(FormatName) +
           "\",\n    \"version\": " + std::to_string(plain ? PlainVersion : Version) +
           ",\n    \"size\": [" + std::to_string(state.sizeX) + ", " + std::to_string(state.sizeY) +
           "],\n    \"family\": \"" +
           std::string(FamilyNames[static_cast<std::size_t>(state.family)]) +
           "\",\n    \"blocked\": [" + blocked + "],\n" +
           (plain
                ? std::string()
                : "    \"closed\": [" + closed + "],\n    \"waypoints\": [" + waypoints + "],\n") +
           "    \"view\": " + ViewText(lesson) + "\n}\n";
}

namespace {

// Reads version 3's view into result.lesson; false, with result's refusal set, when it is
// not an object of exactly the known entries, each of its type, with a path of state's grid.
bool ReadView(const Value &view, const GridState &state, ReadResult &result) {
    // The name can come from the file itself, so it goes through ShownName before a message shows
    // it.
    const auto refuse = [&result](std::string_view name) {
        result.refusal = Refusal::BadView;
        result.name = ShownName(name);
        return false;
    };
    if (view.kind != Value::Kind::Object) {
        return refuse("view");
    }
    // Unknown and repeated names are refused first. A missing one shows up later, when member
    // finds nothing for it.
    for (std::size_t i = 0; i < view.names.size(); ++i) {
        const std::string &name = view.names[i];
        if (std::find(ViewNames.begin(), ViewNames.end(), name) == ViewNames.end() ||
            std::count(view.names.begin(), view.names.end(), name) > 1) {
            return refuse(name);
        }
    }
    const auto member = [&view](std::string_view name) -> const Value * {
        for (std::size_t i = 0; i < view.names.size() && i < view.items.size(); ++i) {
            if (view.names[i] == name) {
                return &view.items[i];
            }
        }
        return nullptr;
    };
    // Filled in entry by entry, so after a refusal part of it may already be set; result.refusal
    // decides whether it counts.
    Lesson &lesson = result.lesson;
    for (const auto &[name, flag] :
         {std::pair{"numbers", &lesson.numbers}, std::pair{"remainders", &lesson.remainders},
          std::pair{"heat", &lesson.heat}, std::pair{"bottleneck", &lesson.bottleneck},
          std::pair{"hideAnswer", &lesson.answerHidden},
          std::pair{"squareCells", &lesson.squareCells},
          std::pair{"coordinates", &lesson.coordinates}, std::pair{"signs", &lesson.signs}}) {
        const Value *value = member(name);
        // The kind must be Boolean: 1 or "true" in the file is refused, not converted.
        if (value == nullptr || value->kind != Value::Kind::Boolean) {
            return refuse(name);
        }
        *flag = value->number != 0;
    }
    const Value *kind = member("numberKind");
    // A missing entry, one that is no string and an unknown name all end up at end(), and so at
    // the same refusal.
    const auto kindName =
        kind == nullptr || kind->kind != Value::Kind::String
            ? NumberKindNames.end()
            : std::find(NumberKindNames.begin(), NumberKindNames.end(), kind->text);
    if (kindName == NumberKindNames.end()) {
        return refuse("numberKind");
    }
    lesson.numberKind = static_cast<scene::NumberKind>(kindName - NumberKindNames.begin());
    const auto modulus = WholeNumber(member("modulus"), 2, 9);
    if (!modulus) {
        return refuse("modulus");
    }
    lesson.modulus = *modulus;
    const Value *path = member("path");
    if (path == nullptr || path->kind != Value::Kind::String) {
        return refuse("path");
    }
    // No path is a valid view. It must return before the check below, which passes only words that
    // reach the goal.
    if (path->text.empty()) {
        return true;
    }
    for (const char letter : path->text) {
        const std::size_t step = StepLetters.find(letter);
        // An unknown letter is reported with first = 0 and no problem in second, as CheckWord was
        // never asked.
        if (step == std::string_view::npos) {
            result.refusal = Refusal::BadPath;
            result.first = 0;
            return false;
        }
        lesson.path.push_back(static_cast<Step>(step));
    }
    // The path is judged on the lattice the file itself describes, so state must already hold the
    // size, family, blocks, closed streets and waypoints when ReadView is called.
    Lattice lattice;
    Apply(state, lattice);
    lattice.Count();
    const WordCheck check = CheckWord(lattice, lesson.path);
    if (check.problem != WordCheck::None) {
        result.refusal = Refusal::BadPath;
        result.first = check.step;
        result.second = check.problem;
        lesson.path.clear();
        return false;
    }
    return true;
}

// Reads version 4's closed streets, [x, y, step] each, into state; false, with result's
// refusal set, for anything but a list of streets of the table, each once.
bool ReadStreets(const Value &closed, GridState &state, ReadResult &result) {
    const auto refuse = [&result](Refusal why, long long first, long long second = 0) {
        result.refusal = why;
        result.first = first;
        result.second = second;
        return false;
    };
    if (closed.kind != Value::Kind::Array) {
        return refuse(Refusal::StreetsNotList, 0);
    }
    for (std::size_t i = 0; i < closed.items.size(); ++i) {
        const Value &item = closed.items[i];
        // Items are counted from 1 in a refusal.
        const auto number = static_cast<long long>(i) + 1;
        const auto whole = [](const Value &v) {
            return v.kind == Value::Kind::Number && std::isfinite(v.number) &&
                   v.number == std::floor(v.number);
        };
        // The tests run from left to right and guard each other: three items before any is
        // indexed, one character before text[0] is read. A whole number of any size passes, so a
        // street at column 1000 is answered below as outside and not as malformed.
        if (item.kind != Value::Kind::Array || item.items.size() != 3 || !whole(item.items[0]) ||
            !whole(item.items[1]) || item.items[2].kind != Value::Kind::String ||
            item.items[2].text.size() != 1 ||
            StepLetters.find(item.items[2].text[0]) == std::string_view::npos) {
            return refuse(Refusal::BadStreet, number);
        }
        const auto x = WholeNumber(&item.items[0], 0, MaxSize);
        const auto y = WholeNumber(&item.items[1], 0, MaxSize);
        const std::size_t step = StepLetters.find(item.items[2].text[0]);
        // The 0 only lets the street be built when a coordinate is out of range; the next test
        // refuses it then.
        const Street street{{x.value_or(0), y.value_or(0)}, static_cast<Step>(step)};
        // Both ends must lie in the table: an east street from column MaxSize has a valid start
        // but ends one column beyond it.
        if (!x || !y || !Lattice::InTable(street.To().x, street.To().y)) {
            return refuse(Refusal::StreetOutside, number);
        }
        // Tested against what this loop has set so far. The refusal carries the crossing in first
        // and second and the step's letter in name.
        if (state.StreetClosed(street)) {
            result.name = std::string(1, StepLetters[step]);
            return refuse(Refusal::StreetTwice, *x, *y);
        }
        state.SetStreet(street, true);
    }
    return true;
}

// Reads version 4's waypoints, [x, y] each, into state; false, with result's refusal set,
// for anything but a list of crossings of the table, each once.
bool ReadWaypoints(const Value &waypoints, GridState &state, ReadResult &result) {
    if (waypoints.kind != Value::Kind::Array) {
        result.refusal = Refusal::WaypointsNotList;
        return false;
    }
    for (std::size_t i = 0; i < waypoints.items.size(); ++i) {
        const auto crossing = Pair(waypoints.items[i], 0, MaxSize);
        if (!crossing) {
            result.refusal = Refusal::WaypointOutside;
            result.first = static_cast<long long>(i) + 1;
            return false;
        }
        // A reference into the table, so the same cell is tested for a repeat and then set.
        bool &cell = state.waypoints[static_cast<std::size_t>(crossing->first)]
                                    [static_cast<std::size_t>(crossing->second)];
        if (cell) {
            result.refusal = Refusal::WaypointTwice;
            result.first = crossing->first;
            result.second = crossing->second;
            return false;
        }
        cell = true;
    }
    return true;
}

} // namespace

ReadResult Read(std::string_view bytes) {
    ReadResult result;
    const auto refuse = [&result](Refusal why) {
        result.refusal = why;
        return result;
    };
    // Comes first, so that an oversized input is neither scanned nor parsed.
    if (bytes.size() > MaxBytes) {
        return refuse(Refusal::TooLarge);
    }
    // Checked before parsing, so that bad bytes get their own answer instead of Damaged, and so
    // that names taken from the file meet ShownName's precondition.
    if (!WellFormedUtf8(bytes)) {
        return refuse(Refusal::NotUtf8);
    }
    Collector collector;
    // The returned flag is not needed: a parse error sets collector.failed, and no event of the
    // Collector stops the parser otherwise.
    nlohmann::json::sax_parse(bytes.begin(), bytes.end(), &collector);
    if (collector.failed) {
        result.at = collector.failedAt;
        return refuse(Refusal::Damaged);
    }
    if (!collector.rootIsObject) {
        return refuse(Refusal::NotGridFile);
    }
    // Where a name repeats, the last is looked at (as most JSON readers do) until the
    // repeat itself is refused below.
    const auto entry = [&collector](std::string_view name) -> const Value * {
        const auto &entries = collector.entries;
        const auto found = std::find_if(entries.rbegin(), entries.rend(),
                                        [name](const auto &e) { return e.first == name; });
        return found == entries.rend() ? nullptr : &found->second;
    };
    const Value *format = entry("format");
    // Asked before version and names, so the JSON of some other program is called no grid file
    // rather than one with an unknown entry.
    if (format == nullptr || format->kind != Value::Kind::String || format->text != FormatName) {
        return refuse(Refusal::NotGridFile);
    }
    const auto version = WholeNumber(entry("version"), 1, 1 << 30);
    if (!version) {
        return refuse(Refusal::NoVersion);
    }
    // Must come before the names are checked: a later version may have entries unknown here, and
    // the answer should then be its version and not the first such name.
    if (*version > Version) {
        result.first = *version;
        result.second = Version;
        return refuse(Refusal::UnknownVersion);
    }
    // One past the last name this version has; the searches below stop there, so "closed" in a
    // version 3 file is an unknown entry.
    const auto known = Known.begin() + static_cast<std::ptrdiff_t>(KnownIn(*version));
    std::vector<std::string_view> seen;
    for (const auto &[name, value] : collector.entries) {
        if (std::find(Known.begin(), known, name) == known) {
            result.name = ShownName(name);
            return refuse(Refusal::UnknownEntry);
        }
        if (std::find(seen.begin(), seen.end(), name) != seen.end()) {
            // Needs no ShownName: the name has just been found in Known.
            result.name = name;
            return refuse(Refusal::EntryTwice);
        }
        seen.push_back(name);
    }
    // After this loop every known entry is there, which is what allows *entry(...) below without a
    // test for null.
    for (auto name = Known.begin(); name != known; ++name) {
        if (entry(*name) == nullptr) {
            result.name = *name;
            return refuse(Refusal::EntryMissing);
        }
    }

    GridState state;
    const auto size = Pair(*entry("size"), MinSize, MaxSize);
    if (!size) {
        return refuse(Refusal::BadSize);
    }
    state.sizeX = size->first;
    state.sizeY = size->second;

    // Version 1 knew the families with diagonal steps only.
    const Value &family = *entry("family");
    // Relies on the order of FamilyNames, whose first two are "delannoy" and "schroeder". "dyck"
    // in a version 1 file is thus a BadFamily, with the version in first.
    const std::size_t families = *version == 1 ? 2 : FamilyNames.size();
    const auto named = std::find_if(
        FamilyNames.begin(), FamilyNames.begin() + static_cast<std::ptrdiff_t>(families),
        [&family](std::string_view name) {
            return family.kind == Value::Kind::String && family.text == name;
        });
    if (named == FamilyNames.begin() + static_cast<std::ptrdiff_t>(families)) {
        result.first = *version;
        return refuse(Refusal::BadFamily);
    }
    state.family = static_cast<Family>(named - FamilyNames.begin());

    const Value &blocked = *entry("blocked");
    if (blocked.kind != Value::Kind::Array) {
        return refuse(Refusal::BlockedNotList);
    }
    for (std::size_t i = 0; i < blocked.items.size(); ++i) {
        // Bounded by the table and not by the file's size, so a block outside the grid in use is
        // kept.
        const auto crossing = Pair(blocked.items[i], 0, MaxSize);
        if (!crossing) {
            result.first = static_cast<long long>(i) + 1;
            return refuse(Refusal::CrossingOutside);
        }
        bool &cell = state.blocked[static_cast<std::size_t>(crossing->first)]
                                  [static_cast<std::size_t>(crossing->second)];
        if (cell) {
            result.first = crossing->first;
            result.second = crossing->second;
            return refuse(Refusal::CrossingTwice);
        }
        cell = true;
    }
    // Streets and waypoints go into state before the view is read, because ReadView checks the
    // path against them. Each reader has set the refusal itself when it returns false.
    if (*version >= 4 && (!ReadStreets(*entry("closed"), state, result) ||
                          !ReadWaypoints(*entry("waypoints"), state, result))) {
        return result;
    }
    if (*version >= 3) {
        if (!ReadView(*entry("view"), state, result)) {
            return result;
        }
    }
    // Handed over only here, so a refused file leaves result.state at its default and never half
    // read.
    result.state = state;
    return result;
}

} // namespace trassola::gridfile
