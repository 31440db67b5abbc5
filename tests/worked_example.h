#pragma once

// The worked example of the program's help, the one entry that the core's,
// the window's and the bus tests all enter: both tables of 16 places, team 2's
// venue and table size as the window's mirrors set them from team 1's.

#include <array>
#include <string>
#include <string_view>

#include "core/match_entry.h"

namespace kickora::samples {

inline TMatchEntry WorkedExample()
{
    constexpr int W = ResultWon;
    constexpr int D = ResultDrawn;
    constexpr int L = ResultLost;
    return {{"Команда 1", 4, VenueHome, {W, W, D, L, W}, "3", "16", "2", "5"},
            {"Команда 2", 3, VenueAway, {D, L, W, W, D}, "8", "16", "0", "2"}};
}

// Its result lines, with `decimalPoint` between the whole and the hundredths.
inline std::array<std::string, 2> WorkedExampleResults(std::string_view decimalPoint)
{
    const std::string point(decimalPoint);
    return {"Команда 1 - 66" + point + "04%", "Команда 2 - 33" + point + "96%"};
}

}  // namespace kickora::samples
