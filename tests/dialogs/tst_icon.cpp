// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's icon: the sizes the windows and the desktop use, each a
// 32-bit image with real transparency, and the same sizes in the Windows .ico.

#include "resources/kickora_icon.h"

#include <QImage>
#include <QImageReader>
#include <QTest>

#include <algorithm>

namespace {
const QList<int> IconSizes = {128, 96, 72, 64, 48, 32};

QList<int> Sorted(QList<int> sizes)
{
    std::sort(sizes.begin(), sizes.end());
    return sizes;
}
}  // namespace

class TIconTest : public QObject {
    Q_OBJECT
private slots:
    void iconHasTheSixSizes();
    void imagesAreTransparentRgba_data();
    void imagesAreTransparentRgba();
    void windowsIconHoldsTheSameSizes();
};

void TIconTest::iconHasTheSixSizes()
{
    QList<int> sides;
    for (const QSize& size : KickoraIcon().availableSizes()) {
        QCOMPARE(size.width(), size.height());
        sides.append(size.width());
    }
    QCOMPARE(Sorted(sides), Sorted(IconSizes));
}

void TIconTest::imagesAreTransparentRgba_data()
{
    QTest::addColumn<int>("side");
    for (int side : IconSizes) QTest::addRow("%d", side) << side;
}

void TIconTest::imagesAreTransparentRgba()
{
    QFETCH(int, side);
    QImageReader reader(QStringLiteral(":/icons/kickora-%1.png").arg(side));
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), QSize(side, side));
    QCOMPARE(image.depth(), 32);
    QVERIFY(image.hasAlphaChannel());
    // The football and the grass do not reach the top corners: they must
    // show through, and the middle of the ball must not.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side - 1, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);
}

void TIconTest::windowsIconHoldsTheSameSizes()
{
    QImageReader reader(QStringLiteral(KICKORA_ICO_FILE));
    QList<int> sides;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QVERIFY(image.hasAlphaChannel());
        sides.append(image.width());
    }
    QCOMPARE(Sorted(sides), Sorted(IconSizes));
}

QTEST_MAIN(TIconTest)
#include "tst_icon.moc"
