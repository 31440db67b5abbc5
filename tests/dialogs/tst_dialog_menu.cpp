// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu's help items open the dialogs that start-up created, modally
// over the main window, and the same dialog each time, once the item has
// returned.

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "main_window_controls.h"
#include "tests/modal_windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QTest>

// The window and both dialogs are created once and shared by all rows, so each showing must leave
// them ready for the next.
class TDialogMenuTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void menuItemOpensItsDialog_data();
    void menuItemOpensItsDialog();

private:
    TForm1* window_ = nullptr;
};

// The forms are stored in the globals Form1 to Form3, and the test later compares the opened
// dialog with Form2 and Form3.
void TDialogMenuTest::initTestCase()
{
    // As at start-up: the main window first, then the two dialogs, hidden.
    Form1 = window_ = new TForm1;
    Form2 = new TForm2;
    Form3 = new TForm3;
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_));
}

void TDialogMenuTest::cleanupTestCase()
{
    delete Form3;
    delete Form2;
    delete window_;
    // Clears the globals so that none is left pointing at a deleted form.
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
}

void TDialogMenuTest::menuItemOpensItsDialog_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("textLabel");
    QTest::newRow("help") << "N6"
                          << "Form2"
                          << "Label1";
    QTest::newRow("about") << "N8"
                           << "Form3"
                           << "Label5";
}

void TDialogMenuTest::menuItemOpensItsDialog()
{
    QFETCH(QString, item);
    QFETCH(QString, dialog);
    QFETCH(QString, textLabel);
    auto* action = window_->findChild<QAction*>(item);
    QVERIFY(action);

    QStringList shownTexts;
    // Opens the dialog twice, since a dialog that was destroyed or changed by its first closing
    // would pass a single round.
    for (int showing = 0; showing < 2; ++showing) {
        QWidget* modal = nullptr;
        bool returnedFirst = false;
        RunWithModals(
            [&] {
                action->trigger();
                returnedFirst = !QApplication::activeModalWidget();
                // Runs the events still waiting after trigger() returns, among them a queued
                // opening of the dialog.
                QCoreApplication::processEvents();
            },
            [&](QWidget& w) {
                modal = &w;
                const auto* label = w.findChild<QLabel*>(textLabel);
                // A missing label is recorded as an empty text, which the check after the loop
                // turns into a failure.
                shownTexts.append(label ? label->text() : QString());
            });
        QVERIFY(returnedFirst);  // the item answers before the dialog's modal loop
        QVERIFY(modal);
        QCOMPARE(modal->objectName(), dialog);
        QCOMPARE(modal->windowTitle(), QStringLiteral("Справка"));
        // Compares addresses, so a newly made dialog with the right name and title would not pass.
        QVERIFY(modal == static_cast<QWidget*>(Form2) || modal == static_cast<QWidget*>(Form3));
        QVERIFY(modal->isHidden());
    }
    // Comes before first() and last(), which need a non-empty list; with two entries they are the
    // texts of the two showings.
    QCOMPARE(shownTexts.size(), 2);
    QVERIFY(!shownTexts.first().isEmpty());
    QCOMPARE(shownTexts.last(), shownTexts.first());
    QVERIFY(window_->isVisible());
}

QTEST_MAIN(TDialogMenuTest)
#include "tst_dialog_menu.moc"
