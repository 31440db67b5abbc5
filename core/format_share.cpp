// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/format_share.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace kickora {
namespace {

constexpr int ExpansionDigits = 18;
constexpr int MaxSignificantDigits = 4;
constexpr int Decimals = 2;

// The value's decimal expansion: 18 significant digits d0 d1 ... d17 and the
// power of ten of d0. Zero has all digits 0 and power 0.
struct TDecimalExpansion {
    bool Negative = false;
    std::string Digits;
    int Power = 0;

    // The digit at a power of ten; 0 outside the expansion.
    char DigitAt(int power) const
    {
        const int index = Power - power;
        return index >= 0 && index < ExpansionDigits ? Digits[static_cast<std::size_t>(index)] : '0';
    }
};

TDecimalExpansion Expand(double value)
{
    char text[40];
    auto result =
        std::to_chars(std::begin(text), std::end(text), value, std::chars_format::scientific, ExpansionDigits - 1);
    std::string_view s(text, static_cast<std::size_t>(result.ptr - text));  // "-d.ddd...e+XX"

    TDecimalExpansion expansion;
    expansion.Negative = s.front() == '-';
    if (expansion.Negative) s.remove_prefix(1);
    const auto e = s.find('e');
    expansion.Digits.push_back(s[0]);  // the digits around the point
    expansion.Digits.append(s.substr(2, e - 2));
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), expansion.Power);
    return expansion;
}

// Adds one to a string of decimal digits.
void Increment(std::string& digits)
{
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatShare(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";

    const TDecimalExpansion expansion = Expand(value);
    // The power of ten of the last digit kept.
    const int last = std::max(expansion.Power - (MaxSignificantDigits - 1), -Decimals);

    // The kept digits, as a count of units of 10^last, rounded half away from
    // zero on the first dropped digit.
    std::string units;
    for (int power = expansion.Power; power >= last; --power) units += expansion.DigitAt(power);
    if (units.empty()) units.push_back('0');
    if (expansion.DigitAt(last - 1) >= '5') Increment(units);

    // Write units * 10^last with exactly two decimals.
    const int paddedPlaces = last + Decimals;
    if (paddedPlaces > 0) units.append(static_cast<std::size_t>(paddedPlaces), '0');
    if (units.size() < Decimals + 1) units.insert(0, Decimals + 1 - units.size(), '0');
    const std::string integerPart = units.substr(0, units.size() - Decimals);
    const std::string fraction = units.substr(units.size() - Decimals);

    const bool isZero = units.find_first_not_of('0') == std::string::npos;
    std::string text = expansion.Negative && !isZero ? "-" : "";
    text += integerPart;
    text += decimalSeparator;
    text += fraction;
    return text;
}

}  // namespace kickora
