// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window's controls as one description: each team's panel row by
// row, the compute button, the result area, the status bar and the menu, and
// the order Tab walks them. The window builds it once from its form
// (Unit1.ui, through the generated members), so a control renamed or dropped
// in the form fails the build; the window's commands and tab chain use it,
// and the tests and the bus test's description of the window
// (tests/atspi/describe_window.cpp) read it through TForm1::Controls().

#include <array>
#include <cstddef>
#include <vector>

#include "core/match_entry.h"

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenuBar;
class QPushButton;
class QStatusBar;
class QWidget;
class TResultArea;
class TResultLine;
class TStarBox;
class TStarRating;
namespace Ui {
class TForm1;
}

// The rows of a team panel, top to bottom: the model's fields
// (core/model.h), the numeric ones last.
using TTeamRow = kickora::TTeamField;
inline constexpr std::size_t TeamRows = kickora::TeamFieldCount;
inline constexpr std::size_t NumericRows = kickora::NumericFields;
inline constexpr auto NumericTeamRows = kickora::NumericTeamFields;
inline constexpr std::size_t StarsPerRow = 5;
inline constexpr std::size_t ResultLists = 5;
inline constexpr std::size_t EditCount = 2 * (1 + NumericRows);  // the panels' fields
inline constexpr std::size_t ListCount = 2 * (1 + ResultLists);  // ComboBox1..ComboBox12
inline constexpr std::size_t StarBoxCount = 2 * StarsPerRow;     // PaintBox1..PaintBox10

// One team's controls, in the order of the match entry.
struct TTeamControls {
    int Team = 0;  // 1 or 2
    QGroupBox* Panel = nullptr;
    std::array<QLabel*, TeamRows> RowLabels{};  // by TTeamRow
    QLineEdit* Name = nullptr;
    TStarRating* StarRow = nullptr;
    std::array<TStarBox*, StarsPerRow> Stars{};  // left to right
    QComboBox* Venue = nullptr;
    std::array<QComboBox*, ResultLists> Results{};  // left to right
    std::array<QLineEdit*, NumericRows> Numeric{};  // in the order of NumericTeamRows

    QLabel* RowLabel(TTeamRow row) const { return RowLabels[static_cast<std::size_t>(row)]; }
    // `row` is one of NumericTeamRows.
    QLineEdit* NumericField(TTeamRow row) const { return Numeric.at(kickora::NumericIndex(row)); }
    QLineEdit* Place() const { return NumericField(TTeamRow::Place); }
    QLineEdit* TableSize() const { return NumericField(TTeamRow::TableSize); }
    // The row's leftmost control: the first star of the class row, the first
    // list of the last five results.
    QWidget* FirstControl(TTeamRow row) const;
};

struct TMainWindowControls {
    std::array<TTeamControls, 2> Teams;
    QPushButton* Button = nullptr;
    TResultArea* ResultArea = nullptr;
    std::array<TResultLine*, 2> ResultLines{};  // team 1's first
    QStatusBar* StatusBar = nullptr;
    QMenuBar* MenuBar = nullptr;
    QAction* ProgramMenu = nullptr;  // «Программа»
    QAction* Reset = nullptr;
    QAction* Exit = nullptr;
    QAction* HelpMenu = nullptr;  // «Справка»
    QAction* Help = nullptr;
    QAction* About = nullptr;
    // The fields, lists and star boxes of both panels in the order of the
    // numbers in their names, Edit1, Edit2 and so on: the order in which
    // the reset command goes through them.
    std::array<QLineEdit*, EditCount> Edits{};
    std::array<QComboBox*, ListCount> Lists{};
    std::array<TStarBox*, StarBoxCount> StarBoxes{};

    const TTeamControls& Team(int team) const { return Teams[static_cast<std::size_t>(team - 1)]; }
    // The numeric fields of both panels, team 1's first.
    std::vector<QLineEdit*> NumericFields() const;
    // The controls Tab walks, in order: team 1's name, its star row, venue,
    // results and numeric fields, then the button, then team 2's the same way.
    std::vector<QWidget*> TabChain() const;
};

// The description of the controls of the main window's form.
TMainWindowControls DescribeControls(const Ui::TForm1& form);
