// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/format_share.h"
#include "tests/worked_example.h"

namespace kickora {
namespace {

struct TFormatCase {
    double Value;
    const char* Expected;
};

TEST(FormatShare, RoundsOnceHalfAwayFromZeroToTwoDecimalsAndFourDigits)
{
    const TFormatCase cases[] = {
        {12.3456, "12.35"},
        {0.5, "0.50"},
        {12.125, "12.13"},  // an exact tie rounds up
        {87.875, "87.88"},
        {std::nextafter(12.125, 0.0), "12.12"},  // just below the tie
        {0.125, "0.13"},
        {0.005, "0.01"},  // the double lies just above 0.005
        {0.0049, "0.00"},
        {2.675, "2.67"},  // the double lies below 2.675
        {1.005, "1.00"},
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {100.0, "100.00"},
        {99.995, "100.00"},  // five digits after the carry
        {9.995, "9.99"},     // the double lies below 9.995
        {9.9951, "10.00"},
        {123.456, "123.50"},  // four significant digits
        {999.95, "1000.00"},
        {1234.5, "1235.00"},
        {12345.678, "12350.00"},
        {1e10, "10000000000.00"},
        {1e-300, "0.00"},
        {std::numeric_limits<double>::denorm_min(), "0.00"},
        {-12.3456, "-12.35"},
        {-0.005, "-0.01"},
        {-0.004, "0.00"},  // no sign on a zero
        {-12345.678, "-12350.00"},
        {0.999999999999999999, "1.00"},
        // 18 significant digits decide: 1.00499999999999999999 is the double
        // 1.005 rounded up at the 18th digit before the one rounding.
        {1.0049999999999999, "1.00"},
        {std::numeric_limits<double>::infinity(), "INF"},
        {-std::numeric_limits<double>::infinity(), "-INF"},
        {std::numeric_limits<double>::quiet_NaN(), "NAN"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatShare(c.Value), c.Expected) << "value " << c.Value;
}

TEST(FormatShare, LargestDoubleIsFixedWithFourSignificantDigits)
{
    const std::string text = FormatShare(std::numeric_limits<double>::max());
    EXPECT_EQ(text, "1798" + std::string(305, '0') + ".00");
}

TEST(FormatShare, UsesTheGivenSeparator)
{
    EXPECT_EQ(FormatShare(12.3456, ","), "12,35");
    EXPECT_EQ(FormatShare(0.5, "٫"), "0٫50");  // a separator of more than one byte
}

// The model's exact shares, its ties among them, print as its figures.
TEST(FormatShare, PrintsTheModelsExactSharesAsItsFigures)
{
    for (const auto& example : samples::ModelExamples()) {
        if (!example.Exact) continue;
        for (std::size_t team = 0; team < 2; ++team)
            for (const char* separator : {".", ","})
                EXPECT_EQ(FormatShare((*example.Exact)[team], separator),
                          samples::ShareText(example.Printed[team], separator))
                    << example.Name << ", team " << team + 1;
    }
}

// The expansion to 18 significant digits can round a value up onto a tie
// that the value itself lies below; the one rounding then goes up from there.
TEST(FormatShare, RoundsTheEighteenDigitExpansion)
{
    // The double nearest to 1.0065e24 is 1006499999999999998951424, whose
    // expansion is 1.00650000000000000e24.
    EXPECT_EQ(FormatShare(1.0065e24), "1007" + std::string(21, '0') + ".00");
    // 0.125 less one unit in the last place stays below the tie at 18 digits.
    EXPECT_EQ(FormatShare(std::nextafter(0.125, 0.0)), "0.12");
}

}  // namespace
}  // namespace kickora
