// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/compute_request.h"
#include "core/model.h"
#include "tests/core/sample_entries.h"

namespace kickora {
namespace {

using enum TTeamField;

using samples::WorkedExample;

std::string Outcome(const TRequestOutcome& outcome)
{
    // get_if yields null for another alternative, so the test and the access are one step; both
    // teams' texts are joined so that one comparison covers them.
    if (const auto* prediction = std::get_if<TPrediction>(&outcome))
        return prediction->ResultText1.Text() + " / " + prediction->ResultText2.Text();
    if (std::holds_alternative<TRejected>(outcome)) return "rejected";
    return "error: " + std::get<TConversionError>(outcome).Message();
}

// The whole request: the check's refusals and integer readings come first,
// the prediction's decimal reading last, each with its own message.
TEST(RunComputeRequest, GivesTheOneOutcomeOfTheRequest)
{
    // In the last case "$10" reads as the integer 16 and gets through the check, then fails in the
    // decimal reading, which is why the message speaks of a floating point value. Both sizes are
    // set, so whichever is read first gives the same message.
    const struct {
        const char* Name;
        std::function<void(TMatchEntry&)> Change;
        std::string Expected;
    } cases[] = {
        {"worked example", [](TMatchEntry&) {},
         samples::WorkedExampleResults(",")[0] + " / " + samples::WorkedExampleResults(",")[1]},
        {"no stars", [](TMatchEntry& e) { e.Team1.Stars = 0; }, "rejected"},
        {"place below the least",
         [](TMatchEntry& e) { e.Team1.Text(Place) = std::to_string(model::MinFirstTeamPlace - 1); }, "rejected"},
        {"empty place", [](TMatchEntry& e) { e.Team1.Text(Place).clear(); }, "error: '' is not a valid integer value"},
        {"hexadecimal table size", [](TMatchEntry& e) { e.Team1.Text(TableSize) = e.Team2.Text(TableSize) = "$10"; },
         "error: '$10' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        TMatchEntry entry = WorkedExample();
        c.Change(entry);
        // The separator has to match the one the expected results are built with, or the worked
        // example would fail on its decimal signs.
        EXPECT_EQ(Outcome(RunComputeRequest(entry, ",")), c.Expected) << c.Name;
    }
}

}  // namespace
}  // namespace kickora
