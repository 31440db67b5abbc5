#pragma once

// The shape of the main window's two team panels (Unit1.ui): for each team,
// its panel and, row by row from the top, the row's label and its controls,
// by the numbers in their object names ("Edit2", "ComboBox7", "PaintBox6",
// "Label17", "StarRow2"). The window finds its controls through this description, and so
// do the tests: neither keeps a table of its own.

#include <array>
#include <cstddef>

#include <QString>

// The rows of a team panel, top to bottom; the numeric rows, from Place on,
// in the order of the match entry's numeric texts.
enum class TTeamRow { Name, Class, Venue, LastFive, Place, TableSize, Absent, RestDays };
inline constexpr std::size_t TeamRows = 8;
inline constexpr std::size_t NumericRows = 4;  // place, table size, absent, rest days

struct TTeamPanel {
    int Team;                                   // 1 or 2
    int GroupBox;                               // the panel, GroupBoxN
    std::array<int, TeamRows> RowLabels;        // LabelN, by TTeamRow
    int NameEdit;                               // EditN
    std::array<int, 5> StarBoxes;               // PaintBoxN, left to right
    int StarRow;                                // StarRowN, the stars' stop in the tab chain
    int VenueList;                              // ComboBoxN
    std::array<int, 5> ResultLists;             // ComboBoxN, left to right
    std::array<int, NumericRows> NumericEdits;  // EditN: place, table size, absent, rest days

    constexpr int RowLabel(TTeamRow row) const { return RowLabels[static_cast<std::size_t>(row)]; }
    // The numeric field of a row from Place on.
    constexpr int NumericEdit(TTeamRow row) const
    {
        return NumericEdits[static_cast<std::size_t>(row) - static_cast<std::size_t>(TTeamRow::Place)];
    }
};

inline constexpr std::array<TTeamPanel, 2> TeamPanels{{
    {1, 1, {1, 2, 3, 4, 6, 7, 8, 17}, 1, {1, 2, 3, 4, 5}, 1, 1, {2, 3, 4, 5, 6}, {2, 3, 4, 9}},
    {2, 2, {9, 11, 12, 13, 14, 15, 16, 18}, 5, {6, 7, 8, 9, 10}, 2, 7, {8, 9, 10, 11, 12}, {6, 7, 8, 10}},
}};

// The eight numeric fields, team 1's first.
inline constexpr std::array<int, 2 * NumericRows> NumericEdits{
    TeamPanels[0].NumericEdits[0], TeamPanels[0].NumericEdits[1], TeamPanels[0].NumericEdits[2],
    TeamPanels[0].NumericEdits[3], TeamPanels[1].NumericEdits[0], TeamPanels[1].NumericEdits[1],
    TeamPanels[1].NumericEdits[2], TeamPanels[1].NumericEdits[3]};

// "Edit" and 2 make "Edit2".
inline QString ControlName(const char* kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }
