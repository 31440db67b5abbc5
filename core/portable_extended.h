// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The x87 80-bit extended format done in software with GNU MPFR: a 64-bit
// significand, the format's exponent range with gradual underflow, and
// correct rounding to nearest (ties to even) for every operation and for the
// conversion to double. See extended.h for the shared interface.

#include <mpfr.h>

namespace kickora {

class TPortableExtended {
public:
    explicit TPortableExtended(double value);
    TPortableExtended(const TPortableExtended& other);
    TPortableExtended(TPortableExtended&& other) noexcept;
    TPortableExtended& operator=(const TPortableExtended& other);
    TPortableExtended& operator=(TPortableExtended&& other) noexcept;
    ~TPortableExtended();

    double ToDouble() const;
    // The same value as a long double; exact where long double is the x87
    // format (used by tests that compare the two types bit for bit).
    long double ToLongDouble() const;

    friend TPortableExtended operator+(const TPortableExtended& a, const TPortableExtended& b);
    friend TPortableExtended operator-(const TPortableExtended& a, const TPortableExtended& b);
    friend TPortableExtended operator*(const TPortableExtended& a, const TPortableExtended& b);
    friend TPortableExtended operator/(const TPortableExtended& a, const TPortableExtended& b);

private:
    TPortableExtended();
    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);
    static TPortableExtended Apply(Operation operation, const TPortableExtended& a, const TPortableExtended& b);

    mpfr_t value_;
};

}  // namespace kickora
