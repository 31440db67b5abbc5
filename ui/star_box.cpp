#include "ui/star_box.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

#include "ui/accessible_controls.h"
#include "ui/star_row.h"

namespace {

// Every star sits in the middle of its 18 x 18 box.
constexpr int StarCentre = 9;
constexpr int StarRadius = 8;

}  // namespace

TStarBox::TStarBox(QWidget* parent) : QWidget(parent) { InstallAccessibleControls(); }

void TStarBox::ShowStarOf(const TStarRow& row, int index)
{
    row_ = &row;
    index_ = index;
    update();
}

TStarKind TStarBox::Kind() const { return row_ ? row_->StarKind(index_) : TStarKind::Lit; }

// Called on a change only: the box is transparent, so its repaint also
// repaints the window behind it, whose paint event draws the stars again.
void TStarBox::KindChanged()
{
    update();

    QAccessible::State lit;
    lit.checked = true;
    QAccessibleStateChangeEvent event(this, lit);
    QAccessible::updateAccessibility(&event);
}

void TStarBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    DrawStar(StarCentre, StarCentre, StarRadius, Kind(), canvas, palette());
}

void TStarBox::mousePressEvent(QMouseEvent* event) { click_.Press(*event); }

void TStarBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*this, *event)) emit Click();
}
