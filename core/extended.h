// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The scoring's arithmetic type: the x87 80-bit extended format (64-bit
// significand, round to nearest, ties to even). Scores are stored as doubles;
// within one step of the scoring the intermediates stay in this format, and
// only the stored results are rounded to double. Everything that computes in
// extended precision goes through one of the types below, which share one
// interface:
//
//   X(double)              exact
//   X + X, X - X, X * X, X / X
//   x.ToDouble()           rounded to nearest, ties to even
//
// THardwareExtended is long double where that is the x87 format (GCC and Clang
// on x86). TPortableExtended (portable_extended.h) does the same arithmetic
// with GNU MPFR and is correctly rounded everywhere. `TExtended` names the one
// the program uses.

#if defined(KICKORA_HAVE_X87_LONG_DOUBLE)
#include <limits>

namespace kickora {

class THardwareExtended {
public:
    explicit THardwareExtended(double value) : value_(value) {}

    double ToDouble() const { return static_cast<double>(value_); }
    long double Raw() const { return value_; }

    friend THardwareExtended operator+(THardwareExtended a, THardwareExtended b)
    {
        return THardwareExtended(a.value_ + b.value_);
    }
    friend THardwareExtended operator-(THardwareExtended a, THardwareExtended b)
    {
        return THardwareExtended(a.value_ - b.value_);
    }
    friend THardwareExtended operator*(THardwareExtended a, THardwareExtended b)
    {
        return THardwareExtended(a.value_ * b.value_);
    }
    friend THardwareExtended operator/(THardwareExtended a, THardwareExtended b)
    {
        return THardwareExtended(a.value_ / b.value_);
    }

private:
    explicit THardwareExtended(long double value) : value_(value) {}
    long double value_;
};

static_assert(std::numeric_limits<long double>::digits == 64,
              "THardwareExtended needs long double to be the x87 80-bit format");

}  // namespace kickora
#endif

#if defined(KICKORA_HAVE_MPFR)
#include "core/portable_extended.h"
#endif

namespace kickora {
#if defined(KICKORA_PORTABLE_EXTENDED)
using TExtended = TPortableExtended;
#else
using TExtended = THardwareExtended;
#endif
}  // namespace kickora
