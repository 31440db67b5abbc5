// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The steps of a random session: what a person does with the main window,
// one action (or a short run of them) at a time.

#include <QAbstractItemView>
#include <QMenu>
#include <QPointer>
#include <QStatusBar>
#include <QWheelEvent>

#include "tests/gui/key_presses.h"
#include "tests/gui/random_session.h"
#include "tests/gui/shown_text.h"

namespace {

// The row of a numeric field.
TTeamRow RowOf(const TMainWindowFixture& window, int edit)
{
    // Matches by widget pointer rather than by number, so both teams' fields in the same row give
    // the same row, and PlausibleNumber can draw a number that suits it.
    for (const TTeamControls& team : window.Controls().Teams)
        for (TTeamRow row : NumericTeamRows)
            if (team.NumericField(row) == window.Edit(edit)) return row;
    // Reached when `edit` is not a numeric field. Callers should pass a numeric field's number,
    // because any other silently counts as the last row.
    return NumericTeamRows.back();
}

// Where a list's arrow is: the right end, which opens the popup.
QPoint Arrow(const QComboBox& list) { return {list.width() - 5, list.height() / 2}; }

}  // namespace

// The header declares the array with 22 entries, so adding or removing a step means changing that
// number too: an entry left out here would compile as one with a null Act. Several names end in
// "in", "of" or "over" because the step's first Note goes on from there, as in "choose with the
// mouse in" followed by the list's object name. A larger weight stands for a more frequent step:
// compute has 120, exit has 4.
const std::array<TRandomSessions::TStepKind, 22> TRandomSessions::StepKinds{{
    {50, "click into a field", &TRandomSessions::ClickField},
    {80, "type any characters", &TRandomSessions::TypeAnything},
    {40, "type a number", &TRandomSessions::TypeNumber},
    {110, "fill in a number", &TRandomSessions::FillNumber},
    {90, "an editing key", &TRandomSessions::EditingKey},
    {60, "paste", &TRandomSessions::Paste},
    {30, "the context menu of", &TRandomSessions::UseContextMenu},
    {20, "an input method commits", &TRandomSessions::UseInputMethod},
    {60, "choose with the mouse in", &TRandomSessions::ChooseWithMouse},
    {40, "choose with the keys in", &TRandomSessions::ChooseWithKeys},
    {50, "choose by typing in", &TRandomSessions::ChooseByTyping},
    {15, "turn the wheel over", &TRandomSessions::ChooseWithWheel},
    {15, "empty", &TRandomSessions::EmptyList},
    {50, "click a star", &TRandomSessions::ClickStar},
    {120, "compute", &TRandomSessions::Compute},
    {20, "reset from the menu", &TRandomSessions::Reset},
    {20, "open and close the dialog of", &TRandomSessions::OpenDialog},
    {30, "open the popup of", &TRandomSessions::OpenPopup},
    {10, "open the menu", &TRandomSessions::OpenMenu},
    {50, "fill in the form", &TRandomSessions::FillForm},
    {15, "rename a team", &TRandomSessions::Rename},
    {4, "exit from the menu", &TRandomSessions::Exit},
}};

// As in the other steps, the details are noted before the events are sent, so a check that fails
// during the click already has them to report.
void TRandomSessions::ClickField()
{
    QLineEdit* field = AnyField();
    Note(ControlOf(field));
    ClickInside(field);
}

void TRandomSessions::TypeAnything()
{
    // In the other half of the cases nothing is clicked, and the text goes to whatever has the
    // keyboard, which may be an open popup or menu.
    if (random_.Percent(50)) {
        QLineEdit* field = AnyField();
        Note(QStringLiteral("into ") + ControlOf(field));
        ClickInside(field);
    }
    const QString text = TypedText(random_);
    Note(Shown(text));
    Type(text);
}

