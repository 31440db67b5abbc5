// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/portable_extended.h"

#include <utility>

namespace kickora {
namespace {

constexpr mpfr_prec_t SignificandBits = 64;

// MPFR writes numbers as m * 2^e with 0.5 <= m < 1. The largest x87 value is
// below 2^16384; the smallest subnormal is 2^-16445 = 0.5 * 2^-16444.
constexpr mpfr_exp_t ExtendedEmax = 16384;
// The smallest normal value is 2^-16382 = 0.5 * 2^-16381. The 63 exponents below that, down to
// -16444, are left for subnormals.
constexpr mpfr_exp_t ExtendedEmin = -16444;

// MPFR's exponent range is global; each operation narrows it to the x87
// format's for its own duration and gives the caller's range back after.
class TExtendedExponentRange {
public:
    TExtendedExponentRange() : savedEmin_(mpfr_get_emin()), savedEmax_(mpfr_get_emax())
    {
        mpfr_set_emin(ExtendedEmin);
        mpfr_set_emax(ExtendedEmax);
    }
    ~TExtendedExponentRange()
    {
        mpfr_set_emin(savedEmin_);
        mpfr_set_emax(savedEmax_);
    }
    TExtendedExponentRange(const TExtendedExponentRange&) = delete;
    TExtendedExponentRange& operator=(const TExtendedExponentRange&) = delete;

private:
    mpfr_exp_t savedEmin_;
    mpfr_exp_t savedEmax_;
};

}  // namespace

// mpfr_init2 leaves the number as NaN, so each user of this constructor must set or swap in a
// value.
TPortableExtended::TPortableExtended() { mpfr_init2(value_, SignificandBits); }

TPortableExtended::TPortableExtended(double value) : TPortableExtended()
{
    // Every double is exactly representable with 64 significand bits.
    mpfr_set_d(value_, value, MPFR_RNDN);
}

TPortableExtended::TPortableExtended(const TPortableExtended& other) : TPortableExtended()
{
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

TPortableExtended::TPortableExtended(TPortableExtended&& other) noexcept : TPortableExtended()
{
    // The source is left with the fresh NaN, still initialised, so it can be destroyed or assigned
    // to.
    mpfr_swap(value_, other.value_);
}

TPortableExtended& TPortableExtended::operator=(const TPortableExtended& other)
{
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

TPortableExtended& TPortableExtended::operator=(TPortableExtended&& other) noexcept
{
    // The old value goes to the source, whose destructor frees it. Moving an object onto itself
    // changes nothing.
    mpfr_swap(value_, other.value_);
    return *this;
}

TPortableExtended::~TPortableExtended() { mpfr_clear(value_); }

double TPortableExtended::ToDouble() const { return mpfr_get_d(value_, MPFR_RNDN); }

long double TPortableExtended::ToLongDouble() const { return mpfr_get_ld(value_, MPFR_RNDN); }

TPortableExtended TPortableExtended::Apply(Operation operation, const TPortableExtended& a, const TPortableExtended& b)
{
    TPortableExtended result;
    // Must stay alive through the three calls below, since they all consult the global exponent
    // range.
    TExtendedExponentRange range;
    int ternary = operation(result.value_, a.value_, b.value_, MPFR_RNDN);
    ternary = mpfr_check_range(result.value_, ternary, MPFR_RNDN);
    // Near the bottom of the range fewer than 64 bits remain, so the result is rounded again. The
    // ternary value tells which way the first rounding went, which prevents a double rounding
    // error.
    mpfr_subnormalize(result.value_, ternary, MPFR_RNDN);
    return result;
}

TPortableExtended operator+(const TPortableExtended& a, const TPortableExtended& b)
{
    return TPortableExtended::Apply(mpfr_add, a, b);
}

TPortableExtended operator-(const TPortableExtended& a, const TPortableExtended& b)
{
    return TPortableExtended::Apply(mpfr_sub, a, b);
}

TPortableExtended operator*(const TPortableExtended& a, const TPortableExtended& b)
{
    return TPortableExtended::Apply(mpfr_mul, a, b);
}

TPortableExtended operator/(const TPortableExtended& a, const TPortableExtended& b)
{
    return TPortableExtended::Apply(mpfr_div, a, b);
}

}  // namespace kickora
