// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <charconv>
#include <iomanip>
#include <iterator>
#include <string>

#include "core/extended.h"
#include "core/scoring.h"
#include "tests/core/extended_types.h"
#include "tests/core/sample_entries.h"

namespace kickora {
namespace {

using enum TTeamField;

using namespace samples;

// The scoring runs with each extended-precision type this build has; both
// must print the same figures.
template <class X>
class Scoring : public ::testing::Test {
protected:
    // Compute takes a TAcceptedEntry, so an entry has to pass CheckEntry first. A refusal is
    // recorded with ADD_FAILURE because the fatal gtest macros cannot be used in a function that
    // returns a value; the caller then goes on with an empty prediction.
    static TPredictionResult Run(const TMatchEntry& entry, std::string_view separator = ".")
    {
        const TCheckResult checked = CheckEntry(entry);
        // The pointer leads into `checked`, which therefore has to live until Compute has
        // returned.
        const auto* accepted = std::get_if<TAcceptedEntry>(&checked);
        if (accepted == nullptr) {
            ADD_FAILURE() << "the check refuses the entry: is it within the limits of core/model.h?";
            return TPrediction{};
        }
        return scoring::Compute<X>(*accepted, separator);
    }
    // For tests that expect figures. A conversion error is recorded as a failure and replaced by
    // an empty prediction, since std::get on the wrong alternative would throw. An entry refused
    // in Run arrives here as a TPrediction and so is not reported a second time.
    static TPrediction Predict(const TMatchEntry& entry, std::string_view separator = ".")
    {
        TPredictionResult result = Run(entry, separator);
        EXPECT_TRUE(std::holds_alternative<TPrediction>(result));
        return std::holds_alternative<TPrediction>(result) ? std::get<TPrediction>(result) : TPrediction{};
    }
};

TYPED_TEST_SUITE(Scoring, ExtendedTypes);

TYPED_TEST(Scoring, PrintsTheModelsFigures)
{
    for (const auto& example : ModelExamples()) {
        SCOPED_TRACE(example.Name);
        // The fixture's base depends on the type parameter, so its members are found only through
        // `this->`.
        const TPrediction p = this->Predict(example.Entry);
        const auto lines = ResultLines(example, ".");
        EXPECT_EQ(p.ResultText1.Text(), lines[0]) << example.Name;
        EXPECT_EQ(p.ResultText2.Text(), lines[1]) << example.Name;
        EXPECT_GT(p.Share1, 0) << example.Name;
        EXPECT_GT(p.Share2, 0) << example.Name;
    }
}

TYPED_TEST(Scoring, KeepsExactSharesWhereTheModelMakesThem)
{
    for (const auto& example : ModelExamples()) {
        // Exact is optional; an example without it is covered by its printed figures alone.
        if (!example.Exact) continue;
        SCOPED_TRACE(example.Name);
        const TPrediction p = this->Predict(example.Entry);
        // Compared as doubles without tolerance. Seventeen significant digits tell any two
        // different doubles apart, so a failure in the last bit still shows in the message.
        EXPECT_EQ(p.Share1, (*example.Exact)[0]) << example.Name << ": " << std::setprecision(17) << p.Share1;
        EXPECT_EQ(p.Share2, (*example.Exact)[1]) << example.Name << ": " << std::setprecision(17) << p.Share2;
    }
}

// Blanks before a number, a sign, and a hexadecimal rest-days text: the
// integer reading of the rest days takes it, and the decimal reading the rest.
TYPED_TEST(Scoring, ReadsPastedBlanksAndSignsAsNumbers)
{
    const TMatchEntry plain = WorkedExample();
    TMatchEntry pasted = plain;
    pasted.Team1.Text(Place) = " +" + plain.Team1.Text(Place);
    pasted.Team1.Text(TableSize) = "  " + plain.Team1.Text(TableSize);
    pasted.Team1.Text(Absent) = "+" + plain.Team1.Text(Absent);
    // A minus leaves a count unchanged only when it is 0, so the unchanged figures expected below
    // rest on the worked example having 0 here.
    pasted.Team2.Text(Absent) = "-" + plain.Team2.Text(Absent);
    const std::string& days = plain.Team2.Text(RestDays);
    int value = 0;
    std::from_chars(days.data(), days.data() + days.size(), value);
    char hex[8];
    // to_chars writes no terminating null, so the string is built from the start of the buffer and
    // the returned end. Eight characters hold the hexadecimal digits of any non-negative 32-bit
    // value; 10 days, for instance, would become "$a".
    pasted.Team2.Text(RestDays) = "$" + std::string(hex, std::to_chars(std::begin(hex), std::end(hex), value, 16).ptr);
    const TPrediction p = this->Predict(pasted);
    EXPECT_EQ(p.ResultText1.Text(), WorkedExampleResults(".")[0]);
    EXPECT_EQ(p.ResultText2.Text(), WorkedExampleResults(".")[1]);
}

// Standing is table size minus place, divided by table size minus one. Place 16 of 16 gives 0 /
// 15, and 0 of 0 gives 0 / -1, a negative zero. Adding either to a non-zero score changes nothing,
// so the shares must be equal to the last bit.
TYPED_TEST(Scoring, PlaceZeroOfZeroAddsNothing)
{
    TMatchEntry bottom = WorkedExample();
    bottom.Team2.Text(Place) = bottom.Team2.Text(TableSize);  // Standing 0.0
    TMatchEntry empty = WorkedExample();
    empty.Team2.Text(Place) = "0";
    empty.Team2.Text(TableSize) = "0";  // Standing 0 / -1 = -0.0
    const TPrediction a = this->Predict(bottom);
    const TPrediction b = this->Predict(empty);
    EXPECT_EQ(a.Share1, b.Share1);
    EXPECT_EQ(a.Share2, b.Share2);
}

TYPED_TEST(Scoring, RestOfFourDaysAndAwayOrNeutralCostNothing)
{
    // This entry keeps the worked example's venue and is the baseline for the other two.
    TMatchEntry rested = WorkedExample();
    rested.Team2.Text(RestDays) = "4";
    TMatchEntry longRested = WorkedExample();
    longRested.Team2.Text(RestDays) = "400";
    longRested.Team2.Venue = VenueNeutral;
    TMatchEntry noVenue = WorkedExample();
    noVenue.Team2.Text(RestDays) = "4";
    noVenue.Team2.Venue = NoChoice;
    // Team 1's share is enough to notice a change in team 2's score, because both scores enter the
    // sum it is taken from: with scores 10 and 10 it is a half, with 10 and 30 a quarter.
    const double share = this->Predict(rested).Share1;
    EXPECT_EQ(this->Predict(longRested).Share1, share);
    EXPECT_EQ(this->Predict(noVenue).Share1, share);
}

TYPED_TEST(Scoring, UsesTheGivenDecimalSeparator)
{
    const TPrediction p = this->Predict(WorkedExample(), ",");
    EXPECT_EQ(p.ResultText1.Text(), WorkedExampleResults(",")[0]);
    EXPECT_EQ(p.ResultText2.Text(), WorkedExampleResults(",")[1]);
}

// Each text quotes the name as typed, handed apart from the rest so that the
// window can shorten the name alone, even a name that looks like a share.
TYPED_TEST(Scoring, PanelCaptionsAreTheNamesBetweenBlanks)
{
    TMatchEntry entry = WorkedExample();
    entry.Team1.Name = "A - 1%";
    entry.Team2.Name = "Зенит";
    const TPrediction p = this->Predict(entry);
    EXPECT_EQ(p.PanelCaption1.Text(), " A - 1% ");
    EXPECT_EQ(p.PanelCaption2.Text(), " Зенит ");
    for (const TNamedText& text : {p.ResultText1, p.PanelCaption1}) EXPECT_EQ(text.Name, "A - 1%");
    EXPECT_EQ(p.ResultText1.Before, "");
    // The expected ending comes from the first model example while the entry comes from
    // WorkedExample(), so the two must stay the same match apart from the names.
    EXPECT_EQ(p.ResultText1.After, AfterName(ModelExamples().front().Printed[0], "."));
    EXPECT_EQ(p.PanelCaption2.Before, " ");
    EXPECT_EQ(p.PanelCaption2.Name, "Зенит");
    EXPECT_EQ(p.PanelCaption2.After, " ");
}

// Hexadecimal texts pass the integer check but not the decimal reading; the
// texts are read as table sizes, then places, then absent counts.
TYPED_TEST(Scoring, HexTextsEndWithTheFloatingPointErrorInReadingOrder)
{
    // Change is a plain function pointer, so the lambdas below must not capture anything. Text is
    // what the error has to quote; where a row spoils two fields with different texts, it is the
    // text of the field read first. With "x2" as an absent count and "0x8" as a place, the error
    // must name "0x8".
    struct TCase {
        const char* Name;
        void (*Change)(TMatchEntry&);
        const char* Text;
    };
    // The blank in " $10" is part of the expectation: the error quotes the text as typed, not
    // trimmed.
    const TCase cases[] = {
        {"absent 2", [](TMatchEntry& e) { e.Team2.Text(Absent) = "$0"; }, "$0"},
        {"absent 1 before 2",
         [](TMatchEntry& e) {
             e.Team1.Text(Absent) = "x2";
             e.Team2.Text(Absent) = "$0";
         },
         "x2"},
        {"place 2 before absent",
         [](TMatchEntry& e) {
             e.Team1.Text(Absent) = "x2";
             e.Team2.Text(Place) = "0x8";
         },
         "0x8"},
        {"place 1 before place 2",
         [](TMatchEntry& e) {
             e.Team1.Text(Place) = "$3";
             e.Team2.Text(Place) = "0x8";
         },
         "$3"},
        {"size 2 before places",
         [](TMatchEntry& e) {
             e.Team1.Text(Place) = "$3";
             e.Team2.Text(TableSize) = " $10";
         },
         " $10"},
        {"size 1 first",
         [](TMatchEntry& e) {
             e.Team1.Text(TableSize) = "$10";
             e.Team2.Text(TableSize) = "$10";
         },
         "$10"},
    };
    for (const auto& c : cases) {
        TMatchEntry entry = WorkedExample();
        c.Change(entry);
        // Run rather than Predict, which would count the expected error as a failure.
        const TPredictionResult result = this->Run(entry);
        // Has to be fatal, as the std::get below would throw on a prediction.
        ASSERT_TRUE(std::holds_alternative<TConversionError>(result)) << c.Name;
        const auto& error = std::get<TConversionError>(result);
        EXPECT_EQ(error.Kind, TConversionError::TKind::FloatingPoint) << c.Name;
        EXPECT_EQ(error.Message(), std::string("'") + c.Text + "' is not a valid floating point value") << c.Name;
    }
}

// A weighted field is read as a decimal, after the places; any other field
// of its own bounds only as an integer, which takes a hexadecimal text.
TYPED_TEST(Scoring, WeightedFieldsAreReadAsDecimals)
{
    // Walks the field table instead of naming fields, so the expected outcome follows each row's
    // Weight. Fields with another kind of check are skipped.
    for (const TTeamField field : NumericTeamFields) {
        const TTeamFieldRow& row = TeamField(field);
        if (row.Check != TCheckStage::Bounds) continue;
        TMatchEntry entry = WorkedExample();
        // The decimal digits are now read as hexadecimal, so "3" stays 3 but "10" would become 16.
        // The changed value must still lie within the field's bounds, or Run reports a refused
        // entry.
        entry.Team2.Text(field) = "$" + entry.Team2.Text(field);
        const TPredictionResult result = this->Run(entry);
        if (row.Weight) {
            ASSERT_TRUE(std::holds_alternative<TConversionError>(result)) << row.Key;
            EXPECT_EQ(std::get<TConversionError>(result).Text, entry.Team2.Text(field)) << row.Key;
        } else {
            EXPECT_TRUE(std::holds_alternative<TPrediction>(result)) << row.Key;
        }
    }
}

// Goes through ComputePrediction, which is given no extended type, unlike the typed tests that
// name one for Compute. An entry refused by the check would make std::get throw, which gtest
// reports as a failure.
TEST(ComputePrediction, UsesTheBuildsArithmetic)
{
    const TCheckResult checked = CheckEntry(WorkedExample());
    const TPredictionResult result = ComputePrediction(std::get<TAcceptedEntry>(checked), ",");
    ASSERT_TRUE(std::holds_alternative<TPrediction>(result));
    EXPECT_EQ(std::get<TPrediction>(result).ResultText1.Text(), samples::WorkedExampleResults(",")[0]);
}

}  // namespace
}  // namespace kickora
