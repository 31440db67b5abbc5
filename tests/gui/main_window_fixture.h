#pragma once

// What the main window's tests share: finding controls by object name, making
// choices and clicks the way a user does, and catching the modal message
// boxes without blocking.

#include <functional>
#include <memory>
#include <optional>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "Unit1.h"
#include "tests/modal_windows.h"
#include "ui/choice_list.h"
#include "ui/find_control.h"
#include "ui/star_box.h"
#include "ui/star_row.h"
#include "ui/team_panels.h"

class TMainWindowFixture {
public:
    void CreateWindow()
    {
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void DestroyWindow() { window_.reset(); }

    TForm1& Window() { return *window_; }

    template <class T = QWidget>
    T* Control(const char* name)
    {
        return FindControl<T>(*window_, QString::fromLatin1(name));
    }
    QLineEdit* Edit(int n) { return Control<QLineEdit>(qPrintable(ControlName("Edit", n))); }
    QComboBox* List(int n) { return Control<QComboBox>(qPrintable(ControlName("ComboBox", n))); }
    TStarBox* StarBox(int n) { return Control<TStarBox>(qPrintable(ControlName("PaintBox", n))); }
    TStarRow* StarRow(int team) { return Control<TStarRow>(qPrintable(ControlName("StarRow", team))); }
    QLabel* Label(int n) { return Control<QLabel>(qPrintable(ControlName("Label", n))); }
    QString LabelText(const char* name) { return Control<QLabel>(name)->text(); }

    void ClickStar(int box) { QTest::mouseClick(StarBox(box), Qt::LeftButton, {}, QPoint(9, 9)); }

    // Steps through the list with the arrow keys, as a user would.
    void Choose(int list, int index)
    {
        QComboBox* box = List(list);
        while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
    }
    void ChooseAll(std::initializer_list<std::pair<int, int>> choices)
    {
        for (auto [list, index] : choices) Choose(list, index);
    }

    void Type(int edit, const char* text) { QTest::keyClicks(Edit(edit), QString::fromLatin1(text)); }

    // Text outside Latin-1 has to go a character at a time.
    static void TypeUnicode(QWidget* target, const QString& text)
    {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Replaces the field's text with `text` through the clipboard, which
    // reaches every field, numeric or not, with any characters.
    static void Paste(QLineEdit* field, const QString& text)
    {
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    }

    void Compute() { QTest::mouseClick(Control<QPushButton>("Button1"), Qt::LeftButton); }

    // The decimal separator the shares must show. Each CTest run of a test
    // names the one its locale must give, so that a window reading the wrong
    // one is caught; run by hand, the test takes the system's.
    static QString ExpectedDecimalPoint()
    {
        return qEnvironmentVariable("KICKORA_TEST_DECIMAL_POINT", QLocale::system().decimalPoint());
    }

    // Team 1: 4 stars, home, В В Н П В, place 3 of 16, 2 absent, 5 days.
    // Team 2: 3 stars, away, Н П В В Н, place 8 of 16, 0 absent, 2 days.
    // Team 2's venue and table size come from the mirrors.
    void EnterWorkedExample()
    {
        ClickStar(4);
        ClickStar(8);
        EnterWorkedExampleWithoutStars();
    }
    void EnterWorkedExampleWithoutStars()
    {
        ChooseAll({{1, 0}, {2, 0}, {3, 0}, {4, 1}, {5, 2}, {6, 0}, {8, 1}, {9, 2}, {10, 0}, {11, 0}, {12, 1}});
        Type(2, "3");
        Type(3, "16");
        Type(4, "2");
        Type(9, "5");
        Type(6, "8");
        Type(8, "0");
        Type(10, "2");
    }

    // What the window shows of a request's outcome.
    struct TOutcome {
        QString Result1, Result2, Caption1, Caption2;
        friend bool operator==(const TOutcome&, const TOutcome&) = default;
    };
    TOutcome Outcome()
    {
        return {LabelText("Label19"), LabelText("Label20"), Control<QGroupBox>("GroupBox1")->title(),
                Control<QGroupBox>("GroupBox2")->title()};
    }

private:
    std::unique_ptr<TForm1> window_;
};

// A message box as it was on screen.
struct TMessageBoxSeen {
    QString Title;
    QMessageBox::Icon Icon;
    QString Text;
    Qt::TextFormat Format;
    QStringList Buttons;
    QRect Geometry;
    bool ClosedByKey;
};

// Runs `trigger` and closes the message box it opens, if any, with `key`.
inline std::optional<TMessageBoxSeen> CatchMessageBox(const std::function<void()>& trigger,
                                                      Qt::Key key = Qt::Key_Return)
{
    std::optional<TMessageBoxSeen> seen;
    RunWithModals(trigger, [&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (!box) return;
        QStringList buttons;
        for (QAbstractButton* button : box->buttons()) buttons << button->text();
        seen = TMessageBoxSeen{box->windowTitle(),   box->icon(), box->text(), box->textFormat(), buttons,
                               box->frameGeometry(), false};
        QTest::keyClick(box, key);
        seen->ClosedByKey = !box->isVisible();
    });
    return seen;
}
