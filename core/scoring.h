// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scoring, written once for any extended-precision type of extended.h, so
// that the hardware and the portable type can be run side by side (tests,
// benchmarks). ComputePrediction (prediction.h) runs it with `TExtended`.
//
// Rounding is part of the model: every value the scoring keeps (the numbers
// read from the texts, each term, each update of the recent form, the score
// after each step, the sum and the shares) is a double; within one step the
// intermediates stay extended. X(v) lifts a stored double into a step.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "core/format_share.h"
#include "core/model.h"
#include "core/number_reading.h"
#include "core/prediction.h"

namespace kickora::scoring {

// The model's fractional weights, formed in extended precision (model.h).
template <class X>
X Extended(model::TFraction fraction)
{
    return X(fraction.Numerator) / X(fraction.Denominator);
}

// Only an accepted entry reaches the scoring, and the check accepts only a
// rating that has a bonus.
inline double StarBonus(int stars) { return model::StarBonus[static_cast<std::size_t>(stars - 1)]; }

inline double VenueBonus(int venue)
{
    switch (venue) {
    case VenueHome: return model::HomeBonus;
    case VenueAway: return model::AwayBonus;
    case VenueNeutral: return model::NeutralBonus;
    default: return model::NoVenueBonus;
    }
}

// The check requires a day of rest or more.
inline double RestPenalty(std::int32_t days)
{
    const auto index = static_cast<std::size_t>(days - 1);
    return index < model::RestPenalty.size() ? model::RestPenalty[index] : model::RestedPenalty;
}

// The numbers of one team, read from its texts.
struct TTeamNumbers {
    double Place = 0;
    double TableSize = 0;
    std::array<double, WeightedFields> Weighted{};  // in the order of WeightedTeamFields
    std::int32_t RestDays = 0;
};

// The texts the scoring reads as decimals, in the order it reads them, which
// decides which text a failure reports: the table sizes, the places, then
// each weighted field, team 1's before team 2's. Only a pasted hexadecimal
// text, which the check's integer reading takes, fails.
inline constexpr std::size_t DecimalReadings = 2 * (2 + WeightedFields);
inline std::array<const std::string*, DecimalReadings> DecimalTexts(const TMatchEntry& entry)
{
    std::array<const std::string*, DecimalReadings> texts{
        &entry.Team1.Text(TTeamField::TableSize), &entry.Team2.Text(TTeamField::TableSize),
        &entry.Team1.Text(TTeamField::Place), &entry.Team2.Text(TTeamField::Place)};
    for (std::size_t i = 0; i < WeightedFields; ++i) {
        texts[4 + 2 * i] = &entry.Team1.Text(WeightedTeamFields[i]);
        texts[5 + 2 * i] = &entry.Team2.Text(WeightedTeamFields[i]);
    }
    return texts;
}

static_assert(model::FormWeights.size() == std::tuple_size_v<decltype(TTeamEntry::Results)>,
              "one weight for each result list");

template <class X>
double RecentForm(const std::array<int, 5>& results)
{
    double form = 0.0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const X weight = Extended<X>(model::FormWeights[i]);
        switch (results[i]) {
        case ResultWon: form = (X(form) + weight).ToDouble(); break;
        case ResultDrawn: form = (X(form) + X(model::DrawnWeight)).ToDouble(); break;
        case ResultLost: form = (X(form) - weight).ToDouble(); break;
        default: break;
        }
    }
    return form;
}

template <class X>
double Score(const TTeamEntry& team, const TTeamNumbers& numbers)
{
    const double standing =
        ((X(numbers.TableSize) - X(numbers.Place)) / (X(numbers.TableSize) - X(model::TopPlace))).ToDouble();

    double score = (X(0.0) + X(StarBonus(team.Stars))).ToDouble();
    score = (X(score) + X(VenueBonus(team.Venue))).ToDouble();
    for (std::size_t i = 0; i < WeightedFields; ++i) {
        const X weight = Extended<X>(*TeamField(WeightedTeamFields[i]).Weight);
        score = (X(numbers.Weighted[i]) * weight + X(score)).ToDouble();
    }
    score = (X(score) + X(RestPenalty(numbers.RestDays))).ToDouble();
    score = (X(score) + X(RecentForm<X>(team.Results))).ToDouble();
    score = (X(score) + X(standing)).ToDouble();
    score = (X(score) + X(model::BaseScore)).ToDouble();
    return score;
}

template <class X>
TPredictionResult Compute(const TAcceptedEntry& accepted, std::string_view decimalSeparator)
{
    const TTeamEntry& team1 = accepted.Entry().Team1;
    const TTeamEntry& team2 = accepted.Entry().Team2;
    TTeamNumbers numbers1;
    TTeamNumbers numbers2;
    std::array<double*, DecimalReadings> numbers{&numbers1.TableSize, &numbers2.TableSize, &numbers1.Place,
                                                 &numbers2.Place};
    for (std::size_t i = 0; i < WeightedFields; ++i) {
        numbers[4 + 2 * i] = &numbers1.Weighted[i];
        numbers[5 + 2 * i] = &numbers2.Weighted[i];
    }
    const std::array<const std::string*, DecimalReadings> texts = DecimalTexts(accepted.Entry());
    for (std::size_t i = 0; i < DecimalReadings; ++i) {
        const std::optional<double> value = ReadDecimal(*texts[i]);
        if (!value) return TConversionError{TConversionError::TKind::FloatingPoint, *texts[i]};
        *numbers[i] = *value;
    }
    // The check has read these already.
    numbers1.RestDays = *ReadInteger(team1.Text(TTeamField::RestDays));
    numbers2.RestDays = *ReadInteger(team2.Text(TTeamField::RestDays));

    TPrediction prediction;
    const double score1 = Score<X>(team1, numbers1);
    const double score2 = Score<X>(team2, numbers2);
    const double sum = (X(score1) + X(score2)).ToDouble();
    const X perCentOfSum = X(model::SharesTotal) / X(sum);  // kept extended for both products
    prediction.Share1 = (perCentOfSum * X(score1)).ToDouble();
    prediction.Share2 = (perCentOfSum * X(score2)).ToDouble();

    prediction.ResultText1 = {"", team1.Name, " - " + FormatShare(prediction.Share1, decimalSeparator) + "%"};
    prediction.ResultText2 = {"", team2.Name, " - " + FormatShare(prediction.Share2, decimalSeparator) + "%"};
    prediction.PanelCaption1 = {" ", team1.Name, " "};
    prediction.PanelCaption2 = {" ", team2.Name, " "};
    return prediction;
}

}  // namespace kickora::scoring
