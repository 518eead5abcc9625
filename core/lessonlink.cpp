// SPDX-License-Identifier: GPL-3.0-or-later
#include "lessonlink.h"

#include "lessonfields.h"
#include "lessonreader.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace trassola::gridfile {

namespace {

// Turns a lesson into the text after "#" of a page address and back. Writing sweeps the grid's
// tables into short lists, adds the settings that differ from their defaults and encodes free
// text. Reading splits the fragment into pairs, checks the keys, decodes the values and rebuilds
// the entries a grid file would have, which ReadLesson then validates. Most helpers turn a
// malformed piece into a plain text value instead of failing, so that the validator names the
// fault. A path given by number is resolved last, because it needs the accepted grid.
constexpr std::string_view Base64Url =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
// The blocks' bitmap: bit x · 26 + y of the table, the first bit the highest of its byte.
constexpr std::size_t MapBytes = (TableSize * TableSize + 7) / 8;

// Everything but letters, digits and "-._~" as %XX, so that no "&", "=", "," or ":" of a
// text ends its pair or its item.
std::string PercentEncoded(std::string_view text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Without the cast a byte above 0x7F could be negative, and byte >> 4 would index outside
        // Hex.
        const auto byte = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~') {
            out += c;
        } else {
            out += '%';
            // The high half comes first: a comma is 0x2C and becomes "%2C". A character of several
            // UTF-8 bytes gets one escape for each byte.
            out += Hex[byte >> 4];
            out += Hex[byte & 0xF];
        }
    }
    return out;
}

// Gives nothing for a cut-off escape, a digit that is not hexadecimal or a result that is not
// UTF-8. A "+" stays a "+", and an empty text decodes to an empty one.
std::optional<std::string> PercentDecoded(std::string_view text) {
    const auto digit = [](char c) -> int {
        return c >= '0' && c <= '9'   ? c - '0'
               : c >= 'A' && c <= 'F' ? c - 'A' + 10
               : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                      : -1;
    };
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Two digits must follow the "%". In "%4" the size is 2 and i + 2 is 2, so it is refused
        // before text[i + 2] is read.
        if (i + 2 >= text.size()) {
            return std::nullopt;
        }
        const int high = digit(text[i + 1]);
        const int low = digit(text[i + 2]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        out += static_cast<char>(high * 16 + low);
        // Skips the two digits; the loop's own step passes the "%".
        i += 2;
    }
    // Checked on the whole result, since the bytes of one character may come from several escapes.
    if (!WellFormedUtf8(out)) {
        return std::nullopt;
    }
    return out;
}

// Always gives one part more than there are separators, so an empty text gives one empty part;
// callers for which empty means no items test for that first. The parts are views into text and
// last only as long as it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last part end is npos, and substr cuts the oversized length down to what is
        // left.
        parts.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

Value Text(std::string_view text) {
    Value value;
    value.kind = Value::Kind::String;
    value.text = std::string(text);
    return value;
}

// Digits as a number (at most nine, which is far beyond every range); anything else as a
// text, which the validator then refuses in its place.
Value NumberOrText(std::string_view text) {
    // The empty text needs its own test, because all_of is true for no characters. Leading zeros
    // are accepted: "007" reads as 7.
    if (text.empty() || text.size() > 9 ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return Text(text);
    }
    Value value;
    value.kind = Value::Kind::Number;
    for (const char c : text) {
        value.number = value.number * 10 + (c - '0');
    }
    return value;
}

Value List(std::vector<Value> items) {
    Value value;
    value.kind = Value::Kind::Array;
    value.items = std::move(items);
    return value;
}

// "x.y" as [x, y]; "a" × "b" as [a, b] for the size.
Value PairOf(std::string_view text, char separator) {
    // "3.4" gives [3, 4], while "3" and "3.4.5" have one and three parts and stay texts.
    const std::vector<std::string_view> parts = Split(text, separator);
    if (parts.size() != 2) {
        return Text(text);
    }
    return List({NumberOrText(parts[0]), NumberOrText(parts[1])});
}