void TRandomSessions::TypeNumber()
{
    // 0 means that no numeric field has the keyboard. The number is then drawn for a random row
    // and typed all the same, wherever the keys go. Without a click or a selection first, it joins
    // the text already there, unlike in FillNumber.
    const int edit = NumericFieldWithKeyboard();
    const QString number = PlausibleNumber(random_, edit ? RowOf(window_, edit) : random_.Pick(NumericTeamRows));
    Note(number);
    Type(number);
}

void TRandomSessions::FillNumber()
{
    const int edit = random_.Pick(window_.NumericEditNumbers());
    Note(window_.Edit(edit)->objectName());
    FillNumberIn(edit);
}

void TRandomSessions::EditingKey()
{
    // No field is clicked first: the key acts on whatever has the keyboard after the steps before.
    const TKeyPress& key = AnyEditingKey(random_);
    Note(QKeySequence(key.Key | key.Modifiers).toString() + (key.Text.isEmpty() ? QString() : u' ' + Shown(key.Text)));
    Key(key.Key, key.Modifiers, key.Text);
}

void TRandomSessions::Paste()
{
    const QString text = ClipboardText(random_);
    Note(Shown(text));
    if (random_.Percent(70)) {
        QLineEdit* field = AnyField();
        Note(QStringLiteral("into ") + ControlOf(field));
        ClickInside(field);
    }
    // Shift+Insert works on the keyboard's current target, so when no field was clicked, or the
    // click merely closed a popup, the paste goes to where the focus already was.
    TMainWindowFixture::SetClipboardText(text);
    Key(Qt::Key_Insert, Qt::ShiftModifier);
}

void TRandomSessions::UseContextMenu()
{
    QLineEdit* field = AnyField();
    Note(ControlOf(field));
    ClickInside(field, Qt::RightButton);
    // The menu deletes itself once closed.
    const QPointer<QMenu> menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (exited_ || !menu) return;  // the click closed a popup

    // The menu disables what cannot be done at the moment, such as Undo in a field without a
    // history, so the choice is made from what a person could click.
    QList<QAction*> usable;
    for (QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled()) usable << action;
    // With nothing usable the menu still has to be closed, or it would stay open without the step
    // having done anything with it.
    if (usable.isEmpty() || random_.Percent(15)) {
        Note(QStringLiteral("and close it"));
        Key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        Check(!PopupOpen(), QStringLiteral("Esc left the context menu open"));
        return;
    }
    QAction* action = random_.Pick(usable);
    // Read before the click, since the action goes away with its menu. The shortcut mark and the
    // key hint are cut off: "Cu&t", a tab and "Ctrl+X" become "Cut".
    const QString name = action->text().remove(u'&').section(u'\t', 0, 0);
    Note(name);
    // Also read before the click: Cut replaces the clipboard, and Paste inserts what it held until
    // then.
    const QString clipboard = QApplication::clipboard()->text();
    const int edit = NumericFieldNumber(field);
    // `edit` is 0 when the field is a team's name or belongs to a list. Before must run ahead of
    // the click, while the fields still hold their old texts, and AfterEdit follows once the edit
    // is done.
    numeric_.Before(window_, edit);
    const int resets = counts_.Resets;
    Click(menu, menu->actionGeometry(action).center());

    // The menu works on the field without going through its keys.
    using TKind = TFieldEdit::TKind;
    // Copy, Select All and the like match none of the names below and leave `effect` as it is
    // constructed. The names are Qt's English ones, so the test relies on Qt's own texts not being
    // translated.
    TFieldEdit effect;
    if (name == QLatin1String("Paste")) effect = {TKind::Inserts, clipboard};
    if (name == QLatin1String("Cut") || name == QLatin1String("Delete")) effect = {TKind::Removes, {}};
    if (name == QLatin1String("Undo") || name == QLatin1String("Redo")) effect = {TKind::Restores, {}};
    AfterEdit(effect, QStringLiteral("the context menu's ") + name, resets);
}

