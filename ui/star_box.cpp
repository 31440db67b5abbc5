#include "ui/star_box.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "ui/accessible_controls.h"

namespace {

// Every star sits in the middle of its 18 x 18 box.
constexpr int StarCentre = 9;
constexpr int StarRadius = 8;

}  // namespace

TStarBox::TStarBox(QWidget* parent) : QWidget(parent) { InstallAccessibleControls(); }

void TStarBox::Draw(TStarKind kind)
{
    // Repaint only on a change: the box is transparent, so its repaint also
    // repaints the window behind it, whose paint event draws the stars again.
    if (kind == kind_) return;
    kind_ = kind;
    update();

    QAccessible::State lit;
    lit.checked = true;
    QAccessibleStateChangeEvent event(this, lit);
    QAccessible::updateAccessibility(&event);
}

void TStarBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    DrawStar(StarCentre, StarCentre, StarRadius, kind_, canvas);
}

void TStarBox::mousePressEvent(QMouseEvent* event) { click_.Press(*event); }

void TStarBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*this, *event)) emit Click();
}
