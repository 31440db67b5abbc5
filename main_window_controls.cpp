// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window_controls.h"

#include "ui_Unit1.h"

// std::to_array makes each array as long as the controls named, so that a
// description one control short fails to compile rather than leaving a
// null pointer in its place.

QWidget* TTeamControls::FirstControl(TTeamRow row) const
{
    // Rows made of several controls answer with element 0 of their array, which DescribeControls
    // fills from left to right.
    switch (row) {
    case TTeamRow::Name: return Name;
    case TTeamRow::Class: return Stars[0];
    case TTeamRow::Venue: return Venue;
    case TTeamRow::LastFive: return Results[0];
    // Four of the eight rows are named above, so the four numeric ones, a single field each,
    // arrive here. A new row that is not numeric needs its own case, as NumericField takes numeric
    // rows only.
    default: return NumericField(row);
    }
}

// With four numeric rows per team this gives eight pointers, team 2's starting at index 4. The
// vector is built anew on each call, but the widgets are the form's own.
std::vector<QLineEdit*> TMainWindowControls::NumericFields() const
{
    std::vector<QLineEdit*> fields;
    for (const TTeamControls& team : Teams) fields.insert(fields.end(), team.Numeric.begin(), team.Numeric.end());
    return fields;
}

std::vector<QWidget*> TMainWindowControls::TabChain() const
{
    std::vector<QWidget*> chain;
    const auto addTeam = [&chain](const TTeamControls& team) {
        // The star row stands in the chain as one stop; its five star boxes are left out.
        chain.insert(chain.end(), {team.Name, team.StarRow, team.Venue});
        chain.insert(chain.end(), team.Results.begin(), team.Results.end());
        chain.insert(chain.end(), team.Numeric.begin(), team.Numeric.end());
    };
    // Each team adds 3 + 5 + 4 = 12 widgets, so the button lands at index 12 of 25.
    addTeam(Teams[0]);
    chain.push_back(Button);
    addTeam(Teams[1]);
    return chain;
}

// Copies the pointers as they stand, so the form's setupUi must have run before, and the result is
// usable only while those widgets live.
TMainWindowControls DescribeControls(const Ui::TForm1& form)
{
    TMainWindowControls controls;
    TTeamControls& team1 = controls.Teams[0];
    team1.Team = 1;
    team1.Panel = form.GroupBox1;
    // RowLabel indexes this array by the row's value, so position counts and not the number in the
    // name: Label17 belongs to the last row, index 7. Two labels swapped here would still compile.
    team1.RowLabels = std::to_array<QLabel*>(
        {form.Label1, form.Label2, form.Label3, form.Label4, form.Label6, form.Label7, form.Label8, form.Label17});
    team1.Name = form.Edit1;
    team1.StarRow = form.StarRow1;
    team1.Stars =
        std::to_array<TStarBox*>({form.PaintBox1, form.PaintBox2, form.PaintBox3, form.PaintBox4, form.PaintBox5});
    team1.Venue = form.ComboBox1;
    team1.Results =
        std::to_array<QComboBox*>({form.ComboBox2, form.ComboBox3, form.ComboBox4, form.ComboBox5, form.ComboBox6});
    // Edit9 is the fourth numeric field although Edit5 to Edit8 belong to team 2; NumericField
    // finds it by position.
    team1.Numeric = std::to_array<QLineEdit*>({form.Edit2, form.Edit3, form.Edit4, form.Edit9});

    TTeamControls& team2 = controls.Teams[1];
    team2.Team = 2;
    team2.Panel = form.GroupBox2;
    team2.RowLabels = std::to_array<QLabel*>({form.Label9, form.Label11, form.Label12, form.Label13, form.Label14,
                                              form.Label15, form.Label16, form.Label18});
    team2.Name = form.Edit5;
    team2.StarRow = form.StarRow2;
    team2.Stars =
        std::to_array<TStarBox*>({form.PaintBox6, form.PaintBox7, form.PaintBox8, form.PaintBox9, form.PaintBox10});
    team2.Venue = form.ComboBox7;
    team2.Results =
        std::to_array<QComboBox*>({form.ComboBox8, form.ComboBox9, form.ComboBox10, form.ComboBox11, form.ComboBox12});
    team2.Numeric = std::to_array<QLineEdit*>({form.Edit6, form.Edit7, form.Edit8, form.Edit10});

    controls.Button = form.Button1;
    controls.ResultArea = form.GroupBox3;
    controls.ResultLines = std::to_array<TResultLine*>({form.Label19, form.Label20});
    controls.StatusBar = form.StatusBar1;
    controls.MenuBar = form.MainMenu1;
    // A submenu is represented in its menu bar by an action, which carries its title.
    controls.ProgramMenu = form.N1Submenu->menuAction();
    controls.Reset = form.N2;
    controls.Exit = form.N4;
    controls.HelpMenu = form.N5Submenu->menuAction();
    controls.Help = form.N6;
    controls.About = form.N8;

    // The same widgets as in Teams, in another order: team 1's Edit9 comes after team 2's Edit8. A
    // control added to a panel must be entered in both places.
    controls.Edits = std::to_array<QLineEdit*>({form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6,
                                                form.Edit7, form.Edit8, form.Edit9, form.Edit10});
    controls.Lists = std::to_array<QComboBox*>({form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4,
                                                form.ComboBox5, form.ComboBox6, form.ComboBox7, form.ComboBox8,
                                                form.ComboBox9, form.ComboBox10, form.ComboBox11, form.ComboBox12});
    controls.StarBoxes =
        std::to_array<TStarBox*>({form.PaintBox1, form.PaintBox2, form.PaintBox3, form.PaintBox4, form.PaintBox5,
                                  form.PaintBox6, form.PaintBox7, form.PaintBox8, form.PaintBox9, form.PaintBox10});
    return controls;
}