void TRandomSessions::UseInputMethod()
{
    if (random_.Percent(50)) {
        QLineEdit* field = AnyField();
        Note(QStringLiteral("into ") + ControlOf(field));
        ClickInside(field);
    }
    // Null when nothing has the focus. The exit flag is looked at as well, because an open menu
    // may have taken the click above.
    QObject* target = QGuiApplication::focusObject();
    if (exited_ || !target) return;
    // An input method talks only to what accepts one.
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    // An object that does not answer the query leaves the value invalid, which reads as false, so
    // the step ends there without a commit.
    if (!query.value(Qt::ImEnabled).toBool()) return;

    const QString committed = random_.Percent(30) ? PlausibleNumber(random_, TTeamRow::Place) : TypedText(random_);
    Note(Shown(committed));
    // Qt hands a commit to the focus object, also while a menu pops up over
    // the window: the field under the menu takes it.
    numeric_.Before(window_, NumericFieldNumber(target));
    const int resets = counts_.Resets;
    // The event has a commit string and no text under composition, so the whole text arrives at
    // once and no key event is sent for it.
    QInputMethodEvent commit;
    commit.setCommitString(committed);
    QCoreApplication::sendEvent(target, &commit);
    AfterEdit(InputMethodEdit(committed), QStringLiteral("an input method's ") + Shown(committed), resets);
}

void TRandomSessions::ChooseWithMouse()
{
    const int list = random_.Pick(TMainWindowFixture::ListNumbers());
    // The range includes -1, which opens the popup and leaves it without a choice; 0 to 2 are the
    // list's items.
    const int item = random_.Between(-1, 2);
    Note(window_.List(list)->objectName() +
         (item < 0 ? QStringLiteral(", leaving it") : QStringLiteral(" item ") + QString::number(item)));
    ChooseWithMouseIn(list, item);
}

void TRandomSessions::ChooseWithKeys()
{
    const int list = random_.Pick(TMainWindowFixture::ListNumbers());
    const int item = random_.Below(3);
    Note(window_.List(list)->objectName() + QStringLiteral(" item ") + QString::number(item));
    ChooseWithKeysIn(list, item);
}

void TRandomSessions::ChooseByTyping()
{
    const int list = random_.Pick(TMainWindowFixture::ListNumbers());
    const int item = random_.Below(3);
    Note(window_.List(list)->objectName() + QStringLiteral(" item ") + QString::number(item));
    TypeItemInto(list, item);
}

