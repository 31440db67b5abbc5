// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A team's class rating: a row of five star boxes, the row being one stop of
// the tab chain beneath them. The boxes are the row's: it sets what each
// shows and takes their clicks. In the form they sit beside the row, in the
// team's panel, so that screen readers meet each star beside its row label.
//
// The row owns its rating (the property `rating`) and what it shows, which
// are two facts: how many stars are lit from the left follows each choice,
// but both rows start with five lit before any rating is chosen, and the
// reset command lights all five again while the rating stays. A click on a
// star chooses that many stars. The window reads the team's rating from its
// row (StarRating1, StarRating2); the row tells each change (RatingChanged)
// and each choice, the same rating again included (RatingChosen), as a list
// tells a new index and a user's choice apart.
//
// The stars take no focus of their own, the row beneath them does. On the
// focused row the arrow keys move the rating by one between 1 and 5, Home and
// End give 1 and 5, and the digits 1 to 5 give that rating, each doing what a
// click on that star does. A click on the row or on one of its stars gives
// the row the focus, as a click on any control does, once the row shows the
// new rating. The focus is drawn as the style draws it, around the five
// stars, and only while the row has it.
//
// Screen readers know the row as a slider named after its team and row, with
// the rating in its name («Команда 1: Класс команды, 3 из 5») and as its
// text, and each star as a check box whose press action clicks it, checked
// while the rating reaches it: none before the first choice, though all five
// are lit (ui/accessibility/accessible_controls.h). A change the focused row
// makes is announced with its scale («3 из 5»); a row that takes the focus
// with the change is read whole instead.

#include <array>

#include <QColor>
#include <QPoint>
#include <QWidget>

#include "ui/widgets/left_click.h"

class QPainter;
class TAnnouncement;
class QPalette;

// The two looks of a rating star.
enum class TStarKind { Unlit, Lit };

// How a star of a kind is drawn on a palette. On a light one, as the
// original draws it: a yellow outline lit, a black one unlit. Elsewhere
// (ui/widgets/palette_looks.h) an unlit star is outlined in the palette's
// text colour, and a lit one is filled, in its highlight colour: the fill
// tells the two kinds apart where their colours need not differ.
struct TStarPen {
    QColor Colour;
    bool Filled = false;
};
TStarPen StarPen(TStarKind kind, const QPalette& palette);

// The outline of a five-pointed star standing on two points, one point
// straight up: eleven vertices, the last equal to the first, alternating
// between the points at `radius` and the inner corners at `radius` / 2.
std::array<QPoint, 11> StarVertices(int centerX, int centerY, int radius);

// Draws the outline as one open polyline with the painter's default pen in the
// colour of the kind's pen on `palette`, filled where that pen fills; no
// background is painted.
void DrawStar(int centerX, int centerY, int radius, TStarKind kind, QPainter& canvas, const QPalette& palette);

// One box of a row: an 18 x 18 area showing one star, lit or unlit as its
// row sets it. A left click, or the press action screen readers use, emits
// Clicked.
class TStarBox : public QWidget {
    Q_OBJECT
public:
    explicit TStarBox(QWidget* parent = nullptr);

    TStarKind Kind() const { return kind_; }
    // Draws the new kind.
    void SetKind(TStarKind kind);
    // Whether the row's rating reaches this star; tells screen readers,
    // where it changes.
    bool Chosen() const { return chosen_; }
    void SetChosen(bool chosen);
    // As a click on the box.
    void Press() { emit Clicked(); }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TStarKind kind_ = TStarKind::Lit;
    bool chosen_ = false;
    TLeftClick click_;
};

class TStarRating : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int rating READ Rating NOTIFY RatingChanged)
public:
    static constexpr int LowestRating = 1;
    static constexpr int HighestRating = 5;

    explicit TStarRating(QWidget* parent = nullptr);

    // The row's five boxes, left to right, as the form places them.
    void SetStars(const std::array<TStarBox*, 5>& stars);
    const std::array<TStarBox*, 5>& Stars() const { return stars_; }

    // 0 until a star is chosen; nothing brings it back to 0.
    int Rating() const { return rating_; }
    // Chooses star `star` (1..5), as a click on it does.
    void Choose(int star);
    // Lights all five stars, as at start-up; the rating stays.
    void LightAll() { LightStars(HighestRating); }

    // The rating as words: «3 из 5», or «не выбран».
    QString RatingText() const;
    // What a screen reader reads: the row's accessible name and its rating.
    QString SpokenName() const;

signals:
    // The rating is now `rating`.
    void RatingChanged(int rating);
    // A click or a key chose `rating`, the same as before or another.
    void RatingChosen(int rating);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Lights the first `count` stars and puts out the others.
    void LightStars(int count);

    std::array<TStarBox*, 5> stars_{};
    int rating_ = 0;
    int litStars_ = HighestRating;
    TAnnouncement* announcement_ = nullptr;
};
