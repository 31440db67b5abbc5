// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The main window: two team panels, the compute button, the result area and
// the menu.
//
// A compute request flows like this: Button1Click reads the controls of both
// panels and the two star ratings into a kickora::TMatchEntry and hands it to
// kickora::RunComputeRequest, which checks it and, once accepted, predicts.
// A refusal shows the warning, a conversion error its message, and a
// prediction's texts land in the result lines and the panel captions
// (result_texts.h). Nothing else is kept: the controls themselves hold every
// input. The window knows its controls through one description built from its
// form (main_window_controls.h).
//
// The star ratings, StarRating1 and StarRating2, are their star rows' own
// (ui/widgets/star_rating.h), as every other input is its control's. The
// reset command lights every star again but keeps the ratings.
//
// Screen readers know each control of a team panel by its team and its row
// label, "Команда 1: Стадион"; the star boxes and the result lists also by
// their number, counted from the left. An accepted request is announced to
// screen readers, both result lines in order. Enter presses the focused
// button and F10 takes the menu bar, as on Windows.

#include <memory>

#include <QMainWindow>

#include "core/match_entry.h"
#include "main_window_controls.h"

class TDigitFilter;
class TAnnouncement;
namespace kickora {
struct TPrediction;
}
namespace Ui {
class TForm1;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's controls, as its form made them.
    const TMainWindowControls& Controls() const { return controls_; }
    // Team 1's and team 2's star ratings, 1..5; 0 until a star of the team is
    // chosen.
    int StarRating1() const;
    int StarRating2() const;
    int TeamRating(int team) const { return team == 1 ? StarRating1() : StarRating2(); }

public slots:
    void Button1Click();  // compute
    void N2Click();       // reset
    void N4Click();       // exit
    void N6Click();       // help dialog
    void N8Click();       // about dialog

    void ComboBox1Change();  // venue mirror, team 1 to team 2
    void ComboBox7Change();  // venue mirror, team 2 to team 1
    void Edit3Change();      // table-size mirror

private:
    void FormCreate();
    void ApplyFonts();
    void ConnectHandlers();
    void SetAccessibleNames();
    void SetTabChain();
    void UseWindowsKeys();

    kickora::TTeamEntry ReadTeam(const TTeamControls& team, int stars) const;
    void ShowPrediction(const kickora::TPrediction& prediction);
    void DrawAllStarsLit();

    std::unique_ptr<Ui::TForm1> ui;
    TMainWindowControls controls_;
    TDigitFilter* digitFilter_;
    TAnnouncement* announcement_ = nullptr;
};

extern TForm1* Form1;
