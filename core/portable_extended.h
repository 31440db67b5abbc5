#pragma once

// The x87 80-bit extended format done in software with GNU MPFR: a 64-bit
// significand, the format's exponent range with gradual underflow, and
// correct rounding to nearest (ties to even) for every operation and for the
// conversion to double. See extended.h for the shared interface.

#include <mpfr.h>

namespace kickora {

class PortableExtended {
public:
    explicit PortableExtended(double value);
    PortableExtended(const PortableExtended& other);
    PortableExtended(PortableExtended&& other) noexcept;
    PortableExtended& operator=(const PortableExtended& other);
    PortableExtended& operator=(PortableExtended&& other) noexcept;
    ~PortableExtended();

    double ToDouble() const;
    // The same value as a long double; exact where long double is the x87
    // format (used by tests that compare the two types bit for bit).
    long double ToLongDouble() const;

    friend PortableExtended operator+(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator-(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator*(const PortableExtended& a, const PortableExtended& b);
    friend PortableExtended operator/(const PortableExtended& a, const PortableExtended& b);

private:
    PortableExtended();
    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    static PortableExtended Apply(Operation operation, const PortableExtended& a, const PortableExtended& b);

    mpfr_t value_;
};

}  // namespace kickora
