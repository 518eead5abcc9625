// SPDX-License-Identifier: GPL-3.0-or-later
#include "lattice.h"
#include "numberstyle.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

using trassola::Grouped;
using trassola::NumberStyle;
using trassola::ReadCount;
using trassola::Shortened;

namespace {

constexpr std::int64_t Max = std::numeric_limits<std::int64_t>::max();
// The magnitude of Min is one more than Max, so negating it overflows; this catches code that
// takes an absolute value in the signed type.
constexpr std::int64_t Min = std::numeric_limits<std::int64_t>::min();

// Both languages' texts of a value, written by hand.
struct Written {
    std::int64_t value;
    const char *germanGrouped;
    const char *englishGrouped;
    const char *germanShort;
    const char *englishShort;
};

TEST(NumberStyle, TextsAsWrittenByHand) {
    // The short form starts at 10. The row for 999 shows the two forms parting: it needs no
    // separator when grouped, yet as 99.9 tens it rounds to 100 tens and so becomes 1,0 · 10³.
    const Written table[] = {
        {0, "0", "0", "0", "0"},
        {7, "7", "7", "7", "7"},
        {10, "10", "10", "1,0 · 10¹", "1.0 × 10¹"},
        {999, "999", "999", "1,0 · 10³", "1.0 × 10³"},
        {1000, "1.000", "1,000", "1,0 · 10³", "1.0 × 10³"},
        {1250, "1.250", "1,250", "1,3 · 10³", "1.3 × 10³"}, // half up
        {1249, "1.249", "1,249", "1,2 · 10³", "1.2 × 10³"},
        {9950, "9.950", "9,950", "1,0 · 10⁴", "1.0 × 10⁴"}, // carried into the power
        {65536, "65.536", "65,536", "6,6 · 10⁴", "6.6 × 10⁴"},
        {598417, "598.417", "598,417", "6,0 · 10⁵", "6.0 × 10⁵"},            // D(8, 9)
        {1462563, "1.462.563", "1,462,563", "1,5 · 10⁶", "1.5 × 10⁶"},       // D(9, 9)
        {251595969, "251.595.969", "251,595,969", "2,5 · 10⁸", "2.5 × 10⁸"}, // D(12, 12)
        {12345678901, "12.345.678.901", "12,345,678,901", "1,2 · 10¹⁰", "1.2 × 10¹⁰"},
        {274738209148561921, "274.738.209.148.561.921", "274,738,209,148,561,921", "2,7 · 10¹⁷",
         "2.7 × 10¹⁷"}, // D(24, 24)
        {1569245074591690083, "1.569.245.074.591.690.083", "1,569,245,074,591,690,083",
         "1,6 · 10¹⁸", "1.6 × 10¹⁸"}, // D(25, 25), the largest count
        {Max, "9.223.372.036.854.775.807", "9,223,372,036,854,775,807", "9,2 · 10¹⁸", "9.2 × 10¹⁸"},
        {-1000, "-1.000", "-1,000", "-1,0 · 10³", "-1.0 × 10³"},
        {Min, "-9.223.372.036.854.775.808", "-9,223,372,036,854,775,808", "-9,2 · 10¹⁸",
         "-9.2 × 10¹⁸"},
    };
    const NumberStyle german = NumberStyle::German();
    const NumberStyle english = NumberStyle::English();
    for (const Written &w : table) {
        EXPECT_EQ(Grouped(w.value, german), w.germanGrouped) << w.value;
        EXPECT_EQ(Grouped(w.value, english), w.englishGrouped) << w.value;
        EXPECT_EQ(Shortened(w.value, german), w.germanShort) << w.value;
        EXPECT_EQ(Shortened(w.value, english), w.englishShort) << w.value;
    }
}

// The values a grid can show: every Delannoy number up to D(25, 25), and others across the
// whole 64-bit range.
std::vector<std::int64_t> Values() {
    std::vector<std::int64_t> values{0, 1, Max, Min, Min + 1};
    std::array<std::array<std::int64_t, 26>, 26> d{};
    for (int m = 0; m <= 25; ++m) {
        for (int n = 0; n <= 25; ++n) {
            const auto i = static_cast<std::size_t>(m);
            const auto j = static_cast<std::size_t>(n);
            // Row 0 and column 0 are 1, which also keeps i - 1 and j - 1 from wrapping below zero.
            // Elsewhere the three neighbours are already filled by the loop order: d[1][1] = 3,
            // d[1][2] = 1 + 3 + 1 = 5, d[2][2] = 5 + 5 + 3 = 13.
            d[i][j] = m == 0 || n == 0 ? 1 : d[i - 1][j] + d[i][j - 1] + d[i - 1][j - 1];
            values.push_back(d[i][j]);
        }
    }
    // Around every power of ten, and where rounding to two digits carries (95…, 995…).
    for (std::int64_t p = 1; p <= Max / 10; p *= 10) {
        // The loop condition ends the body at p = 10^17, so neither 5 * p nor the following p *=
        // 10 can overflow.
        values.insert(values.end(), {p - 1, p, p + 1, 5 * p, -p});
        for (const std::int64_t m : {95, 995}) {
            // Dividing tests that m * p fits without risking the overflow itself. The pair then
            // straddles a rounding edge: with m = 995 and p = 1, 994 gives 9,9 · 10² and 995 gives
            // 1,0 · 10³.
            if (p <= Max / m) {
                values.insert(values.end(), {m * p - 1, m * p});
            }
        }
    }
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 2000; ++i) {
        const std::uint64_t bits = random();
        // The shift of 0 to 63 bits spreads the values over all magnitudes; unshifted draws would
        // nearly all be huge. Only a shift of 0 can leave the top bit set and so yield a negative
        // value.
        values.push_back(static_cast<std::int64_t>(bits >> (random() % 64)));
    }
    return values;
}

