// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model's numbers, each named once: the weights, bonuses and penalties of
// the strength score and the limits of the acceptance check. The scoring
// (scoring.h) and the check (acceptance_check.cpp) take them from here, and so
// does the tests' second calculation, so that a number changed here reaches
// both calculations.
//
// The scoring works in 80-bit extended precision and stores doubles. A number
// written as a TFraction is the extended value nearest to its decimal, which
// no double literal is (a literal is rounded to 53 bits first); the scoring
// forms it as the extended quotient, which is correctly rounded. Every other
// number is a double: exact, or where its comment says so, the double nearest
// to its decimal.

#include <array>
#include <cstdint>

namespace kickora::model {

struct TFraction {
    double Numerator;
    double Denominator;
};

// The strength score of one team: the sum of the terms below, in the order of
// the steps in scoring.h's Score.

// By the class rating, 1 to 5 stars.
inline constexpr std::array<double, 5> StarBonus{1.0, 2.5, 5.0, 7.5, 10.0};

inline constexpr double HomeBonus = 4.0;
inline constexpr double AwayBonus = 0.0;
inline constexpr double NeutralBonus = 0.0;
// The second team's venue is optional.
inline constexpr double NoVenueBonus = 0.0;

// Each absent first-team player: -0.1.
inline constexpr TFraction AbsentFactor{-1.0, 10.0};

// After 1, 2 and 3 days of rest; -0.1 here is the double nearest to -0.1, not
// the extended value.
inline constexpr std::array<double, 3> RestPenalty{-1.0, -0.5, -0.1};
// After 4 days or more.
inline constexpr double RestedPenalty = 0.0;

// The last five matches in the order of their lists, left to right: a won
// match adds its weight, a lost one subtracts it. 0.8, 0.6, 0.4, 0.15, 0.05:
// the form lies within -2.0 and +2.0.
inline constexpr std::array<TFraction, 5> FormWeights{
    {{8.0, 10.0}, {6.0, 10.0}, {4.0, 10.0}, {15.0, 100.0}, {5.0, 100.0}}};
inline constexpr double DrawnWeight = 0.0;

// The standing is (table size - place) / (table size - TopPlace): 1.0 at the
// top of the table, 0.0 at the bottom.
inline constexpr double TopPlace = 1.0;

// Added to every score last. It keeps the lowest score an entry within the
// check's limits can reach at 0.9, so that no share is zero or negative.
inline constexpr double BaseScore = 4.0;

// Split between the two teams in proportion to their scores.
inline constexpr double SharesTotal = 100.0;

// The acceptance check's limits, all inclusive. Team 2's place may be 0 (a
// standing above the top's 1.0); the lower bounds of team 2's place and of the
// absent counts are checked after every other condition, so that an earlier
// failure or unreadable text is still the one reported.
inline constexpr std::int32_t MinFirstTeamPlace = 1;
inline constexpr std::int32_t MinSecondTeamPlace = 0;
inline constexpr std::int32_t MaxTableSize = 60;
// A table of one place has no bottom apart from its top: its standing would
// divide by zero.
inline constexpr std::int32_t SinglePlaceTable = 1;
inline constexpr std::int32_t MinAbsent = 0;
// A whole side of eleven.
inline constexpr std::int32_t MaxAbsent = 11;
inline constexpr std::int32_t MinRestDays = 1;

}  // namespace kickora::model
