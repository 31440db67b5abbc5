// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/shown_text.h"

#include <QList>

// Goes through the text by code point, not UTF-16 unit, so a tab comes out as \x09; the limit and
// the reported length count UTF-16 units.
QString Shown(const QString& text)
{
    constexpr int Kept = 40;
    QString shown;
    for (char32_t c : text.left(Kept).toUcs4())
        shown +=
            QChar::isPrint(c) ? QString::fromUcs4(&c, 1) : QStringLiteral("\\x%1").arg(uint{c}, 2, 16, QChar(u'0'));
    if (text.size() > Kept) shown += QStringLiteral("… (%1 characters)").arg(text.size());
    return u'"' + shown + u'"';
}
