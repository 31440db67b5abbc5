// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the main window's tests share: the window's controls through their one
// description, entering an entry (the worked example) and making choices and
// clicks the way a user does, and catching the modal message boxes without
// blocking.

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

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
#include "main_window_controls.h"
#include "tests/gui/shown_text.h"
#include "tests/modal_windows.h"
#include "tests/wait_until.h"
#include "tests/worked_example.h"
#include "ui/widgets/choice_list.h"
#include "ui/widgets/result_area.h"
#include "ui/widgets/result_line.h"
#include "ui/widgets/star_rating.h"

class TMainWindowFixture {
public:
    void CreateWindow()
    {
        // A blinking caret would make every picture of the window depend on
        // how long the steps before it took: on a busy machine two windows
        // built the same way were caught in different phases of the blink.
        QApplication::setCursorFlashTime(0);
        window_ = std::make_unique<TForm1>();
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    void DestroyWindow() { window_.reset(); }

    TForm1& Window() { return *window_; }

    // The window's controls, through its description of them
    // (main_window_controls.h).
    const TMainWindowControls& Controls() const { return window_->Controls(); }
    const TTeamControls& Team(int team) const { return Controls().Team(team); }

    // The fields, lists and star boxes by the numbers in their names (Edit3,
    // ComboBox7, PaintBox10), for the tests that count them: a control's
    // place in the window's list of its kind, from 1.
    QLineEdit* Edit(int n) const { return Controls().Edits[static_cast<std::size_t>(n - 1)]; }
    QComboBox* List(int n) const { return Controls().Lists[static_cast<std::size_t>(n - 1)]; }
    TStarBox* StarBox(int n) const { return Controls().StarBoxes[static_cast<std::size_t>(n - 1)]; }
    static std::vector<int> EditNumbers() { return Numbers(EditCount); }
    static std::vector<int> ListNumbers() { return Numbers(ListCount); }
    static std::vector<int> StarBoxNumbers() { return Numbers(StarBoxCount); }
    // The numbers of the numeric fields, in the order of the numbers.
    std::vector<int> NumericEditNumbers() const
    {
        std::vector<int> numeric;
        for (int n : EditNumbers())
            if (Edit(n) != Team(1).Name && Edit(n) != Team(2).Name) numeric.push_back(n);
        return numeric;
    }
    // The number of `control`, or 0 where it is none of the window's fields
    // or lists.
    int EditNumber(const QObject* control) const { return NumberIn(Controls().Edits, control); }
    int ListNumber(const QObject* control) const { return NumberIn(Controls().Lists, control); }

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

    // Puts `text` on the clipboard. Another program of the desktop can hold
    // the clipboard open for a moment, and Qt gives up after three tries in
    // 300 ms (under Wine its X11 bridge holds it while it reads a selection,
    // longer on a busy machine): the text is set again until it took, that
    // is until the program owns the clipboard (Windows, X11) or the
    // clipboard, the program's own, holds the text (offscreen).
    static void SetClipboardText(const QString& text)
    {
        QClipboard* clipboard = QApplication::clipboard();
        WaitUntil([&] {
            clipboard->setText(text);
            return clipboard->ownsClipboard() || clipboard->text() == text;
        });
    }

    // Replaces the field's text with `text` through the clipboard, which
    // reaches every field, numeric or not, with any characters.
    static void Paste(QLineEdit* field, const QString& text)
    {
        QTest::keyClick(field, Qt::Key_Home);
        QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(field, Qt::Key_Delete);
        if (text.isEmpty()) return;
        SetClipboardText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    }

    void Compute() const { QTest::mouseClick(Controls().Button, Qt::LeftButton); }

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
            for (std::size_t i = 0; i < NumericRows; ++i) Fill(controls.Numeric[i], values.NumericTexts[i]);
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
        return {Controls().ResultLines[0]->text(), Controls().ResultLines[1]->text(), Team(1).Panel->title(),
                Team(2).Panel->title()};
    }

private:
    template <class TControls>
    static int NumberIn(const TControls& controls, const QObject* control)
    {
        const auto found = std::find(controls.begin(), controls.end(), control);
        return found == controls.end() ? 0 : static_cast<int>(found - controls.begin()) + 1;
    }
    static std::vector<int> Numbers(std::size_t count)
    {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), 1);
        return numbers;
    }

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

// The text of the message box `trigger` opened, or an empty text when it
// opened none: QCOMPARE(BoxTextAfter(...), QString()) names the box that
// came instead of a result.
inline QString BoxTextAfter(const std::function<void()>& trigger)
{
    const std::optional<TMessageBoxSeen> seen = CatchMessageBox(trigger);
    return seen ? seen->Text : QString();
}
