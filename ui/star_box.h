#pragma once

#include <QWidget>

#include "ui/left_click.h"
#include "ui/star_drawing.h"

// One box of a star rating row: an 18 x 18 area showing one star outline.
//
// Stars can only be painted from a paint event, so the box remembers the kind
// last drawn into it and paints that every time; a repaint never changes what
// the row shows. It starts lit. Screen readers see a check box, checked while
// lit, that they can press (ui/accessible_controls.h).
class TStarBox : public QWidget {
    Q_OBJECT
public:
    explicit TStarBox(QWidget* parent = nullptr);

    // Shows the star in the given kind from now on.
    void Draw(TStarKind kind);
    TStarKind Kind() const { return kind_; }

signals:
    // A left-button press and release, both inside the box.
    void Click();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TStarKind kind_ = TStarKind::Lit;
    TLeftClick click_;
};
