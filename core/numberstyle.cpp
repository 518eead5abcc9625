// SPDX-License-Identifier: GPL-3.0-or-later
#include "numberstyle.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdlib>

namespace trassola {

namespace {

// The digits of |value|, the magnitude of the most negative value too, into a buffer of
// 20 characters; the count written.
std::size_t MagnitudeDigits(std::int64_t value, std::array<char, 20> &digits) {
    // Negating after the conversion to unsigned wraps modulo 2^64, so the most negative value
    // gives 9223372036854775808. Writing -value would overflow there, as int64_t has no such
    // positive number.
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    // No magnitude here has more than 19 digits, so the buffer always suffices and the error code
    // needs no test. to_chars writes no terminating null, which is why callers need the count.
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), magnitude).ptr;
    return static_cast<std::size_t>(end - digits.data());
}

// Appends the digits grouped by threes to text.
void AppendGrouped(std::string_view digits, const NumberStyle &style, std::string &text) {
    // The first group takes what is left over, so that the later groups are whole: seven digits
    // split as 1, 3, 3. A length divisible by three starts with a full group, since a remainder of
    // 0 would put a separator in front.
    std::size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    text.append(digits.substr(0, first));
    for (; first < digits.size(); first += 3) {
        text.append(style.groupSeparator);
        text.append(digits.substr(first, 3));
    }
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Both callers pass only digits, so the one failure left is a value above 9223372036854775807,
// which from_chars reports as an error.
std::optional<std::int64_t> FromDigits(std::string_view digits) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    return value;
}

} // namespace

NumberStyle NumberStyle::German() {
    return {".", ",", "·"};
}

NumberStyle NumberStyle::English() {
    return {",", ".", "×"};
}

std::string Grouped(std::int64_t value, const NumberStyle &style) {
    std::array<char, 20> buffer{};
    const std::string_view digits(buffer.data(), MagnitudeDigits(value, buffer));
    std::string text;
    // Room for the sign, the digits and the separators. The separator count may be one too high:
    // six digits reserve two and use one.
    text.reserve(1 + digits.size() + digits.size() / 3 * style.groupSeparator.size());
    if (value < 0) {
        text += '-';
    }
    AppendGrouped(digits, style, text);
    return text;
}

std::string GroupDigits(std::string_view digits, const NumberStyle &style) {
    std::string text;
    if (!digits.empty()) {
        text.reserve(digits.size() + digits.size() / 3 * style.groupSeparator.size());
        AppendGrouped(digits, style, text);
    }
    return text;
}

ShortForm ShortFormOf(std::int64_t value, const NumberStyle &style) {
    std::array<char, 20> buffer{};
    const std::string_view digits(buffer.data(), MagnitudeDigits(value, buffer));
    ShortForm form;
    form.negative = value < 0;
    // Zero also comes here, because to_chars writes "0" for it; digits[0] therefore always exists.
    // The sign stays in form.negative and is not part of the mantissa.
    if (digits.size() < 2) {
        form.mantissa = std::string(1, digits[0]);
        return form;
    }
    // Half up on the first digit left off: 1250 → 1,3 · 10³, 9950 → 1,0 · 10⁴.
    int leading = (digits[0] - '0') * 10 + (digits[1] - '0');
    form.exponent = static_cast<int>(digits.size()) - 1;
    // The third digit alone decides: 1249 has 4 there and stays at 12, whatever follows.
    if (digits.size() > 2 && digits[2] >= '5') {
        ++leading;
    }
    // Rounding 99 up gives 100, one digit too many for the mantissa. For 9950 the exponent goes
    // from 3 to 4 and leading back to 10.
    if (leading == 100) {
        leading = 10;
        ++form.exponent;
    }
    form.mantissa += static_cast<char>('0' + leading / 10);
    form.mantissa += style.decimalMark;
    form.mantissa += static_cast<char>('0' + leading % 10);
    return form;
}

std::string Shortened(std::int64_t value, const NumberStyle &style) {
    const ShortForm form = ShortFormOf(value, style);
    if (form.exponent == 0) {
        return Grouped(value, style);
    }
    std::string text;
    text.reserve(32);
    if (form.negative) {
        text += '-';
    }
    text += form.mantissa;
    text += ' ';
    text += style.timesSign;
    text += " 10";
    text += Superscript(form.exponent);
    return text;
}

std::string Superscript(int exponent) {
    // Strings, not chars, since each superscript digit takes more than one byte in UTF-8.
    static constexpr std::array<const char *, 10> Digits{"⁰", "¹", "²", "³", "⁴",
                                                         "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::array<char, 12> buffer{};
    const auto end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::abs(exponent)).ptr;
    std::string text = exponent < 0 ? "⁻" : "";
    for (const char *c = buffer.data(); c != end; ++c) {
        text += Digits[static_cast<std::size_t>(*c - '0')];
    }
    return text;
}

std::optional<std::int64_t> ReadCount(std::string_view text, const NumberStyle &style) {
    // Plain digits may start with zeros ("007" reads as 7), unlike the first group of the grouped
    // form below.
    if (AllDigits(text)) {
        return FromDigits(text);
    }
    const std::string_view separator = style.groupSeparator;
    if (separator.empty()) {
        return std::nullopt;
    }
    // A first group of one to three digits, not starting with 0, then groups of three.
    std::string digits;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
        const std::size_t end = text.find(separator, start);
        // In the last group end is npos, and substr cuts the oversized length at the end of the
        // text.
        const std::string_view group = text.substr(start, end - start);
        // AllDigits comes first because it refuses an empty group, so group[0] is there to read.
        // That also refuses doubled, leading and trailing separators: "1." leaves an empty group
        // after the separator.
        if (!AllDigits(group) ||
            (first ? group.size() > 3 || group[0] == '0' : group.size() != 3)) {
            return std::nullopt;
        }
        digits += group;
        if (end == std::string_view::npos) {
            break;
        }
        start = end + separator.size();
    }
    return FromDigits(digits);
}

} // namespace trassola
