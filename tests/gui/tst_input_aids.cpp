// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The input aids: digits only in the numeric fields, the two venue lists
// mirroring each other, and team 2's table size following team 1's.

#include <QAbstractItemView>

#include "tests/gui/main_window_fixture.h"
#include "tests/wait_until.h"

namespace {

// Each test gets a new main window, drives its fields and lists with simulated keys, clicks and
// input method events, and compares what the controls then show. Data rows carry edit numbers and
// ready event lists, because the _data slots run before init has made a window; the test slot
// turns the number into the field. The clipboard text that init sets serves the key tests as paste
// source and as proof that nothing was copied. The venue texts are compared exactly, including the
// blank that ends the home one.
const QString Home = QStringLiteral("Домашний ");
const QString Away = QStringLiteral("Гостевой");
const QString Neutral = QStringLiteral("Нейтральный");

// A field of the window, by its team and row.
struct TField {
    int Team;
    TTeamRow Row;
};
constexpr TField Name1{1, TTeamRow::Name};
constexpr TField Place1{1, TTeamRow::Place};
constexpr TField TableSize1{1, TTeamRow::TableSize};
constexpr TField Absent1{1, TTeamRow::Absent};
constexpr TField RestDays2{2, TTeamRow::RestDays};

// Wraps typed characters in an event list that a row can extend with further keys and that is
// replayed later on the field under test. Latin-1 only, so a Cyrillic letter cannot pass through
// here.
QTestEventList Keys(const char* typed)
{
    QTestEventList events;
    events.addKeyClicks(QString::fromLatin1(typed));
    return events;
}

}  // namespace

class TInputAidsTest : public QObject, public TMainWindowFixture {
    Q_OBJECT

private slots:
    void init()
    {
        CreateWindow();
        SetClipboardText(QStringLiteral("x7"));
    }
    void cleanup() { DestroyWindow(); }

    void digitFilter_data()
    {
        QTest::addColumn<TField>("edit");
        QTest::addColumn<QTestEventList>("events");
        QTest::addColumn<QString>("expected");

        for (int team : {1, 2})
            for (TTeamRow row : NumericTeamRows)
                QTest::addRow("1 a 2 in team %d's row %d", team, static_cast<int>(row))
                    << TField{team, row} << Keys("1a2") << "12";

        QTest::newRow("letters, blanks, signs, separators") << Place1 << Keys("x -+.,$e\t7") << "7";

        QTestEventList backspace = Keys("123");
        backspace.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("backspace deletes") << Place1 << backspace << "12";

        QTestEventList editing = Keys("1234");
        editing.addKeyClick(Qt::Key_Home);
        editing.addKeyClick(Qt::Key_Delete);
        editing.addKeyClick(Qt::Key_Right);
        editing.addKeyClicks("5");
        editing.addKeyClick(Qt::Key_End);
        editing.addKeyClick(Qt::Key_Left);
        editing.addKeyClick(Qt::Key_Backspace);
        QTest::newRow("arrows, home, end, delete") << Place1 << editing << "254";

        QTestEventList shortcuts = Keys("12");
        shortcuts.addKeyClick(Qt::Key_Home, Qt::ShiftModifier);  // select by keyboard still works...
        for (Qt::Key key : {Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_A})
            shortcuts.addKeyClick(key, Qt::ControlModifier);  // ...but copy, cut, paste, undo do not
        shortcuts.addKeyClick(Qt::Key_End);
        shortcuts.addKeyClick(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QTest::newRow("ctrl shortcuts do nothing") << TableSize1 << shortcuts << "12";

        QTestEventList paste = Keys("12");
        paste.addKeyClick(Qt::Key_Insert, Qt::ShiftModifier);
        QTest::newRow("shift+insert pastes anything") << Absent1 << paste << "12x7";

        QTestEventList nameField;
        nameField.addKeyClick(Qt::Key_End);
        nameField.addKeyClicks("a");
        QTest::newRow("name fields take letters") << Name1 << nameField << "Команда 1a";
    }
    void digitFilter()
    {
        QFETCH(TField, edit);
        QFETCH(QTestEventList, events);
        QFETCH(QString, expected);
        QLineEdit* field = Field(edit);
        events.simulate(field);
        QCOMPARE(field->text(), expected);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("x7"));  // nothing copied or cut
    }

    // An input method commits what it composed in one go; the numeric fields
    // keep its digits and drop the rest, the names keep it all.
    void inputMethodText_data()
    {
        QTest::addColumn<TField>("edit");
        QTest::addColumn<QString>("committed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letters and digits") << Place1 << QStringLiteral("1é2ю") << "1212";
        QTest::newRow("digits of other kinds") << RestDays2 << QStringLiteral("\uff13\u0663\u00b2") << "12";
        QTest::newRow("nothing but letters") << TableSize1 << QStringLiteral("ß") << "12";
        QTest::newRow("name field") << Name1 << QStringLiteral("ё") << "Команда 1ё";
    }
    void inputMethodText()
    {
        QFETCH(TField, edit);
        QFETCH(QString, committed);
        QFETCH(QString, expected);
        QLineEdit* field = Field(edit);
        if (edit.Row != TTeamRow::Name) Type(field, "12");
        field->setFocus();
        field->end(false);
        QInputMethodEvent commit;
        commit.setCommitString(committed);
        QApplication::sendEvent(field, &commit);
        QCOMPARE(field->text(), expected);
    }

