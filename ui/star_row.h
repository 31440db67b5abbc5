#pragma once

#include <array>

#include <QWidget>

#include "ui/star_drawing.h"

class TStarBox;

// One team's row of five star boxes: what the row shows, and one stop of the
// tab chain.
//
// The team's rating is the window's (StarRating1, StarRating2); the row reads
// it from there and holds no copy. What the row shows is a separate fact:
// how many stars are lit from the left. A click lights as many as the star
// it clicked, but both rows start with five lit before any rating is chosen,
// and the reset command lights all five again while the ratings stay. The
// row holds that number; each box draws the star its row gives it.
//
// The stars take no focus of their own, the row beneath them does. On the
// focused row the arrow keys move the rating by one between 1 and 5, Home and
// End give 1 and 5, and the digits 1 to 5 give that rating; each key clicks
// the star it names, so that it does exactly what a click on that star does.
// A click on the row or on one of its stars gives the row the focus, as a
// click on any control does. The focus is drawn as the style draws it,
// around the five stars, and only while the row has it.
//
// Screen readers know the row as a slider named after its team and row, with
// the rating in its name ("Команда 1: Класс команды, 3 из 5"), as its value
// and as its text (ui/accessible_controls.h).
class TStarRow : public QWidget {
    Q_OBJECT
public:
    static constexpr int LowestRating = 1;
    static constexpr int HighestRating = 5;

    explicit TStarRow(QWidget* parent = nullptr);

    // The five boxes, left to right.
    void SetStars(const std::array<TStarBox*, 5>& stars);
    // Clicks star `star` (1..5), as a key on the row does.
    void ClickStar(int star);

    // The team's rating as the window holds it; 0 until one is chosen.
    void ShowRatingOf(const unsigned char& rating) { rating_ = &rating; }
    int Rating() const { return *rating_; }
    // Tells screen readers that the rating changed.
    void RatingChanged();
    // The rating as words: «3 из 5», or «не выбран».
    QString RatingText() const;
    // What a screen reader reads: the row's accessible name and its rating.
    QString SpokenName() const;

    // Lights the first `count` stars and puts out the others.
    void LightStars(int count);
    // The star the box at `index` (0..4, from the left) shows.
    TStarKind StarKind(int index) const { return index < litStars_ ? TStarKind::Lit : TStarKind::Unlit; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr unsigned char NoRating = 0;

    std::array<TStarBox*, 5> stars_{};
    const unsigned char* rating_ = &NoRating;
    int litStars_ = HighestRating;
};
