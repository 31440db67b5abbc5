// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The model worked out a second time, apart from the scoring (core/scoring.h)
// and the program's extended types: in exact rational arithmetic (GMP), with
// every rounding the model makes written out here on the exact values. It
// takes the weights from core/model.h, so that a changed weight reaches both
// calculations. It checks that the scoring computes what the weights give,
// bit for bit, and that the figures of tests/worked_example.h are the ones
// they give; where a figure is not, it prints the one to write there.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <variant>
#include <vector>

#include "core/acceptance_check.h"
#include "core/model.h"
#include "core/scoring.h"
#include "tests/core/extended_types.h"
#include "tests/worked_example.h"

namespace kickora {
namespace {

using enum TTeamField;

// A binary floating-point format with gradual underflow.
struct TFormat {
    long SignificandBits;
    long LeastExponent;     // of the smallest subnormal value
    long GreatestExponent;  // of the leading bit of the largest finite value
};
constexpr TFormat X87Extended{64, -16445, 16383};
constexpr TFormat Double{53, -1074, 1023};

mpq_class PowerOfTwo(long exponent)
{
    mpq_class power = 1;
    if (exponent >= 0)
        mpq_mul_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(exponent));
    else
        mpq_div_2exp(power.get_mpq_t(), power.get_mpq_t(), static_cast<mp_bitcnt_t>(-exponent));
    return power;
}

// floor(log2(magnitude)), for a magnitude above zero.
long Exponent(const mpq_class& magnitude)
{
    long exponent = static_cast<long>(mpz_sizeinbase(magnitude.get_num_mpz_t(), 2)) -
                    static_cast<long>(mpz_sizeinbase(magnitude.get_den_mpz_t(), 2));
    if (magnitude < PowerOfTwo(exponent)) --exponent;
    return exponent;
}

mpz_class Floor(const mpq_class& value)
{
    mpz_class floor;
    mpz_fdiv_q(floor.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
    return floor;
}

// The value of the format nearest to `value`; of two equally near, the one
// whose last significand bit is 0. No value of the model comes near either
// format's largest; one that did would fail the test.
mpq_class Round(const mpq_class& value, const TFormat& format)
{
    if (sgn(value) == 0) return value;
    const mpq_class magnitude = abs(value);
    EXPECT_LT(Exponent(magnitude), format.GreatestExponent) << "the second calculation overflows";
    const long unit = std::max(Exponent(magnitude) - (format.SignificandBits - 1), format.LeastExponent);
    const mpq_class units = magnitude / PowerOfTwo(unit);
    mpz_class rounded = Floor(units);
    const mpq_class rest = units - rounded;
    const mpq_class half(1, 2);
    if (rest > half || (rest == half && mpz_odd_p(rounded.get_mpz_t()))) ++rounded;
    const mpq_class result = rounded * PowerOfTwo(unit);
    return sgn(value) < 0 ? mpq_class(-result) : result;
}

// Within one step of the scoring: an operation's result in extended precision.
mpq_class InStep(const mpq_class& value) { return Round(value, X87Extended); }
// A value the scoring keeps: a double.
mpq_class Kept(const mpq_class& value) { return Round(value, Double); }
// A double of the model, exactly.
mpq_class Exactly(double value) { return {value}; }
// A fraction of the model: the extended value nearest to it.
mpq_class Nearest(model::TFraction fraction)
{
    return InStep(mpq_class(Exactly(fraction.Numerator) / Exactly(fraction.Denominator)));
}

// The examples' numeric texts are plain integers; anything else is a fault
// of the example.
std::int32_t Number(const std::string& text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_TRUE(error == std::errc() && end == text.data() + text.size()) << "'" << text << "' is no plain integer";
    return value;
}

mpq_class VenueBonus(int venue)
{
    switch (venue) {
    case VenueHome: return Exactly(model::HomeBonus);
    case VenueAway: return Exactly(model::AwayBonus);
    case VenueNeutral: return Exactly(model::NeutralBonus);
    default: return Exactly(model::NoVenueBonus);
    }
}

mpq_class RestPenalty(std::int32_t days)
{
    if (days >= 1 && days <= static_cast<std::int32_t>(model::RestPenalty.size()))
        return Exactly(model::RestPenalty.at(static_cast<std::size_t>(days - 1)));
    return Exactly(model::RestedPenalty);
}

mpq_class Score(const TTeamEntry& team)
{
    const mpq_class tableSize = Kept(Number(team.Text(TableSize)));
    const mpq_class place = Kept(Number(team.Text(Place)));
    std::array<mpq_class, WeightedFields> weighted;
    for (std::size_t i = 0; i < WeightedFields; ++i) weighted.at(i) = Kept(Number(team.Text(WeightedTeamFields.at(i))));

    mpq_class form = 0;
    for (std::size_t i = 0; i < team.Results.size(); ++i) {
        const mpq_class weight = Nearest(model::FormWeights.at(i));
        if (team.Results[i] == ResultWon) form = Kept(InStep(form + weight));
        if (team.Results[i] == ResultDrawn) form = Kept(InStep(form + Exactly(model::DrawnWeight)));
        if (team.Results[i] == ResultLost) form = Kept(InStep(form - weight));
    }
    const mpq_class fromTop = InStep(tableSize - place);
    const mpq_class topToBottom = InStep(tableSize - Exactly(model::TopPlace));
    EXPECT_NE(topToBottom, 0) << "a table of one place";
    const mpq_class standing = Kept(InStep(fromTop / topToBottom));

    const mpq_class starBonus = Exactly(model::StarBonus.at(static_cast<std::size_t>(team.Stars - 1)));
    mpq_class score = Kept(InStep(0 + starBonus));
    score = Kept(InStep(score + VenueBonus(team.Venue)));
    for (std::size_t i = 0; i < WeightedFields; ++i)
        score = Kept(InStep(InStep(weighted.at(i) * Nearest(*TeamField(WeightedTeamFields.at(i)).Weight)) + score));
    score = Kept(InStep(score + RestPenalty(Number(team.Text(RestDays)))));
    score = Kept(InStep(score + form));
    score = Kept(InStep(score + standing));
    score = Kept(InStep(score + Exactly(model::BaseScore)));
    return score;
}

// A share below 100 rounded half away from zero to two decimals, on the
// exact value, with a point.
std::string Printed(const mpq_class& share)
{
    EXPECT_LT(abs(share), 100) << "the second calculation prints shares below 100 only";
    const std::string digits = Floor(mpq_class(abs(share) * 100 + mpq_class(1, 2))).get_str();
    const std::string padded = std::string(digits.size() < 3 ? 3 - digits.size() : 0, '0') + digits;
    const std::string sign = sgn(share) < 0 && padded.find_first_not_of('0') != std::string::npos ? "-" : "";
    return sign + padded.substr(0, padded.size() - 2) + "." + padded.substr(padded.size() - 2);
}

struct TWorkedOut {
    std::array<double, 2> Scores;
    std::array<double, 2> Shares;
    std::array<std::string, 2> Printed;
};

TWorkedOut WorkOut(const TMatchEntry& entry)
{
    const mpq_class score1 = Score(entry.Team1);
    const mpq_class score2 = Score(entry.Team2);
    const mpq_class sum = Kept(InStep(score1 + score2));
    const mpq_class perCentOfSum = InStep(Exactly(model::SharesTotal) / sum);
    const mpq_class share1 = Kept(InStep(perCentOfSum * score1));
    const mpq_class share2 = Kept(InStep(perCentOfSum * score2));
    // Each is a double by now, which get_d gives exactly.
    return {{score1.get_d(), score2.get_d()}, {share1.get_d(), share2.get_d()}, {Printed(share1), Printed(share2)}};
}

std::string Decimal(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The shares as an example's Exact writes them, where they are decimals of a
// few places; otherwise "{}".
std::string ExactShares(const std::array<double, 2>& shares)
{
    for (double share : shares)
        if (mpq_class(Exactly(share) * 1000).get_den() != 1) return "{}";
    return "{{" + Decimal(shares[0]) + ", " + Decimal(shares[1]) + "}}";
}

std::string Describe(const TTeamEntry& team)
{
    std::string text = "'" + team.Name + "' " + std::to_string(team.Stars) + " stars, venue " +
                       std::to_string(team.Venue) + ", results";
    for (int result : team.Results) text += " " + std::to_string(result);
    text += ", place " + team.Text(Place) + " of " + team.Text(TableSize);
    for (const TTeamField field : NumericTeamFields)
        if (TeamField(field).Check == TCheckStage::Bounds)
            text += ", " + std::string(TeamField(field).Key) + " " + team.Text(field);
    return text;
}

std::string Describe(const TMatchEntry& entry) { return Describe(entry.Team1) + " against " + Describe(entry.Team2); }

TEST(SecondCalculation, RoundsToTheNearestValueTiesToEven)
{
    const mpq_class one = 1;
    const struct {
        const char* Name;
        mpq_class Value;
        TFormat Format;
        mpq_class Expected;
    } cases[] = {
        {"a tenth to double", mpq_class(1, 10), Double, Exactly(0.1)},
        {"a tenth to extended", mpq_class(1, 10), X87Extended,
         mpq_class(mpz_class("CCCCCCCCCCCCCCCD", 16)) * PowerOfTwo(-67)},
        {"exact stays", mpq_class(97, 8), Double, mpq_class(97, 8)},
        {"tie to even, down", one + PowerOfTwo(-53), Double, one},
        {"tie to even, up", one + 3 * PowerOfTwo(-53), Double, one + PowerOfTwo(-51)},
        {"just above a tie", -(one + PowerOfTwo(-53) + PowerOfTwo(-90)), Double, -(one + PowerOfTwo(-52))},
        {"extended tie to even", one + PowerOfTwo(-64), X87Extended, one},
        {"extended tie up", one + 3 * PowerOfTwo(-64), X87Extended, one + PowerOfTwo(-62)},
        {"up to the next power", 2 - PowerOfTwo(-60), Double, 2},
        {"subnormal rounds up", 3 * PowerOfTwo(-1076), Double, PowerOfTwo(-1074)},
        {"half the least subnormal is zero", PowerOfTwo(-1075), Double, 0},
        {"extended subnormal", 3 * PowerOfTwo(-16447), X87Extended, PowerOfTwo(-16445)},
    };
    for (const auto& c : cases) EXPECT_EQ(Round(c.Value, c.Format), c.Expected) << c.Name;
}

TEST(SecondCalculation, PrintsHalfAwayFromZeroOnTheExactValue)
{
    const struct {
        mpq_class Value;
        const char* Expected;
    } cases[] = {
        {mpq_class(97, 8), "12.13"},  // a tie
        {mpq_class(703, 8), "87.88"},
        {Exactly(2.675), "2.67"},  // the double lies below 2.675
        {Exactly(0.005), "0.01"},  // and this one above 0.005
        {mpq_class(1, 2), "0.50"},
        {mpq_class(19999, 200), "100.00"},  // 99.995
        {0, "0.00"},
    };
    for (const auto& c : cases) EXPECT_EQ(Printed(c.Value), c.Expected) << c.Value.get_str();
}

// Entries the check accepts, all over its limits.
std::vector<TMatchEntry> RandomEntries(int count)
{
    std::mt19937 random(32);
    const auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto team = [&](int number, int lowestVenue, bool mayBeEmpty) {
        TTeamEntry entry;
        entry.Name = "T";
        entry.Stars = between(1, static_cast<int>(model::StarBonus.size()));
        entry.Venue = between(lowestVenue, VenueNeutral);
        for (int& result : entry.Results) result = between(ResultWon, ResultLost);
        const int tableSize =
            mayBeEmpty && between(0, 20) == 0 ? 0 : between(model::SinglePlaceTable + 1, model::MaxTableSize);
        entry.Text(TableSize) = std::to_string(tableSize);
        const int leastPlace = (*TeamField(Place).Least).at(static_cast<std::size_t>(number - 1));
        entry.Text(Place) = std::to_string(between(std::min(leastPlace, tableSize), tableSize));
        // Every other field between its limits, or up to 6 past its lower
        // one where it has no upper one.
        for (const TTeamField field : NumericTeamFields) {
            const TTeamFieldRow& row = TeamField(field);
            if (row.Check != TCheckStage::Bounds) continue;
            const int least = row.Least ? row.Least->at(static_cast<std::size_t>(number - 1)) : 0;
            entry.Text(field) = std::to_string(between(least, row.Most.value_or(least + 6)));
        }
        return entry;
    };
    std::vector<TMatchEntry> entries;
    for (int i = 0; i < count; ++i) {
        TTeamEntry team1 = team(1, VenueHome, false);
        entries.push_back({team1, team(2, NoChoice, true)});
    }
    return entries;
}

template <class X>
class SecondCalculationAgainst : public ::testing::Test {
    // The scoring of each arithmetic of the build (TypeParam), against the
    // second calculation.
};
TYPED_TEST_SUITE(SecondCalculationAgainst, ExtendedTypes);

TYPED_TEST(SecondCalculationAgainst, TheScoringBitForBit)
{
    std::vector<TMatchEntry> entries = RandomEntries(10000);
    for (const auto& example : samples::ModelExamples()) entries.push_back(example.Entry);
    int mismatches = 0;
    for (const TMatchEntry& entry : entries) {
        const TCheckResult checked = CheckEntry(entry);
        ASSERT_TRUE(std::holds_alternative<TAcceptedEntry>(checked))
            << "the check refuses " << Describe(entry) << ": is it within the limits of core/model.h?";
        const TPredictionResult result = scoring::Compute<TypeParam>(std::get<TAcceptedEntry>(checked), ".");
        ASSERT_TRUE(std::holds_alternative<TPrediction>(result)) << Describe(entry);
        const TPrediction& prediction = std::get<TPrediction>(result);
        const TWorkedOut expected = WorkOut(entry);
        const bool same =
            std::bit_cast<std::uint64_t>(prediction.Share1) == std::bit_cast<std::uint64_t>(expected.Shares[0]) &&
            std::bit_cast<std::uint64_t>(prediction.Share2) == std::bit_cast<std::uint64_t>(expected.Shares[1]) &&
            prediction.ResultText1.After == samples::AfterName(expected.Printed[0], ".") &&
            prediction.ResultText2.After == samples::AfterName(expected.Printed[1], ".");
        if (!same && ++mismatches <= 10) {
            ADD_FAILURE() << Describe(entry) << "\n  the scoring gives " << Decimal(prediction.Share1) << " and "
                          << Decimal(prediction.Share2) << " (" << prediction.ResultText1.After << ", "
                          << prediction.ResultText2.After << ")\n  the second calculation "
                          << Decimal(expected.Shares[0]) << " and " << Decimal(expected.Shares[1]);
        }
    }
    EXPECT_EQ(mismatches, 0) << "of " << entries.size() << " entries";
}

TEST(SecondCalculation, GivesTheFiguresOfTheWorkedExamples)
{
    for (const auto& example : samples::ModelExamples()) {
        const TWorkedOut worked = WorkOut(example.Entry);
        const bool printedAgrees = worked.Printed[0] == example.Printed[0] && worked.Printed[1] == example.Printed[1];
        const bool exactAgrees = !example.Exact || *example.Exact == worked.Shares;
        if (!printedAgrees || !exactAgrees)
            ADD_FAILURE() << "tests/worked_example.h, \"" << example.Name << "\": the weights of core/model.h give\n"
                          << "    {\"" << worked.Printed[0] << "\", \"" << worked.Printed[1] << "\"},\n"
                          << "    " << ExactShares(worked.Shares) << "},\n"
                          << "  where the table has {\"" << example.Printed[0] << "\", \"" << example.Printed[1]
                          << "\"}" << (example.Exact ? " and exact shares" : "") << ".\n  Scores "
                          << Decimal(worked.Scores[0]) << " and " << Decimal(worked.Scores[1]) << ", shares "
                          << Decimal(worked.Shares[0]) << " and " << Decimal(worked.Shares[1]) << ".";
    }
}

}  // namespace
}  // namespace kickora
