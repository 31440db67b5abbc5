#include "ui/star_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

// Every star sits in the middle of its 18 x 18 box.
constexpr int StarCentre = 9;
constexpr int StarRadius = 8;

}  // namespace

TStarBox::TStarBox(QWidget* parent) : QWidget(parent) {}

void TStarBox::Draw(TStarKind kind)
{
    // Repaint only on a change: the box is transparent, so its repaint also
    // repaints the window behind it, whose paint event draws the stars again.
    if (kind == kind_) return;
    kind_ = kind;
    update();
}

void TStarBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    DrawStar(StarCentre, StarCentre, StarRadius, kind_, canvas);
}

void TStarBox::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TStarBox::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) emit Click();
}
