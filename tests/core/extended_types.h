// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The extended-precision types this build has, for typed tests that run the
// scoring with each of them.

#include <gtest/gtest.h>

#include "core/extended.h"

namespace kickora {

using ExtendedTypes = ::testing::Types<
#if defined(KICKORA_HAVE_X87_LONG_DOUBLE) && defined(KICKORA_HAVE_MPFR)
    THardwareExtended, TPortableExtended
#elif defined(KICKORA_HAVE_X87_LONG_DOUBLE)
    THardwareExtended
#else
    TPortableExtended
#endif
    >;

}  // namespace kickora
