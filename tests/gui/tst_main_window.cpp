// The main window as a whole: its start-up state and layout, the compute
// request from the controls to the result labels, its warning and error
// boxes, and the menu commands.

#include <QGroupBox>
#include <QMenuBar>
#include <QScopeGuard>
#include <QScreen>
#include <QStatusBar>

#include "Unit2.h"
#include "Unit3.h"
#include "tests/gui/main_window_fixture.h"
#include "ui/team_panels.h"

namespace {

const QString Warning = QStringLiteral("Внимание! Не все данные введены корректно.");

QPoint ScreenCentre(const QWidget& widget) { return widget.screen()->availableGeometry().center(); }

// Centred up to the thickness of a window frame, which the window manager adds.
bool NearlyEqual(QPoint a, QPoint b) { return (a - b).manhattanLength() <= 8; }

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
        QCOMPARE(Edit(1)->text(), QStringLiteral("Команда 1"));
        QCOMPARE(Edit(5)->text(), QStringLiteral("Команда 2"));
        for (int n : NumericEdits) QVERIFY2(Edit(n)->text().isEmpty(), qPrintable(Edit(n)->objectName()));
        for (int n = 1; n <= 12; ++n) {
            QCOMPARE(List(n)->currentIndex(), -1);
            QCOMPARE(ChoiceIndex(*List(n)), -1);
        }
        QCOMPARE(List(1)->itemText(0), QStringLiteral("Домашний "));
        QCOMPARE(List(7)->itemText(2), QStringLiteral("Нейтральный"));
        QCOMPARE(List(12)->itemText(1), QStringLiteral("Н"));
        QCOMPARE(Outcome(), (TOutcome{"", "", " Команда 1 ", " Команда 2 "}));
        QCOMPARE(Control<QGroupBox>("GroupBox3")->title(), QStringLiteral(" Вероятность победы "));
        QCOMPARE(Control<QPushButton>("Button1")->text(), QStringLiteral("Вывести результат"));
        QCOMPARE(LabelText("Label8"), QStringLiteral("Количество отсутсвующих игроков основы"));
        QCOMPARE(LabelText("Label15"), QStringLiteral("Всего мест в турнирой таблице"));
    }

    void controlSitsWhereDesigned_data()
    {
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("geometry");  // width -1: sized to its text
        const auto row = [](const QString& name, const QString& parent, QRect geometry) {
            QTest::newRow(qPrintable(name)) << parent << geometry;
        };
        const QString client = QStringLiteral("centralwidget");
        row("GroupBox1", client, {7, 0, 358, 242});
        row("Button1", client, {163, 254, 170, 28});
        row("GroupBox2", client, {384, 0, 358, 242});
        row("GroupBox3", client, {344, 249, 273, 33});
        row("Label19", "GroupBox3", {8, 16, -1, 0});
        row("Label20", "GroupBox3", {144, 16, -1, 0});
        for (const TTeamPanel& p : TeamPanels) {
            const QString panel = ControlName("GroupBox", p.GroupBox);
            const std::array<int, TeamRows> labelTops{20, 46, 72, 98, 130, 156, 182, 208};
            for (std::size_t i = 0; i < TeamRows; ++i)
                row(ControlName("Label", p.RowLabels[i]), panel, {7, labelTops[i], -1, 0});
            row(ControlName("Edit", p.NameEdit), panel, {232, 13, 113, 21});
            for (int i = 0; i < 5; ++i) row(ControlName("PaintBox", p.StarBoxes[i]), panel, {232 + 24 * i, 40, 18, 18});
            row(ControlName("ComboBox", p.VenueList), panel, {232, 65, 113, 21});
            for (int i = 0; i < 5; ++i)
                row(ControlName("ComboBox", p.ResultLists[i]), panel, {156 + 39 * i, 98, 33, 21});
            for (int i = 0; i < 4; ++i) row(ControlName("Edit", p.NumericEdits[i]), panel, {306, 124 + 26 * i, 39, 21});
        }
    }
    void controlSitsWhereDesigned()
    {
        QFETCH(QString, parent);
        QFETCH(QRect, geometry);
        QWidget* control = Control(QTest::currentDataTag());
        QCOMPARE(control->parentWidget()->objectName(), parent);
        QCOMPARE(control->pos(), geometry.topLeft());
        if (geometry.width() == -1) {
            QCOMPARE(control->size(), control->sizeHint());
        } else {
            QCOMPARE(control->size(), geometry.size());
        }
    }

    // Whatever the font and the scale, a row label ends before the first
    // control of its row.
    void rowLabelsKeepClearOfTheirControls()
    {
        for (const TTeamPanel& p : TeamPanels) {
            const std::array<int, TeamRows> firstControlLeft{232, 232, 232, 156, 306, 306, 306, 306};
            for (std::size_t i = 0; i < TeamRows; ++i) {
                const auto* label = Label(p.RowLabels[i]);
                QVERIFY2(label->geometry().right() < firstControlLeft[i], qPrintable(label->objectName()));
            }
        }
    }

    void windowFillsItsClientAreaAndOpensCentred()
    {
        QWidget* client = Window().centralWidget();
        QCOMPARE(client->objectName(), QStringLiteral("centralwidget"));
        QCOMPARE(client->size(), QSize(748, 290));
        auto* statusBar = Control<QStatusBar>("StatusBar1");
        QCOMPARE(Window().statusBar(), statusBar);
        QCOMPARE(statusBar->geometry().translated(0, -client->y()), QRect(0, 290, 748, 19));
        QCOMPARE(statusBar->focusPolicy(), Qt::NoFocus);
        QCOMPARE(Window().size(), QSize(748, client->y() + 309));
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
        QCOMPARE(Control(QTest::currentDataTag())->font().pixelSize(), pixels);
    }

    void tabWalksTeamOneThenButtonThenTeamTwo()
    {
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        Edit(1)->setFocus();
        const QRegularExpression controlName(QStringLiteral("^(Edit|StarRow|ComboBox|Button)\\d+$"));
        QStringList visited;
        for (int i = 0; i < 25; ++i) {
            QWidget* focus = QApplication::focusWidget();
            while (focus && !controlName.match(focus->objectName()).hasMatch()) focus = focus->parentWidget();
            if (!focus) QFAIL("the focus left the window's controls");
            visited << focus->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Each star row sits after its team's name, where it is on screen.
        QCOMPARE(visited.join(' '),
                 QStringLiteral("Edit1 StarRow1 ComboBox1 ComboBox2 ComboBox3 ComboBox4 ComboBox5 ComboBox6 "
                                "Edit2 Edit3 Edit4 Edit9 Button1 "
                                "Edit5 StarRow2 ComboBox7 ComboBox8 ComboBox9 ComboBox10 ComboBox11 "
                                "ComboBox12 Edit6 Edit7 Edit8 Edit10"));
    }

    void menuHasItsItemsWithoutShortcuts()
    {
        auto* menuBar = Control<QMenuBar>("MainMenu1");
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
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        const QString point = ExpectedDecimalPoint();
        QCOMPARE(Outcome(), (TOutcome{"Команда 1 - 66" + point + "04%", "Команда 2 - 33" + point + "96%", " Команда 1 ",
                                      " Команда 2 "}));
        for (const char* name : {"Label19", "Label20"})
            QCOMPARE(Control<QLabel>(name)->size(), Control<QLabel>(name)->sizeHint());

        // A new name reaches its panel caption with the next accepted request.
        QTest::keyClick(Edit(5), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit(5), QStringLiteral("Spartak"));
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        QCOMPARE(Outcome().Caption2, QStringLiteral(" Spartak "));
        QCOMPARE(Outcome().Result2, "Spartak - 33" + point + "96%");
    }

    void warningBoxAtStartUp_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("Return") << Qt::Key_Return;
        QTest::newRow("Enter") << Qt::Key_Enter;
        QTest::newRow("Esc") << Qt::Key_Escape;
    }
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
        QTest::addColumn<int>("edit");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("text");
        QTest::newRow("place 0") << 2 << "0" << int(QMessageBox::NoIcon) << Warning;
        QTest::newRow("table size 61") << 3 << "61" << int(QMessageBox::NoIcon) << Warning;
        QTest::newRow("empty place") << 2 << "" << int(QMessageBox::Critical) << "'' is not a valid integer value.";
        QTest::newRow("blank after rest days")
            << 9 << "5 " << int(QMessageBox::Critical) << "'5 ' is not a valid integer value.";
        QTest::newRow("hexadecimal table size")
            << 3 << "$10" << int(QMessageBox::Critical) << "'$10' is not a valid floating point value.";
    }
    void failedRequestChangesNothing()
    {
        QFETCH(int, edit);
        QFETCH(QString, pasted);
        QFETCH(int, icon);
        QFETCH(QString, text);
        EnterWorkedExample();
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        const TOutcome accepted = Outcome();

        QTest::keyClick(Edit(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit(1), QStringLiteral("Zenit"));
        QLineEdit* field = Edit(edit);
        Paste(field, pasted);
        QCOMPARE(field->text(), pasted);

        const auto box = CatchMessageBox([&] { Compute(); });
        QVERIFY(box);
        QCOMPARE(box->Title, QStringLiteral("Kickora"));
        QCOMPARE(int(box->Icon), icon);
        QCOMPARE(box->Text, text);
        QCOMPARE(box->Buttons, QStringList{"OK"});
        QCOMPARE(Outcome(), accepted);
        QCOMPARE(Edit(1)->text(), QStringLiteral("Zenit"));
        QCOMPARE(field->text(), pasted);
        QCOMPARE(Window().TeamRating(1), 4);
    }

    // Reset restores the inputs, lights the stars and keeps the results and
    // the ratings: entering the rest again is enough for the next request.
    void resetKeepsResultsAndRatings()
    {
        EnterWorkedExample();
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        const TOutcome accepted = Outcome();
        QTest::keyClick(Edit(1), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(Edit(1), QStringLiteral("Zenit"));

        Control<QAction>("N2")->trigger();
        QCOMPARE(Edit(1)->text(), QStringLiteral("Команда 1"));
        QCOMPARE(Edit(5)->text(), QStringLiteral("Команда 2"));
        for (int n : NumericEdits) QVERIFY2(Edit(n)->text().isEmpty(), qPrintable(Edit(n)->objectName()));
        for (int n = 1; n <= 12; ++n) QCOMPARE(ChoiceIndex(*List(n)), -1);
        for (int n = 1; n <= 10; ++n) QCOMPARE(StarBox(n)->Kind(), TStarKind::Lit);
        QCOMPARE(Outcome(), accepted);
        QCOMPARE(Window().TeamRating(1), 4);
        QCOMPARE(Window().TeamRating(2), 3);

        EnterWorkedExampleWithoutStars();
        QVERIFY(!CatchMessageBox([&] { Compute(); }));
        QCOMPARE(Outcome(), accepted);
    }

    // Text typed into a list that has no choice leaves its index at -1, and
    // reset must clear that text too.
    void resetClearsTextTypedIntoAList()
    {
        QTest::keyClicks(List(6), QStringLiteral("xyz"));
        QCOMPARE(List(6)->currentText(), QStringLiteral("xyz"));
        Control<QAction>("N2")->trigger();
        QCOMPARE(List(6)->currentText(), QString());
        QCOMPARE(ChoiceIndex(*List(6)), -1);
    }

    void exitClosesTheWindow()
    {
        Control<QAction>("N4")->trigger();
        QVERIFY(!Window().isVisible());
    }

    void helpItemsShowTheDialogsModally()
    {
        const auto forget = qScopeGuard([] {
            Form2 = nullptr;
            Form3 = nullptr;
        });
        const auto modalOpenedBy = [&](const char* item) {
            QWidget* seen = nullptr;
            RunWithModals([&] { TriggerAndOpen(*Control<QAction>(item)); }, [&](QWidget& modal) { seen = &modal; });
            return seen;
        };
        QVERIFY(!modalOpenedBy("N6"));  // no dialogs created: nothing happens
        TForm2 help;
        TForm3 about;
        Form2 = &help;
        Form3 = &about;
        QCOMPARE(modalOpenedBy("N6"), static_cast<QWidget*>(&help));
        QCOMPARE(modalOpenedBy("N8"), static_cast<QWidget*>(&about));
        QVERIFY(!help.isVisible() && !about.isVisible());
    }
};

QTEST_MAIN(TMainWindowTest)
#include "tst_main_window.moc"
