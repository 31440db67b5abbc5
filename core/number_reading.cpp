// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/number_reading.h"

#include <charconv>
#include <string>

namespace kickora {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Both letter cases give the same value: 'b' and 'B' are each 1 past their 'a' or 'A', so 11.
std::optional<std::uint32_t> HexDigitValue(char c)
{
    if (IsDigit(c)) return static_cast<std::uint32_t>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<std::uint32_t>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<std::uint32_t>(c - 'A' + 10);
    return std::nullopt;
}

std::optional<std::uint32_t> ReadHexPattern(std::string_view digits)
{
    // Each digit fills four bits, so eight fill the pattern exactly and the shift below never
    // loses a set bit. Leading zeros count towards the eight.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    std::uint32_t pattern = 0;
    for (char c : digits) {
        auto digit = HexDigitValue(c);
        if (!digit) return std::nullopt;
        pattern = pattern << 4 | *digit;
    }
    return pattern;
}

// The magnitude of a decimal integer, or nothing when it is not all digits or
// exceeds 2^31 (the largest magnitude any 32-bit integer has).
std::optional<std::uint32_t> ReadDecimalMagnitude(std::string_view digits)
{
    constexpr std::uint64_t Limit = std::uint64_t{1} << 31;
    if (digits.empty()) return std::nullopt;
    std::uint64_t magnitude = 0;
    for (char c : digits) {
        if (!IsDigit(c)) return std::nullopt;
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        // Testing after every digit keeps the magnitude at 2^31 or less before the next
        // multiplication, so a text of any length cannot overflow the 64 bits.
        if (magnitude > Limit) return std::nullopt;
    }
    return static_cast<std::uint32_t>(magnitude);
}

std::string_view SkipLeadingBlanks(std::string_view text)
{
    auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

std::string_view TrimBlanks(std::string_view text)
{
    text = SkipLeadingBlanks(text);
    auto last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? std::string_view{} : text.substr(0, last + 1);
}

// The conversion keeps all 32 bits, so 0xFFFFFFFF becomes -1 and 0x80000000 becomes INT32_MIN.
std::int32_t FromTwosComplement(std::uint32_t pattern) { return static_cast<std::int32_t>(pattern); }

}  // namespace

std::optional<std::int32_t> ReadInteger(std::string_view text)
{
    std::string_view rest = SkipLeadingBlanks(text);
    bool negative = false;
    if (!rest.empty() && (rest.front() == '+' || rest.front() == '-')) {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }

    // Set as soon as a prefix is seen, even with nothing after it: a lone "$" gives an empty view,
    // which ReadHexPattern refuses.
    std::optional<std::string_view> hexDigits;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        hexDigits = rest.substr(1);
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        hexDigits = rest.substr(2);

    if (hexDigits) {
        auto pattern = ReadHexPattern(*hexDigits);
        if (!pattern) return std::nullopt;
        // Unsigned subtraction wraps instead of overflowing: "-$1" gives 0xFFFFFFFF, so -1, while
        // "-$FFFFFFFF" gives 1.
        return FromTwosComplement(negative ? 0u - *pattern : *pattern);
    }

    auto magnitude = ReadDecimalMagnitude(rest);
    if (!magnitude) return std::nullopt;
    // This must come before the INT32_MAX test, because a magnitude of 2147483648 is valid only
    // with a minus: it negates to 0x80000000, which is INT32_MIN.
    if (negative) return FromTwosComplement(0u - *magnitude);
    if (*magnitude > static_cast<std::uint32_t>(INT32_MAX)) return std::nullopt;
    return static_cast<std::int32_t>(*magnitude);
}

std::optional<double> ReadDecimal(std::string_view text)
{
    std::string_view number = TrimBlanks(text);
    // std::from_chars takes a leading '-' but no '+'.
    bool negative = false;
    // Only one sign is taken off. In "+-5" the '-' is left in front and the first-character test
    // refuses it.
    if (!number.empty() && (number.front() == '+' || number.front() == '-')) {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    // Past the sign only digits, one '.', and an exponent may stand; the first
    // character must be a digit or '.', which rules out "inf", "nan" and hex.
    if (number.empty() || !(IsDigit(number.front()) || number.front() == '.')) return std::nullopt;

    double value = 0;
    const char* end = number.data() + number.size();
    auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    // A number outside the range of double, such as "1e999", sets the error. Leftover characters
    // show in stop: "0x10" parses as 0 and stops at the 'x', and "1,5" stops at the comma.
    if (error != std::errc{} || stop != end) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace kickora
