#pragma once

// Entries shared by the core's tests.

#include <string>

#include "core/match_entry.h"

namespace kickora::samples {

inline TTeamEntry Team(std::string name, int stars, int venue, std::array<int, 5> results, std::string place,
                       std::string tableSize, std::string absent, std::string restDays)
{
    return TTeamEntry{
        std::move(name),    stars, venue, results, std::move(place), std::move(tableSize), std::move(absent),
        std::move(restDays)};
}

constexpr int W = ResultWon;
constexpr int D = ResultDrawn;
constexpr int L = ResultLost;

// Both tables of 16 places; the worked example of the program's help.
inline TMatchEntry WorkedExample()
{
    return {Team("Команда 1", 4, VenueHome, {W, W, D, L, W}, "3", "16", "2", "5"),
            Team("Команда 2", 3, VenueAway, {D, L, W, W, D}, "8", "16", "0", "2")};
}

}  // namespace kickora::samples
