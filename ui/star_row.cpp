/*
 * Turns keys into star clicks and a count of lit stars into repaints. A key is mapped to a star
 * and leaves as that box's own Click signal, so the key handler itself changes neither the rating
 * nor the lit count. SetStars has to run before keys, ClickStar or LightStars are used, because
 * the box pointers start null.
 */
#include "ui/star_row.h"

#include <algorithm>

#include <QAccessible>
#include <QKeyEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/accessible_controls.h"
#include "ui/star_box.h"

namespace {

constexpr int LowestRating = TStarRow::LowestRating;
constexpr int HighestRating = TStarRow::HighestRating;

// The star a key on a row with `rating` clicks, or 0 for a key that is not
// the row's.
int StarForKey(const QKeyEvent& key, int rating)
{
    // The keypad flag is masked out so that the keypad's arrows and digits count; with Shift, Ctrl
    // or Alt the key is not the row's.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (key.key()) {
    case Qt::Key_Right:
    // At 5 this names star 5 again. With no rating yet, Right gives 1, and Left, clamped from -1,
    // gives 1 too.
    case Qt::Key_Up: return std::clamp(rating + 1, LowestRating, HighestRating);
    case Qt::Key_Left:
    case Qt::Key_Down: return std::clamp(rating - 1, LowestRating, HighestRating);
    case Qt::Key_Home: return LowestRating;
    case Qt::Key_End: return HighestRating;
    default: break;
    }
    if (key.key() >= Qt::Key_0 + LowestRating && key.key() <= Qt::Key_0 + HighestRating) return key.key() - Qt::Key_0;
    return 0;
}

}  // namespace

TStarRow::TStarRow(QWidget* parent) : QWidget(parent)
{
    // Tab and a click give it the focus; so does a chosen star (TForm1::StarClick).
    setFocusPolicy(Qt::StrongFocus);
    InstallAccessibleControls();
}

void TStarRow::SetStars(const std::array<TStarBox*, 5>& stars)
{
    stars_ = stars;
    for (std::size_t i = 0; i < stars_.size(); ++i) stars_[i]->ShowStarOf(*this, static_cast<int>(i));
}

void TStarRow::ClickStar(int star) { emit stars_[static_cast<std::size_t>(star - 1)]->Click(); }

void TStarRow::RatingChanged()
{
    // The spoken name contains the rating, so a new rating is announced as a new name as well as a
    // new value.
    QAccessibleEvent renamed(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
    QAccessibleValueChangeEvent changed(this, Rating());
    QAccessible::updateAccessibility(&changed);
}

QString TStarRow::RatingText() const
{
    return Rating() == 0 ? QStringLiteral("не выбран") : QStringLiteral("%1 из %2").arg(Rating()).arg(HighestRating);
}

QString TStarRow::SpokenName() const { return accessibleName() + QStringLiteral(", ") + RatingText(); }

void TStarRow::LightStars(int count)
{
    const int before = litStars_;
    // Stored before the boxes are told, since they ask the row for their kind. Going from 5 to 3,
    // only indexes 3 and 4 differ and repaint.
    litStars_ = count;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const int index = static_cast<int>(i);
        if ((index < before) != (index < count)) stars_[i]->KindChanged();
    }
}

void TStarRow::keyPressEvent(QKeyEvent* event)
{
    const int star = StarForKey(*event, Rating());
    if (star == 0) {
        // The base class ignores the key, which lets it travel on to the parent.
        QWidget::keyPressEvent(event);
        return;
    }
    ClickStar(star);
}

// QWidget repaints a widget that takes the focus as it takes and loses it.
void TStarRow::paintEvent(QPaintEvent*)
{
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
