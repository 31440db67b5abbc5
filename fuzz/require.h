// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Invariant checks for the fuzz targets. A broken invariant aborts, which
// libFuzzer (and the replay driver) report as a crash with the input saved.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace kickora::fuzz {

inline void Require(bool holds, std::string_view invariant, std::string_view detail = {})
{
    if (holds) return;
    const std::string message = "Broken invariant: " + std::string(invariant) + "\n  " + std::string(detail) + "\n";
    std::fputs(message.c_str(), stderr);
    std::abort();
}

}  // namespace kickora::fuzz