// A list "x.y,…" (empty for none).
Value Crossings(std::string_view text) {
    std::vector<Value> items;
    if (!text.empty()) {
        // A trailing comma makes an empty last item, which PairOf turns into a text, so it is not
        // silently dropped.
        for (const std::string_view item : Split(text, ',')) {
            items.push_back(PairOf(item, '.'));
        }
    }
    return List(std::move(items));
}

// A list "x.yS,…" of streets as [x, y, "S"].
Value Streets(std::string_view text) {
    std::vector<Value> items;
    if (!text.empty()) {
        for (const std::string_view item : Split(text, ',')) {
            // The last character is the step's letter and the rest the crossing. The test for an
            // empty item keeps item.size() - 1 from wrapping round to a huge length.
            Value street = item.empty() ? Text(item) : PairOf(item.substr(0, item.size() - 1), '.');
            if (street.kind == Value::Kind::Array) {
                street.items.push_back(Text(item.substr(item.size() - 1)));
            }
            items.push_back(std::move(street));
        }
    }
    return List(std::move(items));
}

// The blocks' bitmap as a list of [x, y]; a text of another length, or with bits beyond
// the table, as a text (not a list).
Value BlockMap(std::string_view text) {
    // With 676 crossings MapBytes is 85, which is 680 bits, so exactly 114 characters are
    // expected.
    if (text.size() != (MapBytes * 8 + 5) / 6) {
        return Text(text);
    }
    std::vector<bool> bits;
    for (const char c : text) {
        const std::size_t digit = Base64Url.find(c);
        if (digit == std::string_view::npos) {
            return Text(text);
        }
        // Highest bit first, to match the order in which BlockMapOf packs them.
        for (int bit = 5; bit >= 0; --bit) {
            bits.push_back((digit >> bit & 1U) != 0);
        }
    }
    std::vector<Value> items;
    for (std::size_t i = 0; i < bits.size(); ++i) {
        if (!bits[i]) {
            continue;
        }
        // The 114 characters carry 684 bits, and the 8 beyond the table must be zero. A set one
        // turns the whole map into a text, which ReadCrossings refuses as not being a list.
        if (i >= TableSize * TableSize) {
            return Text(text);
        }
        // Undoes x · 26 + y: bit 60 is 60 / 26 = 2 and 60 % 26 = 8, the crossing [2, 8].
        items.push_back(List({NumberOrText(std::to_string(i / TableSize)),
                              NumberOrText(std::to_string(i % TableSize))}));
    }
    return List(std::move(items));
}

// Packs the table into bytes and then cuts those into groups of six bits. It covers the whole
// table whatever the grid's size, so the length is the same for every grid.
std::string BlockMapOf(const GridState &grid) {
    std::array<std::uint8_t, MapBytes> bytes{};
    for (std::size_t i = 0; i < TableSize * TableSize; ++i) {
        if (grid.blocked[i / TableSize][i % TableSize]) {
            // Crossing (1, 0) is bit 26: byte 3, and 0x80 shifted right by 26 % 8 = 2, which is
            // 0x20.
            bytes[i / 8] = static_cast<std::uint8_t>(bytes[i / 8] | (0x80U >> (i % 8)));
        }
    }
    std::string out;
    unsigned buffer = 0;
    int held = 0;
    for (const std::uint8_t byte : bytes) {
        // Only the lowest held bits still wait to be written. Older ones move up and are masked
        // away by 0x3F, so the buffer never needs clearing.
        buffer = (buffer << 8) | byte;
        held += 8;
        while (held >= 6) {
            held -= 6;
            out += Base64Url[(buffer >> held) & 0x3FU];
        }
    }
    // The 680 bits fill 113 characters and leave 2 bits, which are padded with zeros on the right
    // for the 114th. No "=" is added, and BlockMap's length test relies on that.
    if (held > 0) {
        out += Base64Url[(buffer << (6 - held)) & 0x3FU];
    }
    return out;
}

