// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kickora {

// Fixed notation with exactly two decimals and no digit grouping. At most four
// significant digits and at most two decimals are kept, whichever is fewer,
// rounded once, half away from zero, on the value's 18-significant-digit
// decimal expansion; dropped places print as zeros (1234.5 -> "1235.00",
// 123456 -> "123500.00"). Negative values carry a leading '-', unless they
// round to zero ("0.00"). Infinities and NaN print as "INF", "-INF", "NAN".
std::string FormatShare(double value, std::string_view decimalSeparator = ".");

}  // namespace kickora
