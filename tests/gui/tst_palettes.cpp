// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on the palettes users have: on the light one the program starts
// with, the stars and the about box's link keep the original's colours; on a
// dark palette and on both high-contrast ones, each set while the window
// shows, the two kinds of stars and the link stand out from their
// backgrounds, measured from the pixels on screen.

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

#include <QGroupBox>
#include <QProxyStyle>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleFactory>

#include "Unit3.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/wait_until.h"
#include "ui/widgets/palette_looks.h"

namespace {

// A colour scheme as a desktop hands it to Qt: the window and its text, the
// selection and links.
QPalette Scheme(QRgb window, QRgb text, QRgb highlight, QRgb link)
{
    QPalette palette{QColor(window)};
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, window);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::Link, link);
    return palette;
}

// KDE's Breeze Dark, whose link colour falls short of 4.5:1 on its window.
QPalette BreezeDark() { return Scheme(0x31363b, 0xfcfcfc, 0x3daee9, 0x1d99f3); }
// After Windows' High Contrast Black and White.
QPalette WhiteOnBlack() { return Scheme(0x000000, 0xffffff, 0x1aebff, 0xffff00); }
QPalette BlackOnWhite() { return Scheme(0xffffff, 0x000000, 0x37006e, 0x00009f); }

// The colour most pixels of `image` show, leaving `other` aside.
QRgb MostFrequent(const QImage& image, std::optional<QRgb> other = std::nullopt)
{
    std::map<QRgb, int> count;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != other) ++count[image.pixel(x, y)];
    return std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; })->first;
}

QString Shown(QRgb colour) { return QColor(colour).name(); }

}  // namespace

class TPalettesTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startUpPalette_ = QApplication::palette(); }
    void init() { CreateWindow(); }
    void cleanup()
    {
        DestroyWindow();
        QApplication::setPalette(startUpPalette_);
    }

    void contrastRatioAsWcagDefinesIt_data()
    {
        QTest::addColumn<QColor>("a");
        QTest::addColumn<QColor>("b");
        QTest::addColumn<double>("ratio");
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("the same") << QColor(0x3daee9) << QColor(0x3daee9) << 1.0;
        QTest::newRow("grey on white") << QColor(0x777777) << QColor(Qt::white) << 4.48;
        QTest::newRow("yellow on Fusion's window") << QColor(Qt::yellow) << QColor(0xefefef) << 1.07;
        QTest::newRow("blue on Fusion's window") << QColor(Qt::blue) << QColor(0xefefef) << 7.48;
    }
    void contrastRatioAsWcagDefinesIt()
    {
        QFETCH(QColor, a);
        QFETCH(QColor, b);
        QFETCH(double, ratio);
        QVERIFY2(qAbs(ContrastRatio(a, b) - ratio) < 0.01, qPrintable(QString::number(ContrastRatio(a, b))));
        QCOMPARE(ContrastRatio(a, b), ContrastRatio(b, a));
    }

    void paletteLooks_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<TPaletteLook>("look");
        QTest::newRow("the start-up palette") << startUpPalette_ << TPaletteLook::Light;
        QTest::newRow("Windows' button face") << Scheme(0xf0f0f0, 0x000000, 0x0078d7, 0x0066cc) << TPaletteLook::Light;
        QTest::newRow("Breeze Dark") << BreezeDark() << TPaletteLook::Dark;
        QTest::newRow("white on black") << WhiteOnBlack() << TPaletteLook::HighContrast;
        QTest::newRow("black on white") << BlackOnWhite() << TPaletteLook::HighContrast;
    }
    void paletteLooks()
    {
        QFETCH(QPalette, palette);
        QFETCH(TPaletteLook, look);
        QCOMPARE(LookOf(palette), look);
    }

    // Team 1 rated four stars: four lit, one unlit, each box grabbed as the
    // screen shows it.
    void starsStandOut_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("light");
        QTest::newRow("light") << startUpPalette_ << true;
        QTest::newRow("Breeze Dark") << BreezeDark() << false;
        QTest::newRow("white on black") << WhiteOnBlack() << false;
        QTest::newRow("black on white") << BlackOnWhite() << false;
    }
    void starsStandOut()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, light);
        QVERIFY(UsePalette(palette));
        ClickStar(1, 4);
        for (int star = 1; star <= 5; ++star) {
            const bool lit = star <= 4;
            const QImage box = Star(1, star)->grab().toImage();
            const QRgb background = MostFrequent(box);
            const QRgb outline = MostFrequent(box, background);
            const QRgb centre = box.pixel(QPoint(9, 9) * box.devicePixelRatio());
            const QString seen = QStringLiteral("star %1: %2 on %3, centre %4")
                                     .arg(star)
                                     .arg(Shown(outline), Shown(background), Shown(centre));
            if (light) {
                // The original's look: yellow and black outlines, nothing filled.
                QVERIFY2(outline == (lit ? qRgb(255, 255, 0) : qRgb(0, 0, 0)), qPrintable(seen));
                QVERIFY2(centre == background, qPrintable(seen));
                continue;
            }
            QVERIFY2(ContrastRatio(outline, background) >= 3.0, qPrintable(seen));
            // A lit star is filled, an unlit one an outline.
            QVERIFY2((centre == outline) == lit && (centre == background) == !lit, qPrintable(seen));
        }
    }

    // The about box's link, against the dialog: the original's blue on the
    // light palette, readable text on every other.
    void linkStandsOut_data() { starsStandOut_data(); }
    void linkStandsOut()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, light);
        QVERIFY(UsePalette(palette));
        TForm3 about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        const QImage link = about.findChild<QLabel*>(QStringLiteral("Label6"))->grab().toImage();
        const QRgb background = MostFrequent(link);
        QRgb ink = background;
        for (int y = 0; y < link.height(); ++y)
            for (int x = 0; x < link.width(); ++x)
                if (ContrastRatio(link.pixel(x, y), background) > ContrastRatio(ink, background))
                    ink = link.pixel(x, y);
        const QString seen = QStringLiteral("%1 on %2").arg(Shown(ink), Shown(background));
        QCOMPARE(background, about.palette().color(QPalette::Window).rgb());
        if (light) {
            // Pure blue, give or take the rounding of the text's edges.
            const auto near = [](int a, int b) { return qAbs(a - b) <= 2; };
            QVERIFY2(near(qRed(ink), 0) && near(qGreen(ink), 0) && near(qBlue(ink), 255), qPrintable(seen));
        } else {
            QVERIFY2(ContrastRatio(ink, background) >= 4.5, qPrintable(seen));
        }
    }

    // A field's and a list's outline, against the window around them: as
    // the style alone draws it on the ordinary palettes, at least 3:1 on a
    // high-contrast one.
    void framesStandOutWhereContrastIsAsked_data()
    {
        QTest::addColumn<QPalette>("palette");
        QTest::addColumn<bool>("asked");
        QTest::newRow("light") << startUpPalette_ << false;
        QTest::newRow("Breeze Dark") << BreezeDark() << false;
        QTest::newRow("white on black") << WhiteOnBlack() << true;
        QTest::newRow("black on white") << BlackOnWhite() << true;
    }
    void framesStandOutWhereContrastIsAsked()
    {
        QFETCH(QPalette, palette);
        QFETCH(bool, asked);
        QVERIFY(UsePalette(palette));
        // Two fields, a list, a team's panel and the result area.
        for (QWidget* field :
             std::initializer_list<QWidget*>{Team(1).Place(), Team(1).Venue, Team(1).Panel, Controls().ResultArea}) {
            QVERIFY(!field->hasFocus());  // a focused field keeps the style's highlighted outline
            const QImage drawn = field->grab().toImage();
            if (!asked) {
                // The application's style is a proxy over the style of the platform.
                const auto* proxy = qobject_cast<QProxyStyle*>(QApplication::style());
                QVERIFY(proxy);
                // The Windows style draws a field given a style of its own
                // otherwise than before, though the proxy draws nothing on
                // these palettes; Fusion draws it alike.
                if (proxy->baseStyle()->name() != QLatin1String("fusion"))
                    QSKIP("A field drawn alone is compared under Fusion");
                const std::unique_ptr<QStyle> alone(QStyleFactory::create(proxy->baseStyle()->name()));
                QVERIFY(alone);
                field->setStyle(alone.get());
                const auto restore = qScopeGuard([field] { field->setStyle(nullptr); });
                QCOMPARE(drawn, field->grab().toImage());
                continue;
            }
            const QRgb window = palette.color(QPalette::Window).rgb();
            const int right = drawn.width() - 1;
            const int bottom = drawn.height() - 1;
            // A group box's frame runs below its title: its top is the first
            // pixel not of the window's colour down the middle of the title's
            // right, where nothing else is drawn.
            int top = 0;
            if (qobject_cast<QGroupBox*>(field))
                while (top < bottom && drawn.pixel(right * 3 / 4, top) == window) ++top;
            const int middle = (top + bottom) / 2;
            for (const QPoint side :
                 {QPoint(right * 3 / 4, top), QPoint(0, middle), QPoint(right / 2, bottom), QPoint(right, middle)}) {
                const QRgb outline = drawn.pixel(side);
                QVERIFY2(ContrastRatio(outline, window) >= 3.0, qPrintable(QStringLiteral("%1 at (%2, %3): %4 on %5")
                                                                               .arg(field->objectName())
                                                                               .arg(side.x())
                                                                               .arg(side.y())
                                                                               .arg(Shown(outline), Shown(window))));
            }
        }
    }

private:
    // As the desktop changes its colours while the window shows: Qt hands the
    // new palette on to the widgets a moment later.
    bool UsePalette(const QPalette& palette)
    {
        QApplication::setPalette(palette);
        return WaitUntil([&] { return Window().palette().color(QPalette::Window) == palette.color(QPalette::Window); });
    }

    QPalette startUpPalette_;
};

QTEST_MAIN(TPalettesTest)
#include "tst_palettes.moc"