// "x.y:name,…", each name percent-encoded on its own; a malformed item as a text.
std::optional<Value> Names(std::string_view text) {
    // Gives nothing only when a name cannot be decoded, which ReadLink reports as text that is not
    // UTF-8.
    std::vector<Value> items;
    if (!text.empty()) {
        for (const std::string_view item : Split(text, ',')) {
            const std::size_t colon = item.find(':');
            Value name = colon == std::string_view::npos ? Text(item) : PairOf(item.substr(0, colon), '.');
            if (name.kind == Value::Kind::Array) {
                // Decoding waits until the items are split at commas and at the first colon, so an
                // encoded separator inside a name stays part of it. An empty name gets through
                // here and is refused by ReadNames.
                const std::optional<std::string> decoded = PercentDecoded(item.substr(colon + 1));
                if (!decoded) {
                    return std::nullopt;
                }
                name.items.push_back(Text(*decoded));
            }
            items.push_back(std::move(name));
        }
    }
    return List(std::move(items));
}

// The link's keys for the entries that are not a view's field.
constexpr std::array<std::string_view, 9> EntryKeys{
    "grid", "family", "blocks", "blockmap", "closed", "waypoints", "path", "names", "task"};

} // namespace

std::string WriteLink(const LessonState &lesson) {
    const GridState &grid = lesson.grid;
    std::string blocks;
    std::string closed;
    std::string waypoints;
    // Runs over the whole table, not just up to sizeX and sizeY, so marks outside the present grid
    // are kept too. The reader accepts them over the same range.
    for (int x = 0; x <= MaxSize; ++x) {
        for (int y = 0; y <= MaxSize; ++y) {
            const std::string at = std::to_string(x) + "." + std::to_string(y);
            if (grid.blocked[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                blocks += (blocks.empty() ? "" : ",") + at;
            }
            for (std::size_t step = 0; step < StepLetters.size(); ++step) {
                if (grid.StreetClosed({{x, y}, static_cast<Step>(step)})) {
                    closed += (closed.empty() ? "" : ",") + at + StepLetters[step];
                }
            }
            if (grid.waypoints[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)]) {
                waypoints += (waypoints.empty() ? "" : ",") + at;
            }
        }
    }
    std::string text = "grid=" + std::to_string(grid.sizeX) + "x" + std::to_string(grid.sizeY) +
                       "&family=" + std::string(FamilyName(grid.family));
    if (!blocks.empty()) {
        const std::string map = BlockMapOf(grid);
        // The map always takes 114 characters. Crossings with one-digit coordinates take four each
        // less one comma, so 28 of them need 111 and stay a list, while 29 need 115 and become a
        // map.
        text += map.size() < blocks.size() ? "&blockmap=" + map : "&blocks=" + blocks;
    }
    if (!closed.empty()) {
        text += "&closed=" + closed;
    }
    if (!waypoints.empty()) {
        text += "&waypoints=" + waypoints;
    }
    // Settings at their default are left out and ReadLink puts the default back. Changing a
    // default in LessonState therefore changes what existing links mean.
    for (const LessonField &field : LessonFields()) {
        const int value = field.get(lesson);
        if (value != field.Default()) {
            // A choice goes out by its name, a flag as 0 or 1 and a number in digits.
            text += "&" + std::string(field.linkKey) + "=" +
                    (field.kind == LessonField::Kind::Choice
                         ? std::string(field.choices[static_cast<std::size_t>(value)])
                         : std::to_string(value));
        }
    }
    if (!lesson.path.empty()) {
        // The lattice must hold this grid and be counted in both directions before Rank is asked;
        // ReadLink prepares its own in the same way for Unrank. Rank starts at 0 and the link at
        // 1.
        Lattice lattice;
        Apply(grid, lattice);
        lattice.Count();
        lattice.CountToGoal();
        text += "&path=" + std::to_string(Rank(lattice, lesson.path) + 1);
    }
    if (!lesson.names.empty()) {
        text += "&names=";
        for (std::size_t i = 0; i < lesson.names.size(); ++i) {
            const PointName &name = lesson.names[i];
            text += (i == 0 ? "" : ",") + std::to_string(name.at.x) + "." +
                    std::to_string(name.at.y) + ":" + PercentEncoded(name.name);
        }
    }
    if (!lesson.task.empty()) {
        text += "&task=" + PercentEncoded(lesson.task);
    }
    return text;
}

