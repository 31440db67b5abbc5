#pragma once

// Invariant checks for the fuzz targets. A broken invariant aborts, which
// libFuzzer (and the replay driver) report as a crash with the input saved.

#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace kickora::fuzz {

inline void Require(bool holds, std::string_view invariant, std::string_view detail = {})
{
    if (holds) return;
    std::fprintf(stderr, "Broken invariant: %.*s\n  %.*s\n", static_cast<int>(invariant.size()), invariant.data(),
                 static_cast<int>(detail.size()), detail.data());
    std::abort();
}

}  // namespace kickora::fuzz
