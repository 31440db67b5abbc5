// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One compute request's inputs, copied out of the main window's controls as
// they stand. The numeric fields stay texts: they are read as numbers only
// when the acceptance check or the scoring needs them, so that the first
// unreadable text in reading order is the one reported.

#include <array>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>

namespace kickora {

inline constexpr int NoChoice = -1;

// Choice indices of the venue lists.
enum TVenue : int { VenueHome = 0, VenueAway = 1, VenueNeutral = 2 };

// Choice indices of the five result lists.
enum TMatchResult : int { ResultWon = 0, ResultDrawn = 1, ResultLost = 2 };

// A team's fields, top to bottom as its panel shows them; the numeric ones
// last, from Place to LastTeamField. Each has its row in the model's table,
// model.h's TeamFields, which says how it is read, checked and weighed; this
// header holds only what the window needs, so that a changed weight or limit
// rebuilds the core and the tests alone.
enum class TTeamField { Name, Class, Venue, LastFive, Place, TableSize, Absent, RestDays };
inline constexpr TTeamField LastTeamField = TTeamField::RestDays;

inline constexpr std::size_t TeamFieldCount = static_cast<std::size_t>(LastTeamField) + 1;
inline constexpr std::size_t FirstNumericField = static_cast<std::size_t>(TTeamField::Place);
inline constexpr std::size_t NumericFields = TeamFieldCount - FirstNumericField;

// The numeric fields in the order of their rows.
inline constexpr auto NumericTeamFields = [] {
    std::array<TTeamField, NumericFields> fields{};
    for (std::size_t i = 0; i < NumericFields; ++i) fields[i] = static_cast<TTeamField>(FirstNumericField + i);
    return fields;
}();

// A numeric field's place among a team's numeric texts.
constexpr std::size_t NumericIndex(TTeamField field) { return static_cast<std::size_t>(field) - FirstNumericField; }

// A team's numeric texts in the order of their rows. Written out, it takes
// one text for each field or none, so that a list one text short does not
// compile.
struct TNumericTexts : std::array<std::string, NumericFields> {
    TNumericTexts() = default;
    // Implicit, so that a braced list of texts makes one. Constrained by
    // enable_if: clang-format 14 and 19 lay a requires clause out
    // differently, and the layout check runs both.
    // NOLINTNEXTLINE(modernize-use-constraints)
    template <class... TTexts, class = std::enable_if_t<sizeof...(TTexts) == NumericFields>>
    TNumericTexts(TTexts&&... texts)
        : std::array<std::string, NumericFields>{std::string(std::forward<TTexts>(texts))...}
    {
    }
};

struct TTeamEntry {
    std::string Name;                                                              // UTF-8, free text
    int Stars = 0;                                                                 // 1..5, 0 while no star was clicked
    int Venue = NoChoice;                                                          // TVenue or NoChoice
    std::array<int, 5> Results{NoChoice, NoChoice, NoChoice, NoChoice, NoChoice};  // left to right as on screen
    TNumericTexts NumericTexts;

    // `field` is a numeric one.
    std::string& Text(TTeamField field) { return NumericTexts.at(NumericIndex(field)); }
    const std::string& Text(TTeamField field) const { return NumericTexts.at(NumericIndex(field)); }
};

struct TMatchEntry {
    TTeamEntry Team1;
    TTeamEntry Team2;
};

}  // namespace kickora
