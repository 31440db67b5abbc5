#pragma once

// What the main window's tests share: the window's controls through their one
// description, entering an entry (the worked example) and making choices and
// clicks the way a user does, and catching the modal message boxes without
// blocking.

#include <algorithm>
#include <array>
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
#include <QStringList>
#include <QtTest>

#include "Unit1.h"
#include "tests/gui/shown_text.h"
#include "tests/modal_windows.h"
#include "tests/worked_example.h"
#include "ui/choice_list.h"
#include "ui/find_control.h"
#include "ui/main_window_controls.h"
#include "ui/star_box.h"
#include "ui/star_row.h"

class TMainWindowFixture {
public:
    void CreateWindow()
    {
        // A blinking caret would make every picture of the window depend on
        // how long the steps before it took: on a busy machine two windows
        // built the same way were caught in different phases of the blink.
        QApplication::setCursorFlashTime(0);
        window_ = std::make_unique<TForm1>();
        controls_ = FindMainWindowControls(*window_);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void DestroyWindow() { window_.reset(); }

    TForm1& Window() { return *window_; }

    // The window's controls, found through the one description of them
    // (ui/main_window_controls.h).
    const TMainWindowControls& Controls() const { return controls_; }
    const TTeamControls& Team(int team) const { return controls_.Team(team); }
    // A field, list or star box by the number in its name, for the tests that
    // go through all of them by their numbers (EditNumbers, ListNumbers).
    QLineEdit* Edit(int n) { return FindControl<QLineEdit>(*window_, EditName(n)); }
    QComboBox* List(int n) { return FindControl<QComboBox>(*window_, ListName(n)); }
    TStarBox* StarBox(int n) { return FindControl<TStarBox>(*window_, StarBoxName(n)); }

    // Star `star` (1..5) of team `team`.
    TStarBox* Star(int team, int star) const { return Team(team).Stars[static_cast<std::size_t>(star - 1)]; }
    static void ClickStar(TStarBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(9, 9)); }
    void ClickStar(int team, int star) const { ClickStar(Star(team, star)); }

    // Steps through the list with the arrow keys, as a user would.
    static void Choose(QComboBox* box, int index)
    {
        while (box->currentIndex() < index) QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > index) QTest::keyClick(box, Qt::Key_Up);
    }

    static void Type(QLineEdit* field, const char* text) { QTest::keyClicks(field, QString::fromLatin1(text)); }

    // Text outside Latin-1 has to go a character at a time.
    static void TypeUnicode(QWidget* target, const QString& text)
    {
        for (QChar c : text) QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }

    // Makes the field hold `text`, typed over what it holds; a field that
    // already holds it, such as one a mirror filled, is left alone.
    static void Fill(QLineEdit* field, const std::string& text)
    {
        const QString wanted = QString::fromStdString(text);
        if (field->text() == wanted) return;
        field->selectAll();
        const bool latin1 = std::all_of(wanted.begin(), wanted.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (latin1) {
            QTest::keyClicks(field, wanted);
        } else {
            TypeUnicode(field, wanted);
        }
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

    void Compute() const { QTest::mouseClick(controls_.Button, Qt::LeftButton); }

    // The decimal separator the shares must show. Each CTest run of a test
    // names the one its locale must give, so that a window reading the wrong
    // one is caught; run by hand, the test takes the system's.
    static QString ExpectedDecimalPoint()
    {
        return qEnvironmentVariable("KICKORA_TEST_DECIMAL_POINT", QLocale::system().decimalPoint());
    }

    // Enters `entry` as a user does: clicks the stars, chooses with the keys
    // and types, team 1 first. What a mirror has already set is left alone.
    void Enter(const kickora::TMatchEntry& entry, bool withStars = true) const
    {
        if (withStars) {
            ClickStar(1, entry.Team1.Stars);
            ClickStar(2, entry.Team2.Stars);
        }
        for (int team : {1, 2}) {
            const kickora::TTeamEntry& values = team == 1 ? entry.Team1 : entry.Team2;
            const TTeamControls& controls = Team(team);
            Fill(controls.Name, values.Name);
            Choose(controls.Venue, values.Venue);
            for (std::size_t i = 0; i < controls.Results.size(); ++i) Choose(controls.Results[i], values.Results[i]);
        }
        for (int team : {1, 2}) {
            const kickora::TTeamEntry& values = team == 1 ? entry.Team1 : entry.Team2;
            const TTeamControls& controls = Team(team);
            for (std::size_t i = 0; i < NumericRows; ++i) Fill(controls.Numeric[i], *values.NumericTexts()[i]);
        }
    }
    // The worked example (tests/worked_example.h); team 2's venue and table
    // size come from the mirrors.
    void EnterWorkedExample() const { Enter(kickora::samples::WorkedExample()); }
    void EnterWorkedExampleWithoutStars() const { Enter(kickora::samples::WorkedExample(), false); }
    // Its two result lines, with the decimal separator of this run.
    static std::array<QString, 2> WorkedExampleResults()
    {
        const auto lines = kickora::samples::WorkedExampleResults(ExpectedDecimalPoint().toStdString());
        return {QString::fromStdString(lines[0]), QString::fromStdString(lines[1])};
    }

    // What the window shows of a request's outcome.
    struct TOutcome {
        QString Result1, Result2, Caption1, Caption2;
        friend bool operator==(const TOutcome&, const TOutcome&) = default;
        // The four texts, quoted, as a failing comparison prints them.
        QString Shown() const
        {
            return QStringList{::Shown(Result1), ::Shown(Result2), ::Shown(Caption1), ::Shown(Caption2)}.join(
                QStringLiteral(", "));
        }
        friend char* toString(const TOutcome& outcome)
        {
            return qstrdup(qUtf8Printable(QStringLiteral("TOutcome{%1}").arg(outcome.Shown())));
        }
    };
    TOutcome Outcome() const
    {
        return {controls_.ResultLines[0]->text(), controls_.ResultLines[1]->text(), Team(1).Panel->title(),
                Team(2).Panel->title()};
    }

private:
    std::unique_ptr<TForm1> window_;
    TMainWindowControls controls_;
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

// The text of the message box `trigger` opened, or an empty text when it
// opened none: QCOMPARE(BoxTextAfter(...), QString()) names the box that
// came instead of a result.
inline QString BoxTextAfter(const std::function<void()>& trigger)
{
    const std::optional<TMessageBoxSeen> seen = CatchMessageBox(trigger);
    return seen ? seen->Text : QString();
}
