// SPDX-License-Identifier: GPL-3.0-or-later
// The JSON reader of the grid file and the link: well-formed UTF-8, controls, names made
// readable for a message, and strings written as the reader reads them.
#include "gridfileformat.h"
#include "jsonvalue.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace trassola {
namespace {

// The JSON reader's own checks, against the table of well-formed byte sequences in the
// Unicode standard (Table 3-7): every one- and two-byte text, every three-byte one, and
// the four-byte ones by their first two bytes.
TEST(JsonValueTest, WellFormedUtf8FollowsTheUnicodeTable) {
    const auto in = [](int b, int lo, int hi) { return b >= lo && b <= hi; };
    // The range the second byte of a sequence must lie in after its lead; none for bytes
    // that lead no sequence of more than one byte.
    const auto second = [&](int lead) -> std::optional<std::pair<int, int>> {
        if (in(lead, 0xC2, 0xDF) || in(lead, 0xE1, 0xEC) || in(lead, 0xEE, 0xEF) ||
            in(lead, 0xF1, 0xF3)) {
            return std::pair{0x80, 0xBF};
        }
        switch (lead) {
        case 0xE0:
            return std::pair{0xA0, 0xBF};
        case 0xED:
            return std::pair{0x80, 0x9F};
        case 0xF0:
            return std::pair{0x90, 0xBF};
        case 0xF4:
            return std::pair{0x80, 0x8F};
        default:
            return std::nullopt;
        }
    };
    const auto length = [&](int lead) {
        return lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    };
    const auto text = [](std::initializer_list<int> bytes) {
        std::string out;
        for (const int b : bytes) {
            out += static_cast<char>(b);
        }
        return out;
    };
    EXPECT_TRUE(gridfile::WellFormedUtf8(""));
    for (int a = 0; a < 256; ++a) {
        ASSERT_EQ(gridfile::WellFormedUtf8(text({a})), a < 0x80) << a;
        for (int b = 0; b < 256; ++b) {
            const bool valid =
                (a < 0x80 && b < 0x80) ||
                (length(a) == 2 && second(a) && in(b, second(a)->first, second(a)->second));
            ASSERT_EQ(gridfile::WellFormedUtf8(text({a, b})), valid) << a << " " << b;
        }
    }
    for (int a = 0xE0; a <= 0xEF; ++a) {
        for (int b = 0; b < 256; ++b) {
            for (int c = 0; c < 256; ++c) {
                const bool valid = in(b, second(a)->first, second(a)->second) && in(c, 0x80, 0xBF);
                ASSERT_EQ(gridfile::WellFormedUtf8(text({a, b, c})), valid)
                    << a << " " << b << " " << c;
            }
        }
    }
    for (int a = 0xF0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            for (const int c : {0x7F, 0x80, 0xBF, 0xC0}) {
                const bool valid =
                    second(a) && in(b, second(a)->first, second(a)->second) && in(c, 0x80, 0xBF);
                ASSERT_EQ(gridfile::WellFormedUtf8(text({a, b, c, 0x80})), valid) << a << " " << b;
            }
        }
    }
}

TEST(JsonValueTest, ControlsAndShownNames) {
    for (const auto &[text, control] :
         std::vector<std::pair<std::string, bool>>{{"", false},
                                                   {"Schule", false},
                                                   {" ", false},
                                                   {"\t", true},
                                                   {"a\x1f", true},
                                                   {"\x7f", true},
                                                   {"\xc2\x80", true},
                                                   {"\xc2\x9f", true},
                                                   {"\xc2\xa0", false},
                                                   {"\xc3\xa4", false},
                                                   {"\xe2\x80\x8b", false}}) {
        EXPECT_EQ(gridfile::HasControl(text), control) << text;
    }
    // At most 40 characters shown, whatever their bytes and however long their escapes.
    std::string umlauts;
    std::string controls;
    for (int i = 0; i < 41; ++i) {
        umlauts += "\xc3\xa4";
        controls += i < 40 ? "\\u0001" : "";
    }
    for (const auto &[name, shown] : std::vector<std::pair<std::string, std::string>>{
             {"size", "size"},
             {"\xef\xbb\xbfsize", "\\uFEFFsize"},
             {"a\tb", "a\\u0009b"},
             {"\xc2\xa0", "\\u00A0"},
             {"\xe2\x80\x8b", "\\u200B"},
             {"\xf3\xa0\x80\x81", "\\uE0001"},
             {"Z\xc3\xbcrich \xf0\x9f\x98\x80", "Z\xc3\xbcrich \xf0\x9f\x98\x80"},
             {umlauts.substr(0, 80), umlauts.substr(0, 80)},
             {umlauts, umlauts.substr(0, 78) + "\xe2\x80\xa6"},
             {std::string(40, '\x01'), controls}}) {
        EXPECT_EQ(gridfile::ShownName(name), shown) << name;
    }
}

// Every byte from 0 to 127 and a few characters beyond, written as a JSON string and read
// back by the reader: the same text.
TEST(JsonValueTest, JsonStringsReadBackAsWritten) {
    std::string written;
    gridfile::AppendJsonString(written, "a\"b\\c\nd");
    EXPECT_EQ(written, R"("a\"b\\c\u000ad")");
    std::vector<std::string> texts{"", "Z\xc3\xbcrich", "\xf0\x9f\x98\x80", "\\u0041"};
    for (int byte = 0; byte < 128; ++byte) {
        texts.push_back(std::string(1, static_cast<char>(byte)) + "x");
    }
    for (const std::string &text : texts) {
        std::string json = "{\"t\": ";
        gridfile::AppendJsonString(json, text);
        json += "}";
        const gridfile::Parsed parsed = gridfile::ParseJson(json);
        ASSERT_FALSE(parsed.failed) << json;
        ASSERT_EQ(parsed.entries.size(), 1u);
        EXPECT_EQ(parsed.entries[0].second.text, text) << json;
    }
}

} // namespace
} // namespace trassola
