// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The acceptance check that every compute request runs before scoring.
//
// Its outcome is one of three: the entry is accepted, rejected (the caller
// shows the program's one warning), or a numeric text could not be read (the
// caller shows the conversion message). Only an accepted outcome carries a
// TAcceptedEntry, and only CheckEntry can make one, so scoring can never be
// handed an entry that did not pass.

#include <string>
#include <utility>
#include <variant>

#include "core/match_entry.h"

namespace kickora {

// A numeric text that the integer or the decimal reading refused.
struct TConversionError {
    enum class TKind { Integer, FloatingPoint };
    TKind Kind;
    std::string Text;  // the whole offending text, as typed

    // "'<text>' is not a valid integer value" (or "... floating point value"),
    // without a final full stop: the window adds it when it shows the box.
    std::string Message() const;

    friend bool operator==(const TConversionError&, const TConversionError&) = default;
};

struct TRejected {
    friend bool operator==(const TRejected&, const TRejected&) = default;
};

class TAcceptedEntry;
using TCheckResult = std::variant<TAcceptedEntry, TRejected, TConversionError>;

// Runs the conditions in their fixed order and stops at the first that fails.
TCheckResult CheckEntry(const TMatchEntry& entry);

class TAcceptedEntry {
public:
    const TMatchEntry& Entry() const { return entry_; }

private:
    explicit TAcceptedEntry(TMatchEntry entry) : entry_(std::move(entry)) {}
    friend TCheckResult CheckEntry(const TMatchEntry& entry);
    TMatchEntry entry_;
};

}  // namespace kickora
