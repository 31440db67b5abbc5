// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace kickora::fuzz {

// Aborts unless `text` is FormatShare's rendering of `value` with the given
// decimal separator: "NAN", "INF" or "-INF" for those values; otherwise an
// optional '-', digits without a superfluous leading zero, the separator and
// two digits, whose value lies within half a unit of the last digit kept
// (four significant digits, at most two decimals) of `value`.
void RequireShareText(std::string_view text, double value, std::string_view separator);

}  // namespace kickora::fuzz
