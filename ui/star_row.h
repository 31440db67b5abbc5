#pragma once

#include <array>

#include <QWidget>

class TStarBox;

// One team's row of five star boxes as one stop of the tab chain: the stars
// take no focus of their own, the row beneath them does. On the focused row
// the arrow keys move the rating by one between 1 and 5, Home and End give 1
// and 5, and the digits 1 to 5 give that rating; each key clicks the star it
// names, so that it does exactly what a click on that star does. The focus
// is drawn as the style draws it, around the five stars, and only while the
// row has it; a mouse click never gives it.
//
// Screen readers know the row as a slider named after its team and row, with
// the rating in its name ("Команда 1: Класс команды, 3 из 5") and as its
// value (ui/accessible_controls.h).
class TStarRow : public QWidget {
    Q_OBJECT
public:
    explicit TStarRow(QWidget* parent = nullptr);

    // The five boxes, left to right.
    void SetStars(const std::array<TStarBox*, 5>& stars) { stars_ = stars; }
    // Clicks star `star` (1..5), as a key on the row does.
    void ClickStar(int star);

    // The team's rating as the window holds it; 0 until one is chosen.
    void ShowRating(int rating);
    int Rating() const { return rating_; }
    // What a screen reader reads: the row's accessible name and its rating.
    QString SpokenName() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    std::array<TStarBox*, 5> stars_{};
    int rating_ = 0;
};
