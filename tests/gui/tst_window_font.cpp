// The windows' font: "MS Sans Serif" where the system has it, as Windows
// does; elsewhere a family of Arial's widths (the desktop's stand-in for
// Arial on Linux, the host's Liberation Sans under Wine). At the given sizes
// every row label of the main window then ends before the fields of its row.

#include <QFontDatabase>
#include <QFontInfo>

#include "tests/gui/main_window_fixture.h"
#include "ui/window_font.h"

namespace {
const QString Designed = QStringLiteral("MS Sans Serif");
const QStringList ArialWidths = {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}  // namespace

class TWindowFontTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init() { CreateWindow(); }
    void cleanup() { DestroyWindow(); }

    void windowAsksForMsSansSerifOrAFamilyOfArialsWidths()
    {
        const QString family = WindowFontFamily();
        QCOMPARE(Window().font().family(), family);
        if (QFontDatabase::hasFamily(Designed)) {
            QCOMPARE(family, Designed);
        } else {
            const QString drawn = QFontInfo(Window().font()).family();
            QVERIFY2(ArialWidths.contains(drawn), qPrintable(QStringLiteral("%1 draws %2").arg(family, drawn)));
        }
    }

    void rowLabelEndsBeforeItsFields_data()
    {
        QTest::addColumn<QString>("field");  // the leftmost input of the row
        for (const TTeamPanel& p : TeamPanels) {
            const auto row = [&](TTeamRow teamRow, const QString& field) {
                QTest::newRow(qPrintable(ControlName("Label", p.RowLabel(teamRow)))) << field;
            };
            row(TTeamRow::Name, ControlName("Edit", p.NameEdit));
            row(TTeamRow::Class, ControlName("PaintBox", p.StarBoxes[0]));
            row(TTeamRow::Venue, ControlName("ComboBox", p.VenueList));
            row(TTeamRow::LastFive, ControlName("ComboBox", p.ResultLists[0]));
            for (TTeamRow numeric : {TTeamRow::Place, TTeamRow::TableSize, TTeamRow::Absent, TTeamRow::RestDays})
                row(numeric, ControlName("Edit", p.NumericEdit(numeric)));
        }
    }
    void rowLabelEndsBeforeItsFields()
    {
        QFETCH(QString, field);
        const auto* label = Control<QLabel>(QTest::currentDataTag());
        const QWidget* input = Control(qPrintable(field));
        QCOMPARE(label->parentWidget(), input->parentWidget());
        const int textEnd = label->x() + label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(textEnd <= input->x(), qPrintable(QStringLiteral("\"%1\" in %2 ends at %3, its field starts at %4")
                                                       .arg(label->text(), QFontInfo(label->font()).family())
                                                       .arg(textEnd)
                                                       .arg(input->x())));
    }
};

QTEST_MAIN(TWindowFontTest)
#include "tst_window_font.moc"
