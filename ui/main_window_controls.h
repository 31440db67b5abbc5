#pragma once

// The main window's controls (Unit1.ui), described once: each team's panel
// row by row, the compute button, the result area, the status bar and the
// menu, by the numbers in their object names ("Edit2", "ComboBox7",
// "PaintBox6", "Label17", "StarRow2", "N8"), and the order Tab walks them.
// The window finds its controls through this description and sets its tab
// chain from it; the tests find them the same way, and the bus test reads
// them from tests/atspi/describe_window.cpp, which prints what it finds here.

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include <QString>

#include "core/match_entry.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMainWindow;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QWidget;
class TStarBox;
class TStarRow;

// The rows of a team panel, top to bottom; the numeric rows, from Place on,
// in the order of the match entry's numeric texts.
enum class TTeamRow { Name, Class, Venue, LastFive, Place, TableSize, Absent, RestDays };
inline constexpr std::size_t TeamRows = 8;
inline constexpr std::size_t NumericRows = kickora::NumericFields;  // in the match entry's order
inline constexpr std::array<TTeamRow, NumericRows> NumericTeamRows{TTeamRow::Place, TTeamRow::TableSize,
                                                                   TTeamRow::Absent, TTeamRow::RestDays};

// One team's panel by the numbers of its controls.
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

// The result area, GroupBox3, and its two lines, team 1's first.
inline constexpr int ResultAreaBox = 3;
inline constexpr std::array<int, 2> ResultLineLabels{19, 20};
inline constexpr int ComputeButton = 1;  // Button1
inline constexpr int StatusBar = 1;      // StatusBar1

// The menu bar MainMenu1 and its items N1 to N8: two menus, each with two
// commands and a separator between them.
struct TMainMenu {
    int MenuBar = 1;
    int Program = 1;  // the menu «Программа»
    int Reset = 2;
    int ProgramSeparator = 3;
    int Exit = 4;
    int Help = 5;  // the menu «Справка»
    int HelpItem = 6;
    int HelpSeparator = 7;
    int About = 8;
};
inline constexpr TMainMenu MainMenu{};

// The numbers of the fields (EditN), lists (ComboBoxN) and star boxes
// (PaintBoxN) of both panels, in the order of the numbers.
namespace main_window_detail {
template <std::size_t N>
constexpr std::array<int, N> Sorted(std::array<int, N> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
template <std::size_t PerTeam, class TPick>
constexpr std::array<int, 2 * PerTeam> BothTeams(TPick pick)
{
    std::array<int, 2 * PerTeam> numbers{};
    std::size_t next = 0;
    for (const TTeamPanel& panel : TeamPanels)
        for (int number : pick(panel)) numbers[next++] = number;
    return Sorted(numbers);
}
}  // namespace main_window_detail

inline constexpr std::array<int, 2 * (1 + NumericRows)> EditNumbers =
    main_window_detail::BothTeams<1 + NumericRows>([](const TTeamPanel& panel) {
        std::array<int, 1 + NumericRows> edits{panel.NameEdit};
        std::copy(panel.NumericEdits.begin(), panel.NumericEdits.end(), edits.begin() + 1);
        return edits;
    });
inline constexpr std::array<int, 2 * NumericRows> NumericEditNumbers =
    main_window_detail::BothTeams<NumericRows>([](const TTeamPanel& panel) { return panel.NumericEdits; });
inline constexpr std::array<int, 12> ListNumbers = main_window_detail::BothTeams<6>([](const TTeamPanel& panel) {
    return std::array<int, 6>{panel.VenueList,      panel.ResultLists[0], panel.ResultLists[1],
                              panel.ResultLists[2], panel.ResultLists[3], panel.ResultLists[4]};
});
inline constexpr std::array<int, 10> StarBoxNumbers =
    main_window_detail::BothTeams<5>([](const TTeamPanel& panel) { return panel.StarBoxes; });

// "Edit" and 2 make "Edit2".
inline QString ControlName(const char* kind, int number) { return QString::fromLatin1(kind) + QString::number(number); }
inline QString EditName(int number) { return ControlName("Edit", number); }
inline QString ListName(int number) { return ControlName("ComboBox", number); }
inline QString StarBoxName(int number) { return ControlName("PaintBox", number); }

// One team's controls as a window holds them, in the order of the match entry.
struct TTeamControls {
    int Team = 0;
    QGroupBox* Panel = nullptr;
    std::array<QLabel*, TeamRows> RowLabels{};
    QLineEdit* Name = nullptr;
    std::array<TStarBox*, 5> Stars{};
    TStarRow* StarRow = nullptr;
    QComboBox* Venue = nullptr;
    std::array<QComboBox*, 5> Results{};
    std::array<QLineEdit*, NumericRows> Numeric{};  // place, table size, absent, rest days

    QLabel* RowLabel(TTeamRow row) const { return RowLabels[static_cast<std::size_t>(row)]; }
    QLineEdit* NumericField(TTeamRow row) const
    {
        return Numeric[static_cast<std::size_t>(row) - static_cast<std::size_t>(TTeamRow::Place)];
    }
    QLineEdit* Place() const { return NumericField(TTeamRow::Place); }
    QLineEdit* TableSize() const { return NumericField(TTeamRow::TableSize); }
    QLineEdit* Absent() const { return NumericField(TTeamRow::Absent); }
    QLineEdit* RestDays() const { return NumericField(TTeamRow::RestDays); }
    // The row's leftmost control: the first star of the class row, the first
    // list of the last five results.
    QWidget* FirstControl(TTeamRow row) const;
};

// The whole window's controls, found in it by the description above.
struct TMainWindowControls {
    const QMainWindow* Window = nullptr;
    std::array<TTeamControls, 2> Teams;
    QPushButton* Button = nullptr;
    QGroupBox* ResultArea = nullptr;
    std::array<QLabel*, 2> ResultLines{};
    QStatusBar* StatusBar = nullptr;
    QMenuBar* MenuBar = nullptr;
    QAction* ProgramMenu = nullptr;
    QAction* Reset = nullptr;
    QAction* Exit = nullptr;
    QAction* HelpMenu = nullptr;
    QAction* Help = nullptr;
    QAction* About = nullptr;

    const TTeamControls& Team(int team) const { return Teams[static_cast<std::size_t>(team - 1)]; }
    // The fields, lists and star boxes of both panels, by their numbers.
    std::vector<QLineEdit*> Edits() const;
    std::vector<QComboBox*> Lists() const;
    std::vector<TStarBox*> StarBoxes() const;
    // The controls Tab walks, in order: team 1's name, its star row, venue,
    // results and numeric fields, then the button, then team 2's the same way.
    std::vector<QWidget*> TabChain() const;
};

// Finds every control of the description in `window`. A control missing
// from the form stops the program, naming it (ui/find_control.h).
TMainWindowControls FindMainWindowControls(const QMainWindow& window);
