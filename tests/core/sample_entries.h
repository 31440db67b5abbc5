// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Entries shared by the core's tests.

#include "core/match_entry.h"
#include "tests/worked_example.h"

namespace kickora::samples {

constexpr int W = ResultWon;
constexpr int D = ResultDrawn;
constexpr int L = ResultLost;

}  // namespace kickora::samples
