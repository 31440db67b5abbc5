#pragma once

#include <QWidget>

#include "ui/left_click.h"
#include "ui/star_drawing.h"

class TStarRow;

// One box of a star rating row: an 18 x 18 area showing one star outline,
// lit or unlit as its row says (ui/star_row.h); a box outside a row shows a
// lit star. Screen readers see a check box, checked while lit, that they can
// press (ui/accessible_controls.h).
class TStarBox : public QWidget {
    Q_OBJECT
public:
    explicit TStarBox(QWidget* parent = nullptr);

    // The box shows the star of `row` at `index` (0..4, from the left).
    void ShowStarOf(const TStarRow& row, int index);
    TStarKind Kind() const;
    // Draws the star again and tells screen readers: its row changed it.
    void KindChanged();

signals:
    // A left-button press and release, both inside the box.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const TStarRow* row_ = nullptr;
    int index_ = 0;
    TLeftClick click_;
};
