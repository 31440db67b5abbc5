// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The model, each number named once: a team's fields in one table (how each
// is read, its limits, where its check stands, its weight; the fields
// themselves are match_entry.h's TTeamField), the weights,
// bonuses and penalties of the strength score and the limits of the
// acceptance check. The entry (match_entry.h), the check
// (acceptance_check.cpp) and the scoring (scoring.h) take them from here, and
// so do the window's row description, the tests' second calculation and
// their inputs, and the fuzz input: a number changed here reaches both
// calculations, and a row added here reaches all of them.
//
// The scoring works in 80-bit extended precision and stores doubles. A number
// written as a TFraction is the extended value nearest to its decimal, which
// no double literal is (a literal is rounded to 53 bits first); the scoring
// forms it as the extended quotient, which is correctly rounded. Every other
// number is a double: exact, or where its comment says so, the double nearest
// to its decimal.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/match_entry.h"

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

namespace kickora {

enum class TReading {
    FreeText,  // the name: any text but an empty one
    Stars,     // the class: a rating of 1 to 5 stars
    Choice,    // one list's choice
    Choices,   // a choice in each of the five result lists
    Integer,   // a numeric field's text, read as an integer when a condition needs it
};

// Where a field's conditions stand among the acceptance check's, which run in
// this order and stop at the first that fails. The order decides which
// unreadable text a conversion error names.
enum class TCheckStage {
    Chosen,    // the fields that are not typed, row by row, team 1's then team 2's
    Standing,  // place and table size, team 1's then team 2's, each place within its table
    Bounds,    // the other numeric fields, row by row, team 1's then team 2's
};

struct TTeamFieldRow {
    TTeamField Field;
    std::string_view Key;  // in English, for the tests' and the fuzz input's texts
    TReading Reading;
    TCheckStage Check;
    bool OptionalForTeam2 = false;
    // Inclusive limits of a numeric field; the lower one may differ by team.
    std::optional<std::array<std::int32_t, 2>> Least{};
    std::optional<std::int32_t> Most{};
    // Only a pasted minus sign gets a text below a lower bound of 0 or 1 past
    // the window's digit filter: such a bound is checked after every other
    // condition, so that an earlier failure or unreadable text is still the
    // one reported.
    bool LeastCheckedLast = false;
    // Where the score is linear in the field: the score's term is the field's
    // number times this, a step of its own (scoring.h), read as a decimal.
    std::optional<model::TFraction> Weight{};
};

// One row per field, in the order of TTeamField. What is not one field's own
// stays code: a place within its table, the single-place table, the venue
// mirror, the rest days' penalties and the standing.
inline constexpr auto TeamFields = std::to_array<TTeamFieldRow>({
    {.Field = TTeamField::Name, .Key = "name", .Reading = TReading::FreeText, .Check = TCheckStage::Chosen},
    {.Field = TTeamField::Class, .Key = "class", .Reading = TReading::Stars, .Check = TCheckStage::Chosen},
    // Team 2's venue may stay unchosen: the mirror sets it from team 1's.
    {.Field = TTeamField::Venue,
     .Key = "venue",
     .Reading = TReading::Choice,
     .Check = TCheckStage::Chosen,
     .OptionalForTeam2 = true},
    {.Field = TTeamField::LastFive, .Key = "result", .Reading = TReading::Choices, .Check = TCheckStage::Chosen},
    // Its upper bound is the table size. Team 1's lower bound is also checked
    // in its turn: only team 2 may stand above the top.
    {.Field = TTeamField::Place,
     .Key = "place",
     .Reading = TReading::Integer,
     .Check = TCheckStage::Standing,
     .Least = {{model::MinFirstTeamPlace, model::MinSecondTeamPlace}},
     .LeastCheckedLast = true},
    {.Field = TTeamField::TableSize,
     .Key = "table size",
     .Reading = TReading::Integer,
     .Check = TCheckStage::Standing,
     .Most = model::MaxTableSize},
    {.Field = TTeamField::Absent,
     .Key = "absent",
     .Reading = TReading::Integer,
     .Check = TCheckStage::Bounds,
     .Least = {{model::MinAbsent, model::MinAbsent}},
     .Most = model::MaxAbsent,
     .LeastCheckedLast = true,
     .Weight = model::AbsentFactor},
    {.Field = TTeamField::RestDays,
     .Key = "rest days",
     .Reading = TReading::Integer,
     .Check = TCheckStage::Bounds,
     .Least = {{model::MinRestDays, model::MinRestDays}}},
});

constexpr const TTeamFieldRow& TeamField(TTeamField field) { return TeamFields.at(static_cast<std::size_t>(field)); }

// The fields with a weight, in the order of their rows and of their steps in
// the score.
inline constexpr std::size_t WeightedFields = [] {
    std::size_t count = 0;
    for (const TTeamFieldRow& row : TeamFields) count += row.Weight ? 1 : 0;
    return count;
}();
inline constexpr auto WeightedTeamFields = [] {
    std::array<TTeamField, WeightedFields> fields{};
    std::size_t next = 0;
    for (const TTeamFieldRow& row : TeamFields)
        if (row.Weight) fields[next++] = row.Field;
    return fields;
}();

static_assert(TeamFields.size() == TeamFieldCount,
              "TeamFields: one row for each field of TTeamField, from Name to LastTeamField (match_entry.h)");
static_assert(
    [] {
        for (std::size_t i = 0; i < TeamFields.size(); ++i) {
            const TTeamFieldRow& row = TeamFields[i];
            const bool numeric = row.Reading == TReading::Integer;
            if (static_cast<std::size_t>(row.Field) != i) return false;       // in the order of TTeamField
            if (numeric != (i >= FirstNumericField)) return false;            // numeric fields last
            if (numeric == (row.Check == TCheckStage::Chosen)) return false;  // typed fields have bounds
            if (!numeric && (row.Least || row.Most || row.Weight)) return false;
            if (row.LeastCheckedLast && !row.Least) return false;
        }
        return true;
    }(),
    "TeamFields: the rows in the order of TTeamField, the numeric fields read as integers and bounded");

}  // namespace kickora