// An empty fragment is refused as damaged, because Split gives one empty pair without "=". Apart
// from the path's number, the values' ranges are left to ReadLesson.
ReadResult ReadLink(std::string_view fragment) {
    ReadResult result;
    if (fragment.size() > MaxLinkBytes) {
        result.refusal = Refusal::TooLarge;
        return result;
    }
    const auto refuse = [&result](Refusal why, std::string_view name = {}) {
        result.refusal = why;
        result.name = ShownName(name);
        return result;
    };
    std::vector<std::pair<std::string, std::string_view>> pairs;
    // Byte offset of the current pair, reported when it has no "=". After "grid=4x4" it is 8 + 1 =
    // 9, the 1 being the "&".
    std::size_t at = 0;
    for (const std::string_view pair : Split(fragment, '&')) {
        // Only the first "=" separates; later ones belong to the value.
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            result.at = at;
            return refuse(Refusal::Damaged);
        }
        std::string key(pair.substr(0, equals));
        const bool known =
            std::find(EntryKeys.begin(), EntryKeys.end(), key) != EntryKeys.end() ||
            std::any_of(LessonFields().begin(), LessonFields().end(),
                        [&key](const LessonField &f) { return f.linkKey == key; });
        if (!known) {
            return refuse(Refusal::UnknownEntry, WellFormedUtf8(key) ? key : "?");
        }
        // "blocks" and "blockmap" are two spellings of one entry, so having both counts as the
        // entry given twice.
        const bool twice = std::any_of(pairs.begin(), pairs.end(), [&key](const auto &p) {
            return p.first == key ||
                   (p.first == "blocks" && key == "blockmap") ||
                   (p.first == "blockmap" && key == "blocks");
        });
        if (twice) {
            return refuse(Refusal::EntryTwice, key);
        }
        pairs.emplace_back(std::move(key), pair.substr(equals + 1));
        at += pair.size() + 1;
    }
    // The pointer leads into pairs, which must not grow from here on. The text itself is a view
    // into fragment.
    const auto raw = [&pairs](std::string_view key) -> const std::string_view * {
        const auto found =
            std::find_if(pairs.begin(), pairs.end(), [key](const auto &p) { return p.first == key; });
        return found == pairs.end() ? nullptr : &found->second;
    };
    // Every value but the names, decoded whole.
    std::vector<std::pair<std::string, std::string>> values;
    for (const auto &[key, value] : pairs) {
        // Decoded whole, an encoded comma or colon in a name would look like a separator. Names
        // splits the raw text first.
        if (key == "names") {
            continue;
        }
        const std::optional<std::string> decoded = PercentDecoded(value);
        if (!decoded) {
            return refuse(Refusal::NotUtf8);
        }
        values.emplace_back(key, *decoded);
    }
    const auto value = [&values](std::string_view key) -> const std::string * {
        const auto found = std::find_if(values.begin(), values.end(),
                                        [key](const auto &v) { return v.first == key; });
        return found == values.end() ? nullptr : &found->second;
    };
    for (const std::string_view required : {"grid", "family"}) {
        if (value(required) == nullptr) {
            result.name = required;
            result.refusal = Refusal::EntryMissing;
            return result;
        }
    }

    // A list longer than the table has crossings or streets is longer than any grid needs.
    for (const auto &[key, most] :
         {std::pair{"blocks", TableSize * TableSize}, std::pair{"waypoints", TableSize * TableSize},
          std::pair{"closed", 3 * TableSize * TableSize}}) {
        // A list has one item more than it has commas, so 676 commas mean 677 blocks, one too
        // many. Counting them here avoids building a Value for every item of an oversized list.
        if (const std::string *list = value(key);
            list != nullptr && std::count(list->begin(), list->end(), ',') >= most) {
            result.refusal = Refusal::TooLarge;
            return result;
        }
    }
    std::vector<std::pair<std::string, Value>> entries;
    entries.emplace_back("size", PairOf(*value("grid"), 'x'));
    entries.emplace_back("family", Text(*value("family")));
    // At most one of the two spellings can be present by now. With neither, an empty list stands
    // in, as ReadLesson refuses a missing entry.
    entries.emplace_back("blocked", value("blockmap") != nullptr ? BlockMap(*value("blockmap"))
                                    : value("blocks") != nullptr ? Crossings(*value("blocks"))
                                                                 : List({}));
    entries.emplace_back("closed", Streets(value("closed") != nullptr ? *value("closed") : ""));
    entries.emplace_back("waypoints",
                         Crossings(value("waypoints") != nullptr ? *value("waypoints") : ""));
    Value view;
    view.kind = Value::Kind::Object;
    // Every field gets an entry, given or not, because ReadView refuses a view that lacks one.
    for (const LessonField &field : LessonFields()) {
        const std::string *given = value(field.linkKey);
        Value item;
        if (given == nullptr) {
            // Not in the link: the field's default, as the file would write it.
            const int fallback = field.Default();
            item = field.kind == LessonField::Kind::Choice
                       ? Text(field.choices[static_cast<std::size_t>(fallback)])
                       : NumberOrText(std::to_string(fallback));
        } else {
            item = field.kind == LessonField::Kind::Choice ? Text(*given) : NumberOrText(*given);
        }
        // ReadView takes only a Boolean for a flag, so 0 and 1 change kind and keep their number.
        // A 2 stays a number and is refused there.
        if (field.kind == LessonField::Kind::Flag && item.kind == Value::Kind::Number &&
            item.number <= 1) {
            item.kind = Value::Kind::Boolean;
        }
        view.names.emplace_back(field.fileKey);
        view.items.push_back(std::move(item));
    }
    // The path by its number is read once the grid is known; a word of steps as the file
    // has it.
    const std::string *path = value("path");
    // An empty value is not a number; it falls through as an empty word, which means no path.
    const bool numbered = path != nullptr && !path->empty() &&
                          std::all_of(path->begin(), path->end(),
                                      [](char c) { return c >= '0' && c <= '9'; });
    view.names.emplace_back("path");
    // A numbered path leaves the word empty, so that ReadView accepts the view and the steps can
    // be filled in below.
    view.items.push_back(Text(path != nullptr && !numbered ? *path : ""));
    entries.emplace_back("view", std::move(view));
    const std::optional<Value> names = Names(raw("names") != nullptr ? *raw("names") : "");
    if (!names) {
        return refuse(Refusal::NotUtf8);
    }
    entries.emplace_back("names", *names);
    entries.emplace_back("task", Text(value("task") != nullptr ? *value("task") : ""));

    // A link carries no version of its own and is read by the rules of the current one.
    result = ReadLesson(entries, Version);
    if (result.read && numbered) {
        Lattice lattice;
        Apply(result.read->grid, lattice);
        lattice.Count();
        lattice.CountToGoal();
        // At most 19 digits: every count fits in 64 bits, and so does every such number.
        std::uint64_t number = 0;
        // A longer text runs the loop over an empty string and leaves number at 0, which is
        // refused below, so the multiplication cannot overflow.
        for (const char c : path->size() <= 19 ? *path : std::string()) {
            number = number * 10 + static_cast<std::uint64_t>(c - '0');
        }
        const std::optional<std::vector<Step>> steps =
            number >= 1 && number <= static_cast<std::uint64_t>(INT64_MAX)
                ? Unrank(lattice, static_cast<std::int64_t>(number - 1))
                : std::nullopt;
        if (!steps) {
            // A fresh result, so that nothing of the lesson already read goes out with the
            // refusal. ReadLesson did succeed, and result.read would otherwise still be set.
            ReadResult refused;
            refused.refusal = Refusal::BadPath;
            refused.first = -1;
            return refused;
        }
        // The lesson stands in the result twice, and both copies need the path to agree.
        result.read->path = *steps;
        result.lesson.path = *steps;
    }
    return result;
}

std::string WriteAddress(std::string_view pageAddress, const LessonState &lesson) {
    // Without a "#" find gives npos and substr keeps the whole address.
    std::string address(pageAddress.substr(0, pageAddress.find('#')));
    address += '#';
    address += WriteLink(lesson);
    return address;
}

} // namespace trassola::gridfile
