// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/link_label.h"

#include <QPainter>
#include <QStyle>

#include "ui/widgets/palette_looks.h"

TLinkLabel::TLinkLabel(QWidget* parent) : QLabel(parent) {}

// The text as a plain label draws it, in the link's colour. A new palette
// repaints the label, so a change of the desktop's colours is followed.
void TLinkLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QPalette shown = palette();
    shown.setColor(QPalette::WindowText, LinkColour(palette()));
    const auto alignment = static_cast<int>(QStyle::visualAlignment(layoutDirection(), this->alignment()).toInt());
    style()->drawItemText(&painter, contentsRect(), alignment, shown, isEnabled(), text(), QPalette::WindowText);
}

void TLinkLabel::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    click_.Press(*event);
}

void TLinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (click_.Release(*this, *event)) emit Click();
}