    // Dropped text leaves a selection alone, as a dropped key does.
    void inputMethodLettersKeepTheSelection()
    {
        QLineEdit* field = Team(1).NumericField(TTeamRow::Absent);
        Type(field, "12");
        field->selectAll();
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("x"));
        QApplication::sendEvent(field, &commit);
        QCOMPARE(field->text(), QStringLiteral("12"));
        QCOMPARE(field->selectedText(), QStringLiteral("12"));
    }

    void venueMirror_data()
    {
        QTest::addColumn<int>("team");  // whose venue is chosen
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("otherShows");
        QTest::newRow("team 1 home") << 1 << 0 << Away;
        QTest::newRow("team 1 away") << 1 << 1 << Home;
        QTest::newRow("team 1 neutral") << 1 << 2 << Neutral;
        QTest::newRow("team 2 home") << 2 << 0 << Away;
        QTest::newRow("team 2 away") << 2 << 1 << Home;
        QTest::newRow("team 2 neutral") << 2 << 2 << Neutral;
    }
    void venueMirror()
    {
        QFETCH(int, team);
        QFETCH(int, choice);
        QFETCH(QString, otherShows);
        QComboBox* chosen = Team(team).Venue;
        // 3 - team is the other team: 1 gives 2, and 2 gives 1.
        QComboBox* other = Team(3 - team).Venue;
        Choose(chosen, choice);
        QCOMPARE(other->currentText(), otherShows);
        QCOMPARE(ChoiceIndex(*other), other->findText(otherShows));
        QCOMPARE(ChoiceIndex(*chosen), choice);  // no bounce back
    }

    void venueMirrorOnTypedChoice()
    {
        QComboBox* team2 = Team(2).Venue;
        // setFocus takes effect at once only in an active window, so the activation is awaited
        // first.
        Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&Window()));
        team2->setFocus();
        TypeUnicode(team2, QStringLiteral("г"));  // completes to "гостевой"
        QTest::keyClick(team2, Qt::Key_Return);
        QCOMPARE(team2->currentText(), Away);
        QCOMPARE(Team(1).Venue->currentText(), Home);

        // Text that names no item is no choice, and the other list stays.
        QTest::keyClick(team2, Qt::Key_Backspace);
        QTest::keyClick(team2, Qt::Key_Return);
        QCOMPARE(ChoiceIndex(*team2), -1);
        QCOMPARE(Team(1).Venue->currentText(), Home);
    }

    // The popup is built when it first opens: it lists the items, takes a
    // click, and is an editable list's popup, which scrolls with a bar.
    void venueMirrorOnPopupChoice()
    {
        QComboBox* team1 = Team(1).Venue;
        team1->showPopup();
        QAbstractItemView* popup = team1->view();
        QVERIFY(QTest::qWaitForWindowExposed(popup->window()));
        QCOMPARE(popup->model()->rowCount(), 3);
        QCOMPARE(popup->verticalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
        // A release right after the popup opens belongs to the click that
        // opened it, and Qt ignores it.
        QTest::qWait(QApplication::doubleClickInterval());
        const QRect away = popup->visualRect(popup->model()->index(1, 0));
        QTest::mouseClick(popup->viewport(), Qt::LeftButton, {}, away.center());
        QVERIFY(WaitUntil([&] { return !popup->isVisible(); }));
        QCOMPARE(team1->currentText(), Away);
        QCOMPARE(Team(2).Venue->currentText(), Home);
    }

    void venueMirrorIgnoresResultLists()
    {
        // 1 and 2 are valid venue indexes too, so a result list wired to the mirror by mistake
        // would set the other team's venue.
        Choose(Team(1).Results[0], 1);
        Choose(Team(2).Results[0], 2);
        QCOMPARE(ChoiceIndex(*Team(1).Venue), -1);
        QCOMPARE(ChoiceIndex(*Team(2).Venue), -1);
    }

    // The mirror works one way: a change of team 1's size overwrites team 2's, while an edit of
    // team 2's stays there.
    void tableSizeMirror()
    {
        QLineEdit* size1 = Team(1).TableSize();
        QLineEdit* size2 = Team(2).TableSize();
        Type(size1, "18");
        QCOMPARE(size2->text(), QStringLiteral("18"));
        QTest::keyClick(size2, Qt::Key_Backspace);
        QTest::keyClick(size2, Qt::Key_Backspace);
        Type(size2, "20");
        QCOMPARE(size1->text(), QStringLiteral("18"));
        // Typing adds to the 18, and the mirror copies the whole text, so 185 replaces team 2's
        // own 20.
        Type(size1, "5");
        QCOMPARE(size2->text(), QStringLiteral("185"));
        size1->setText(QStringLiteral("40"));  // from code too
        QCOMPARE(size2->text(), QStringLiteral("40"));
    }

private:
    QLineEdit* Field(TField field) const
    {
        return field.Row == TTeamRow::Name ? Team(field.Team).Name : Team(field.Team).NumericField(field.Row);
    }
};

QTEST_MAIN(TInputAidsTest)
#include "tst_input_aids.moc"