void TRandomSessions::ChooseWithWheel()
{
    const int list = random_.Pick(TMainWindowFixture::ListNumbers());
    // 1 turns the wheel away from the user, which moves a list towards its first item; -1 moves it
    // towards the last.
    const int notches = random_.Percent(50) ? 1 : -1;
    Note(window_.List(list)->objectName() + (notches > 0 ? QStringLiteral(" up") : QStringLiteral(" down")));
    // Test functions send no wheel through the window system, so the wheel
    // turns here only where no popup would have taken it.
    if (PopupOpen()) return;
    QComboBox* box = window_.List(list);
    // Only the list with the focus turns.
    if (random_.Percent(50)) ClickInside(box->lineEdit());
    if (exited_ || PopupOpen()) return;
    // Compared afterwards, because a wheel that changes nothing is no fault: the list may lack the
    // focus or already be at its end.
    const int indexBefore = box->currentIndex();
    const int x = random_.Between(1, box->width() - 2);
    const QPoint local(x, random_.Between(1, box->height() - 2));
    // childAt gives null over the parts the list draws itself, such as its arrow; the event then
    // goes to the list directly.
    QWidget* under = box->childAt(local) ? box->childAt(local) : box;
    // Qt counts 120 units of angle for one notch of a common wheel. The first position is relative
    // to the widget that receives the event, hence the mapping from the list's coordinates.
    QWheelEvent wheel(under->mapFrom(box, local), box->mapToGlobal(local), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(under, &wheel);  // the field passes it on to its list
    // The wheel event goes through neither Click nor Key, so the list is entered here by hand.
    touched_.insert(window_.List(list)->objectName());
    const int index = box->currentIndex();
    if (index != indexBefore)
        Check(index >= 0 && box->currentText() == box->itemText(index) && ShownChoice(*box) == index,
              QStringLiteral("%1 shows %2 after the wheel chose item %3")
                  .arg(window_.List(list)->objectName(), Shown(box->currentText()), QString::number(index)));
}

void TRandomSessions::EmptyList()
{
    const int list = random_.Pick(TMainWindowFixture::ListNumbers());
    Note(window_.List(list)->objectName());
    QComboBox* box = window_.List(list);
    // Asked before the click, since the click itself closes the popup and the answer would be
    // lost.
    const bool popupBefore = PopupOpen();
    ClickInside(box->lineEdit());
    if (popupBefore || exited_) return;  // the click only closed the popup
    Key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    Key(random_.Percent(50) ? Qt::Key_Delete : Qt::Key_Backspace);
    // Half the time the field keeps the keyboard and nothing is committed. The check below holds
    // for both cases: an emptied list has no choice at once, not just after Return or Tab.
    if (random_.Percent(50)) Key(random_.Percent(50) ? Qt::Key_Return : Qt::Key_Tab);
    Check(box->currentText().isEmpty() && ShownChoice(*box) == kickora::NoChoice,
          QStringLiteral("%1 shows %2 after it was emptied")
              .arg(window_.List(list)->objectName(), Shown(box->currentText())));
}

void TRandomSessions::ClickStar()
{
    const int box = random_.Pick(TMainWindowFixture::StarBoxNumbers());
    Note(window_.StarBox(box)->objectName());
    // A list's popup takes the click for itself; what a menu does is Qt's.
    expected_.StarClicks = !PopupOpen() ? 1 : ListPopupOpen() ? 0 : -1;
    ClickInside(window_.StarBox(box));
}

void TRandomSessions::Compute()
{
    // With a popup open the mouse is the way taken each time, since the keys of the way below
    // would go to the popup.
    if (PopupOpen() || random_.Percent(80)) {
        // 1 with nothing open, 0 when a list's popup swallows the click, -1 when a menu is open
        // and the result cannot be told.
        expected_.Computes = !PopupOpen() ? 1 : ListPopupOpen() ? 0 : -1;
        ClickInside(window_.Controls().Button);
        return;
    }
    // By keyboard: Tab from the control before the button in the tab chain.
    Note(QStringLiteral("with Space"));
    const std::vector<QWidget*> chain = window_.Controls().TabChain();
    // The button must be in the chain and must not be its first control, or there would be nothing
    // before it to click.
    ClickInside(*std::prev(std::find(chain.begin(), chain.end(), window_.Controls().Button)));
    Key(Qt::Key_Tab, {}, QStringLiteral("\t"));
    // Set between the two keys: Tab merely moves the focus to the button, and Space presses it.
    expected_.Computes = 1;
    Key(Qt::Key_Space, {}, QStringLiteral(" "));
}

void TRandomSessions::Reset() { MenuCommand(window_.Controls().ProgramMenu, window_.Controls().Reset); }

void TRandomSessions::OpenDialog()
{
    MenuCommand(window_.Controls().HelpMenu, random_.Percent(50) ? window_.Controls().Help : window_.Controls().About);
}

void TRandomSessions::Exit() { MenuCommand(window_.Controls().ProgramMenu, window_.Controls().Exit); }

void TRandomSessions::OpenPopup()
{
    // Nothing here closes the popup again, so the next step starts with it open unless the click
    // just closed another one.
    const int list = random_.Pick(TMainWindowFixture::ListNumbers());
    Note(window_.List(list)->objectName());
    QComboBox* box = window_.List(list);
    if (random_.Percent(50)) {
        Click(box, Arrow(*box));
        return;
    }
    ClickInside(box->lineEdit());
    if (random_.Percent(50)) {
        Key(Qt::Key_F4);
    } else {
        Key(Qt::Key_Down, Qt::AltModifier);
    }
}

void TRandomSessions::OpenMenu()
{
    QAction* menu = random_.Percent(50) ? window_.Controls().ProgramMenu : window_.Controls().HelpMenu;
    Note(menu->objectName());
    // The answer is not needed: if the click closed an open popup or menu instead of opening this
    // one, that is a valid outcome too.
    ClickMenuBar(menu);
}

void TRandomSessions::FillForm()
{
    // `team` counts from 0 here, as ratings_ does, while TMainWindowFixture::Team counts from 1.
    // The step sets no expected_ counts, because its first clicks may be used up by a popup left
    // open earlier.
    for (std::size_t team = 0; team < window_.Controls().Teams.size(); ++team) {
        const TTeamControls& controls = window_.Controls().Teams[team];
        if (random_.Percent(15)) RenameIn(window_.EditNumber(controls.Name));
        // A rating of 0 means no star has been clicked yet, so a team without a rating gets a
        // click in any case, and a rated one gets another in 30 of 100 cases.
        if (ratings_[team] == 0 || random_.Percent(30))
            ClickInside(controls.Stars[static_cast<std::size_t>(random_.Below(5))]);
        // The two venue lists mirror each other, so choosing the first team's venue is enough to
        // fill both; now and then the second is chosen as well and may overturn the first.
        if (team == 0 || random_.Percent(30)) ChooseAnyWayIn(window_.ListNumber(controls.Venue), random_.Below(3));
        for (QComboBox* list : controls.Results) ChooseAnyWayIn(window_.ListNumber(list), random_.Below(3));
        // Each numeric field is skipped in 2 of 100 cases, so that some forms go to the button
        // incomplete.
        for (QLineEdit* field : controls.Numeric)
            if (random_.Percent(98)) FillNumberIn(window_.EditNumber(field));
    }
    if (random_.Percent(70)) ClickInside(window_.Controls().Button);
}

void TRandomSessions::Rename()
{
    const int edit = window_.EditNumber(window_.Team(random_.Percent(50) ? 1 : 2).Name);
    Note(window_.Edit(edit)->objectName());
    RenameIn(edit);
}

// ---- What the steps are made of ----

void TRandomSessions::FillNumberIn(int edit)
{
    ClickInside(window_.Edit(edit));
    // Select what is there, so that typing replaces it.
    Key(Qt::Key_End);
    // From the end back to the start with Shift held, which selects the whole text wherever the
    // click had put the cursor.
    Key(Qt::Key_Home, Qt::ShiftModifier);
    Type(PlausibleNumber(random_, RowOf(window_, edit)));
}

// Opens the popup by its arrow, then either leaves it in one of three ways or clicks the item.
// Returns without a check when the opening click was used up by something already open, so callers
// cannot count on the item being chosen.
void TRandomSessions::ChooseWithMouseIn(int list, int item)
{
    QComboBox* box = window_.List(list);
    Click(box, Arrow(*box));
    QAbstractItemView* view = box->view();
    if (exited_ || !view->isVisible()) return;  // the click closed another popup or a menu
    // Taken once the popup is open: the list that lost the focus to this one
    // may have committed a venue, which this one mirrors.
    const QString before = box->currentText();
    // Kept besides the text, because the text may change its spelling on leaving while the choice
    // stays the same.
    const int choiceBefore = ShownChoice(*box);

    // The three ways of leaving are Esc, a second click on the arrow, and a click outside the
    // popup, for which the status bar serves.
    if (item < 0) {
        switch (random_.Below(3)) {
        case 0: Key(Qt::Key_Escape, {}, QStringLiteral("\x1b")); break;
        case 1: Click(box, Arrow(*box)); break;
        default: ClickInside(window_.Controls().StatusBar); break;
        }
        Check(!view->isVisible(), QStringLiteral("the popup of %1 stayed open").arg(window_.List(list)->objectName()));
        // Qt may spell the choice as its item now ("в" becomes "В"), but keeps it.
        Check(box->currentText() == before ||
                  (choiceBefore != kickora::NoChoice && box->currentText() == box->itemText(choiceBefore)),
              QStringLiteral("leaving the popup of %1 changed it from %2 to %3")
                  .arg(window_.List(list)->objectName(), Shown(before), Shown(box->currentText())));
        return;
    }
    // In the coordinates of the view's viewport, which is also where the mouse events below are
    // sent.
    const QPoint target = view->visualRect(view->model()->index(item, 0)).center();
    // Qt ignores a release soon after the click that opened the list unless
    // the mouse moved away from it: move there first, the long way when near.
    const QPoint opened = view->viewport()->mapFromGlobal(box->mapToGlobal(Arrow(*box)));
    // The distance is the sum of both differences: a target at (60, 10) and an opening click at
    // (66, 5) are 6 + 5 = 11 apart, so the mouse first goes to the lower left corner and comes
    // back.
    if ((target - opened).manhattanLength() <= 12)
        QTest::mouseMove(view->viewport(), QPoint(1, view->viewport()->height() - 2));
    QTest::mouseMove(view->viewport(), target);
    Click(view->viewport(), target);
    Check(!view->isVisible(),
          QStringLiteral("the popup of %1 stayed open after a click on an item").arg(window_.List(list)->objectName()));
    // Text and choice are checked separately, since an editable list can show an item's text
    // without having it as its choice.
    Check(box->currentText() == box->itemText(item) && ShownChoice(*box) == item,
          QStringLiteral("%1 shows %2 after its item %3 was clicked")
              .arg(window_.List(list)->objectName(), Shown(box->currentText()), QString::number(item)));
}

void TRandomSessions::ChooseWithKeysIn(int list, int item)
{
    // Three items need at most three presses, from no item (-1) to item 2. The limit ends the
    // loops below when the keys do not move the list, instead of pressing forever.
    constexpr int MostPresses = 4;
    QComboBox* box = window_.List(list);
    const bool popupBefore = PopupOpen();
    ClickInside(box->lineEdit());
    if (popupBefore || exited_) return;  // the click only closed the popup
    if (random_.Percent(50)) {
        // Up and Down step through the items of a closed list.
        for (int i = 0; i < MostPresses && box->currentIndex() != item; ++i)
            Key(box->currentIndex() < item ? Qt::Key_Down : Qt::Key_Up);
        // Reaching the item is not demanded, as the presses may run out before. What is checked is
        // that a list showing an item's text also counts it as chosen.
        if (box->currentText() == box->itemText(item))
            Check(ShownChoice(*box) == item, QStringLiteral("%1 shows item %2 but not as its choice")
                                                 .arg(window_.List(list)->objectName(), QString::number(item)));
        return;
    }
    if (random_.Percent(50)) {
        Key(Qt::Key_F4);
    } else {
        Key(Qt::Key_Down, Qt::AltModifier);
    }
    QAbstractItemView* view = box->view();
    // Without an open popup the keys below would go to the closed list, so a failed check also
    // ends the step.
    if (!Check(view->isVisible(),
               QStringLiteral("F4 or Alt+Down did not open the popup of ") + window_.List(list)->objectName()))
        return;
    for (int i = 0; i < MostPresses && view->currentIndex().row() != item; ++i)
        Key(view->currentIndex().row() < item ? Qt::Key_Down : Qt::Key_Up);
    if (random_.Percent(10)) {
        // Taken after the arrow keys, which move just the highlight while the popup is open, so
        // the comparison is about Esc alone.
        const QString before = box->currentText();
        Key(Qt::Key_Escape, {}, QStringLiteral("\x1b"));
        Check(
            !view->isVisible() && box->currentText() == before,
            QStringLiteral("Esc in the popup of %1 left it open or changed it").arg(window_.List(list)->objectName()));
        return;
    }
    // Read before Return closes the popup, and used in place of `item`, because the loop may have
    // stopped on another row.
    const int highlighted = view->currentIndex().row();
    Key(Qt::Key_Return, {}, QStringLiteral("\r"));
    Check(!view->isVisible(), QStringLiteral("Return left the popup of %1 open").arg(window_.List(list)->objectName()));
    Check(ShownChoice(*box) == highlighted && box->currentText() == box->itemText(highlighted),
          QStringLiteral("%1 shows %2 after Return on item %3")
              .arg(window_.List(list)->objectName(), Shown(box->currentText()), QString::number(highlighted)));
}

void TRandomSessions::TypeItemInto(int list, int item)
{
    QComboBox* box = window_.List(list);
    const bool popupBefore = PopupOpen();
    ClickInside(box->lineEdit());
    if (popupBefore || exited_) return;
    Key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    // A beginning of the item, in either letter case: the list completes it.
    const QString name = box->itemText(item);
    // As little as one letter may be typed, and the check at the end still asks for this item, so
    // the items of a list have to differ from their first letter on. No item may be empty either,
    // as the range starts at 1.
    QString typed = name.left(random_.Between(1, static_cast<int>(name.size())));
    if (random_.Percent(30)) typed = typed.toLower();
    // Drawn independently of the line above and applied after it, so upper case wins: 30 of 100
    // texts are upper case, 21 lower case, and 49 keep the item's own spelling.
    if (random_.Percent(30)) typed = typed.toUpper();
    Type(typed);
    // In the third case nothing commits the text, and the list must count the completed item as
    // chosen even so.
    switch (random_.Below(3)) {
    case 0: Key(Qt::Key_Return, {}, QStringLiteral("\r")); break;
    case 1: Key(Qt::Key_Tab, {}, QStringLiteral("\t")); break;
    default: break;
    }
    Check(ShownChoice(*box) == item,
          QStringLiteral("%1 shows %2 after %3 was typed")
              .arg(window_.List(list)->objectName(), Shown(box->currentText()), Shown(typed)));
}

// All three ways may end early without a choice when a popup was open, so no caller may rely on
// the list having changed.
void TRandomSessions::ChooseAnyWayIn(int list, int item)
{
    switch (random_.Below(3)) {
    case 0: ChooseWithMouseIn(list, item); break;
    case 1: ChooseWithKeysIn(list, item); break;
    default: TypeItemInto(list, item); break;
    }
}

void TRandomSessions::RenameIn(int edit)
{
    ClickInside(window_.Edit(edit));
    Key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("a"));
    const QString name = TeamName(random_);
    // Typing an empty name would send no key and leave the old one selected but in place, so it is
    // deleted instead.
    if (name.isEmpty()) {
        Key(Qt::Key_Delete);
    } else {
        Type(name);
    }
}

