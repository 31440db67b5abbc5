/*
 * Runs sample entries through CheckEntry and then the scoring, and compares the printed texts, the
 * raw shares and the conversion errors with expected values. The typed tests go through the
 * fixture: Run checks and computes, and Predict adds the demand that the result is a prediction.
 * They repeat for each arithmetic type in ExtendedTypes, so one expected value serves them all.
 * The last test calls ComputePrediction instead, which takes no type argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/extended.h"
#include "core/scoring.h"
#include "tests/core/sample_entries.h"

namespace kickora {
namespace {

using namespace samples;

// The scoring runs with each extended-precision type this build has; both
// must print the same figures.
template <class X>
class Scoring : public ::testing::Test {
protected:
    // The scoring takes only a TAcceptedEntry, so the check has to come first. If the entry is
    // refused, EXPECT_TRUE records the failure and std::get then throws, which ends the test.
    static TPredictionResult Run(const TMatchEntry& entry, std::string_view separator = ".")
    {
        const TCheckResult checked = CheckEntry(entry);
        EXPECT_TRUE(std::holds_alternative<TAcceptedEntry>(checked));
        return scoring::Compute<X>(std::get<TAcceptedEntry>(checked), separator);
    }
    // Uses EXPECT because the ASSERT macros return without a value and do not compile in a
    // function that returns one. After a failure the caller goes on with a default TPrediction, so
    // its own comparisons may fail as well.
    static TPrediction Predict(const TMatchEntry& entry, std::string_view separator = ".")
    {
        TPredictionResult result = Run(entry, separator);
        EXPECT_TRUE(std::holds_alternative<TPrediction>(result));
        return std::holds_alternative<TPrediction>(result) ? std::get<TPrediction>(result) : TPrediction{};
    }
};

using ExtendedTypes = ::testing::Types<
#if defined(KICKORA_HAVE_X87_LONG_DOUBLE) && defined(KICKORA_HAVE_MPFR)
    THardwareExtended, TPortableExtended
#elif defined(KICKORA_HAVE_X87_LONG_DOUBLE)
    THardwareExtended
#else
    TPortableExtended
#endif
    >;
TYPED_TEST_SUITE(Scoring, ExtendedTypes);

struct TExample {
    const char* Name;
    TMatchEntry Entry;
    std::string Text1;
    std::string Text2;
};

// A share is a team's part of the summed scores: in the tie case 10.766667 / 20.266667 = 0.53125.
// Each share is rounded on its own, so the two printed figures can add up to 100.01, as 53.13 and
// 46.88 do. The pasted case has "$2" as rest days and still gives a prediction, unlike hexadecimal
// text in the table size, place or absent count.
TYPED_TEST(Scoring, PrintsTheModelsFigures)
{
    const TExample examples[] = {
        {"worked example", WorkedExample(), WorkedExampleResults(".")[0], WorkedExampleResults(".")[1]},
        {"identical, neutral",
         {Team("A", 3, VenueNeutral, {W, D, L, W, D}, "4", "20", "1", "3"),
          Team("B", 3, VenueNeutral, {W, D, L, W, D}, "4", "20", "1", "3")},
         "A - 50.00%",
         "B - 50.00%"},
        {"identical, away",
         {Team("A", 5, VenueAway, {L, L, L, L, L}, "20", "20", "11", "1"),
          Team("B", 5, VenueAway, {L, L, L, L, L}, "20", "20", "11", "1")},
         "A - 50.00%",
         "B - 50.00%"},
        // 10.766667 against 9.5 gives exactly 53.125 and 46.875, which round up.
        {"tie rounds up",
         {Team("A", 4, VenueNeutral, {D, L, L, W, W}, "25", "46", "4", "5"),
          Team("B", 3, VenueNeutral, {D, D, L, L, W}, "1", "4", "0", "4")},
         "A - 53.13%",
         "B - 46.88%"},
        {"lowest against highest",
         {Team("Low", 1, VenueAway, {L, L, L, L, L}, "20", "20", "11", "1"),
          Team("High", 5, VenueHome, {W, W, W, W, W}, "1", "20", "0", "7")},
         "Low - 4.11%",
         "High - 95.89%"},
        {"both at the floor, table of 2",
         {Team("A", 1, VenueNeutral, {L, L, L, L, L}, "1", "2", "11", "1"),
          Team("B", 1, VenueNeutral, {L, L, L, L, L}, "2", "2", "11", "1")},
         "A - 67.86%",
         "B - 32.14%"},
        {"second place 0 of 2 counts double",
         {Team("A", 1, VenueNeutral, {L, L, L, L, L}, "2", "2", "11", "1"),
          Team("B", 1, VenueNeutral, {L, L, L, L, L}, "0", "2", "11", "1")},
         "A - 23.68%",
         "B - 76.32%"},
        {"pasted blanks and signs read as numbers",
         {Team("Команда 1", 4, VenueHome, {W, W, D, L, W}, " +3", "  16", "+2", "5"),
          Team("Команда 2", 3, VenueAway, {D, L, W, W, D}, "8", "16", "-0", "$2")},
         WorkedExampleResults(".")[0],
         WorkedExampleResults(".")[1]},
    };
    for (const auto& example : examples) {
        const TPrediction p = this->Predict(example.Entry);
        EXPECT_EQ(p.ResultText1.Text(), example.Text1) << example.Name;
        EXPECT_EQ(p.ResultText2.Text(), example.Text2) << example.Name;
        // Even the weakest entry here keeps a share above zero, 4.11% against the strongest.
        EXPECT_GT(p.Share1, 0) << example.Name;
        EXPECT_GT(p.Share2, 0) << example.Name;
    }
}

// Checks the shares before formatting, where a tiny error shows that two printed decimals could
// hide.
TYPED_TEST(Scoring, KeepsExactSharesWhereTheModelMakesThem)
{
    const TPrediction tie = this->Predict({Team("A", 4, VenueNeutral, {D, L, L, W, W}, "25", "46", "4", "5"),
                                           Team("B", 3, VenueNeutral, {D, D, L, L, W}, "1", "4", "0", "4")});
    // 53.125 and 46.875 are exact in binary, so plain equality is right. A share just below the
    // tie would print as 53.12 instead of 53.13.
    EXPECT_EQ(tie.Share1, 53.125);
    EXPECT_EQ(tie.Share2, 46.875);

    const TPrediction even = this->Predict({Team("A", 2, VenueNeutral, {W, L, D, W, L}, "7", "9", "3", "2"),
                                            Team("B", 2, VenueNeutral, {W, L, D, W, L}, "7", "9", "3", "2")});
    EXPECT_EQ(even.Share1, 50.0);
    EXPECT_EQ(even.Share2, 50.0);
}

// The expected figures fit a standing of (size - place) / (size - 1): place 16 of 16 gives 0 / 15,
// and place 0 of 2 gives 2 / 1, twice the value of first place. With size 0 the divisor is -1 and
// the standing is negative zero, which leaves a sum unchanged just as 0.0 does.
TYPED_TEST(Scoring, PlaceZeroOfZeroAddsNothing)
{
    TMatchEntry bottom = WorkedExample();
    bottom.Team2.PlaceText = "16";  // Standing 0.0
    TMatchEntry empty = WorkedExample();
    empty.Team2.PlaceText = "0";
    empty.Team2.TableSizeText = "0";  // Standing 0 / -1 = -0.0
    const TPrediction a = this->Predict(bottom);
    const TPrediction b = this->Predict(empty);
    EXPECT_EQ(a.Share1, b.Share1);
    EXPECT_EQ(a.Share2, b.Share2);
}

// Only Share1 is compared although Team2 is edited: a share depends on both scores, so a cost to
// Team2 would move it.
TYPED_TEST(Scoring, RestOfFourDaysAndAwayOrNeutralCostNothing)
{
    TMatchEntry rested = WorkedExample();
    rested.Team2.RestDaysText = "4";
    TMatchEntry longRested = WorkedExample();
    longRested.Team2.RestDaysText = "400";
    longRested.Team2.Venue = VenueNeutral;
    TMatchEntry noVenue = WorkedExample();
    noVenue.Team2.RestDaysText = "4";
    // An entry without a venue still passes the check, unlike one without stars, and scores as if
    // away or neutral.
    noVenue.Team2.Venue = NoChoice;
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
    // This name contains the same " - " and "%" as the share text, so code that searched the
    // finished text for the end of the name would cut it in the wrong place.
    entry.Team1.Name = "A - 1%";
    entry.Team2.Name = "Зенит";
    const TPrediction p = this->Predict(entry);
    EXPECT_EQ(p.PanelCaption1.Text(), " A - 1% ");
    EXPECT_EQ(p.PanelCaption2.Text(), " Зенит ");
    for (const TNamedText& text : {p.ResultText1, p.PanelCaption1}) EXPECT_EQ(text.Name, "A - 1%");
    EXPECT_EQ(p.ResultText1.Before, "");
    // The share is that of the worked example: changing the names leaves the scores alone.
    EXPECT_EQ(p.ResultText1.After, " - 66.04%");
    EXPECT_EQ(p.PanelCaption2.Before, " ");
    EXPECT_EQ(p.PanelCaption2.Name, "Зенит");
    EXPECT_EQ(p.PanelCaption2.After, " ");
}

// Hexadecimal texts pass the integer check but not the decimal reading; the
// texts are read as table sizes, then places, then absent counts.
TYPED_TEST(Scoring, HexTextsEndWithTheFloatingPointErrorInReadingOrder)
{
    // Change is a plain function pointer, so the lambdas in the table must not capture anything.
    struct TCase {
        const char* Name;
        void (*Change)(TMatchEntry&);
        const char* Text;
    };
    // Where a case holds two different hexadecimal texts, the one quoted in the error shows which
    // was read first. The whole order is size 1, size 2, place 1, place 2, absent 1, absent 2, and
    // reading ends at the first failure. The text is quoted untrimmed, as " $10" shows.
    const TCase cases[] = {
        {"absent 2", [](TMatchEntry& e) { e.Team2.AbsentText = "$0"; }, "$0"},
        {"absent 1 before 2",
         [](TMatchEntry& e) {
             e.Team1.AbsentText = "x2";
             e.Team2.AbsentText = "$0";
         },
         "x2"},
        {"place 2 before absent",
         [](TMatchEntry& e) {
             e.Team1.AbsentText = "x2";
             e.Team2.PlaceText = "0x8";
         },
         "0x8"},
        {"place 1 before place 2",
         [](TMatchEntry& e) {
             e.Team1.PlaceText = "$3";
             e.Team2.PlaceText = "0x8";
         },
         "$3"},
        {"size 2 before places",
         [](TMatchEntry& e) {
             e.Team1.PlaceText = "$3";
             e.Team2.TableSizeText = " $10";
         },
         " $10"},
        {"size 1 first",
         [](TMatchEntry& e) {
             e.Team1.TableSizeText = "$10";
             e.Team2.TableSizeText = "$10";
         },
         "$10"},
    };
    for (const auto& c : cases) {
        TMatchEntry entry = WorkedExample();
        c.Change(entry);
        // Run and not Predict, which would record the expected error as a failure.
        const TPredictionResult result = this->Run(entry);
        // ASSERT leaves the test here, before std::get could throw on another alternative.
        ASSERT_TRUE(std::holds_alternative<TConversionError>(result)) << c.Name;
        const auto& error = std::get<TConversionError>(result);
        EXPECT_EQ(error.Kind, TConversionError::TKind::FloatingPoint) << c.Name;
        EXPECT_EQ(error.Message(), std::string("'") + c.Text + "' is not a valid floating point value") << c.Name;
    }
}

// The typed tests call scoring::Compute directly; this one covers the function that chooses the
// arithmetic type itself.
TEST(ComputePrediction, UsesTheBuildsArithmetic)
{
    const TCheckResult checked = CheckEntry(WorkedExample());
    const TPredictionResult result = ComputePrediction(std::get<TAcceptedEntry>(checked), ",");
    ASSERT_TRUE(std::holds_alternative<TPrediction>(result));
    EXPECT_EQ(std::get<TPrediction>(result).ResultText1.Text(), samples::WorkedExampleResults(",")[0]);
}

}  // namespace
}  // namespace kickora
