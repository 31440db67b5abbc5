// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/kickora_icon.h"

#include <QCoreApplication>
#include <QImageReader>
#include <QPixmap>

namespace {

QIcon DecodeIcon()
{
    QIcon icon;
    for (int size : {128, 96, 72, 64, 48, 32}) {
        // Named as PNG rather than guessed: guessing asks every image format
        // plugin whether it reads the file before the built-in reader does.
        QImageReader reader(QStringLiteral(":/icons/kickora-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImageReader(&reader));
    }
    return icon;
}

}  // namespace

QIcon KickoraIcon()
{
    // Decoded once for the application and the about dialog; the pixmaps go
    // with the application, not after it.
    static QIcon icon;
    if (icon.isNull()) {
        icon = DecodeIcon();
        qAddPostRoutine([] { icon = QIcon(); });
    }
    return icon;
}
