// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows' font: the first of "MS Sans Serif", "Microsoft Sans Serif",
// "Arial" and Liberation Sans (under Wine the host's) that writes Russian and
// draws the windows' sizes as asked, else the desktop's stand-in for Arial.
// At the given sizes every row label of the main window then ends before the
// fields of its row.

#include <QFontDatabase>
#include <QFontInfo>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "tests/gui/main_window_fixture.h"
#include "ui/platform/window_font.h"

namespace {

// An installed family as Qt reports it: the Cyrillic writing system or not,
// and either scalable or a bitmap face in a few pixel sizes, of which Qt
// draws the nearest.
struct TFace {
    bool Cyrillic = true;
    QList<int> BitmapSizes;  // none: scalable
};

using TFaces = std::map<QString, TFace>;

class TFakeFonts final : public TInstalledFonts {
public:
    explicit TFakeFonts(TFaces faces) : faces_(std::move(faces)) {}
    bool Has(const QString& family) const override { return faces_.contains(family); }
    bool WritesCyrillic(const QString& family) const override { return faces_.at(family).Cyrillic; }
    bool IsScalable(const QString& family) const override { return faces_.at(family).BitmapSizes.isEmpty(); }
    int DrawnPixelSize(const QString& family, int pixels) const override
    {
        const QList<int>& sizes = faces_.at(family).BitmapSizes;
        if (sizes.isEmpty()) return pixels;
        return *std::ranges::min_element(sizes, {}, [&](int size) { return std::abs(size - pixels); });
    }

private:
    TFaces faces_;
};

const QString MsSansSerif = QStringLiteral("MS Sans Serif");
const QString MicrosoftSansSerif = QStringLiteral("Microsoft Sans Serif");
const QString Arial = QStringLiteral("Arial");
const QString LiberationSans = QStringLiteral("Liberation Sans");
// The pixel heights of Windows' bitmap "MS Sans Serif" at 96 dots per inch,
// as Qt lists them (Wine's has the first three).
const QList<int> BitmapSizes = {13, 16, 20, 24, 29, 37};
const TFace LatinBitmap{false, BitmapSizes};
const TFace CyrillicBitmap{true, BitmapSizes};
const TFace Scalable{};

}  // namespace

Q_DECLARE_METATYPE(TFaces)

class TWindowFontTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init() { CreateWindow(); }
    void cleanup() { DestroyWindow(); }

    void familyWritesRussianAtTheGivenSizes_data()
    {
        QTest::addColumn<TFaces>("installed");
        QTest::addColumn<QString>("chosen");  // empty: none fits
        const TFaces windows = {{MicrosoftSansSerif, Scalable}, {Arial, Scalable}};
        auto with = [](TFaces faces, const QString& family, const TFace& face) {
            faces[family] = face;
            return faces;
        };
        QTest::newRow("Western Windows: Latin-only bitmap MS Sans Serif")
            << with(windows, MsSansSerif, LatinBitmap) << MicrosoftSansSerif;
        QTest::newRow("Russian Windows: Cyrillic bitmap MS Sans Serif")
            << with(windows, MsSansSerif, CyrillicBitmap) << MicrosoftSansSerif;
        QTest::newRow("Cyrillic bitmap in the windows' sizes")
            << with(windows, MsSansSerif, TFace{true, {10, 11, 15}}) << MsSansSerif;
        QTest::newRow("bitmap lacking one of the windows' sizes")
            << with(windows, MsSansSerif, TFace{true, {10, 15}}) << MicrosoftSansSerif;
        QTest::newRow("scalable Cyrillic MS Sans Serif") << with(windows, MsSansSerif, Scalable) << MsSansSerif;
        QTest::newRow("Latin-only MS Sans Serif and Arial")
            << TFaces{{MsSansSerif, LatinBitmap}, {Arial, Scalable}} << Arial;
        QTest::newRow("Latin-only everywhere")
            << TFaces{{MsSansSerif, LatinBitmap}, {MicrosoftSansSerif, {false, {}}}, {Arial, {false, {}}}} << QString();
        const QString wineStandIn = LiberationSans;
        QTest::newRow("Wine with its fonts: Latin-only bitmap MS Sans Serif")
            << TFaces{{MsSansSerif, LatinBitmap}, {QStringLiteral("Tahoma"), Scalable}, {LiberationSans, Scalable}}
            << wineStandIn;
        QTest::newRow("Wine without its fonts") << TFaces{{LiberationSans, Scalable}} << wineStandIn;
        QTest::newRow("none at all") << TFaces{} << QString();
    }
    void familyWritesRussianAtTheGivenSizes()
    {
        QFETCH(TFaces, installed);
        QFETCH(QString, chosen);
        QCOMPARE(FirstFittingFamily(TFakeFonts(installed)).value_or(QString()), chosen);
    }

    // What Qt reports of the family the windows ask for on this system.
    void windowsAskForAFamilyThatFits()
    {
        const QString family = WindowFontFamily();
        QCOMPARE(Window().font().family(), family);
        QVERIFY2(QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic), qPrintable(family));
        for (int pixels : {WindowFontPixels, DialogFontPixels, LargeFontPixels}) {
            QFont font(family);
            font.setPixelSize(pixels);
            const QFontInfo drawn(font);
            QCOMPARE(drawn.family(), family);
            QCOMPARE(drawn.pixelSize(), pixels);
        }
    }

    void rowLabelEndsBeforeItsFields()
    {
        for (const TTeamControls& team : Controls().Teams) {
            for (std::size_t i = 0; i < TeamRows; ++i) {
                const auto row = static_cast<TTeamRow>(i);
                const QLabel* label = team.RowLabel(row);
                QCOMPARE(label->parentWidget(), team.Panel);
                // A star sits in its row, which sits in the panel.
                const int inputStart = team.FirstControl(row)->mapTo(team.Panel, QPoint()).x();
                const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
                QVERIFY2(textEnd <= inputStart,
                         qPrintable(QStringLiteral("\"%1\" in %2 ends at %3, its field starts at %4")
                                        .arg(label->text(), QFontInfo(label->font()).family())
                                        .arg(textEnd)
                                        .arg(inputStart)));
            }
        }
    }
};

QTEST_MAIN(TWindowFontTest)
#include "tst_window_font.moc"
