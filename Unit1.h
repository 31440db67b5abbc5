#pragma once

// The main window: two team panels, the compute button, the result area and
// the menu.
//
// A compute request flows like this: Button1Click reads the controls of both
// panels and the two star ratings into a kickora::TMatchEntry, hands it to
// kickora::CheckEntry, and shows the warning or the conversion error when the
// entry does not pass. An accepted entry goes to kickora::ComputePrediction,
// whose texts land in the result labels and the panel captions. Nothing else
// is kept: the controls themselves hold every input.
//
// The star ratings are the only inputs that live outside the controls. A click
// on a star box sets its team's rating and redraws the row; the reset command
// lights every star again but keeps the ratings. Until the first click both
// rows show five lit stars, as every star box starts lit; each box paints the
// star last drawn into it, so no repaint of the window changes a row.
//
// Screen readers know each control of a team panel by its team and its row
// label, "Команда 1: Стадион"; the star boxes and the result lists also by
// their number, counted from the left. Each star row is also one stop of the
// tab chain, after its team's name, where keys click its stars
// (ui/star_row.h). An accepted request is announced to screen readers, both
// result lines in order. Enter presses the focused button and F10 takes the
// menu bar, as on Windows.

#include <array>

#include <QMainWindow>

#include "core/match_entry.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TDigitFilter;
class TAnnouncement;
class TStarBox;
class TStarRow;
struct TTeamPanel;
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

    // Team 1's or team 2's star rating; 0 until one is chosen.
    int TeamRating(int team) const { return team == 1 ? StarRating1 : StarRating2; }

public slots:
    void Button1Click();  // compute
    void N2Click();       // reset
    void N4Click();       // exit
    void N6Click();       // help dialog
    void N8Click();       // about dialog

    void PaintBox1Click();
    void PaintBox2Click();
    void PaintBox3Click();
    void PaintBox4Click();
    void PaintBox5Click();
    void PaintBox6Click();
    void PaintBox7Click();
    void PaintBox8Click();
    void PaintBox9Click();
    void PaintBox10Click();

    void ComboBox1Change();  // venue mirror, team 1 to team 2
    void ComboBox7Change();  // venue mirror, team 2 to team 1
    void Edit3Change();      // table-size mirror

private:
    // The controls of one team panel, in the order of the match entry, and
    // the labels of its rows (ui/team_panels.h).
    struct TTeamControls {
        int Team;
        std::array<QLabel*, 8> RowLabels;
        QLineEdit* Name;
        std::array<TStarBox*, 5> Stars;
        TStarRow* StarRow;
        QComboBox* Venue;
        std::array<QComboBox*, 5> Results;
        QLineEdit* Place;
        QLineEdit* TableSize;
        QLineEdit* Absent;
        QLineEdit* RestDays;
    };

    TTeamControls FindTeamControls(const TTeamPanel& panel) const;
    void FormCreate();
    void ApplyFonts();
    void ConnectHandlers();
    void SetAccessibleNames();
    void UseWindowsKeys();

    kickora::TTeamEntry ReadTeam(const TTeamControls& team, int stars) const;
    void ShowPrediction(const kickora::TPrediction& prediction);
    void StarClick(const TTeamControls& team, unsigned char& rating, int star);
    void ShowStarRating(const TTeamControls& team, int rating);
    void DrawAllStarsLit();

    Ui::TForm1* ui;
    TTeamControls team1_;
    TTeamControls team2_;
    TDigitFilter* digitFilter_;
    TAnnouncement* announcement_ = nullptr;

    unsigned char StarRating1 = 0;  // 1..5; 0 until a star of team 1 is clicked
    unsigned char StarRating2 = 0;
};

extern TForm1* Form1;
