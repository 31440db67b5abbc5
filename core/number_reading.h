// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The two readings of a numeric text. Only ASCII counts: blanks (U+0020),
// signs, decimal digits, and for hexadecimal "$", "x"/"X" and hex digits;
// any other byte makes the whole text unreadable.

#include <cstdint>
#include <optional>
#include <string_view>

namespace kickora {

// The integer reading: leading blanks, an optional sign, then either decimal
// digits whose value fits a signed 32-bit integer, or one to eight hex digits
// after "$", "x" or "0x" (either case of x) taken as a 32-bit two's-complement
// pattern (a sign before it negates that, wrapping). Nothing may follow the
// number, not even a blank. Empty or blank texts and a lone sign are refused.
std::optional<std::int32_t> ReadInteger(std::string_view text);

// The decimal reading: blanks around the number, an optional sign, digits
// with an optional "." and fraction, and an optional exponent ("e" or "E",
// optional sign, digits). Hexadecimal forms are refused. The result is the
// double nearest to the decimal value.
std::optional<double> ReadDecimal(std::string_view text);

}  // namespace kickora
