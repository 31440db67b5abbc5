// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/acceptance_check.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "core/model.h"
#include "core/number_reading.h"

namespace kickora {
namespace {

// Leaves the check at the first text that does not read as an integer. The
// check reads each text only when a condition reaches it, so which text is
// reported depends on the order of the conditions below.
struct TUnreadableText {
    std::string Text;
};

std::int32_t Int(const std::string& text)
{
    if (auto value = ReadInteger(text)) return *value;
    throw TUnreadableText{text};
}

// The window only ever hands over 0..5 stars and choices of its lists or
// NoChoice; anything else counts as not chosen, so that no out-of-range value
// can reach the scoring.
bool IsRated(int stars) { return stars >= 1 && stars <= static_cast<int>(model::StarBonus.size()); }
bool IsChosen(int choice) { return choice >= 0 && choice <= 2; }

// A field that is chosen rather than typed has been given.
bool IsGiven(const TTeamFieldRow& row, const TTeamEntry& team, int teamNumber)
{
    switch (row.Reading) {
    case TReading::FreeText: return !team.Name.empty();
    case TReading::Stars: return IsRated(team.Stars);
    case TReading::Choice:
        // Optional, but not garbage.
        return IsChosen(team.Venue) || (teamNumber == 2 && row.OptionalForTeam2 && team.Venue == NoChoice);
    case TReading::Choices: return std::all_of(team.Results.begin(), team.Results.end(), IsChosen);
    case TReading::Integer: break;
    }
    return true;
}

bool AtLeast(const TTeamFieldRow& row, const TTeamEntry& team, int teamNumber)
{
    return !row.Least || Int(team.Text(row.Field)) >= (*row.Least)[static_cast<std::size_t>(teamNumber - 1)];
}

bool AtMost(const TTeamFieldRow& row, const TTeamEntry& team)
{
    return !row.Most || Int(team.Text(row.Field)) <= *row.Most;
}

// A numeric field's bounds in its turn: the upper one, and the lower one
// unless it is checked last.
bool WithinInTurn(const TTeamFieldRow& row, const TTeamEntry& team, int teamNumber)
{
    return (row.LeastCheckedLast || AtLeast(row, team, teamNumber)) && AtMost(row, team);
}

// Whether `condition` holds for team 1's and then for team 2's entry.
template <class TCondition>
bool BothTeams(const TMatchEntry& entry, TCondition condition)
{
    return condition(entry.Team1, 1) && condition(entry.Team2, 2);
}

// Whether `condition` holds for each row of `stage`, in the table's order.
template <class TCondition>
bool StageHolds(const TMatchEntry& entry, TCheckStage stage, TCondition condition)
{
    for (const TTeamFieldRow& row : TeamFields) {
        if (row.Check != stage) continue;
        if (!BothTeams(entry, [&](const TTeamEntry& team, int number) { return condition(row, team, number); }))
            return false;
    }
    return true;
}

// A place within its table, the table no larger than the largest; the place
// is read before the table size.
bool StandsWithinItsTable(const TTeamEntry& team, int teamNumber)
{
    const TTeamFieldRow& place = TeamField(TTeamField::Place);
    if (!WithinInTurn(place, team, teamNumber)) return false;
    const std::int32_t placeNumber = Int(team.Text(TTeamField::Place));
    if (!(placeNumber <= Int(team.Text(TTeamField::TableSize)))) return false;
    return WithinInTurn(TeamField(TTeamField::TableSize), team, teamNumber);
}

bool Passes(const TMatchEntry& entry)
{
    if (!StageHolds(entry, TCheckStage::Chosen, IsGiven)) return false;

    // The standing, team by team. Team 1 must be on its table.
    if (!AtLeast(TeamField(TTeamField::Place), entry.Team1, 1)) return false;
    if (!BothTeams(entry, StandsWithinItsTable)) return false;

    if (!StageHolds(entry, TCheckStage::Bounds, WithinInTurn)) return false;

    // A table of one place has no bottom apart from its top.
    const auto singlePlace = [](const TTeamEntry& team) {
        return Int(team.Text(TTeamField::TableSize)) == model::SinglePlaceTable;
    };
    if (singlePlace(entry.Team1) || singlePlace(entry.Team2)) return false;

    // A pasted minus sign gets past the digit filter. Negative absent counts
    // or a negative second place could bring a score to zero or below, and
    // the shares to a division by zero or a negative per cent. Every text
    // has been read by now.
    for (const TTeamFieldRow& row : TeamFields) {
        if (!row.LeastCheckedLast) continue;
        if (!BothTeams(entry, [&row](const TTeamEntry& team, int number) { return AtLeast(row, team, number); }))
            return false;
    }
    return true;
}

}  // namespace

std::string TConversionError::Message() const
{
    const char* kind = Kind == TKind::Integer ? "integer" : "floating point";
    return "'" + Text + "' is not a valid " + kind + " value";
}

TCheckResult CheckEntry(const TMatchEntry& entry)
{
    try {
        if (!Passes(entry)) return TRejected{};
    } catch (const TUnreadableText& unreadable) {
        return TConversionError{TConversionError::TKind::Integer, unreadable.Text};
    }
    return TAcceptedEntry(entry);
}

}  // namespace kickora
