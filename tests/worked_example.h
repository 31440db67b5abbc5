// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model's figures, in one table: the worked example of the program's
// help, which the core's, the window's and the bus tests all enter, and the
// other examples of what the model prints. Every test that shows a figure
// takes it from here. The second calculation (tests/core/second_calculation_test.cpp)
// works each entry out anew from the weights of core/model.h and, where a
// figure here is not what the weights give, says which figure it expects.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/match_entry.h"

namespace kickora::samples {

struct TModelExample {
    std::string_view Name;
    TMatchEntry Entry;
    // The shares of team 1 and team 2 as their result lines print them, with
    // a point between the whole and the hundredths.
    std::array<std::string_view, 2> Printed;
    // The shares themselves where the model makes them exact decimals.
    std::optional<std::array<double, 2>> Exact;
};

// The worked example comes first.
inline const std::vector<TModelExample>& ModelExamples()
{
    constexpr int W = ResultWon;
    constexpr int D = ResultDrawn;
    constexpr int L = ResultLost;
    static const std::vector<TModelExample> examples{
        // Both tables of 16 places: team 2's venue and table size as the
        // window's mirrors set them from team 1's.
        {"worked example",
         {{"Команда 1", 4, VenueHome, {W, W, D, L, W}, {"3", "16", "2", "5"}},
          {"Команда 2", 3, VenueAway, {D, L, W, W, D}, {"8", "16", "0", "2"}}},
         {"66.04", "33.96"},
         {}},
        {"identical, neutral",
         {{"A", 3, VenueNeutral, {W, D, L, W, D}, {"4", "20", "1", "3"}},
          {"B", 3, VenueNeutral, {W, D, L, W, D}, {"4", "20", "1", "3"}}},
         {"50.00", "50.00"},
         {{50.0, 50.0}}},
        {"identical, away",
         {{"A", 5, VenueAway, {L, L, L, L, L}, {"20", "20", "11", "1"}},
          {"B", 5, VenueAway, {L, L, L, L, L}, {"20", "20", "11", "1"}}},
         {"50.00", "50.00"},
         {{50.0, 50.0}}},
        {"identical, a fraction in every term",
         {{"A", 2, VenueNeutral, {W, L, D, W, L}, {"7", "9", "3", "2"}},
          {"B", 2, VenueNeutral, {W, L, D, W, L}, {"7", "9", "3", "2"}}},
         {"50.00", "50.00"},
         {{50.0, 50.0}}},
        // Scores 10.766667 and 9.5: exact ties, which round up. Plain doubles
        // would give 53.12499999999999 and print 53.12.
        {"tie",
         {{"A", 4, VenueNeutral, {D, L, L, W, W}, {"25", "46", "4", "5"}},
          {"B", 3, VenueNeutral, {D, D, L, L, W}, {"1", "4", "0", "4"}}},
         {"53.13", "46.88"},
         {{53.125, 46.875}}},
        // The lowest and the highest score within the check's limits.
        {"lowest against highest",
         {{"Low", 1, VenueAway, {L, L, L, L, L}, {"20", "20", "11", "1"}},
          {"High", 5, VenueHome, {W, W, W, W, W}, {"1", "20", "0", "7"}}},
         {"4.11", "95.89"},
         {}},
        {"both at the floor, table of 2",
         {{"A", 1, VenueNeutral, {L, L, L, L, L}, {"1", "2", "11", "1"}},
          {"B", 1, VenueNeutral, {L, L, L, L, L}, {"2", "2", "11", "1"}}},
         {"67.86", "32.14"},
         {}},
        // Team 2's place 0 of 2 stands twice as high as the top.
        {"second place 0 of 2",
         {{"A", 1, VenueNeutral, {L, L, L, L, L}, {"2", "2", "11", "1"}},
          {"B", 1, VenueNeutral, {L, L, L, L, L}, {"0", "2", "11", "1"}}},
         {"23.68", "76.32"},
         {}},
    };
    return examples;
}

inline TMatchEntry WorkedExample() { return ModelExamples().front().Entry; }

// A printed share with `decimalPoint` in place of the point.
inline std::string ShareText(std::string_view printed, std::string_view decimalPoint)
{
    std::string text(printed);
    const auto point = text.find('.');
    return text.replace(point, 1, decimalPoint);
}

// What a result line shows after the team's name.
inline std::string AfterName(std::string_view printed, std::string_view decimalPoint)
{
    return " - " + ShareText(printed, decimalPoint) + "%";
}

inline std::array<std::string, 2> ResultLines(const TModelExample& example, std::string_view decimalPoint)
{
    return {example.Entry.Team1.Name + AfterName(example.Printed[0], decimalPoint),
            example.Entry.Team2.Name + AfterName(example.Printed[1], decimalPoint)};
}

// The worked example's result lines.
inline std::array<std::string, 2> WorkedExampleResults(std::string_view decimalPoint)
{
    return ResultLines(ModelExamples().front(), decimalPoint);
}

}  // namespace kickora::samples