// A grouped text is the value's decimal digits in groups of three (the first of one to
// three) joined by the separator alone, and it reads back as the value.
TEST(NumberStyle, GroupedTextsRoundTrip) {
    for (const NumberStyle &style : {NumberStyle::German(), NumberStyle::English()}) {
        for (const std::int64_t value : Values()) {
            const std::string text = Grouped(value, style);
            // Starting with one empty group gives the first digit a place to go. A leading,
            // trailing or doubled separator leaves an empty group, which the size check below
            // rejects.
            std::vector<std::string> groups{""};
            for (const char c : text.substr(value < 0 ? 1 : 0)) {
                if (std::string(1, c) == style.groupSeparator) {
                    groups.emplace_back();
                } else {
                    ASSERT_TRUE(c >= '0' && c <= '9') << text;
                    groups.back() += c;
                }
            }
            std::string digits = value < 0 ? "-" : "";
            for (std::size_t i = 0; i < groups.size(); ++i) {
                EXPECT_TRUE(i == 0 ? !groups[i].empty() && groups[i].size() <= 3
                                   : groups[i].size() == 3)
                    << text;
                digits += groups[i];
            }
            EXPECT_EQ(digits, std::to_string(value)) << text;
            // Negative values are left out because ReadCount takes no sign, as the refusal of "-5"
            // further down shows.
            if (value >= 0) {
                EXPECT_EQ(ReadCount(text, style), value) << text;
                EXPECT_EQ(ReadCount(std::to_string(value), style), value);
            }
        }
    }
}

// The shortened form names the value to two significant digits, rounded half up: value
// lies in [(L − ½) · 10^(e−1), (L + ½) · 10^(e−1)) for the form's digits L and exponent e.
TEST(NumberStyle, ShortenedFormsRoundHalfUp) {
    // The index is the digit. In UTF-8 ¹, ² and ³ take two bytes and the others three, so the
    // exponent must be matched by whole strings, not by single bytes.
    const std::string superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    for (const std::int64_t value : Values()) {
        if (value < 10) {
            continue;
        }
        std::string text = Shortened(value, NumberStyle::German());
        ASSERT_EQ(text.substr(1, 1), ",") << text;
        ASSERT_EQ(text.substr(3, 6), " · 10") << text; // "·" takes two bytes
        const int leading = (text[0] - '0') * 10 + (text[2] - '0');
        int exponent = 0;
        // Peels the exponent from the front: rfind at position 0 is a prefix test, and ¹⁸ gives 1,
        // then 1 * 10 + 8 = 18. If nothing matches, digit stops at 10 and the assertion ends the
        // test before superscripts[10] is read.
        for (std::string rest = text.substr(9); !rest.empty();) {
            int digit = 0;
            while (digit < 10 && rest.rfind(superscripts[digit], 0) != 0) {
                ++digit;
            }
            ASSERT_LT(digit, 10) << text;
            exponent = exponent * 10 + digit;
            rest.erase(0, superscripts[digit].size());
        }
        ASSERT_GE(exponent, 1) << text;
        ASSERT_TRUE(leading >= 10 && leading <= 99) << text;
        std::uint64_t unit = 1;
        for (int i = 1; i < exponent; ++i) {
            unit *= 10;
        }
        const auto v = static_cast<std::uint64_t>(value);
        const std::uint64_t below = v / unit;
        const std::uint64_t left = v % unit;
        // Doubling the remainder compares it with half a unit in whole numbers. For 1250 and
        // exponent 3 the unit is 100, below is 12 and left is 50, so 2 * 50 >= 100 rounds up to
        // 13.
        const std::uint64_t rounded = below + (2 * left >= unit ? 1 : 0);
        EXPECT_TRUE(rounded == static_cast<std::uint64_t>(leading) ||
                    (rounded == 100 && leading == 10))
            << value << " " << text;
    }
}

TEST(NumberStyle, ReadCountRefusesWhatGroupedNeverWrites) {
    const NumberStyle german = NumberStyle::German();
    // A text with a separator must be grouped correctly throughout, so 1234.567 fails. The last
    // two texts are Max + 1, with and without separators, and must be refused rather than wrap.
    for (const char *text :
         {"", "1.23", "1.2345", "01.234", "1234.567", "1,234", " 12", "12 ", "-5", "+5", "1.234.",
          ".234", "1..234", "12a", "1 234", "9.223.372.036.854.775.808", "9223372036854775808"}) {
        EXPECT_EQ(ReadCount(text, german), std::nullopt) << '"' << text << '"';
    }
    EXPECT_EQ(ReadCount("1,234", NumberStyle::English()), 1234);
    EXPECT_EQ(ReadCount("0", german), 0);
    EXPECT_EQ(ReadCount("007", german), 7); // plain digits, as typed
}

} // namespace
