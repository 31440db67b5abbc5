// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The portable extended type must compute exactly what the x87 hardware
// computes: every operation and every rounding to double, bit for bit.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

#include "core/extended.h"

namespace kickora {
namespace {

#if defined(KICKORA_HAVE_X87_LONG_DOUBLE) && defined(KICKORA_HAVE_MPFR)

// The 80 bits of an x87 value (the padding bytes of long double excluded).
struct TBits {
    std::uint64_t Significand;
    std::uint16_t SignAndExponent;
    bool operator==(const TBits&) const = default;
};

TBits BitsOf(long double value)
{
    TBits bits{};
    std::memcpy(&bits.Significand, &value, 8);
    std::memcpy(&bits.SignAndExponent, reinterpret_cast<const char*>(&value) + 8, 2);
    return bits;
}

bool SameDouble(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) || (std::isnan(a) && std::isnan(b));
}

bool SameExtended(long double a, long double b) { return BitsOf(a) == BitsOf(b) || (std::isnan(a) && std::isnan(b)); }

// Operands: half of them any bit pattern of a finite double, half of them
// of the sizes the scoring sees, where ties and near-ties are common.
class TOperandSource {
public:
    double Next()
    {
        if (coin_(random_)) {
            double value;
            do value = std::bit_cast<double>(random_());
            while (!std::isfinite(value));
            return value;
        }
        return static_cast<double>(smallInt_(random_)) / static_cast<double>(divisor_(random_));
    }

private:
    std::mt19937_64 random_{20261215};
    std::bernoulli_distribution coin_;
    std::uniform_int_distribution<int> smallInt_{-2200, 2200};
    std::uniform_int_distribution<int> divisor_{1, 1000};
};

constexpr int Rounds = 250'000;  // six operations each

TEST(ExtendedArithmetic, PortableMatchesHardwareBitForBit)
{
    TOperandSource source;
    long mismatches = 0;
    long operations = 0;
    for (int round = 0; round < Rounds; ++round) {
        const double a = source.Next();
        const double b = source.Next();
        const double c = source.Next();
        const THardwareExtended ha(a), hb(b), hc(c);
        const TPortableExtended pa(a), pb(b), pc(c);

        // Each operation, its extended result, that result rounded to double,
        // and a second operation on the unrounded extended result.
        const auto check = [&](const THardwareExtended& h, const TPortableExtended& p, const char* what) {
            ++operations;
            const bool same = SameExtended(h.Raw(), p.ToLongDouble()) && SameDouble(h.ToDouble(), p.ToDouble());
            if (!same && ++mismatches <= 10)
                ADD_FAILURE() << what << " differs for a=" << std::hexfloat << a << " b=" << b << " c=" << c;
        };
        check(ha + hb, pa + pb, "a + b");
        check(ha - hb, pa - pb, "a - b");
        check(ha * hb, pa * pb, "a * b");
        check(ha / hb, pa / pb, "a / b");
        check(ha / hb * hc, pa / pb * pc, "a / b * c");
        check(ha * hb + hc, pa * pb + pc, "a * b + c");
    }
    EXPECT_EQ(mismatches, 0) << "of " << operations << " operations";
    RecordProperty("operations", static_cast<int>(operations));
}

TEST(ExtendedArithmetic, ExtremesMatch)
{
    constexpr double max = std::numeric_limits<double>::max();
    constexpr double tiny = std::numeric_limits<double>::denorm_min();
    constexpr double minNormal = std::numeric_limits<double>::min();
    const double values[] = {0.0,  -0.0, 1.0,   -1.0,      0.1,   3.0,    max,
                             -max, tiny, -tiny, minNormal, 1e300, 1e-300, std::numeric_limits<double>::infinity()};
    for (double a : values)
        for (double b : values) {
            const THardwareExtended ha(a), hb(b);
            const TPortableExtended pa(a), pb(b);
            for (const auto& [h, p] : {std::pair{ha + hb, pa + pb}, std::pair{ha - hb, pa - pb},
                                       std::pair{ha * hb, pa * pb}, std::pair{ha / hb, pa / pb}}) {
                EXPECT_TRUE(SameExtended(h.Raw(), p.ToLongDouble())) << std::hexfloat << a << " " << b;
                EXPECT_TRUE(SameDouble(h.ToDouble(), p.ToDouble())) << std::hexfloat << a << " " << b;
            }
        }
}

#endif

// Whichever type the build uses: the quotient 8 / 10 is the extended value
// nearest to 0.8, and rounding it to double twice-rounds correctly.
TEST(ExtendedArithmetic, QuotientsAreTheNearestExtendedValues)
{
    const TExtended eight(8.0), ten(10.0);
    EXPECT_EQ((eight / ten).ToDouble(), 0.8);
    // 0.8 in extended differs from 0.8 in double: subtracting the double shows it.
    EXPECT_NE((eight / ten - TExtended(0.8)).ToDouble(), 0.0);
    EXPECT_EQ((TExtended(1.0) / TExtended(3.0) * TExtended(3.0)).ToDouble(), 1.0);
}

}  // namespace
}  // namespace kickora
