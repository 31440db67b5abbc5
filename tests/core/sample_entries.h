// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Entries shared by the core's tests.

#include <string>

#include "core/match_entry.h"
#include "tests/worked_example.h"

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

}  // namespace kickora::samples
