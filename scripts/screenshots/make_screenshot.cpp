// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Makes one of the README's screenshots from the program itself, offscreen:
//   make_screenshot SHOT FILE
// SHOT is main-window (the worked example computed), long-team-name (a name
// too long for its place), dark (the worked example on a dark palette, KDE's
// Breeze Dark), help-dialog or about-dialog. The windows are made as the
// program makes them at start-up; the scale, the locale and so the decimal
// separator are the caller's (scripts/screenshots.sh sets them).

#include <cstdio>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_controls.h"
#include "startup.h"
#include "tests/worked_example.h"
#include "ui/widgets/star_rating.h"

namespace {

void Enter(const TTeamControls& team, const kickora::TTeamEntry& entry)
{
    team.Name->setText(QString::fromStdString(entry.Name));
    team.StarRow->Choose(entry.Stars);
    team.Venue->setCurrentIndex(entry.Venue);
    for (std::size_t i = 0; i < team.Results.size(); ++i) team.Results[i]->setCurrentIndex(entry.Results[i]);
    for (std::size_t i = 0; i < NumericRows; ++i)
        team.Numeric[i]->setText(QString::fromStdString(entry.NumericTexts[i]));
}

// The worked example, computed, with the focus left on the button.
void Compute(const TForm1& window, const kickora::TMatchEntry& entry)
{
    const TMainWindowControls& controls = window.Controls();
    Enter(controls.Team(1), entry.Team1);
    Enter(controls.Team(2), entry.Team2);
    controls.Button->setFocus();
    controls.Button->click();
}

QPalette BreezeDark()
{
    QPalette palette(QColor(0x31, 0x36, 0x3b));
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor(0xfc, 0xfc, 0xfc));
    palette.setColor(QPalette::Base, QColor(0x23, 0x26, 0x29));
    palette.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
    palette.setColor(QPalette::Link, QColor(0x1d, 0x99, 0xf3));
    return palette;
}

}  // namespace

int main(int argc, char* argv[])
{
    TFontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: make_screenshot main-window|long-team-name|dark|help-dialog|about-dialog FILE\n", stderr);
        return 2;
    }
    const QString& shot = arguments[1];
    if (shot == QLatin1String("dark")) QApplication::setPalette(BreezeDark());
    const TForms forms = CreateForms(fontConfiguration);
    // No caret in the picture, wherever a field has the focus.
    QApplication::setCursorFlashTime(0);

    QWidget* shown = forms.Main.get();
    kickora::TMatchEntry entry = kickora::samples::WorkedExample();
    if (shot == QLatin1String("long-team-name")) {
        entry.Team1.Name = "Брайтон & Хоув Альбион <Brighton & Hove Albion>";
        entry.Team2.Name = "Зенит";
    }
    if (shot == QLatin1String("help-dialog")) {
        shown = forms.Help.get();
    } else if (shot == QLatin1String("about-dialog")) {
        shown = forms.About.get();
    } else if (shot != QLatin1String("main-window") && shot != QLatin1String("long-team-name") &&
               shot != QLatin1String("dark")) {
        std::fprintf(stderr, "make_screenshot: no shot named %s\n", qUtf8Printable(shot));
        return 2;
    }
    shown->show();
    QApplication::processEvents();
    if (shown == forms.Main.get()) Compute(*forms.Main, entry);
    QApplication::processEvents();
    return shown->grab().save(arguments[2]) ? 0 : 1;
}
