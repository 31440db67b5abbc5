// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Turns a fuzz input into a match entry. The input is text, one field a line,
// so that seeds stay readable and editable:
//
//   team 1: Name, Stars, Venue, Result 1..5, Place, Table size, Absent, Rest days
//   team 2: the same twelve lines
//   line 25: the decimal separator (an empty or missing line means ".")
//   line 26: optional; its first eight bytes are a double for FormatShare
//
// Missing lines are empty. Stars, venue and results read as a decimal int
// when the whole line is one, else as the first byte's value (any int the
// fuzzer likes), and as 0 when the line is empty.

#include <optional>
#include <string>
#include <string_view>

#include "core/match_entry.h"

namespace kickora::fuzz {

struct TEntryInput {
    TMatchEntry Entry;
    std::string DecimalSeparator;
    std::optional<double> RawShare;
};

TEntryInput ParseEntryInput(std::string_view data);

}  // namespace kickora::fuzz
