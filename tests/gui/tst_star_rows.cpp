// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The star rating rows: the star outline, what each box shows after clicks,
// keys, repaints and the reset command, and the ratings behind them.

#include <QPainter>
#include <QSignalSpy>

#include "tests/gui/main_window_fixture.h"
#include "ui/widgets/star_rating.h"

namespace {

constexpr QRgb Yellow = qRgb(255, 255, 0);
constexpr QRgb Black = qRgb(0, 0, 0);

// Team `team`'s row, left to right: L lit, u unlit.
QString Pattern(const TMainWindowFixture& window, int team)
{
    QString pattern;
    for (const TStarBox* star : window.Team(team).Stars) pattern += star->Kind() == TStarKind::Lit ? 'L' : 'u';
    return pattern;
}

// The colour on screen of the star's top point, at whatever scale.
QRgb TopPointColour(TStarBox* box)
{
    const QImage image = box->grab().toImage();
    const qreal scale = image.devicePixelRatio();
    return image.pixel(qFloor(9 * scale), qFloor(1 * scale));
}

}  // namespace

class TStarRowsTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init() { CreateWindow(); }
    void cleanup() { DestroyWindow(); }

    void starOutlineHasElevenVertices()
    {
        const std::array<QPoint, 11> expected{
            {{17, 7}, {11, 6}, {9, 1}, {7, 6}, {1, 7}, {5, 10}, {4, 15}, {9, 13}, {14, 15}, {13, 10}, {17, 7}}};
        QCOMPARE(StarVertices(9, 9, 8), expected);
    }

    void starIsAnOutlineInItsKindsColour_data()
    {
        QTest::addColumn<TStarKind>("kind");
        QTest::addColumn<QRgb>("colour");
        QTest::newRow("lit") << TStarKind::Lit << Yellow;
        QTest::newRow("unlit") << TStarKind::Unlit << Black;
    }
    // The outline runs through every vertex, give or take the pixel that
    // Qt's line drawing rounds to, in one solid colour.
    void starIsAnOutlineInItsKindsColour()
    {
        QFETCH(TStarKind, kind);
        QFETCH(QRgb, colour);
        QImage image(18, 18, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter canvas(&image);
        DrawStar(9, 9, 8, kind, canvas, QApplication::palette());
        canvas.end();
        const auto drawnNear = [&](QPoint vertex) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (image.valid(vertex + QPoint(dx, dy)) && image.pixel(vertex + QPoint(dx, dy)) == colour)
                        return true;
            return false;
        };
        for (QPoint vertex : StarVertices(9, 9, 8))
            QVERIFY2(drawnNear(vertex), qPrintable(QStringLiteral("%1, %2").arg(vertex.x()).arg(vertex.y())));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY(qAlpha(image.pixel(x, y)) == 0 || image.pixel(x, y) == colour);
        QCOMPARE(qAlpha(image.pixel(9, 9)), 0);  // nothing filled
    }

    // At 200 % the box paints its star at the screen's resolution: the
    // outline runs through the given vertices doubled, in lines of the
    // doubled width, not in the blocks of a bitmap scaled up.
    void starIsDrawnAtTheScreensResolution()
    {
        QPixmap screen(36, 36);
        screen.setDevicePixelRatio(2);
        screen.fill(Qt::transparent);
        ClickStar(1, 2);  // the third star is unlit: black on transparent
        Star(1, 3)->render(&screen, QPoint(), QRegion(), QWidget::RenderFlags());  // the star alone
        const QImage image = screen.toImage();
        QCOMPARE(image.size(), QSize(36, 36));
        const auto black = [&](int x, int y) { return image.valid(x, y) && image.pixel(x, y) == Black; };
        for (QPoint vertex : StarVertices(9, 9, 8)) {
            const QPoint doubled = vertex * 2;
            bool drawn = false;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) drawn = drawn || black(doubled.x() + dx, doubled.y() + dy);
            QVERIFY2(drawn, qPrintable(QStringLiteral("%1, %2").arg(doubled.x()).arg(doubled.y())));
        }
        QCOMPARE(qAlpha(image.pixel(18, 18)), 0);  // nothing filled
        bool finerThanBlocks = false;
        for (int y = 0; y < 36; y += 2)
            for (int x = 0; x < 36; x += 2)
                finerThanBlocks = finerThanBlocks || black(x, y) != black(x + 1, y) || black(x, y) != black(x, y + 1);
        QVERIFY(finerThanBlocks);
    }

    void bothRowsStartLitWithoutRating()
    {
        QCOMPARE(Pattern(*this, 1), QStringLiteral("LLLLL"));
        QCOMPARE(Pattern(*this, 2), QStringLiteral("LLLLL"));
        QCOMPARE(TopPointColour(Star(1, 5)), Yellow);
        QCOMPARE(Window().TeamRating(1), 0);
        QCOMPARE(Window().TeamRating(2), 0);
    }

    void clickSetsRatingAndRedrawsOnlyItsRow_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<int>("star");
        QTest::addColumn<QString>("row1");
        QTest::addColumn<QString>("row2");
        QTest::addColumn<int>("rating1");
        QTest::addColumn<int>("rating2");
        QTest::newRow("team 1, third") << 1 << 3 << "LLLuu"
                                       << "LLLLL" << 3 << 0;
        QTest::newRow("team 1, first") << 1 << 1 << "Luuuu"
                                       << "LLLLL" << 1 << 0;
        QTest::newRow("team 2, second") << 2 << 2 << "LLLLL"
                                        << "LLuuu" << 0 << 2;
        QTest::newRow("team 2, fifth") << 2 << 5 << "LLLLL"
                                       << "LLLLL" << 0 << 5;
    }
    void clickSetsRatingAndRedrawsOnlyItsRow()
    {
        QFETCH(int, team);
        QFETCH(int, star);
        QFETCH(QString, row1);
        QFETCH(QString, row2);
        QFETCH(int, rating1);
        QFETCH(int, rating2);
        TStarRating* row = Team(team).StarRow;
        QSignalSpy changes(row, &TStarRating::RatingChanged);
        QSignalSpy choices(row, &TStarRating::RatingChosen);
        for (int click = 0; click < 2; ++click) {  // a second click changes nothing
            ClickStar(team, star);
            QCOMPARE(Pattern(*this, 1), row1);
            QCOMPARE(Pattern(*this, 2), row2);
            QCOMPARE(Window().TeamRating(1), rating1);
            QCOMPARE(Window().TeamRating(2), rating2);
            // The window's rating is the row's own property.
            QCOMPARE(row->property("rating").toInt(), star);
        }
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().first().toInt(), star);
        QCOMPARE(choices.size(), 2);
    }

    void pressOutsideOrReleaseOutsideIsNoClick()
    {
        TStarBox* second = Star(1, 2);
        QTest::mousePress(second, Qt::LeftButton, {}, QPoint(9, 9));
        QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(40, 9));
        QTest::mouseClick(second, Qt::RightButton, {}, QPoint(9, 9));
        QCOMPARE(Window().TeamRating(1), 0);
        QCOMPARE(Pattern(*this, 1), QStringLiteral("LLLLL"));
    }

    void repaintKeepsTheClickedPattern()
    {
        ClickStar(1, 2);
        Window().repaint();
        QCOMPARE(Pattern(*this, 1), QStringLiteral("LLuuu"));
        QCOMPARE(TopPointColour(Star(1, 2)), Yellow);
        QCOMPARE(TopPointColour(Star(1, 3)), Black);
    }

    void keysOnTheRowClickItsStars_data()
    {
        QTest::addColumn<int>("team");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<int>("star");  // the team's star a click on which gives the same
        QTest::newRow("digit") << 1 << QList<int>{Qt::Key_3} << 3;
        QTest::newRow("digit on team 2") << 2 << QList<int>{Qt::Key_4} << 4;
        QTest::newRow("End") << 1 << QList<int>{Qt::Key_End} << 5;
        QTest::newRow("Home after a digit") << 1 << QList<int>{Qt::Key_4, Qt::Key_Home} << 1;
        QTest::newRow("Right without a rating") << 1 << QList<int>{Qt::Key_Right} << 1;
        QTest::newRow("Left without a rating") << 2 << QList<int>{Qt::Key_Left} << 1;
        QTest::newRow("Left and Down") << 1 << QList<int>{Qt::Key_4, Qt::Key_Left, Qt::Key_Down} << 2;
        QTest::newRow("Right and Up") << 1 << QList<int>{Qt::Key_2, Qt::Key_Right, Qt::Key_Up} << 4;
        QTest::newRow("no further than 5") << 1 << QList<int>{Qt::Key_End, Qt::Key_Right} << 5;
        QTest::newRow("no lower than 1") << 2 << QList<int>{Qt::Key_1, Qt::Key_Left} << 1;
        QTest::newRow("keys of no star") << 1 << QList<int>{Qt::Key_2, Qt::Key_0, Qt::Key_6, Qt::Key_9, Qt::Key_A} << 2;
    }
    // The window after the keys looks and rates as after one click on the
    // star; the other row is not touched.
    void keysOnTheRowClickItsStars()
    {
        QFETCH(int, team);
        QFETCH(QList<int>, keys);
        QFETCH(int, star);
        struct TSeen {
            int Rating1, Rating2;
            QString Row1, Row2;
            QImage Picture;
        };
        const auto seen = [&] {
            return TSeen{Window().TeamRating(1), Window().TeamRating(2), Pattern(*this, 1), Pattern(*this, 2),
                         Window().grab().toImage()};
        };
        for (int key : keys) QTest::keyClick(Team(team).StarRow, static_cast<Qt::Key>(key));
        const TSeen keyed = seen();
        DestroyWindow();
        CreateWindow();
        ClickStar(team, star);
        const TSeen clicked = seen();
        QCOMPARE(keyed.Rating1, clicked.Rating1);
        QCOMPARE(keyed.Rating2, clicked.Rating2);
        QCOMPARE(keyed.Row1, clicked.Row1);
        QCOMPARE(keyed.Row2, clicked.Row2);
        QCOMPARE(keyed.Picture, clicked.Picture);
    }

    // A click on a star gives its row the focus, as Tab from the name field
    // does. What the style draws of the focus is drawn around the five stars
    // and nowhere else; after Tab, keyboard focus, the style draws a frame.
    // Team 1's panel is compared while no field of it has the focus, which
    // draws a caret; the fifth star clicked leaves every star as it was.
    void focusTakenByAClickOrTab_data()
    {
        QTest::addColumn<bool>("click");
        QTest::newRow("click on a star") << true;
        QTest::newRow("Tab from the name") << false;
    }
    void focusTakenByAClickOrTab()
    {
        QFETCH(bool, click);
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        QGroupBox* panel = Team(1).Panel;
        TStarRating* starRow = Team(1).StarRow;
        Team(2).Name->setFocus();
        const QImage before = panel->grab().toImage();
        if (click) {
            ClickStar(1, 5);
        } else {
            Team(1).Name->setFocus();
            QTest::keyClick(Team(1).Name, Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), starRow);
        const QImage focused = panel->grab().toImage();
        const qreal scale = focused.devicePixelRatio();
        const QRect row(starRow->pos() * scale, starRow->size() * scale);
        bool drawn = false;
        for (int y = 0; y < focused.height(); ++y)
            for (int x = 0; x < focused.width(); ++x) {
                if (focused.pixel(x, y) == before.pixel(x, y)) continue;
                QVERIFY2(row.contains(x, y), qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                drawn = true;
            }
        QVERIFY(drawn || click);
    }

    void resetLightsEveryStarButKeepsRatings()
    {
        ClickStar(1, 2);
        ClickStar(2, 4);
        Controls().Reset->trigger();
        QCOMPARE(Pattern(*this, 1), QStringLiteral("LLLLL"));
        QCOMPARE(Pattern(*this, 2), QStringLiteral("LLLLL"));
        QCOMPARE(TopPointColour(Star(1, 3)), Yellow);
        QCOMPARE(Window().TeamRating(1), 2);
        QCOMPARE(Window().TeamRating(2), 4);
    }
};

QTEST_MAIN(TStarRowsTest)
#include "tst_star_rows.moc"
