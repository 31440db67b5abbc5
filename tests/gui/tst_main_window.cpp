// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window as a whole: its start-up state and layout, the compute
// request from the controls to the result labels, its warning and error
// boxes, and the menu commands.

#include <QGroupBox>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>

#include "Unit2.h"
#include "Unit3.h"
#include "core/model.h"
#include "main_window_controls.h"
#include "tests/gui/main_window_fixture.h"
#include "ui/widgets/palette_looks.h"

namespace {

// Checks the main window through its controls: init makes a new window for each test or data row,
// the slot reads or operates it, and the visible result is compared. Layout and font rows are
// named after the control, and the slot finds the control by that name. The compute tests enter
// the worked example, run the request inside CatchMessageBox and compare Outcome, which holds the
// result lines and panel captions. An outcome saved after an accepted request is the measure of
// what a failed request or a reset must leave alone.
const QString Warning = QStringLiteral("Внимание! Не все данные введены корректно.");

// availableGeometry leaves out task bars and panels, so this is the centre of the space a window
// can use, on the screen the widget is on.
QPoint ScreenCentre(const QWidget& widget) { return widget.screen()->availableGeometry().center(); }

// Centred up to the thickness of a window frame, which the window manager adds.
bool NearlyEqual(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; }

// Whether `control` lies in `area` at `geometry`'s place, and has its size,
// or, where its width is -1, the size its text asks for. Says where not.
bool SitsAt(const QWidget* control, const QWidget* area, QRect geometry)
{
    if (!control || !area || !area->isAncestorOf(control)) return false;
    const QPoint place = control->mapTo(area, QPoint());
    const QSize size = geometry.width() == -1 ? control->sizeHint() : geometry.size();
    if (place == geometry.topLeft() && control->size() == size) return true;
    qWarning().noquote() << control->objectName() << "in" << area->objectName() << "at" << place << control->size()
                         << "rather than" << geometry.topLeft() << size;
    return false;
}

}  // namespace

class TMainWindowTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init() { CreateWindow(); }
    void cleanup() { DestroyWindow(); }

    void startsEmptyWithDesignTexts()
    {
        QCOMPARE(Window().objectName(), QStringLiteral("Form1"));
        QCOMPARE(Window().windowTitle(), QStringLiteral("Kickora"));
        QCOMPARE(QApplication::applicationName(), QStringLiteral("Kickora"));
        QCOMPARE(Team(1).Name->text(), QStringLiteral("Команда 1"));
        QCOMPARE(Team(2).Name->text(), QStringLiteral("Команда 2"));
        for (const TTeamControls& team : Controls().Teams)
            for (QLineEdit* field : team.Numeric) QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        for (QComboBox* list : Controls().Lists) {
            QCOMPARE(list->currentIndex(), -1);
            QCOMPARE(ChoiceIndex(*list), -1);
        }
        QCOMPARE(Team(1).Venue->itemText(0), QStringLiteral("Домашний "));
        QCOMPARE(Team(2).Venue->itemText(2), QStringLiteral("Нейтральный"));
        QCOMPARE(Team(2).Results[4]->itemText(1), QStringLiteral("Н"));
        QCOMPARE(Outcome(), (TOutcome{"", "", " Команда 1 ", " Команда 2 "}));
        QCOMPARE(Controls().ResultArea->title(), QStringLiteral(" Вероятность победы "));
        QCOMPARE(Controls().Button->text(), QStringLiteral("Вывести результат"));
        QCOMPARE(Team(1).RowLabel(TTeamRow::Absent)->text(), QStringLiteral("Количество отсутсвующих игроков основы"));
        QCOMPARE(Team(2).RowLabel(TTeamRow::TableSize)->text(), QStringLiteral("Всего мест в турнирой таблице"));
    }

    // Each numeric row past the first four makes both panels 26 pixels taller
    // and moves what lies below them down as far.
    static int Growth() { return 26 * (static_cast<int>(NumericRows) - 4); }

    void controlSitsWhereDesigned_data()
    {
        QTest::addColumn<QString>("within");  // the panel or area it sits in
        QTest::addColumn<QRect>("geometry");  // there; width -1: sized to its text
        const auto row = [](const char* name, const char* within, QRect geometry) {
            QTest::newRow(name) << QString::fromLatin1(within) << geometry;
        };
        row("GroupBox1", "centralwidget", {7, 0, 358, 242 + Growth()});
        row("Button1", "centralwidget", {163, 254 + Growth(), 170, 28});
        row("GroupBox2", "centralwidget", {384, 0, 358, 242 + Growth()});
        row("GroupBox3", "centralwidget", {344, 249 + Growth(), 273, 33});
        row("Label19", "GroupBox3", {8, 16, -1, 0});
        row("Label20", "GroupBox3", {144, 16, -1, 0});
    }
    void controlSitsWhereDesigned()
    {
        QFETCH(QString, within);
        QFETCH(QRect, geometry);
        auto* control = Window().findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        auto* area = Window().findChild<QWidget*>(within);
        QVERIFY(SitsAt(control, area, geometry));
    }

    // Each team's rows, by the description's controls: a row added to the
    // form is placed by the same rule as the others.
    void teamRowsSitWhereDesigned()
    {
        for (const TTeamControls& team : Controls().Teams) {
            constexpr auto chosenRowTops = std::to_array({20, 46, 72, 98});
            for (std::size_t i = 0; i < TeamRows; ++i) {
                const int top = i < chosenRowTops.size() ? chosenRowTops.at(i)
                                                         : 130 + 26 * static_cast<int>(i - kickora::FirstNumericField);
                QVERIFY(SitsAt(team.RowLabels.at(i), team.Panel, {7, top, -1, 0}));
            }
            QVERIFY(SitsAt(team.Name, team.Panel, {232, 13, 113, 21}));
            for (std::size_t i = 0; i < StarsPerRow; ++i)
                QVERIFY(SitsAt(team.Stars.at(i), team.Panel, {232 + 24 * static_cast<int>(i), 40, 18, 18}));
            QVERIFY(SitsAt(team.Venue, team.Panel, {232, 65, 113, 21}));
            for (std::size_t i = 0; i < ResultLists; ++i)
                QVERIFY(SitsAt(team.Results.at(i), team.Panel, {156 + 39 * static_cast<int>(i), 98, 33, 21}));
            for (std::size_t i = 0; i < NumericRows; ++i)
                QVERIFY(SitsAt(team.Numeric.at(i), team.Panel, {306, 124 + 26 * static_cast<int>(i), 39, 21}));
        }
    }

    // The rows' controls are the form's, by their names there.
    void teamRowsAreTheFormsControls()
    {
        const auto names = [](const auto& controls) {
            QStringList list;
            for (const QObject* control : controls) list << control->objectName();
            return list.join(' ');
        };
        // The first rows' labels and numeric fields; those of rows added later
        // are the form's by the description's build.
        const auto startsWith = [](const QString& all, const char* first) {
            return all.startsWith(QString::fromLatin1(first));
        };
        QVERIFY(startsWith(names(Team(1).RowLabels), "Label1 Label2 Label3 Label4 Label6 Label7 Label8 Label17"));
        QVERIFY(startsWith(names(Team(2).RowLabels), "Label9 Label11 Label12 Label13 Label14 Label15 Label16 Label18"));
        QVERIFY(startsWith(names(Team(1).Numeric), "Edit2 Edit3 Edit4 Edit9"));
        QVERIFY(startsWith(names(Team(2).Numeric), "Edit6 Edit7 Edit8 Edit10"));
        QCOMPARE(names(std::array{Team(1).Name, Team(2).Name}), QStringLiteral("Edit1 Edit5"));
        QCOMPARE(names(Team(1).Stars), QStringLiteral("PaintBox1 PaintBox2 PaintBox3 PaintBox4 PaintBox5"));
        QCOMPARE(names(Team(2).Stars), QStringLiteral("PaintBox6 PaintBox7 PaintBox8 PaintBox9 PaintBox10"));
        QCOMPARE(names(std::array{Team(1).Venue, Team(2).Venue}), QStringLiteral("ComboBox1 ComboBox7"));
        QCOMPARE(names(Team(1).Results), QStringLiteral("ComboBox2 ComboBox3 ComboBox4 ComboBox5 ComboBox6"));
        QCOMPARE(names(Team(2).Results), QStringLiteral("ComboBox8 ComboBox9 ComboBox10 ComboBox11 ComboBox12"));
        QCOMPARE(names(std::array{Team(1).Panel, Team(2).Panel}), QStringLiteral("GroupBox1 GroupBox2"));
    }

    // Whatever the font and the scale, a row label ends before the first
    // control of its row.
    void rowLabelsKeepClearOfTheirControls()
    {
        for (const TTeamControls& team : Controls().Teams) {
            for (std::size_t i = 0; i < TeamRows; ++i) {
                const auto row = static_cast<TTeamRow>(i);
                const QLabel* label = team.RowLabel(row);
                const int firstControl = team.FirstControl(row)->mapTo(team.Panel, QPoint()).x();
                QVERIFY2(label->geometry().right() < firstControl, qPrintable(label->objectName()));
            }
        }
    }

    // A row added below the last one shows only where its panel grew with it,
    // and the button, the result area and the client area moved down.
    void controlsLieWithinTheirPanelsAndTheClientArea()
    {
        const QWidget* client = Window().centralWidget();
        for (const QWidget* area :
             {client, static_cast<const QWidget*>(Team(1).Panel), static_cast<const QWidget*>(Team(2).Panel)}) {
            for (const QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                QVERIFY2(area->rect().contains(control->geometry()),
                         qPrintable(control->objectName() + " in " + area->objectName()));
        }
        const auto parts = client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (qsizetype i = 0; i < parts.size(); ++i) {
            for (qsizetype j = i + 1; j < parts.size(); ++j) {
                QVERIFY2(!parts[i]->geometry().intersects(parts[j]->geometry()),
                         qPrintable(parts[i]->objectName() + " overlaps " + parts[j]->objectName()));
            }
        }
    }

    void windowFillsItsClientAreaAndOpensCentred()
    {
        QWidget* client = Window().centralWidget();
        QCOMPARE(client->objectName(), QStringLiteral("centralwidget"));
        QCOMPARE(client->size(), QSize(748, 290 + Growth()));
        QStatusBar* statusBar = Controls().StatusBar;
        QCOMPARE(Window().statusBar(), statusBar);
        QCOMPARE(statusBar->geometry().translated(0, -client->y()), QRect(0, 290 + Growth(), 748, 19));
        QCOMPARE(statusBar->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Window().size(), QSize(748, client->y() + 309 + Growth()));
        QVERIFY(NearlyEqual(Window().frameGeometry().center(), ScreenCentre(Window())));
    }

    void fontsHaveTheirPixelSizes_data()
    {
        QTest::addColumn<int>("pixels");
        for (const char* name : {"Edit1", "ComboBox7", "GroupBox2", "Label19", "Label20"}) QTest::newRow(name) << 10;
        for (const char* name : {"Button1", "Label1", "Label17", "Label9", "Label18"}) QTest::newRow(name) << 15;
    }
    void fontsHaveTheirPixelSizes()
    {
        QFETCH(int, pixels);
        QCOMPARE(Window().font().pixelSize(), 10);
        auto* control = Window().findChild<QWidget*>(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(control);
        QCOMPARE(control->font().pixelSize(), pixels);
    }

    void tabWalksTeamOneThenButtonThenTeamTwo()
    {
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        // Team 1's name, its star row (where it is on screen), its lists and
        // fields top to bottom, the button, then team 2's the same way; from
        // the last field Tab comes back to the first.
        const auto numericFields = [this](int team) {
            QString names;
            for (const QLineEdit* field : Team(team).Numeric) names += field->objectName() + ' ';
            return names;
        };
        const QString expected =
            "Edit1 StarRow1 ComboBox1 ComboBox2 ComboBox3 ComboBox4 ComboBox5 ComboBox6 " + numericFields(1) +
            "Button1 Edit5 StarRow2 ComboBox7 ComboBox8 ComboBox9 ComboBox10 ComboBox11 ComboBox12 " +
            numericFields(2) + "Edit1";
        const std::vector<QWidget*> chain = Controls().TabChain();
        Team(1).Name->setFocus();
        QStringList visited;
        for (std::size_t i = 0; i <= chain.size(); ++i) {
            // The text field of a list hands its focus on to the list.
            QWidget* focus = QApplication::focusWidget();
            while (focus && std::find(chain.begin(), chain.end(), focus) == chain.end()) focus = focus->parentWidget();
            if (!focus) QFAIL("the focus left the window's controls");
            visited << focus->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(visited.join(' '), expected);
    }

    void menuHasItsItemsWithoutShortcuts()
    {
        QMenuBar* menuBar = Controls().MenuBar;
        QCOMPARE(Window().menuBar(), menuBar);
        QStringList seen;
        for (QAction* top : menuBar->actions()) {
            seen << top->objectName() + '=' + top->text();
            for (QAction* item : top->menu()->actions()) {
                seen << item->objectName() + '=' + (item->isSeparator() ? QStringLiteral("-") : item->text());
                QVERIFY(item->shortcut().isEmpty());
            }
        }
        QCOMPARE(seen, (QStringList{"N1=Программа", "N2=Перезапустить", "N3=-", "N4=Выход", "N5=Справка", "N6=Справка",
                                    "N7=-", "N8=О программе"}));
    }

    void computeShowsTheSharesAndCaptions()
    {
        EnterWorkedExample();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        const auto [line1, line2] = WorkedExampleResults();
        QCOMPARE(Outcome(), (TOutcome{line1, line2, " Команда 1 ", " Команда 2 "}));
        for (const QLabel* line : Controls().ResultLines) QCOMPARE(line->size(), line->sizeHint());

        // A new name reaches its panel caption with the next accepted request.
        QTest::keyClick(Team(2).Name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Team(2).Name, QStringLiteral("Spartak"));
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QCOMPARE(Outcome().Caption2, QStringLiteral(" Spartak "));
        QCOMPARE(Outcome().Result2, QString(line2).replace(QStringLiteral("Команда 2"), QStringLiteral("Spartak")));
    }

    // Whatever the style draws the result area's frame like, and at every
    // scale, no pixel of a result line's text lies on its frame or next to
    // it: the top line above, the bottom line below. The lines keep their
    // places; where the style draws the frame where the original has it,
    // their text starts at their top.
    void resultLinesClearTheFrame_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString& style : QStyleFactory::keys()) QTest::newRow(qPrintable(style)) << style;
    }
    void resultLinesClearTheFrame()
    {
        QFETCH(QString, style);
        EnterWorkedExample();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QGroupBox* area = Controls().ResultArea;
        const std::unique_ptr<QStyle> drawing(QStyleFactory::create(style));
        area->setStyle(drawing.get());
        const auto restore = qScopeGuard([area] { area->setStyle(nullptr); });

        for (QLabel* line : Controls().ResultLines) line->hide();
        const QImage frame = area->grab().toImage();
        for (QLabel* line : Controls().ResultLines) line->show();
        const QImage shown = area->grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        for (const QLabel* line : Controls().ResultLines) {
            const QRect place(line->geometry().topLeft() * scale, line->size() * scale);
            // Inside the frame, away from the text: what the frame's lines
            // are told apart from.
            const QColor inside = frame.pixelColor(place.center());
            const auto onFrame = [&](int x, int y) {
                return frame.valid(x, y) && ContrastRatio(frame.pixelColor(x, y), inside) >= 1.1;
            };
            int ink = 0;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x) {
                    if (shown.pixel(x, y) == frame.pixel(x, y)) continue;
                    ++ink;
                    QVERIFY2(!onFrame(x, y - 1) && !onFrame(x, y) && !onFrame(x, y + 1),
                             qPrintable(QStringLiteral("%1's text at %2, %3").arg(line->objectName()).arg(x).arg(y)));
                }
            }
            QVERIFY2(ink > 0, qPrintable(line->objectName()));
        }
        QCOMPARE(Controls().ResultLines[0]->pos(), QPoint(8, 16));
        QCOMPARE(Controls().ResultLines[1]->pos(), QPoint(144, 16));
        // Windows' styles draw the frame where the original has it.
        if (style == QLatin1String("Windows") || style == QLatin1String("windowsvista"))
            for (const QLabel* line : Controls().ResultLines) QCOMPARE(line->contentsMargins().top(), 0);
    }

    void warningBoxAtStartUp_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }
    // With everything still empty the request ends in the plain warning. A single empty number in
    // otherwise complete input is expected to give an error box instead, as the empty place row of
    // failedRequestChangesNothing shows.
    void warningBoxAtStartUp()
    {
        QFETCH(Qt::Key, key);
        const TOutcome before = Outcome();
        const auto box = CatchMessageBox([&] { Compute(); }, key);
        QVERIFY(box);
        QCOMPARE(box->Title, QStringLiteral("Kickora"));
        QCOMPARE(box->Icon, QMessageBox::NoIcon);
        QCOMPARE(box->Text, Warning);
        QCOMPARE(box->Buttons, QStringList{"OK"});
        QVERIFY(box->ClosedByKey);
        QVERIFY(NearlyEqual(box->Geometry.center(), ScreenCentre(Window())));
        QCOMPARE(Outcome(), before);
    }

    // After an accepted request, team 1 is renamed and one field replaced by
    // pasting; the request that follows fails and changes nothing.
    void failedRequestChangesNothing_data()
    {
        QTest::addColumn<TTeamRow>("row");  // of team 1
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("place below the least")
            << TTeamRow::Place << QString::number(kickora::model::MinFirstTeamPlace - 1) << int(QMessageBox::NoIcon)
            << Warning;
        QTest::newRow("table size past the largest")
            << TTeamRow::TableSize << QString::number(kickora::model::MaxTableSize + 1) << int(QMessageBox::NoIcon)
            << Warning;
        QTest::newRow("empty place") << TTeamRow::Place << "" << int(QMessageBox::Critical)
                                     << "'' is not a valid integer value.";
        QTest::newRow("blank after rest days")
            << TTeamRow::RestDays << "5 " << int(QMessageBox::Critical) << "'5 ' is not a valid integer value.";
        QTest::newRow("hexadecimal table size") << TTeamRow::TableSize << "$10" << int(QMessageBox::Critical)
                                                << "'$10' is not a valid floating point value.";
    }
    void failedRequestChangesNothing()
    {
        QFETCH(TTeamRow, row);
        QFETCH(QString, pasted);
        QFETCH(int, icon);
        QFETCH(QString, text);
        EnterWorkedExample();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        const TOutcome accepted = Outcome();

        QTest::keyClick(Team(1).Name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Team(1).Name, QStringLiteral("Zenit"));
        QLineEdit* field = Team(1).NumericField(row);
        Paste(field, pasted);
        QCOMPARE(field->text(), pasted);

        const auto box = CatchMessageBox([&] { Compute(); });
        QVERIFY(box);
        QCOMPARE(box->Title, QStringLiteral("Kickora"));
        QCOMPARE(int(box->Icon), icon);
        QCOMPARE(box->Text, text);
        QCOMPARE(box->Buttons, QStringList{"OK"});
        QCOMPARE(Outcome(), accepted);
        QCOMPARE(Team(1).Name->text(), QStringLiteral("Zenit"));
        QCOMPARE(field->text(), pasted);
        QCOMPARE(Window().TeamRating(1), 4);
    }

    // Reset restores the inputs, lights the stars and keeps the results and
    // the ratings: entering the rest again is enough for the next request.
    void resetKeepsResultsAndRatings()
    {
        EnterWorkedExample();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        const TOutcome accepted = Outcome();
        QTest::keyClick(Team(1).Name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Team(1).Name, QStringLiteral("Zenit"));

        Controls().Reset->trigger();
        QCOMPARE(Team(1).Name->text(), QStringLiteral("Команда 1"));
        QCOMPARE(Team(2).Name->text(), QStringLiteral("Команда 2"));
        for (const TTeamControls& team : Controls().Teams)
            for (QLineEdit* field : team.Numeric) QVERIFY2(field->text().isEmpty(), qPrintable(field->objectName()));
        for (QComboBox* list : Controls().Lists) QCOMPARE(ChoiceIndex(*list), -1);
        for (TStarBox* star : Controls().StarBoxes) QCOMPARE(star->Kind(), TStarKind::Lit);
        QCOMPARE(Outcome(), accepted);
        QCOMPARE(Window().TeamRating(1), 4);
        QCOMPARE(Window().TeamRating(2), 3);

        EnterWorkedExampleWithoutStars();
        QCOMPARE(BoxTextAfter([&] { Compute(); }), QString());
        QCOMPARE(Outcome(), accepted);
    }

    // Text typed into a list that has no choice leaves its index at -1, and
    // reset must clear that text too.
    void resetClearsTextTypedIntoAList()
    {
        QComboBox* list = Team(1).Results[4];
        QTest::keyClicks(list, QStringLiteral("xyz"));
        QCOMPARE(list->currentText(), QStringLiteral("xyz"));
        Controls().Reset->trigger();
        // The list had no choice before the reset either, so it is the empty text that proves the
        // list was cleared.
        QCOMPARE(list->currentText(), QString());
        QCOMPARE(ChoiceIndex(*list), -1);
    }

    void exitClosesTheWindow()
    {
        Controls().Exit->trigger();
        // Closing hides the window but does not delete it, so it can still be asked here; cleanup
        // destroys it.
        QVERIFY(!Window().isVisible());
    }

    void helpItemsShowTheDialogsModally()
    {
        // The dialogs below live on this slot's stack. A failed check returns early, and the guard
        // clears the global pointers on that path too, so no later test finds them pointing at
        // destroyed dialogs.
        const auto forget = qScopeGuard([] {
            Form2 = nullptr;
            Form3 = nullptr;
        });
        // Triggers a menu item and returns the modal window that came up, or null if there was
        // none. The pointer is only compared with the dialogs' addresses.
        const auto modalOpenedBy = [&](QAction* item) {
            QWidget* seen = nullptr;
            RunWithModals([&] { TriggerAndOpen(*item); }, [&](QWidget& modal) { seen = &modal; });
            return seen;
        };
        QVERIFY(!modalOpenedBy(Controls().Help));  // no dialogs created: nothing happens
        TForm2 help;
        TForm3 about;
        // The menu items reach the dialogs through these globals, which do not own them. They are
        // set only after the check with null pointers above.
        Form2 = &help;
        Form3 = &about;
        // The cast gives both sides the type QWidget*, as QCOMPARE needs.
        QCOMPARE(modalOpenedBy(Controls().Help), static_cast<QWidget*>(&help));
        QCOMPARE(modalOpenedBy(Controls().About), static_cast<QWidget*>(&about));
        QVERIFY(!help.isVisible() && !about.isVisible());
    }
};

// The QApplication is created in the main function that this defines. The constants at the top are
// initialised earlier, so they may hold strings but no widgets.
QTEST_MAIN(TMainWindowTest)
#include "tst_main_window.moc"
