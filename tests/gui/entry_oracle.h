// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a compute request must show, worked out by the prediction core itself
// from the controls as they stand, and what the result area stands for.

#include <string>

#include <QString>

#include "core/match_entry.h"
#include "tests/gui/main_window_fixture.h"

class QComboBox;

// The item a list's text names, letter case aside, or -1: what a person
// reads as the list's choice. Worked out from the items, not by the window.
int ShownChoice(const QComboBox& list);

// The entry a compute request should read: names, choices and numeric texts
// from the controls, and the star ratings as the caller tracked them.
kickora::TMatchEntry EntryOnScreen(TMainWindowFixture& window, int stars1, int stars2);

// The one outcome a request on `entry` may have: the warning box, the
// conversion error box, or the result lines and captions the core built.
struct TExpectedOutcome {
    enum class TKind { Accepted, Warning, ConversionError };
    TKind Kind = TKind::Warning;
    QString BoxText;                          // warning or error: the whole text of the box
    TMainWindowFixture::TOutcome Accepted{};  // accepted: the full texts of the result area
};
TExpectedOutcome ExpectedOutcome(const kickora::TMatchEntry& entry, const std::string& decimalSeparator);
