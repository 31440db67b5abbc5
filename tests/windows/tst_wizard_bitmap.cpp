// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The picture of the installer's welcome and finish pages, as the build drew
// it from the icon and as Windows reads it: a bitmap of the size NSIS's
// Modern UI lays those pages out for, that holds the icon whole.

#include <QFile>
#include <QImage>
#include <QTest>
#include <QtEndian>

namespace {
const QString PictureFile = QStringLiteral(":/wizard/kickora-wizard.bmp");
const QString IconFile = QStringLiteral(":/wizard/kickora-128.png");

// Whether each pixel the icon covers fully is in the picture as it is, with
// the icon's top left corner at `place`.
bool HoldsIconAt(const QImage& picture, const QImage& icon, QPoint place)
{
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const QRgb pixel = icon.pixel(x, y);
            if (qAlpha(pixel) == 255 && picture.pixel(place + QPoint(x, y)) != pixel) {
                return false;
            }
        }
    }
    return true;
}

// Every place in the picture that holds the icon.
QList<QPoint> IconPlaces(const QImage& picture, const QImage& icon)
{
    QList<QPoint> places;
    for (int y = 0; y + icon.height() <= picture.height(); ++y) {
        for (int x = 0; x + icon.width() <= picture.width(); ++x) {
            if (HoldsIconAt(picture, icon, QPoint(x, y))) {
                places.append(QPoint(x, y));
            }
        }
    }
    return places;
}
}  // namespace

class TWizardBitmapTest : public QObject {
    Q_OBJECT
private slots:
    void isAnUncompressed24BitBitmapOfThePagesSize()
    {
        QFile file(PictureFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray header = file.read(54);
        QCOMPARE(header.left(2), QByteArray("BM"));
        // The BITMAPINFOHEADER after the 14 bytes of the file header: bits
        // per pixel at 28, the compression at 30, where 0 is none.
        QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24));
        QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), quint32(0));
        QCOMPARE(QImage(PictureFile, "BMP").size(), QSize(164, 314));
    }

    void holdsTheIconWholeAcrossItsMiddle()
    {
        const QImage picture = QImage(PictureFile, "BMP").convertToFormat(QImage::Format_ARGB32);
        const QImage icon = QImage(IconFile, "PNG").convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!picture.isNull());
        QVERIFY(!icon.isNull());
        const QList<QPoint> places = IconPlaces(picture, icon);
        QCOMPARE(places.size(), 1);
        QCOMPARE(places.front().x(), (picture.width() - icon.width()) / 2);
    }
};

QTEST_GUILESS_MAIN(TWizardBitmapTest)
#include "tst_wizard_bitmap.moc"
