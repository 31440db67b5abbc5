// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/accessibility/announcement.h"

#include <QAccessible>

TAnnouncement::TAnnouncement(QWidget* parent) : QWidget(parent)
{
    resize(0, 0);
    hide();
}

void TAnnouncement::Announce(const QString& message)
{
    // Hidden first, so that it appears again even with the message it has.
    hide();
    setAccessibleName(message);
    show();
#ifdef Q_OS_WIN
    QAccessibleValueChangeEvent spoken(this, message);
    QAccessible::updateAccessibility(&spoken);
#endif
}
