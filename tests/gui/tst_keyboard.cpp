// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys and the wheel as in Windows programs, driven by real key and wheel
// events: Enter on the focused button, F10 and a lone Alt into the menu bar,
// and the wheel changing only the list that has the focus.

#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QWheelEvent>

#include "tests/gui/main_window_fixture.h"
#include "tests/wait_until.h"

namespace {

// Notches of the wheel over the middle of `target`, routed by the window as
// the mouse's are: to the control under the pointer (in a list, its text
// field), then up to its parents until one takes them.
void TurnWheel(QWidget* target, int notches)
{
    QWidget* window = target->window();
    const QPointF position = target->mapTo(window, target->rect().center());
    QWheelEvent wheel(position, window->mapToGlobal(position), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    // As from the desktop: only such a turn gives the focus to a control
    // that takes it from the wheel, and travels up to the parents. Sending
    // would mark it as the program's own.
    QSpontaneKeyEvent::setSpontaneous(&wheel);
    QApplication::instance()->notify(window->windowHandle(), &wheel);
}

}  // namespace

class TKeyboardTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        CreateWindow();
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
    }
    void cleanup() { DestroyWindow(); }

    void keyPressesTheFocusedButton_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Return") << Qt::Key_Return << Qt::KeyboardModifiers();
        QTest::newRow("Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
        QTest::newRow("Space") << Qt::Key_Space << Qt::KeyboardModifiers();
    }
    // The button is reached with Tab from the last field of team 1, the
    // control before it in the tab chain.
    void keyPressesTheFocusedButton()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        EnterWorkedExample();
        const std::vector<QWidget*> chain = Controls().TabChain();
        QWidget* beforeButton = *std::prev(std::find(chain.begin(), chain.end(), Controls().Button));
        beforeButton->setFocus();
        QTest::keyClick(beforeButton, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Controls().Button);
        QCOMPARE(BoxTextAfter([&] { QTest::keyClick(QApplication::focusWidget(), key, modifiers); }), QString());
        QCOMPARE(Outcome().Result1, WorkedExampleResults()[0]);
    }

    // Enter in a field is not a press of the button.
    void enterInAFieldComputesNothing()
    {
        EnterWorkedExample();
        QCOMPARE(BoxTextAfter([&] { QTest::keyClick(Team(2).NumericField(TTeamRow::RestDays), Qt::Key_Return); }),
                 QString());
        QCOMPARE(Outcome().Result1, QString());
    }

    void keyTakesTheMenuBar_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::newRow("F10") << Qt::Key_F10;
        QTest::newRow("Alt") << Qt::Key_Alt;
    }
    // Into the bar, along it, down into a menu, down to an item, and Enter
    // chooses it; the focus comes back to the field it left.
    void keyTakesTheMenuBar()
    {
        QFETCH(Qt::Key, key);
        QMenuBar* menuBar = Controls().MenuBar;
        QLineEdit* field = Team(1).Place();
        QSignalSpy about(Controls().About, &QAction::triggered);
        field->setFocus();
        QTest::keyClick(field, key);
        QCOMPARE(QApplication::focusWidget(), menuBar);
        QCOMPARE(menuBar->activeAction(), Controls().ProgramMenu);
        QTest::keyClick(menuBar, Qt::Key_Right);
        QCOMPARE(menuBar->activeAction(), Controls().HelpMenu);
        QTest::keyClick(menuBar, Qt::Key_Down);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QCOMPARE(menu->activeAction(), Controls().Help);
        QTest::keyClick(menu, Qt::Key_Down);  // over the separator
        QCOMPARE(menu->activeAction(), Controls().About);
        QTest::keyClick(menu, Qt::Key_Return);
        QCOMPARE(about.count(), 1);
        QVERIFY(WaitUntil([&] { return !menu->isVisible(); }));
        WaitUntil([&] { return QApplication::focusWidget() == field; });
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // Esc leaves the bar, and the same key pressed again does too.
    void keyLeavesTheMenuBar_data() { keyTakesTheMenuBar_data(); }
    void keyLeavesTheMenuBar()
    {
        QFETCH(Qt::Key, key);
        QMenuBar* menuBar = Controls().MenuBar;
        QLineEdit* field = Team(1).Place();
        for (Qt::Key leave : {Qt::Key_Escape, key}) {
            field->setFocus();
            QTest::keyClick(field, key);
            QCOMPARE(QApplication::focusWidget(), menuBar);
            QTest::keyClick(menuBar, leave);
            QCOMPARE(QApplication::focusWidget(), field);
            QCOMPARE(menuBar->activeAction(), nullptr);
        }
    }

    // Scrolling over the window leaves every list as it was, also the venue
    // and its mirror; the list with the focus turns with the wheel.
    void wheelTurnsOnlyTheFocusedList()
    {
        QComboBox* venue1 = Team(1).Venue;
        QComboBox* venue2 = Team(2).Venue;
        QComboBox* result = Team(1).Results[1];
        Team(1).Name->setFocus();
        for (QComboBox* list : {venue1, result, Team(2).Results[4]}) {
            TurnWheel(list, -1);
            QCOMPARE(list->currentIndex(), -1);
        }
        QCOMPARE(venue2->currentIndex(), -1);

        venue1->setFocus();
        TurnWheel(venue1, -1);
        QCOMPARE(venue1->currentIndex(), 0);
        QCOMPARE(venue2->currentIndex(), 1);  // the mirror follows a choice
        TurnWheel(result, -1);                // not the list with the focus
        QCOMPARE(result->currentIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), venue1);
    }
};

QTEST_MAIN(TKeyboardTest)
#include "tst_keyboard.moc"
