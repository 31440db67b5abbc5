/*
 * Turns the numbers of the form's description into pointers to live controls.
 * FindMainWindowControls() fills the whole structure in one pass, going through FindControl() for
 * every name, so a returned structure holds no null control. The member functions then serve
 * callers from it: TabChain() and FirstControl() use the stored pointers, while Edits(), Lists()
 * and StarBoxes() search the window again and so need it alive.
 */
#include "ui/main_window_controls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include "ui/find_control.h"
#include "ui/star_box.h"
#include "ui/star_row.h"

namespace {

// Slot i holds the control numbered numbers[i], so the description's order carries over. This lets
// RowLabels be indexed by TTeamRow: team 1's RestDays, index 7, is Label17.
template <class T, std::size_t N>
std::array<T*, N> FindAll(const QObject& window, const char* kind, const std::array<int, N>& numbers)
{
    std::array<T*, N> controls{};
    for (std::size_t i = 0; i < N; ++i) controls[i] = FindControl<T>(window, ControlName(kind, numbers[i]));
    return controls;
}

template <class T, std::size_t N>
std::vector<T*> FindInOrder(const QObject& window, const char* kind, const std::array<int, N>& numbers)
{
    const std::array<T*, N> found = FindAll<T>(window, kind, numbers);
    return {found.begin(), found.end()};
}

TTeamControls FindTeamControls(const QObject& window, const TTeamPanel& panel)
{
    TTeamControls team;
    team.Team = panel.Team;
    team.Panel = FindControl<QGroupBox>(window, ControlName("GroupBox", panel.GroupBox));
    team.RowLabels = FindAll<QLabel>(window, "Label", panel.RowLabels);
    team.Name = FindControl<QLineEdit>(window, EditName(panel.NameEdit));
    team.Stars = FindAll<TStarBox>(window, "PaintBox", panel.StarBoxes);
    team.StarRow = FindControl<TStarRow>(window, ControlName("StarRow", panel.StarRow));
    team.Venue = FindControl<QComboBox>(window, ListName(panel.VenueList));
    team.Results = FindAll<QComboBox>(window, "ComboBox", panel.ResultLists);
    team.Numeric = FindAll<QLineEdit>(window, "Edit", panel.NumericEdits);
    return team;
}

QAction* FindMenuItem(const QObject& window, int number)
{
    return FindControl<QAction>(window, ControlName("N", number));
}

}  // namespace

QWidget* TTeamControls::FirstControl(TTeamRow row) const
{
    switch (row) {
    case TTeamRow::Name: return Name;
    case TTeamRow::Class: return Stars[0];
    case TTeamRow::Venue: return Venue;
    case TTeamRow::LastFive: return Results[0];
    // Only rows from Place on may get here, as NumericField() subtracts Place from the row:
    // RestDays gives 7 - 4 = 3, which is Edit9 for team 1. An earlier row would index outside the
    // array.
    default: return NumericField(row);
    }
}

std::vector<QLineEdit*> TMainWindowControls::Edits() const
{
    // The order is by number, not by team: Edit9, team 1's rest days, comes after team 2's Edit5
    // to Edit8.
    return FindInOrder<QLineEdit>(*Window, "Edit", EditNumbers);
}

std::vector<QComboBox*> TMainWindowControls::Lists() const
{
    return FindInOrder<QComboBox>(*Window, "ComboBox", ListNumbers);
}

std::vector<TStarBox*> TMainWindowControls::StarBoxes() const
{
    return FindInOrder<TStarBox>(*Window, "PaintBox", StarBoxNumbers);
}

std::vector<QWidget*> TMainWindowControls::TabChain() const
{
    std::vector<QWidget*> chain;
    const auto addTeam = [&chain](const TTeamControls& team) {
        // The star row stands in for its five boxes, which are left out of the chain. Each team
        // adds 3 + 5 + 4 = 12 controls, so the button sits at index 12 of 25.
        chain.insert(chain.end(), {team.Name, team.StarRow, team.Venue});
        chain.insert(chain.end(), team.Results.begin(), team.Results.end());
        chain.insert(chain.end(), team.Numeric.begin(), team.Numeric.end());
    };
    addTeam(Teams[0]);
    chain.push_back(Button);
    addTeam(Teams[1]);
    return chain;
}

TMainWindowControls FindMainWindowControls(const QMainWindow& window)
{
    TMainWindowControls controls;
    controls.Window = &window;
    for (std::size_t i = 0; i < TeamPanels.size(); ++i) controls.Teams[i] = FindTeamControls(window, TeamPanels[i]);
    controls.Button = FindControl<QPushButton>(window, ControlName("Button", ComputeButton));
    controls.ResultArea = FindControl<QGroupBox>(window, ControlName("GroupBox", ResultAreaBox));
    controls.ResultLines = FindAll<QLabel>(window, "Label", ResultLineLabels);
    // The bare StatusBar is the constant 1 from the description, not the member being filled, so
    // the name sought is StatusBar1.
    controls.StatusBar = FindControl<QStatusBar>(window, ControlName("StatusBar", StatusBar));
    controls.MenuBar = FindControl<QMenuBar>(window, ControlName("MainMenu", MainMenu.MenuBar));
    controls.ProgramMenu = FindMenuItem(window, MainMenu.Program);
    controls.Reset = FindMenuItem(window, MainMenu.Reset);
    controls.Exit = FindMenuItem(window, MainMenu.Exit);
    controls.HelpMenu = FindMenuItem(window, MainMenu.Help);
    controls.Help = FindMenuItem(window, MainMenu.HelpItem);
    controls.About = FindMenuItem(window, MainMenu.About);
    return controls;
}
