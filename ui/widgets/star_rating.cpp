// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/star_rating.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <QAccessible>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

#include "ui/accessibility/announcement.h"
#include "ui/widgets/palette_looks.h"

namespace {

// Every star sits in the middle of its 18 x 18 box.
constexpr int StarCentre = 9;
constexpr int StarRadius = 8;

// A star is a part of a control that has to be told apart (WCAG 2, 1.4.11).
constexpr double StarContrast = 3.0;

constexpr int LowestRating = TStarRating::LowestRating;
constexpr int HighestRating = TStarRating::HighestRating;

// std::nearbyint rounds half to even in the default rounding mode.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The star a key on a row with `rating` chooses, or 0 for a key that is not
// the row's.
int StarForKey(const QKeyEvent& key, int rating)
{
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return 0;
    switch (key.key()) {
    case Qt::Key_Right:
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

TStarPen StarPen(TStarKind kind, const QPalette& palette)
{
    if (LookOf(palette) == TPaletteLook::Light)
        return {kind == TStarKind::Lit ? QColor(255, 255, 0) : QColor(0, 0, 0), false};
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (kind == TStarKind::Unlit) return {text, false};
    return {Legible(palette.color(QPalette::Highlight), window, text, StarContrast), true};
}

std::array<QPoint, 11> StarVertices(int centerX, int centerY, int radius)
{
    std::array<QPoint, 11> vertices;
    for (int k = 1; k <= 11; ++k) {
        const double angle = (18 + 36 * (k - 1)) * std::numbers::pi / 180;
        const double distance = k % 2 == 1 ? radius : radius / 2.0;
        // Screen y grows downwards, so the sine is subtracted.
        vertices[k - 1] = QPoint(centerX + RoundHalfEven(std::cos(angle) * distance),
                                 centerY - RoundHalfEven(std::sin(angle) * distance));
    }
    // At 378 degrees the cosine can round differently from 18 degrees; pin the
    // closing vertex to the first so the outline always closes.
    vertices[10].setX(vertices[0].x());
    return vertices;
}

void DrawStar(int centerX, int centerY, int radius, TStarKind kind, QPainter& canvas, const QPalette& palette)
{
    const TStarPen look = StarPen(kind, palette);
    QPen pen = canvas.pen();
    pen.setColor(look.Colour);
    canvas.setPen(pen);
    const auto vertices = StarVertices(centerX, centerY, radius);
    if (look.Filled) {
        canvas.setBrush(look.Colour);
        // The last vertex closes the outline; a polygon closes by itself.
        canvas.drawPolygon(vertices.data(), static_cast<int>(vertices.size()) - 1);
    } else {
        canvas.drawPolyline(vertices.data(), static_cast<int>(vertices.size()));
    }
}

TStarBox::TStarBox(QWidget* parent) : QWidget(parent) {}

// The box is transparent: its repaint repaints the row and panel behind it.
void TStarBox::SetKind(TStarKind kind)
{
    if (kind == kind_) return;
    kind_ = kind;
    update();
}

void TStarBox::SetChosen(bool chosen)
{
    if (chosen == chosen_) return;
    chosen_ = chosen;
    QAccessible::State checked;
    checked.checked = true;
    QAccessibleStateChangeEvent event(this, checked);
    QAccessible::updateAccessibility(&event);
}

void TStarBox::paintEvent(QPaintEvent*)
{
    QPainter canvas(this);
    DrawStar(StarCentre, StarCentre, StarRadius, kind_, canvas, palette());
}

void TStarBox::mousePressEvent(QMouseEvent* event) { click_.Press(*event); }

void TStarBox::mouseReleaseEvent(QMouseEvent* event)
{
    if (click_.Release(*this, *event)) emit Clicked();
}

TStarRating::TStarRating(QWidget* parent) : QWidget(parent), announcement_(new TAnnouncement(this))
{
    // Tab and a click give it the focus; so does a chosen star (Choose).
    setFocusPolicy(Qt::StrongFocus);
}

void TStarRating::SetStars(const std::array<TStarBox*, 5>& stars)
{
    stars_ = stars;
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        const int star = static_cast<int>(i) + 1;
        connect(stars_[i], &TStarBox::Clicked, this, [this, star] { Choose(star); });
    }
    LightStars(litStars_);
}

// The row shows the new rating before it takes the focus: a screen reader
// then reads the row with that rating, and not also the change of a row it
// was not on. On the focused row it hears the change, as a focused row's
// new name is not read.
void TStarRating::Choose(int star)
{
    LightStars(star);
    if (rating_ != star) {
        rating_ = star;
        for (std::size_t i = 0; i < stars_.size(); ++i)
            if (stars_[i]) stars_[i]->SetChosen(static_cast<int>(i) < rating_);
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        if (hasFocus()) announcement_->Announce(RatingText());
        emit RatingChanged(rating_);
    }
    emit RatingChosen(rating_);
    setFocus();
}

QString TStarRating::RatingText() const
{
    return rating_ == 0 ? QStringLiteral("не выбран") : QStringLiteral("%1 из %2").arg(rating_).arg(HighestRating);
}

QString TStarRating::SpokenName() const { return accessibleName() + QStringLiteral(", ") + RatingText(); }

void TStarRating::LightStars(int count)
{
    litStars_ = count;
    for (std::size_t i = 0; i < stars_.size(); ++i)
        if (stars_[i]) stars_[i]->SetKind(static_cast<int>(i) < count ? TStarKind::Lit : TStarKind::Unlit);
}

void TStarRating::keyPressEvent(QKeyEvent* event)
{
    const int star = StarForKey(*event, rating_);
    if (star == 0) {
        QWidget::keyPressEvent(event);
        return;
    }
    Choose(star);
}

// QWidget repaints a widget that takes the focus as it takes and loses it.
void TStarRating::paintEvent(QPaintEvent*)
{
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.backgroundColor = palette().color(QPalette::Window);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}
