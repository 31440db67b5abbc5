// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints, as JSON, what the bus test needs to know of the main window: the
// names screen readers know its controls by, the worked example as the texts
// a user enters into them, and the result lines it gives. All of it comes
// from the window's one description (main_window_controls.h), the worked
// example of the tests (tests/worked_example.h) and a window made offscreen.

#include <cstdio>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>

#include "Unit1.h"
#include "main_window_controls.h"
#include "tests/worked_example.h"
#include "ui/widgets/result_area.h"
#include "ui/widgets/star_rating.h"

namespace {

QJsonArray Names(const auto& controls)
{
    QJsonArray names;
    for (const QWidget* control : controls) names.append(control->accessibleName());
    return names;
}

// One team: its controls' names, and the worked example's values as typed
// into the rows below the stars, top to bottom (venue, results, numbers).
QJsonObject Team(const TTeamControls& team, const kickora::TTeamEntry& entry)
{
    QJsonArray rows{team.Venue->accessibleName()};
    QJsonArray values{team.Venue->itemText(entry.Venue)};
    for (std::size_t i = 0; i < team.Results.size(); ++i) {
        rows.append(team.Results[i]->accessibleName());
        values.append(team.Results[i]->itemText(entry.Results[i]));
    }
    for (QLineEdit* field : team.Numeric) rows.append(field->accessibleName());
    for (const std::string& text : entry.NumericTexts) values.append(QString::fromStdString(text));
    return {{"name_field", team.Name->accessibleName()},
            {"name", QString::fromStdString(entry.Name)},
            {"star_row", team.StarRow->accessibleName()},
            {"stars", Names(team.Stars)},
            {"rating", entry.Stars},
            {"rows", rows},
            {"values", values}};
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const TForm1 window;
    const TMainWindowControls& controls = window.Controls();
    const kickora::TMatchEntry example = kickora::samples::WorkedExample();
    const auto results = kickora::samples::WorkedExampleResults(".");

    const QJsonObject description{
        {"teams", QJsonArray{Team(controls.Team(1), example.Team1), Team(controls.Team(2), example.Team2)}},
        {"button", controls.Button->text()},
        {"result_area", controls.ResultArea->title()},
        {"results", QJsonArray{QString::fromStdString(results[0]), QString::fromStdString(results[1])}},
        {"help_menu", controls.HelpMenu->text()},
    };
    std::fputs(QJsonDocument(description).toJson().constData(), stdout);
    return 0;
}
