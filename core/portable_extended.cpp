#include "portable_extended.h"

#include <utility>

namespace kickora {
namespace {

constexpr mpfr_prec_t SignificandBits = 64;

// MPFR writes numbers as m * 2^e with 0.5 <= m < 1. The largest x87 value is
// below 2^16384; the smallest subnormal is 2^-16445 = 0.5 * 2^-16444.
constexpr mpfr_exp_t ExtendedEmax = 16384;
constexpr mpfr_exp_t ExtendedEmin = -16444;

// MPFR's exponent range is global; each operation narrows it to the x87
// format's for its own duration and gives the caller's range back after.
class ExtendedExponentRange {
public:
    ExtendedExponentRange() : savedEmin_(mpfr_get_emin()), savedEmax_(mpfr_get_emax())
    {
        mpfr_set_emin(ExtendedEmin);
        mpfr_set_emax(ExtendedEmax);
    }
    ~ExtendedExponentRange()
    {
        mpfr_set_emin(savedEmin_);
        mpfr_set_emax(savedEmax_);
    }
    ExtendedExponentRange(const ExtendedExponentRange&) = delete;
    ExtendedExponentRange& operator=(const ExtendedExponentRange&) = delete;

private:
    mpfr_exp_t savedEmin_;
    mpfr_exp_t savedEmax_;
};

}  // namespace

PortableExtended::PortableExtended() { mpfr_init2(value_, SignificandBits); }

PortableExtended::PortableExtended(double value) : PortableExtended()
{
    // Every double is exactly representable with 64 significand bits.
    mpfr_set_d(value_, value, MPFR_RNDN);
}

PortableExtended::PortableExtended(const PortableExtended& other) : PortableExtended()
{
    mpfr_set(value_, other.value_, MPFR_RNDN);
}

PortableExtended::PortableExtended(PortableExtended&& other) noexcept : PortableExtended()
{
    mpfr_swap(value_, other.value_);
}

PortableExtended& PortableExtended::operator=(const PortableExtended& other)
{
    mpfr_set(value_, other.value_, MPFR_RNDN);
    return *this;
}

PortableExtended& PortableExtended::operator=(PortableExtended&& other) noexcept
{
    mpfr_swap(value_, other.value_);
    return *this;
}

PortableExtended::~PortableExtended() { mpfr_clear(value_); }

double PortableExtended::ToDouble() const { return mpfr_get_d(value_, MPFR_RNDN); }

long double PortableExtended::ToLongDouble() const { return mpfr_get_ld(value_, MPFR_RNDN); }

PortableExtended PortableExtended::Apply(Operation operation, const PortableExtended& a, const PortableExtended& b)
{
    PortableExtended result;
    ExtendedExponentRange range;
    int ternary = operation(result.value_, a.value_, b.value_, MPFR_RNDN);
    ternary = mpfr_check_range(result.value_, ternary, MPFR_RNDN);
    mpfr_subnormalize(result.value_, ternary, MPFR_RNDN);
    return result;
}

PortableExtended operator+(const PortableExtended& a, const PortableExtended& b)
{
    return PortableExtended::Apply(mpfr_add, a, b);
}

PortableExtended operator-(const PortableExtended& a, const PortableExtended& b)
{
    return PortableExtended::Apply(mpfr_sub, a, b);
}

PortableExtended operator*(const PortableExtended& a, const PortableExtended& b)
{
    return PortableExtended::Apply(mpfr_mul, a, b);
}

PortableExtended operator/(const PortableExtended& a, const PortableExtended& b)
{
    return PortableExtended::Apply(mpfr_div, a, b);
}

}  // namespace kickora
