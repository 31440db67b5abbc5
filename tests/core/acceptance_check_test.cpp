// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <functional>
#include <string>

#include "core/acceptance_check.h"
#include "core/model.h"
#include "tests/core/sample_entries.h"

namespace kickora {
namespace {

using enum TTeamField;

using samples::WorkedExample;

// Writes a number as the decimal text a user would type. In e.Team1.Text(Place) = Text(7) the left
// side is the team's own accessor, the right side this function.
std::string Text(std::int32_t number) { return std::to_string(number); }

// The number of a plain integer text, one up.
std::string OneMore(const std::string& text)
{
    // from_chars leaves number untouched when it can't read the text, so the zero matters: "12"
    // gives "13", but "+12" gives "1" with no error.
    std::int32_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return Text(number + 1);
}

// Flattens the three alternatives into one string, so a single expected text can tell the outcomes
// apart and also pin the exact error message.
std::string Outcome(const TCheckResult& result)
{
    if (std::holds_alternative<TAcceptedEntry>(result)) return "accepted";
    if (std::holds_alternative<TRejected>(result)) return "rejected";
    return "error: " + std::get<TConversionError>(result).Message();
}

struct TCheckCase {
    const char* Name;
    std::function<void(TMatchEntry&)> Change;
    std::string Expected;
};

void ExpectOutcomes(const std::vector<TCheckCase>& cases)
{
    for (const auto& c : cases) {
        // Each case starts from a fresh sample, so one case's edit can't leak into the next and
        // the order of cases doesn't matter.
        TMatchEntry entry = WorkedExample();
        c.Change(entry);
        EXPECT_EQ(Outcome(CheckEntry(entry)), c.Expected) << c.Name;
    }
}

TEST(CheckEntry, ConditionsAndTheirLimits)
{
    // The unchanged sample comes first: the other cases edit just the fields they test, so their
    // refusals point at the edit as long as this one is accepted.
    ExpectOutcomes({
        {"worked example", [](TMatchEntry&) {}, "accepted"},
        {"blank names count as names",
         [](TMatchEntry& e) {
             e.Team1.Name = " ";
             e.Team2.Name = "   ";
         },
         "accepted"},
        {"empty name 1", [](TMatchEntry& e) { e.Team1.Name.clear(); }, "rejected"},
        {"empty name 2", [](TMatchEntry& e) { e.Team2.Name.clear(); }, "rejected"},
        {"no stars 1", [](TMatchEntry& e) { e.Team1.Stars = 0; }, "rejected"},
        {"no stars 2", [](TMatchEntry& e) { e.Team2.Stars = 0; }, "rejected"},
        {"no venue 1", [](TMatchEntry& e) { e.Team1.Venue = NoChoice; }, "rejected"},
        {"no venue 2 is fine", [](TMatchEntry& e) { e.Team2.Venue = NoChoice; }, "accepted"},
        {"result 2 of team 1", [](TMatchEntry& e) { e.Team1.Results[1] = NoChoice; }, "rejected"},
        {"result 4 of team 1", [](TMatchEntry& e) { e.Team1.Results[3] = NoChoice; }, "rejected"},
        {"result 2 of team 2", [](TMatchEntry& e) { e.Team2.Results[1] = NoChoice; }, "rejected"},
        {"result 4 of team 2", [](TMatchEntry& e) { e.Team2.Results[3] = NoChoice; }, "rejected"},
        {"result 5 of team 2", [](TMatchEntry& e) { e.Team2.Results[4] = NoChoice; }, "rejected"},
        {"place 1 below its least", [](TMatchEntry& e) { e.Team1.Text(Place) = Text(model::MinFirstTeamPlace - 1); },
         "rejected"},
        {"place 1 at its least", [](TMatchEntry& e) { e.Team1.Text(Place) = Text(model::MinFirstTeamPlace); },
         "accepted"},
        {"place equal to size",
         [](TMatchEntry& e) {
             // Copying the size's text hits the upper bound whatever size the sample has, and
             // shows that the last place in the table is allowed.
             e.Team1.Text(Place) = e.Team1.Text(TableSize);
             e.Team2.Text(Place) = e.Team2.Text(TableSize);
         },
         "accepted"},
        {"place 1 above size", [](TMatchEntry& e) { e.Team1.Text(Place) = OneMore(e.Team1.Text(TableSize)); },
         "rejected"},
        {"place 2 above size", [](TMatchEntry& e) { e.Team2.Text(Place) = OneMore(e.Team2.Text(TableSize)); },
         "rejected"},
        {"largest size",
         [](TMatchEntry& e) {
             e.Team1.Text(TableSize) = Text(model::MaxTableSize);
             e.Team2.Text(TableSize) = Text(model::MaxTableSize);
         },
         "accepted"},
        {"size 1 one past the largest", [](TMatchEntry& e) { e.Team1.Text(TableSize) = Text(model::MaxTableSize + 1); },
         "rejected"},
        {"size 2 one past the largest", [](TMatchEntry& e) { e.Team2.Text(TableSize) = Text(model::MaxTableSize + 1); },
         "rejected"},
        {"place 2 at its least", [](TMatchEntry& e) { e.Team2.Text(Place) = Text(model::MinSecondTeamPlace); },
         "accepted"},
        {"place 2 at its least, table size the same",
         [](TMatchEntry& e) {
             e.Team2.Text(Place) = Text(model::MinSecondTeamPlace);
             e.Team2.Text(TableSize) = Text(model::MinSecondTeamPlace);
         },
         "accepted"},
        {"most absent",
         [](TMatchEntry& e) {
             // Both teams can share an accepting case, since either one failing would spoil it.
             // Refusals need a case per team, or one team's failure would mask a missing check on
             // the other.
             e.Team1.Text(Absent) = Text(model::MaxAbsent);
             e.Team2.Text(Absent) = Text(model::MaxAbsent);
         },
         "accepted"},
        {"one absent too many, team 1", [](TMatchEntry& e) { e.Team1.Text(Absent) = Text(model::MaxAbsent + 1); },
         "rejected"},
        {"one absent too many, team 2", [](TMatchEntry& e) { e.Team2.Text(Absent) = Text(model::MaxAbsent + 1); },
         "rejected"},
        {"least rest",
         [](TMatchEntry& e) {
             e.Team1.Text(RestDays) = Text(model::MinRestDays);
             e.Team2.Text(RestDays) = Text(model::MinRestDays);
         },
         "accepted"},
        {"a day too little rest, team 1", [](TMatchEntry& e) { e.Team1.Text(RestDays) = Text(model::MinRestDays - 1); },
         "rejected"},
        {"a day too little rest, team 2", [](TMatchEntry& e) { e.Team2.Text(RestDays) = Text(model::MinRestDays - 1); },
         "rejected"},
        {"single-place table, team 1",
         [](TMatchEntry& e) {
             // Place and size move together: equal values satisfy the place-within-size rule, so
             // the refusal has to come from another condition.
             e.Team1.Text(Place) = Text(model::SinglePlaceTable);
             e.Team1.Text(TableSize) = Text(model::SinglePlaceTable);
         },
         "rejected"},
        {"single-place table, team 2",
         [](TMatchEntry& e) {
             e.Team2.Text(Place) = Text(model::SinglePlaceTable);
             e.Team2.Text(TableSize) = Text(model::SinglePlaceTable);
         },
         "rejected"},
        {"pasted blanks and signs",
         [](TMatchEntry& e) {
             // Leading blanks and a plus sign are readable, so "4" pasted as "  +4" still passes.
             // A trailing blank isn't, and the next case expects it kept in the quoted text.
             e.Team1.Text(Place) = "  +" + e.Team1.Text(Place);
             e.Team2.Text(RestDays) = " " + e.Team2.Text(RestDays);
         },
         "accepted"},
        {"pasted trailing blank", [](TMatchEntry& e) { e.Team1.Text(Place) += " "; },
         "error: '" + WorkedExample().Team1.Text(Place) + " ' is not a valid integer value"},
        {"hex passes the check", [](TMatchEntry& e) { e.Team1.Text(Absent) = "$2"; }, "accepted"},
    });
}

// Texts are read lazily, in the order of the conditions; a condition that
// fails first hides every later unreadable text.
TEST(CheckEntry, ReportsTheFirstUnreadableTextInReadingOrder)
{
    // Source of the readable texts that cases put back after spoiling everything; the lambdas
    // capture it by reference, so it must outlive the ExpectOutcomes call.
    const TMatchEntry example = WorkedExample();
    // Gives each text its own marker, so the text quoted in the message tells which field of which
    // team was read first.
    auto allUnreadable = [](TMatchEntry& e) {
        for (TTeamEntry* t : {&e.Team1, &e.Team2}) {
            t->Text(Place) = t == &e.Team1 ? "p1" : "p2";
            t->Text(TableSize) = t == &e.Team1 ? "n1" : "n2";
            t->Text(Absent) = t == &e.Team1 ? "a1" : "a2";
            t->Text(RestDays) = t == &e.Team1 ? "d1" : "d2";
        }
    };
    ExpectOutcomes({
        {"empty first place", [](TMatchEntry& e) { e.Team1.Text(Place).clear(); },
         "error: '' is not a valid integer value"},
        {"team 1 place", allUnreadable, "error: 'p1' is not a valid integer value"},
        {"team 1 size",
         [&](TMatchEntry& e) {
             // Spoil first, then restore: in the other order the restored text would be
             // overwritten. With place 1 readable again, reading moves on and stops at n1.
             allUnreadable(e);
             e.Team1.Text(Place) = example.Team1.Text(Place);
         },
         "error: 'n1' is not a valid integer value"},
        {"team 2 place",
         [&](TMatchEntry& e) {
             allUnreadable(e);
             e.Team1.Text(Place) = example.Team1.Text(Place);
             e.Team1.Text(TableSize) = example.Team1.Text(TableSize);
         },
         "error: 'p2' is not a valid integer value"},
        {"team 2 size",
         [](TMatchEntry& e) {
             // From here the sample stays readable apart from the text under test and some read
             // after it. Getting n2 rather than a1 shows that team 2's size is read before team
             // 1's absent count.
             e.Team2.Text(TableSize) = "n2";
             e.Team1.Text(Absent) = "a1";
         },
         "error: 'n2' is not a valid integer value"},
        {"team 1 absent",
         [](TMatchEntry& e) {
             e.Team1.Text(Absent) = "a1";
             e.Team2.Text(Absent) = "a2";
             e.Team1.Text(RestDays) = "d1";
         },
         "error: 'a1' is not a valid integer value"},
        {"team 2 absent",
         [](TMatchEntry& e) {
             // a2 wins over d1: the absent counts of both teams are read before team 1's rest
             // days, so reading goes field by field here, not team by team.
             e.Team2.Text(Absent) = "a2";
             e.Team1.Text(RestDays) = "d1";
         },
         "error: 'a2' is not a valid integer value"},
        {"team 1 rest",
         [](TMatchEntry& e) {
             e.Team1.Text(RestDays) = "d1";
             e.Team2.Text(RestDays) = "d2";
         },
         "error: 'd1' is not a valid integer value"},
        {"team 2 rest", [](TMatchEntry& e) { e.Team2.Text(RestDays) = "d2"; },
         "error: 'd2' is not a valid integer value"},
        // A failed condition wins over every text it would have read later.
        {"place 0 hides later texts",
         [&](TMatchEntry& e) {
             allUnreadable(e);
             // Place 1 is the one readable number, and n1 goes unreported: the lower bound of this
             // place is tested before the table size is read.
             e.Team1.Text(Place) = Text(model::MinFirstTeamPlace - 1);
         },
         "rejected"},
        {"missing list hides texts",
         [&](TMatchEntry& e) {
             allUnreadable(e);
             // Even place 1 is unreadable here, yet no error appears, so this choice from a list
             // is tested before the numbers are read.
             e.Team2.Results[4] = NoChoice;
         },
         "rejected"},
        {"too many absent hides rest days",
         [](TMatchEntry& e) {
             e.Team1.Text(Absent) = Text(model::MaxAbsent + 1);
             e.Team1.Text(RestDays) = "x";
         },
         "rejected"},
    });
}

// Pasted minus signs would otherwise let a score reach zero or below.
TEST(CheckEntry, RejectsNegativeAbsentCountsAndSecondPlace)
{
    // "$FFFFFFFF" is hexadecimal with all 32 bits set, which reads as -1, so the lower bound must
    // be tested on the value, not on a minus sign.
    ExpectOutcomes({
        {"absent 1 below the least", [](TMatchEntry& e) { e.Team1.Text(Absent) = Text(model::MinAbsent - 1); },
         "rejected"},
        {"negative absent 2", [](TMatchEntry& e) { e.Team2.Text(Absent) = "-50"; }, "rejected"},
        {"hex pattern of -1", [](TMatchEntry& e) { e.Team2.Text(Absent) = "$FFFFFFFF"; }, "rejected"},
        {"place 2 below the least", [](TMatchEntry& e) { e.Team2.Text(Place) = Text(model::MinSecondTeamPlace - 1); },
         "rejected"},
        {"negative place and size 2",
         [](TMatchEntry& e) {
             // -900 isn't above -1, so the place-within-size rule alone would let this pair
             // through; it takes a lower bound to refuse it.
             e.Team2.Text(Place) = "-900";
             e.Team2.Text(TableSize) = "-1";
         },
         "rejected"},
        {"minus zero is zero",
         [](TMatchEntry& e) {
             // "-0" reads as 0, which lies within both lower bounds; a test for a leading minus
             // sign would wrongly refuse it.
             e.Team1.Text(Absent) = "-0";
             e.Team2.Text(Place) = "-0";
         },
         "accepted"},
        // The mended conditions come last: earlier failures still win.
        {"unreadable rest days first",
         [](TMatchEntry& e) {
             // Unlike too many absences, which hide unreadable rest days, too few are refused
             // after the remaining texts have been read, so the "?" is what gets reported.
             e.Team1.Text(Absent) = Text(model::MinAbsent - 1);
             e.Team2.Text(RestDays) = "?";
         },
         "error: '?' is not a valid integer value"},
    });
}

// Every numeric field's limits as its row in core/model.h gives them, for
// either team: a row's check cannot be left out.
TEST(CheckEntry, EachNumericFieldWithinItsRowsLimits)
{
    // Walking the table covers a field added to it without a new case here. The other fields keep
    // the sample's values, which must suit each limit tried.
    for (const TTeamField field : NumericTeamFields) {
        const TTeamFieldRow& row = TeamField(field);
        for (const int team : {1, 2}) {
            const auto outcome = [&](std::int32_t number) {
                TMatchEntry entry = WorkedExample();
                (team == 1 ? entry.Team1 : entry.Team2).Text(field) = Text(number);
                return Outcome(CheckEntry(entry));
            };
            const std::string what = std::string(row.Key) + " of team " + Text(team);
            if (row.Least) {
                // Lower limits are kept per team, team 1 at index 0 and team 2 at index 1, while
                // Most is one value for both.
                const std::int32_t least = row.Least->at(static_cast<std::size_t>(team - 1));
                EXPECT_EQ(outcome(least), "accepted") << what;
                EXPECT_EQ(outcome(least - 1), "rejected") << what;
            }
            if (row.Most) {
                EXPECT_EQ(outcome(*row.Most), "accepted") << what;
                EXPECT_EQ(outcome(*row.Most + 1), "rejected") << what;
            }
        }
    }
}

// Below a lower bound checked last, team 2's last numeric text is still
// read, and reported where it cannot be.
TEST(CheckEntry, LowerBoundsCheckedLastComeAfterEveryReading)
{
    // Relies on the table listing the fields in reading order, so that its last field, taken from
    // team 2, is the last text read.
    const TTeamField lastRead = NumericTeamFields.back();
    for (const TTeamField field : NumericTeamFields) {
        const TTeamFieldRow& row = TeamField(field);
        // The last field is left out because one text can't be both too low and unreadable. A row
        // with LeastCheckedLast set must have Least, which is dereferenced below.
        if (!row.LeastCheckedLast || field == lastRead) continue;
        TMatchEntry entry = WorkedExample();
        entry.Team2.Text(field) = Text(row.Least->at(1) - 1);
        entry.Team2.Text(lastRead) = "?";
        EXPECT_EQ(Outcome(CheckEntry(entry)), "error: '?' is not a valid integer value") << row.Key;
    }
}

TEST(CheckEntry, ValuesTheWindowCannotProduceAreNotChosen)
{
    // Choices are plain numbers, so values outside the lists need refusing too. Team 2's venue may
    // be left unchosen, yet -7 is refused: being optional doesn't exempt it from the range test.
    ExpectOutcomes({
        {"a star more than rated",
         [](TMatchEntry& e) { e.Team1.Stars = static_cast<int>(model::StarBonus.size()) + 1; }, "rejected"},
        {"negative stars", [](TMatchEntry& e) { e.Team2.Stars = -1; }, "rejected"},
        {"venue 3", [](TMatchEntry& e) { e.Team1.Venue = 3; }, "rejected"},
        {"venue 2 is -7", [](TMatchEntry& e) { e.Team2.Venue = -7; }, "rejected"},
        {"result 9", [](TMatchEntry& e) { e.Team2.Results[2] = 9; }, "rejected"},
    });
}

TEST(CheckEntry, AcceptedEntryHoldsTheEntryUnchanged)
{
    const TMatchEntry entry = WorkedExample();
    const TCheckResult result = CheckEntry(entry);
    // ASSERT ends the test on any other outcome, since std::get below would throw on the wrong
    // alternative.
    ASSERT_TRUE(std::holds_alternative<TAcceptedEntry>(result));
    const TMatchEntry& held = std::get<TAcceptedEntry>(result).Entry();
    // A name, a numeric text and a result list are sampled across both teams; comparing the text
    // itself would reveal a number rewritten in another form.
    EXPECT_EQ(held.Team1.Name, entry.Team1.Name);
    EXPECT_EQ(held.Team2.Text(RestDays), entry.Team2.Text(RestDays));
    EXPECT_EQ(held.Team2.Results, entry.Team2.Results);
}

}  // namespace
}  // namespace kickora
