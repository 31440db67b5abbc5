// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/number_reading.h"

namespace kickora {
namespace {

// Holds the integer reader and the decimal reader to tables of texts, each text paired with the
// value it must give. An expected std::nullopt means the text must be refused, which keeps a
// refusal apart from a reading of 0. The tests walk their tables with non-fatal expectations, so
// one wrong row does not hide those after it. The two readers part ways on hexadecimal forms,
// which are integers but not decimals, and on a trailing blank, which the decimal reader alone
// takes.
struct TIntegerCase {
    std::string Text;
    std::optional<std::int32_t> Expected;
};

TEST(IntegerReading, AcceptsExactlyTheIntegerForms)
{
    // The limits are those of a signed 32-bit value: -2147483648 passes although 2147483648
    // without the sign is refused, so range cannot be judged on the digits alone. Leading zeros do
    // not count towards overflow. The last row gives its length because a bare "4\0" literal would
    // end at the null character and become "4".
    const TIntegerCase cases[] = {
        {"0", 0},
        {"42", 42},
        {"007", 7},
        {"   42", 42},  // leading blanks
        {"+42", 42},
        {"-42", -42},
        {"  -42", -42},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"+2147483647", 2147483647},
        {"0000000000002147483647", 2147483647},
        {"$1F", 31},
        {"$1f", 31},
        {"x10", 16},
        {"X10", 16},
        {"0x10", 16},
        {"0X10", 16},
        {"-$10", -16},
        {" +0x7FFFFFFF", 2147483647},
        {"$FFFFFFFF", -1},  // a 32-bit two's-complement pattern
        {"$80000000", INT32_MIN},
        {"-$FFFFFFFF", 1},  // the sign negates the pattern
        {"$00000001", 1},   // eight digits, leading zeros included
        // refused
        {"", std::nullopt},
        {" ", std::nullopt},
        {"   ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"42 ", std::nullopt},  // a trailing blank
        {"4 2", std::nullopt},
        {"+-4", std::nullopt},
        {"- 4", std::nullopt},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"$123456789", std::nullopt},  // nine hex digits
        {"$1G", std::nullopt},
        {"$ 1", std::nullopt},
        {"1.0", std::nullopt},
        {"1e3", std::nullopt},
        {"\t4", std::nullopt},  // only the blank counts as a blank
        {"٤", std::nullopt},    // non-ASCII digit
        {"４", std::nullopt},   // fullwidth digit
        {std::string("4\0", 2), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadInteger(c.Text), c.Expected) << "text: '" << c.Text << "'";
}

struct TDecimalCase {
    std::string Text;
    std::optional<double> Expected;
};

TEST(DecimalReading, AcceptsDecimalNumbersOnly)
{
    // The comparison has no tolerance, so "0.1" must give the very double of the literal 0.1.
    // "1e999" lies beyond the range of a double and must be refused, not turned into infinity.
    const TDecimalCase cases[] = {
        {"16", 16.0},
        {"  -3", -3.0},
        {"+7", 7.0},
        {"2147483647", 2147483647.0},
        {"-2147483648", -2147483648.0},
        {" 5 ", 5.0},
        {"1.5", 1.5},
        {"2e3", 2000.0},
        {"0.1", 0.1},
        {"$10", std::nullopt},
        {"0x10", std::nullopt},
        {"x10", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"-", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"1e", std::nullopt},
        {"1 2", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadDecimal(c.Text), c.Expected) << "text: '" << c.Text << "'";
}

}  // namespace
}  // namespace kickora