void TRandomSessions::MenuCommand(QAction* menu, QAction* item)
{
    Note(item->objectName());
    // Asked before the click on the menu bar, which may close that popup.
    const bool listPopup = ListPopupOpen();
    if (!ClickMenuBar(menu)) {
        // The click went to an open popup, or closed the menu already open.
        if (listPopup) expected_ = {0, 0, 0, 0};
        return;
    }
    QMenu* submenu = menu->menu();
    const TMainWindowControls& controls = window_.Controls();
    // In the order computes, star clicks, resets, dialogs: Reset expects {0, 0, 1, 0}, Help and
    // About {0, 0, 0, 1}, and Exit none. Set before the click on the item, because the command may
    // run while that click is delivered.
    expected_ = {0, 0, item == controls.Reset ? 1 : 0, item == controls.Help || item == controls.About ? 1 : 0};
    Click(submenu, submenu->actionGeometry(item).center());
    if (item == controls.Exit) Check(exited_, QStringLiteral("the exit command did not end the session"));
    // The dialog opens once the item has returned, and is handled as it shows.
    if (expected_.Dialogs == 1)
        Check(QTest::qWaitFor([this] { return seen_.Dialogs > 0; }),
              QStringLiteral("the dialog of %1 did not open and close").arg(item->objectName()));
}

QLineEdit* TRandomSessions::AnyField()
{
    // Name and numeric fields share one half, the lists' fields the other. lineEdit() is null for
    // a list that cannot be typed into, so the callers depend on every list being editable.
    if (random_.Percent(50)) return window_.Edit(random_.Pick(TMainWindowFixture::EditNumbers()));
    return window_.List(random_.Pick(TMainWindowFixture::ListNumbers()))->lineEdit();
}
