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
#include <cstdint>

#include "core/format_share.h"
#include "core/number_reading.h"
#include "core/prediction.h"

namespace kickora::scoring {

// Leaves the scoring at the first numeric text that is not decimal (only a
// pasted hexadecimal text gets this far).
struct TNotDecimal {
    const std::string* Text;
};

inline double Decimal(const std::string& text)
{
    if (auto value = ReadDecimal(text)) return *value;
    throw TNotDecimal{&text};
}

inline double StarBonus(int stars)
{
    constexpr std::array<double, 6> Bonus{0.0, 1.0, 2.5, 5.0, 7.5, 10.0};
    return Bonus.at(static_cast<std::size_t>(stars));
}

inline double RestPenalty(std::int32_t days)
{
    switch (days) {
    case 1: return -1.0;
    case 2: return -0.5;
    case 3: return -0.1;  // the double nearest to -0.1
    default: return 0.0;
    }
}

// The numbers of one team, read from its texts.
struct TTeamNumbers {
    double Place = 0;
    double TableSize = 0;
    double Absent = 0;
    std::int32_t RestDays = 0;
};

template <class X>
double RecentForm(const std::array<int, 5>& results)
{
    // The extended values nearest to 0.8, 0.6, 0.4, 0.15 and 0.05: a correctly
    // rounded quotient is the nearest value to the decimal.
    const std::array<X, 5> weights{X(8.0) / X(10.0), X(6.0) / X(10.0), X(4.0) / X(10.0), X(15.0) / X(100.0),
                                   X(5.0) / X(100.0)};
    double form = 0.0;
    for (std::size_t i = 0; i < results.size(); ++i) {
        switch (results[i]) {
        case ResultWon: form = (X(form) + weights[i]).ToDouble(); break;
        case ResultDrawn: form = (X(form) + X(0.0)).ToDouble(); break;
        case ResultLost: form = (X(form) - weights[i]).ToDouble(); break;
        default: break;
        }
    }
    return form;
}

template <class X>
double Score(const TTeamEntry& team, const TTeamNumbers& numbers)
{
    const X minusTenth = X(-1.0) / X(10.0);
    const double standing = ((X(numbers.TableSize) - X(numbers.Place)) / (X(numbers.TableSize) - X(1.0))).ToDouble();

    double score = (X(0.0) + X(StarBonus(team.Stars))).ToDouble();
    score = (X(score) + X(team.Venue == VenueHome ? 4.0 : 0.0)).ToDouble();  // none adds nothing
    score = (X(numbers.Absent) * minusTenth + X(score)).ToDouble();
    score = (X(score) + X(RestPenalty(numbers.RestDays))).ToDouble();
    score = (X(score) + X(RecentForm<X>(team.Results))).ToDouble();
    score = (X(score) + X(standing)).ToDouble();
    score = (X(score) + X(4.0)).ToDouble();
    return score;
}

template <class X>
TPredictionResult Compute(const TAcceptedEntry& accepted, std::string_view decimalSeparator)
{
    const TTeamEntry& team1 = accepted.Entry().Team1;
    const TTeamEntry& team2 = accepted.Entry().Team2;
    TTeamNumbers numbers1;
    TTeamNumbers numbers2;
    try {
        // The order of reading decides which text a failure reports.
        numbers1.TableSize = Decimal(team1.TableSizeText);
        numbers2.TableSize = Decimal(team2.TableSizeText);
        numbers1.Place = Decimal(team1.PlaceText);
        numbers2.Place = Decimal(team2.PlaceText);
        numbers1.Absent = Decimal(team1.AbsentText);
        numbers2.Absent = Decimal(team2.AbsentText);
    } catch (const TNotDecimal& failure) {
        return TConversionError{TConversionError::TKind::FloatingPoint, *failure.Text};
    }
    // The check has read these already.
    numbers1.RestDays = *ReadInteger(team1.RestDaysText);
    numbers2.RestDays = *ReadInteger(team2.RestDaysText);

    TPrediction prediction;
    const double score1 = Score<X>(team1, numbers1);
    const double score2 = Score<X>(team2, numbers2);
    const double sum = (X(score1) + X(score2)).ToDouble();
    const X perCentOfSum = X(100.0) / X(sum);  // kept extended for both products
    prediction.Share1 = (perCentOfSum * X(score1)).ToDouble();
    prediction.Share2 = (perCentOfSum * X(score2)).ToDouble();

    prediction.ResultText1 = {"", team1.Name, " - " + FormatShare(prediction.Share1, decimalSeparator) + "%"};
    prediction.ResultText2 = {"", team2.Name, " - " + FormatShare(prediction.Share2, decimalSeparator) + "%"};
    prediction.PanelCaption1 = {" ", team1.Name, " "};
    prediction.PanelCaption2 = {" ", team2.Name, " "};
    return prediction;
}

}  // namespace kickora::scoring
