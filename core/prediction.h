// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Scoring: turns an accepted entry into two strength scores, splits 100 per
// cent between them, and builds the texts the main window shows.

#include <string>
#include <string_view>
#include <variant>

#include "core/acceptance_check.h"

namespace kickora {

// A text that quotes a team's name as typed, kept in its three parts so that
// a window can shorten the name and keep the rest whole.
struct TNamedText {
    std::string Before;
    std::string Name;
    std::string After;

    std::string Text() const { return Before + Name + After; }
};

struct TPrediction {
    double Share1 = 0;  // per cent; Share1 + Share2 is 100 within a few units in the last place
    double Share2 = 0;
    TNamedText ResultText1;  // "<name>" " - 66.04%"
    TNamedText ResultText2;
    TNamedText PanelCaption1;  // " " "<name>" " "
    TNamedText PanelCaption2;
};

using TPredictionResult = std::variant<TPrediction, TConversionError>;

// The only failure is a hexadecimal numeric text, which the integer reading
// of the check takes but the decimal reading here does not.
// decimalSeparator is the user's locale's (UTF-8), used in the result texts.
TPredictionResult ComputePrediction(const TAcceptedEntry& accepted, std::string_view decimalSeparator = ".");

}  // namespace kickora
