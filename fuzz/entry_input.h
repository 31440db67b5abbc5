// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Turns a fuzz input into a match entry. The input is text, one field a line
// as `key=value`, so that seeds stay readable and editable, and stand for the
// same entry when a field is added:
//
//   1.name=…  1.class=…  1.venue=…  1.result 1=… to 1.result 5=…
//   1.place=…  1.table size=…  1.absent=…  1.rest days=…
//   the same with "2." for team 2 (the keys are model.h's TeamFields' own)
//   separator=…   the decimal separator; "." where the line is missing or empty
//   share=…       optional; its first eight bytes are a double for FormatShare
//
// A value is everything after the first "="; a later line with the same key
// wins, and other lines count for nothing. Class, venue and results read as
// a decimal int when the whole value is one, else as the first byte's value
// (any int the fuzzer likes), and as 0 when the value is empty or the line
// missing. A missing name is empty; a missing numeric field takes the least
// value it accepts, or is empty where it has none.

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
