// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One compute request's inputs, copied out of the main window's controls as
// they stand. The four numeric fields stay texts: they are read as numbers
// only when the acceptance check or the scoring needs them, so that the
// first unreadable text in reading order is the one reported.

#include <array>
#include <cstddef>
#include <string>

namespace kickora {

inline constexpr int NoChoice = -1;

// Choice indices of the venue lists.
enum TVenue : int { VenueHome = 0, VenueAway = 1, VenueNeutral = 2 };

// Choice indices of the five result lists.
enum TMatchResult : int { ResultWon = 0, ResultDrawn = 1, ResultLost = 2 };

// Place, table size, absent players, rest days.
inline constexpr std::size_t NumericFields = 4;

struct TTeamEntry {
    std::string Name;                                                              // UTF-8, free text
    int Stars = 0;                                                                 // 1..5, 0 while no star was clicked
    int Venue = NoChoice;                                                          // TVenue or NoChoice
    std::array<int, 5> Results{NoChoice, NoChoice, NoChoice, NoChoice, NoChoice};  // left to right as on screen
    std::string PlaceText;
    std::string TableSizeText;
    std::string AbsentText;
    std::string RestDaysText;

    // The numeric texts in the order of their rows on screen, for the code
    // that reads or fills them all alike.
    std::array<std::string*, NumericFields> NumericTexts()
    {
        return {&PlaceText, &TableSizeText, &AbsentText, &RestDaysText};
    }
    std::array<const std::string*, NumericFields> NumericTexts() const
    {
        return {&PlaceText, &TableSizeText, &AbsentText, &RestDaysText};
    }
};

struct TMatchEntry {
    TTeamEntry Team1;
    TTeamEntry Team2;
};

}  // namespace kickora
