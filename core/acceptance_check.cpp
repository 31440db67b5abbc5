// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/acceptance_check.h"

#include <algorithm>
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

bool AllChosen(const std::array<int, 5>& results) { return std::all_of(results.begin(), results.end(), IsChosen); }

bool Passes(const TMatchEntry& entry)
{
    const TTeamEntry& t1 = entry.Team1;
    const TTeamEntry& t2 = entry.Team2;

    if (t1.Name.empty() || t2.Name.empty()) return false;
    if (!IsRated(t1.Stars) || !IsRated(t2.Stars)) return false;
    if (!IsChosen(t1.Venue)) return false;
    if (!IsChosen(t2.Venue) && t2.Venue != NoChoice) return false;  // optional, but not garbage
    if (!AllChosen(t1.Results) || !AllChosen(t2.Results)) return false;

    if (!(Int(t1.PlaceText) >= model::MinFirstTeamPlace)) return false;
    if (!(Int(t1.PlaceText) <= Int(t1.TableSizeText))) return false;
    if (!(Int(t1.TableSizeText) <= model::MaxTableSize)) return false;
    if (!(Int(t2.PlaceText) <= Int(t2.TableSizeText))) return false;  // its lower bound comes last
    if (!(Int(t2.TableSizeText) <= model::MaxTableSize)) return false;
    if (!(Int(t1.AbsentText) <= model::MaxAbsent)) return false;
    if (!(Int(t2.AbsentText) <= model::MaxAbsent)) return false;
    if (!(Int(t1.RestDaysText) >= model::MinRestDays)) return false;
    if (!(Int(t2.RestDaysText) >= model::MinRestDays)) return false;
    if (Int(t1.TableSizeText) == model::SinglePlaceTable || Int(t2.TableSizeText) == model::SinglePlaceTable)
        return false;

    // A pasted minus sign gets past the digit filter. Negative absent counts
    // or a negative second place could bring a score to zero or below, and
    // the shares to a division by zero or a negative per cent.
    if (Int(t1.AbsentText) < model::MinAbsent || Int(t2.AbsentText) < model::MinAbsent) return false;
    if (Int(t2.PlaceText) < model::MinSecondTeamPlace) return false;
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
