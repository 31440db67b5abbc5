// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Team names are shown as the user typed them, whatever they hold: markup,
// "&", other scripts, right-to-left letters, or tens of thousands of
// characters. The result lines and panel captions stay readable within their
// places, each share whole.

#include <QGlyphRun>
#include <QGroupBox>
#include <QKeySequence>
#include <QScreen>
#include <QTextDocument>
#include <QTextLayout>
#include <QToolTip>

#include "tests/gui/main_window_fixture.h"
#include "tests/wait_until.h"

namespace {

const QChar Ellipsis(0x2026);

// The text as drawn, without the invisible marks that keep a right-to-left
// name from reordering what follows it.
QString WithoutIsolates(QString text) { return text.remove(QChar(0x2068)).remove(QChar(0x2069)); }

// What a group box title shows: "&&" is one "&", a lone "&" marks a shortcut.
QString ShownTitle(const QString& title)
{
    QString shown;
    for (qsizetype i = 0; i < title.size(); ++i) {
        if (title[i] == u'&' && i + 1 < title.size()) ++i;
        shown += title[i];
    }
    return shown;
}

// The tooltip's markup as the text it shows.
QString TooltipText(const QString& tooltip)
{
    QTextDocument document;
    document.setHtml(tooltip);
    return document.toPlainText().replace(QChar::Nbsp, u' ').simplified();
}

// The horizontal extent of what the label draws of characters [from, to).
std::pair<qreal, qreal> DrawnExtent(const QLabel& label, qsizetype from, qsizetype to)
{
    QTextLayout layout(label.text(), label.font());
    QTextOption option;
    option.setTextDirection(label.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (const QGlyphRun& run : layout.glyphRuns(int(from), int(to - from))) {
        const QRectF bounds = run.boundingRect();
        left = std::min(left, bounds.left());
        right = std::max(right, bounds.right());
    }
    return {left, right};
}

// The rightmost column the panel's title draws on: where, in the rows of the
// title, the panel differs from itself titled with a lone blank. (The Windows
// styles run the frame's top line through those rows.)
int TitleInkRight(QGroupBox& panel)
{
    const QImage titled = panel.grab().toImage();
    const QString title = panel.title();
    panel.setTitle(QStringLiteral(" "));
    const QImage blank = panel.grab().toImage();
    panel.setTitle(title);
    int right = -1;
    for (int y = 0; y < panel.fontMetrics().height(); ++y)
        for (int x = 0; x < titled.width(); ++x)
            if (titled.pixel(x, y) != blank.pixel(x, y)) right = std::max(right, x);
    return right;
}

// The label Qt shows the tooltip in.
const QLabel* ShownTooltip()
{
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->objectName() == QLatin1String("qtooltip_label") && widget->isVisible())
            return qobject_cast<const QLabel*>(widget);
    return nullptr;
}

QString LongName(int length)
{
    QString name;
    while (name.size() < length) name += QStringLiteral("Локомотив Москва ");
    return name.left(length);
}

}  // namespace

class TTypedNamesTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init() { CreateWindow(); }
    void cleanup() { DestroyWindow(); }

    void namesShowAsTyped_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("fits");  // the whole result line fits its place
        QTest::newRow("bold markup") << "<b>x</b>" << true;
        QTest::newRow("unclosed heading") << "<h1>x" << true;
        QTest::newRow("image") << "<img src=\"/usr/share/pixmaps/debian-logo.png\">" << false;
        QTest::newRow("ampersand") << "Brighton & Hove" << true;
        QTest::newRow("double ampersand") << "A&&B" << true;
        QTest::newRow("ampersand at the end") << "Tom &" << true;
        QTest::newRow("one character") << "Z" << true;
        QTest::newRow("Cyrillic") << "Ёлки-Палки №1" << true;
        QTest::newRow("emoji") << "Зенит ⚽🏆" << true;
        QTest::newRow("Hebrew") << "הפועל" << true;
        QTest::newRow("Arabic with digits") << "الأهلي ١٩٠٧" << true;
        QTest::newRow("right-to-left override") << "\u202Eabc" << true;
        QTest::newRow("open isolate") << "a\u2067b" << true;
        // A tab is drawn out to the next tab stop, far wider than its advance.
        QTest::newRow("tab") << "Команда \t51" << false;
        QTest::newRow("40 characters") << LongName(40) << false;
        QTest::newRow("200 characters") << LongName(200) << false;
        QTest::newRow("10,000 characters") << LongName(10'000) << false;
        QTest::newRow("10,000 Hebrew letters") << QString(10'000, QChar(0x05D0)) << false;
    }
    void namesShowAsTyped()
    {
        QFETCH(QString, name);
        QFETCH(bool, fits);
        const QPoint place1 = Controls().ResultLines[0]->pos();
        const QPoint place2 = Controls().ResultLines[1]->pos();
        EnterWorkedExample();
        Paste(Team(1).Name, name);
        Paste(Team(2).Name, name);
        QCOMPARE(Team(1).Name->text(), name);
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());

        // The worked example's shares, now after the typed name.
        const auto share = [](const QString& line) { return line.mid(line.lastIndexOf(" - ") + 3); };
        const auto [result1, result2] = WorkedExampleResults();
        CheckResultLine(*Controls().ResultLines[0], name, share(result1), fits);
        CheckResultLine(*Controls().ResultLines[1], name, share(result2), fits);
        CheckCaption(*Team(1).Panel, name);
        CheckCaption(*Team(2).Panel, name);

        // Each line within its place: clear of the other, inside the area.
        const QRect line1 = Controls().ResultLines[0]->geometry();
        const QRect line2 = Controls().ResultLines[1]->geometry();
        QCOMPARE(line1.topLeft(), place1);
        QCOMPARE(line2.topLeft(), place2);
        // Each keeps the 8 pixels line 1 keeps from the left edge.
        QVERIFY2(line1.right() < line2.left() - 8,
                 qPrintable(QStringLiteral("%1 %2").arg(line1.right()).arg(line2.left())));
        QVERIFY(line2.right() < Controls().ResultArea->width() - 8);
    }

    // A pasted numeric text is quoted in the error box as it was pasted.
    void errorBoxQuotesPastedMarkupAsText()
    {
        EnterWorkedExample();
        Paste(Team(1).Place(), QStringLiteral("<b>3</b>"));
        const auto box = CatchMessageBox([&] { Compute(); });
        QVERIFY(box);
        QCOMPARE(box->Text, QStringLiteral("'<b>3</b>' is not a valid integer value."));
        QCOMPARE(box->Format, Qt::PlainText);
    }

    // A shortened caption's tooltip shows over the title, not over the
    // fields inside the panel.
    void captionTooltipShowsOverTheTitleOnly()
    {
        EnterWorkedExample();
        Paste(Team(1).Name, LongName(200));
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QGroupBox* panel = Team(1).Panel;
        const auto hover = [](QWidget* widget, QPoint at) {
            QHelpEvent event(QEvent::ToolTip, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &event);
        };
        hover(Team(1).Place(), QPoint(5, 5));
        QVERIFY(!QToolTip::isVisible());
        hover(panel, QPoint(panel->width() / 2, panel->fontMetrics().height() / 2));
        QVERIFY(WaitUntil([] { return QToolTip::isVisible(); }));
        QCOMPARE(TooltipText(QToolTip::text()), QStringLiteral(" %1 ").arg(LongName(200)).simplified());
        QToolTip::hideText();
    }

    // The full result line's tooltip keeps to one line, as a plain tooltip
    // does, and wraps only where it is wider than the screen.
    void fullLineTooltipWrapsOnlyWiderThanTheScreen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("oneLine");
        QTest::newRow("40 characters") << LongName(40) << true;
        QTest::newRow("10,000 characters") << LongName(10'000) << false;
    }
    void fullLineTooltipWrapsOnlyWiderThanTheScreen()
    {
        QFETCH(QString, name);
        QFETCH(bool, oneLine);
        EnterWorkedExample();
        Paste(Team(1).Name, name);
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QLabel* label = Controls().ResultLines[0];
        const QPoint at = label->rect().center();
        QHelpEvent event(QEvent::ToolTip, at, label->mapToGlobal(at));
        QApplication::sendEvent(label, &event);
        QVERIFY(WaitUntil([] { return QToolTip::isVisible(); }));
        const QLabel* tip = ShownTooltip();
        QVERIFY(tip);
        const int lines = tip->height() / tip->fontMetrics().lineSpacing();
        const bool withinScreen = tip->width() <= tip->screen()->geometry().width();
        QToolTip::hideText();
        if (oneLine) {
            QCOMPARE(lines, 1);
        } else {
            QVERIFY2(lines > 1, qPrintable(QString::number(lines)));
            QVERIFY(withinScreen);
        }
    }

private:
    static void CheckResultLine(const QLabel& resultLine, const QString& name, const QString& share, bool fits)
    {
        const QLabel* label = &resultLine;
        const QString line = name + " - " + share;
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->accessibleName(), line);
        QCOMPARE(label->size(), label->sizeHint());

        // The share is shown whole, last, and drawn to the right of the name.
        const QString shown = label->text();
        QVERIFY2(shown.endsWith(" - " + share), qPrintable(shown.right(40)));
        const auto [nameLeft, nameRight] = DrawnExtent(*label, 0, shown.size() - share.size() - 3);
        const auto [shareLeft, shareRight] = DrawnExtent(*label, shown.size() - share.size(), shown.size());
        QVERIFY2(nameRight <= shareLeft, qPrintable(QStringLiteral("%1 > %2").arg(nameRight).arg(shareLeft)));
        QVERIFY(shareRight <= label->width());

        const QString shownName = WithoutIsolates(shown.chopped(share.size() + 3));
        if (fits) {
            QCOMPARE(shownName, name);
            QVERIFY(label->toolTip().isEmpty());
        } else {
            QVERIFY2(shownName.endsWith(Ellipsis), qPrintable(shownName));
            QVERIFY(name.startsWith(shownName.chopped(1)));
            QCOMPARE(TooltipText(label->toolTip()), line.simplified());
        }
    }

    static void CheckCaption(QGroupBox& captioned, const QString& name)
    {
        QGroupBox* panel = &captioned;
        const QString caption = " " + name + " ";
        QCOMPARE(panel->accessibleName(), caption);
        // No "&" of the name becomes a shortcut.
        QVERIFY(QKeySequence::mnemonic(panel->title()).isEmpty());
        // The title is drawn whole: its last letters stay clear of the edge.
        QVERIFY2(TitleInkRight(*panel) < panel->width() - 4, qPrintable(panel->title().right(20)));

        const QString shown = WithoutIsolates(ShownTitle(panel->title()));
        if (shown == caption) {
            QVERIFY(panel->toolTip().isEmpty());
        } else {
            QVERIFY2(shown.endsWith(Ellipsis + QStringLiteral(" ")), qPrintable(shown));
            QVERIFY(caption.startsWith(shown.chopped(2)));
            QCOMPARE(TooltipText(panel->toolTip()), caption.simplified());
        }
    }
};

QTEST_MAIN(TTypedNamesTest)
#include "tst_typed_names.moc"
