// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/share_text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "fuzz/require.h"

namespace kickora::fuzz {
namespace {

// Checks a formatted share against the double it came from without repeating the formatting: the
// text is cut apart from its end, its shape is checked, and the number it spells is then compared
// with the value. NaN and infinities are settled first, as they have fixed texts.
bool AllDigits(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

void RequireShareText(std::string_view text, double value, std::string_view separator)
{
    const std::string detail(text);
    if (std::isnan(value)) return Require(text == "NAN", "NaN prints as NAN", detail);
    if (std::isinf(value)) return Require(text == (value < 0 ? "-INF" : "INF"), "infinities print as INF", detail);

    const bool negative = text.starts_with('-');
    std::string_view number = text.substr(negative ? 1 : 0);
    // The 3 stands for one integer digit and two decimals. It keeps the offsets below from
    // wrapping and integer from being empty, which AllDigits would accept.
    Require(number.size() >= separator.size() + 3, "a share has digits, a separator and two decimals", detail);
    const std::string_view decimals = number.substr(number.size() - 2);
    const std::string_view mark = number.substr(number.size() - 2 - separator.size(), separator.size());
    const std::string_view integer = number.substr(0, number.size() - 2 - separator.size());
    Require(mark == separator, "the decimal separator stands before the last two digits", detail);
    Require(AllDigits(integer) && AllDigits(decimals), "a share is written in digits", detail);
    Require(integer.size() == 1 || integer.front() != '0', "no superfluous leading zero", detail);

    // Puts a point in place of the separator for strtold and keeps the sign: "-12,30" becomes
    // "-12.30".
    const std::string plain =
        std::string(text.substr(0, text.size() - 2 - separator.size())) + "." + std::string(decimals);
    // Long double: rounding to four digits can carry past the largest double.
    const long double printed = std::strtold(plain.c_str(), nullptr);
    // Refuses "-0.00", since negative zero is not below zero.
    Require(!negative || printed < 0, "only a share that does not round to zero carries a minus", detail);
    Require(negative == (printed < 0), "the sign is the value's", detail);

    // Half a unit of the last digit kept: of the hundredths, or of the fourth
    // significant digit for values of 100 and more.
    const long double magnitude = std::fabs(static_cast<long double>(value));
    // For 12345 the logarithm rounds down to 4, so half a unit is 5 and 12340 or 12350 passes.
    // Zero takes the first branch and never reaches log10.
    const long double halfUnit =
        magnitude < 100 ? 0.005L : 0.5e-3L * std::pow(10.0L, std::floor(std::log10(magnitude)));
    // The two small extra terms absorb rounding in this check's own arithmetic. The difference is
    // signed, so a wrong sign fails too.
    Require(std::fabs(printed - value) <= halfUnit * (1 + 1e-9L) + magnitude * 1e-15L,
            "the printed share is the value rounded", detail);
}

}  // namespace kickora::fuzz
