// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/random_session.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>

#include "Unit2.h"
#include "Unit3.h"
#include "tests/gui/key_presses.h"
#include "tests/gui/shown_text.h"

namespace {

// BeginStep drops the oldest step beyond this number, and Run lists the ones kept when a check
// fails.
constexpr std::size_t RecentStepsKept = 30;
// Far beyond any step, even under the sanitizers on a busy machine: only a
// hang gets there.
constexpr std::chrono::seconds StepLimit{180};

// Swaps 0 and 1 and leaves every other index alone, so applying it twice gives the first index
// back. VenueChosen screens out an empty choice before it calls this.
int MirroredVenue(int venue)
{
    switch (venue) {
    case 0: return 1;
    case 1: return 0;
    default: return venue;
    }
}

// The windows a session opens, less tooltips: a shortened caption offers its
// full text as one, which shows whenever the mouse rests over the panel long
// enough, and hides and goes away by itself.
QList<QWidget*> Windows()
{
    // Hidden windows are in this list too. CheckStep therefore asks each one whether it is
    // visible, while EndSession counts them all.
    QList<QWidget*> windows = QApplication::topLevelWidgets();
    windows.removeIf([](const QWidget* window) { return window->windowType() == Qt::ToolTip; });
    return windows;
}

QString ShownKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    const QString name = QKeySequence(key | modifiers).toString();
    return text.isEmpty() ? name : name + u' ' + Shown(text);
}

}  // namespace

// A new counter needs a line here as well as in Summary, or sums over several runs leave it out.
TSessionCounts& TSessionCounts::operator+=(const TSessionCounts& other)
{
    Sessions += other.Sessions;
    Steps += other.Steps;
    StepsWithPopupOpen += other.StepsWithPopupOpen;
    Computes += other.Computes;
    Accepted += other.Accepted;
    Warnings += other.Warnings;
    ConversionErrors += other.ConversionErrors;
    Resets += other.Resets;
    Dialogs += other.Dialogs;
    return *this;
}

QString TSessionCounts::Summary() const
{
    // The form of arg that fills several places at once takes only strings, hence the conversion
    // of each count.
    const auto n = [](int count) { return QString::number(count); };
    return QStringLiteral("%1 sessions, %2 steps (%3 begun with a popup or menu open), %4 compute requests "
                          "(%5 accepted, %6 warnings, %7 conversion errors), %8 resets, %9 dialogs")
        .arg(n(Sessions), n(Steps), n(StepsWithPopupOpen), n(Computes), n(Accepted), n(Warnings), n(ConversionErrors),
             n(Resets), n(Dialogs));
}

TRandomSessions::TRandomSessions(std::uint64_t seed)
    : seed_(seed), random_(seed), decimalSeparator_(TMainWindowFixture::ExpectedDecimalPoint().toStdString()),
      watchdog_(StepLimit)
{
    // Collects every control that gets the keyboard during a step, even for a moment; CheckStep
    // lets only these, and mirrored lists, change. `now` is null when the focus leaves the
    // application.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now) touched_.insert(ControlOf(now));
    });
}

TRandomSessions::~TRandomSessions()
{
    // Run leaves the window open when a check has failed, so it is closed here.
    if (open_) window_.DestroyWindow();
}

// Opens a window when none is open, takes steps in it, and closes it after an exit command or at
// the end of the run. The first fault stops everything and becomes the returned report; an empty
// text means that all checks held.
QString TRandomSessions::Run(int steps)
{
    for (int i = 0; i < steps && failure_.isEmpty(); ++i) {
        if (!open_) StartSession();
        if (!failure_.isEmpty()) break;
        Step();
        // Leaving before the count goes up makes Steps the failed step's own number, counted from
        // 0. A fault in step 41 thus needs 42 steps to replay, which is why the report adds one.
        if (!failure_.isEmpty()) break;
        ++counts_.Steps;
        if (exited_) EndSession();
    }
    if (open_ && failure_.isEmpty()) EndSession();
    if (failure_.isEmpty()) return {};

    const QStringList recent(recentSteps_.begin(), recentSteps_.end());
    // The expected outcomes depend on the decimal separator, so the replay command repeats the
    // locale along with the seed.
    const QString locale = qEnvironmentVariable("LC_ALL");
    return QStringLiteral("seed %1, session %2, step %3: %4\nThe steps up to it:\n  %5\n"
                          "Replay: %6KICKORA_MONKEY_SEED=%1 KICKORA_MONKEY_STEPS=%7 tst_random_sessions freshSeed")
        .arg(QString::number(seed_), QString::number(counts_.Sessions), QString::number(counts_.Steps), failure_,
             recent.join(QStringLiteral("\n  ")),
             locale.isEmpty() ? QString() : QStringLiteral("LC_ALL=") + locale + u' ',
             QString::number(counts_.Steps + 1));
}

void TRandomSessions::StartSession()
{
    // Counted before the window exists, so that EndSession blames the session only for windows it
    // added itself.
    topLevelsBeforeSession_ = Windows().size();
    window_.CreateWindow();
    open_ = true;
    exited_ = false;
    ++counts_.Sessions;
    window_.Window().activateWindow();
    Check(QTest::qWaitForWindowActive(&window_.Window()), QStringLiteral("the new main window did not become active"));
    ConnectChecks();

    // The two accounts differ on purpose at the start: no star has been clicked, so the ratings
    // are 0, yet all five stars are lit.
    ratings_ = {0, 0};
    litStars_ = {5, 5};
    outcome_ = FullOutcome(window_);
    Check(outcome_ ==
              TMainWindowFixture::TOutcome{{}, {}, QStringLiteral(" Команда 1 "), QStringLiteral(" Команда 2 ")},
          QStringLiteral("the result area starts with ") + outcome_.Shown());
    numeric_.Start(window_);
}

void TRandomSessions::EndSession()
{
    window_.DestroyWindow();
    open_ = false;
    // Objects given to deleteLater live on until this event is delivered. Without it they would be
    // counted as windows left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const qsizetype left = Windows().size() - topLevelsBeforeSession_;
    Check(left == 0, QString::number(left) + QStringLiteral(" windows outlived the main window"));
}

// Runs once for each session, because the controls are new each time. Qt calls slots in the order
// they were connected, so these checks run after any handler that was connected while the window
// was being built and see what it has done.
void TRandomSessions::ConnectChecks()
{
    // ComputePressed therefore reads the inputs before the request is handled, and ComputeDone
    // compares them with what is there afterwards.
    const TMainWindowControls& controls = window_.Controls();
    // A click releases the button just before it reports the click.
    connect(controls.Button, &QPushButton::released, this, &TRandomSessions::ComputePressed);
    connect(controls.Button, &QPushButton::clicked, this, &TRandomSessions::ComputeDone);
    connect(controls.Reset, &QAction::triggered, this, &TRandomSessions::ResetDone);
    connect(controls.Exit, &QAction::triggered, this, [this] { exited_ = true; });
    // The menu items open their dialogs once they have returned: a dialog is
    // done when it closes. The window ends these connections with the session.
    for (QDialog* dialog : std::initializer_list<QDialog*>{Form2, Form3})
        connect(dialog, &QDialog::finished, &window_.Window(), [this, dialog] { DialogDone(dialog); });
    for (int team : {1, 2}) {
        connect(window_.Team(team).StarRow, &TStarRating::RatingChosen, this,
                [this, team](int star) { StarClicked(team, star); });
        // QComboBox sends `activated` only for a choice made by the user, so a list that is set
        // from code to mirror the other does not come through here.
        connect(window_.Team(team).Venue, &QComboBox::activated, this, [this, team] { VenueChosen(team); });
    }
}

// One step draws a kind of action, notes the state before it, carries it out while answering any
// modal window, and then checks the whole window against the session's own account.
void TRandomSessions::Step()
{
    int total = 0;
    for (const TStepKind& kind : StepKinds) total += kind.Weight;
    // The roll walks through the weights: with weights 3, 2 and 5, a roll of 4 passes the first
    // kind, becomes 1 and stops at the second. As the roll is below the total, the walk ends
    // inside the table.
    int roll = random_.Below(total);
    const TStepKind* kind = StepKinds.data();
    while (roll >= kind->Weight) roll -= (kind++)->Weight;

    BeginStep(kind->Name);
    // A modal window can hold up the action in an event loop of its own until it is closed, so
    // HandleModal has to answer it while the action is still running.
    RunWithModals([this, kind] { (this->*kind->Act)(); }, [this](QWidget& modal) { HandleModal(modal); }, 0);
    // The time limit covers the preparation and the action, not the checks that follow.
    watchdog_.Disarm();
    CheckStep();
}

// The order matters: the step is listed and the watchdog armed first, so that a hang is reported
// under this step. Then the main window is made active, and only after that is the state read that
// CheckStep compares with.
void TRandomSessions::BeginStep(const char* name)
{
    recentSteps_.push_back(QString::number(counts_.Steps) + QStringLiteral(": ") + QLatin1String(name));
    if (recentSteps_.size() > RecentStepsKept) recentSteps_.pop_front();
    watchdog_.Arm(QStringLiteral("seed %1, step %2").arg(QString::number(seed_), recentSteps_.back()).toStdString());

    KeepActive();
    if (PopupOpen()) ++counts_.StepsWithPopupOpen;
    before_ = ReadInputs();
    touched_.clear();
    // The focus signal reports only changes, so the control that has the keyboard already is added
    // by hand. For an open popup, ControlOf climbs to the control it belongs to.
    touched_.insert(ControlOf(window_.Window().focusWidget()));
    if (QWidget* popup = QApplication::activePopupWidget()) touched_.insert(ControlOf(popup));
    mirrored_.clear();
    expected_ = {};
    // The handlers count here what really happened during the step; `expected_` holds what the
    // action should have caused.
    seen_ = {0, 0, 0, 0};
    dialogShown_ = nullptr;
}

// Adds to the newest entry, so BeginStep must have run first: back() has no meaning on an empty
// queue.
void TRandomSessions::Note(const QString& detail) { recentSteps_.back() += u' ' + detail; }

void TRandomSessions::CheckStep()
{
    Check(!QApplication::activeModalWidget(), QStringLiteral("a modal window was left open"));
    // After an exit there is nothing left to compare; it is enough that no window is visible. The
    // window object itself lives until Run calls EndSession.
    if (exited_) {
        Check(!window_.Window().isVisible(), QStringLiteral("the exit command left the window open"));
        for (QWidget* widget : Windows())
            Check(!widget->isVisible(), widget->objectName() + QStringLiteral(" stayed open after exit"));
        return;
    }
    // Only the main window and the popup now active may be visible between steps.
    for (QWidget* widget : Windows())
        Check(!widget->isVisible() || widget == &window_.Window() || widget == QApplication::activePopupWidget(),
              QLatin1String(widget->metaObject()->className()) + u' ' + widget->objectName() +
                  QStringLiteral(" was left open"));

    const TMainWindowFixture::TOutcome outcome = FullOutcome(window_);
    // `outcome_` moves only when a session starts or a request is accepted, so edits, resets and
    // failed requests must all leave the result area as it was.
    Check(outcome == outcome_, QStringLiteral("the result area changed to %1 without an accepted request; it was %2")
                                   .arg(outcome.Shown(), outcome_.Shown()));
    const QString disagreement = ResultAreaDisagreement(window_);
    Check(disagreement.isEmpty(), disagreement);
    CheckStars();
    const QString numericFault = numeric_.Unchanged(window_);
    Check(numericFault.isEmpty(), numericFault);

    const TInputs now = ReadInputs();
    // Only the two names are compared here, since `numeric_` has already accounted for the numeric
    // fields. A name may change only if it had the keyboard during the step.
    for (int edit : {window_.EditNumber(window_.Team(1).Name), window_.EditNumber(window_.Team(2).Name)})
        Check(now.Edits[edit] == before_.Edits[edit] || touched_.count(window_.Edit(edit)->objectName()),
              QStringLiteral("%1 changed to %2 without having the keyboard")
                  .arg(window_.Edit(edit)->objectName(), Shown(now.Edits[edit])));
    // A list has a second good reason to change: VenueChosen notes the other team's list as
    // mirrored.
    for (int list : TMainWindowFixture::ListNumbers())
        Check(now.Lists[list] == before_.Lists[list] || touched_.count(window_.List(list)->objectName()) ||
                  mirrored_.count(window_.List(list)->objectName()),
              QStringLiteral("%1 changed from %2 to %3 untouched")
                  .arg(window_.List(list)->objectName(), Shown(before_.Lists[list]), Shown(now.Lists[list])));

    // A negative expected count means that any number will do.
    const auto checkCount = [this](int expected, int seen, const char* what) {
        Check(expected < 0 || expected == seen,
              QStringLiteral("%1 %2 where %3 were due")
                  .arg(QString::number(seen), QLatin1String(what), QString::number(expected)));
    };
    checkCount(expected_.Computes, seen_.Computes, "compute requests");
    checkCount(expected_.StarClicks, seen_.StarClicks, "star clicks");
    checkCount(expected_.Resets, seen_.Resets, "resets");
    checkCount(expected_.Dialogs, seen_.Dialogs, "dialogs");
}

// ---- Events ----

QWindow* TRandomSessions::Handle() { return window_.Window().windowHandle(); }

void TRandomSessions::Click(QWidget* widget, QPoint position, Qt::MouseButton button)
{
    // Callers may go on after an exit without harm here, but must look at `exited_` themselves
    // before they rely on the click's effect.
    if (exited_) return;
    // Built with QTEST_QPA_MOUSE_HANDLING, the click goes through the window
    // system, to an open popup or menu first.
    QTest::mouseClick(widget, button, Qt::NoModifier, position);
    KeepActive();
}

void TRandomSessions::ClickInside(QWidget* widget, Qt::MouseButton button)
{
    // One draw after the other: the order of a call's arguments is the compiler's.
    const int x = random_.Between(1, widget->width() - 2);
    const int y = random_.Between(1, widget->height() - 2);
    Click(widget, QPoint(x, y), button);
}

bool TRandomSessions::ClickMenuBar(QAction* menu)
{
    QMenuBar* bar = window_.Controls().MenuBar;
    Click(bar, bar->actionGeometry(menu).center());
    // The result tells whether the menu is open now. It is false after an exit, and also when the
    // click closed a menu that was open.
    return !exited_ && menu->menu()->isVisible();
}

void TRandomSessions::Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (exited_) return;
    // Everything that the edit depends on is read before the key is sent: Shift+Delete replaces
    // the clipboard, and a key may move the cursor or trigger a reset.
    const QString clipboard = QApplication::clipboard()->text();
    const int field = NumericFieldWithKeyboard();
    numeric_.Before(window_, field);
    const int resets = counts_.Resets;
    QTest::sendKeyEvent(QTest::Click, Handle(), key, text, modifiers);
    KeepActive();
    const bool shortcut = modifiers.testFlag(Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z;
    // The digit filter drops Ctrl with a letter, so copying or cutting by such a key must not
    // reach the clipboard from a numeric field.
    if (field && shortcut)
        Check(QApplication::clipboard()->text() == clipboard, ShownKey(key, modifiers, text) +
                                                                  QStringLiteral(" used the clipboard in ") +
                                                                  window_.Edit(field)->objectName());
    AfterEdit(KeyEdit(key, modifiers, text, clipboard), ShownKey(key, modifiers, text), resets);
}

void TRandomSessions::AfterEdit(const TFieldEdit& edit, const QString& cause, int resetsBefore)
{
    // A reset during the event empties the fields, which the edit alone cannot explain. The
    // comparison is then skipped and the fields are recorded as they stand.
    if (exited_ || counts_.Resets != resetsBefore) {
        numeric_.TakeAsTheyAre(window_);  // the reset has checked them
        return;
    }
    const QString fault = numeric_.After(window_, edit, cause);
    Check(fault.isEmpty(), fault);
}

void TRandomSessions::Type(const QString& text)
{
    // Goes by whole code points, so an emoji of two UTF-16 units is one key press and is never
    // split. Any key may close the window, hence the test before each.
    for (char32_t character : text.toUcs4()) {
        if (exited_) return;
        const TKeyPress key = KeyTyping(character);
        Key(key.Key, key.Modifiers, key.Text);
    }
}

// Once a message box, a dialog or a menu has closed, the window manager makes
// the main window active again; the offscreen platform leaves that to us.
void TRandomSessions::KeepActive()
{
    // An open popup or modal window is meant to have the keyboard, so the main window is left
    // alone then, as it is when it has the focus already.
    if (exited_ || PopupOpen() || QApplication::activeModalWidget() || QGuiApplication::focusWindow() == Handle())
        return;
    window_.Window().activateWindow();
    WaitUntilActive(window_.Window());
}

bool TRandomSessions::PopupOpen() const { return QApplication::activePopupWidget() != nullptr; }

bool TRandomSessions::ListPopupOpen() const
{
    // Any popup that is not a menu counts as that of a list.
    return PopupOpen() && !qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

int TRandomSessions::NumericFieldWithKeyboard()
{
    // The main window still names its focus widget while a popup or a modal window is open, but
    // the keys go elsewhere, so no field is reported.
    if (PopupOpen() || QApplication::activeModalWidget()) return 0;
    return NumericFieldNumber(window_.Window().focusWidget());
}

int TRandomSessions::NumericFieldNumber(const QObject* object)
{
    const int edit = window_.EditNumber(object);
    return TNumericFields::IsNumeric(window_, edit) ? edit : 0;
}

// ---- The checks ----

bool TRandomSessions::Check(bool condition, const QString& fault)
{
    // Keeps only the first fault, as later ones often follow from it, and does not stop the
    // caller; the result lets a caller stop by itself. The text for `fault` is built even when the
    // condition holds, so that expression must be valid in both cases.
    if (!condition && failure_.isEmpty()) failure_ = fault;
    return condition;
}

// A person's keys go to a window once the window system has made it active.
void TRandomSessions::WaitUntilActive(QWidget& window)
{
    // An activation that is already under way arrives here, and only a window that is still
    // inactive has to be waited for.
    QCoreApplication::processEvents();
    if (!window.isActiveWindow())
        Check(QTest::qWaitForWindowActive(&window), window.objectName() + QStringLiteral(" did not become active"));
}

void TRandomSessions::HandleModal(QWidget& modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        HandleMessageBox(*box);
    } else if (&modal == Form2 || &modal == Form3) {
        HandleDialog(modal);
    } else {
        Check(false, QStringLiteral("an unexpected modal window ") + QLatin1String(modal.metaObject()->className()));
    }
}

void TRandomSessions::HandleMessageBox(QMessageBox& box)
{
    QStringList buttons;
    for (QAbstractButton* button : box.buttons()) buttons << button->text();
    // A request is pending from the button's release until ComputeDone, and a message box is due
    // only in that time. It is recorded here, before it closes, and judged in ComputeDone.
    if (pending_) {
        pending_->Boxes.push_back({box.windowTitle(), box.icon(), box.text(), buttons});
    } else {
        Check(false, QStringLiteral("a message box without a compute request: ") + Shown(box.text()));
    }
    // Return, Enter and Esc close it, Space presses its button, and so does a click.
    WaitUntilActive(box);
    static const std::array<Qt::Key, 4> keys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Space};
    // Ways 0 to 3 are the keys above, and way 4 is a click on OK.
    const int way = random_.Below(5);
    if (way < 4) {
        QTest::keyClick(box.windowHandle(), keys[static_cast<std::size_t>(way)]);
    } else if (QAbstractButton* ok = box.button(QMessageBox::Ok)) {
        QTest::mouseClick(ok, Qt::LeftButton);
    }
    Check(!box.isVisible(), QStringLiteral("the box %1 stayed open after way %2 of closing it")
                                .arg(Shown(box.text()), QString::number(way)));
}

void TRandomSessions::HandleDialog(QWidget& dialog)
{
    // Set before the dialog is closed, because closing it sends `finished`, and DialogDone then
    // compares the two.
    dialogShown_ = &dialog;
    WaitUntilActive(dialog);
    auto* button = dialog.findChild<QPushButton*>(QStringLiteral("Button1"));
    switch (random_.Below(3)) {
    case 0: dialog.close(); break;  // the close box of its title bar
    case 1:
        // Without such a button the step closes the dialog with Esc instead, so each draw still
        // tries one way of closing.
        if (button) {
            QTest::mouseClick(button, Qt::LeftButton);
            break;
        }
        [[fallthrough]];
    default: QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape); break;
    }
    Check(!dialog.isVisible(), dialog.objectName() + QStringLiteral(" stayed open"));
}

void TRandomSessions::ComputePressed()
{
    // The expected outcome is worked out from the inputs as they are at the release, with the
    // ratings taken from the session's own record of clicks and not from the window.
    // HandleMessageBox fills the empty list of boxes.
    pending_ = TPendingCompute{
        ReadInputs(), ExpectedOutcome(EntryOnScreen(window_, ratings_[0], ratings_[1]), decimalSeparator_), {}};
}

void TRandomSessions::ComputeDone()
{
    ++seen_.Computes;
    ++counts_.Computes;
    // Without a pending request there is nothing to compare, and reading the empty optional would
    // be undefined.
    if (!Check(pending_.has_value(), QStringLiteral("the button computed without being released"))) return;
    // Taken out before the checks, so that a message box that appears later cannot be credited to
    // this request.
    const TPendingCompute compute = std::move(*pending_);
    pending_.reset();
    const TExpectedOutcome& expected = compute.Expected;
    const TMainWindowFixture::TOutcome shown = FullOutcome(window_);
    if (expected.Kind == TExpectedOutcome::TKind::Accepted) {
        ++counts_.Accepted;
        // The inner test is needed because the text is built even when no box was shown, and
        // front() must not be called on an empty list.
        Check(compute.Boxes.empty(), QStringLiteral("an accepted request showed the box ") +
                                         (compute.Boxes.empty() ? QString() : Shown(compute.Boxes.front().Text)));
        Check(shown == expected.Accepted, QStringLiteral("an accepted request shows %1 where the core built %2")
                                              .arg(shown.Shown(), expected.Accepted.Shown()));
        // From here on this is the result that CheckStep, ResetDone and failed requests are
        // compared with.
        outcome_ = shown;
    } else {
        const bool warning = expected.Kind == TExpectedOutcome::TKind::Warning;
        ++(warning ? counts_.Warnings : counts_.ConversionErrors);
        const int icon = warning ? QMessageBox::NoIcon : QMessageBox::Critical;
        const TBoxSeen due{QStringLiteral("Kickora"), icon, expected.BoxText, {QStringLiteral("OK")}};
        const auto describe = [](const TBoxSeen& box) {
            return QStringLiteral("%1 (caption %2, icon %3, buttons %4)")
                .arg(Shown(box.Text), Shown(box.Title), QString::number(box.Icon), box.Buttons.join(u','));
        };
        // The box is looked at only if there is exactly one, which also makes front() valid.
        if (Check(compute.Boxes.size() == 1, QStringLiteral("%1 boxes where the box %2 was due")
                                                 .arg(QString::number(compute.Boxes.size()), describe(due)))) {
            const TBoxSeen& box = compute.Boxes.front();
            Check(box.Text == due.Text && box.Title == due.Title && box.Icon == due.Icon && box.Buttons == due.Buttons,
                  QStringLiteral("the box %1 where %2 was due").arg(describe(box), describe(due)));
        }
        // The result of the last accepted request must stay on screen after a failed one.
        Check(shown == outcome_, QStringLiteral("a failed request changed the result area to ") + shown.Shown());
    }
    // The names, the numbers and the list choices must be the same as at the release, whatever the
    // outcome.
    Check(ReadInputs() == compute.Inputs, QStringLiteral("a compute request changed the inputs"));
    CheckStars();
}

// Checks the window right after a reset and then takes its state as the new starting point, so
// that the rest of the step is not blamed for what the reset changed.
void TRandomSessions::ResetDone()
{
    ++seen_.Resets;
    ++counts_.Resets;
    const QString name1 = window_.Team(1).Name->text();
    const QString name2 = window_.Team(2).Name->text();
    Check(name1 == QStringLiteral("Команда 1") && name2 == QStringLiteral("Команда 2"),
          QStringLiteral("reset left the names %1 and %2").arg(Shown(name1), Shown(name2)));
    for (int edit : window_.NumericEditNumbers())
        Check(window_.Edit(edit)->text().isEmpty(),
              QStringLiteral("reset left %1 in %2")
                  .arg(Shown(window_.Edit(edit)->text()), window_.Edit(edit)->objectName()));
    for (int list : TMainWindowFixture::ListNumbers())
        Check(window_.List(list)->currentText().isEmpty() && window_.List(list)->currentIndex() == kickora::NoChoice,
              QStringLiteral("reset left %1 in %2")
                  .arg(Shown(window_.List(list)->currentText()), window_.List(list)->objectName()));
    Check(FullOutcome(window_) == outcome_, QStringLiteral("reset changed the result area"));
    // Only the lit stars go back to five; the ratings keep their last clicked values. After a
    // click on star 3 and a reset, five stars are lit while TeamRating must still give 3.
    litStars_ = {5, 5};
    CheckStars();
    numeric_.TakeAsTheyAre(window_);
    before_ = ReadInputs();  // the rest of the step starts from here
}

void TRandomSessions::DialogDone(QWidget* dialog)
{
    ++seen_.Dialogs;
    ++counts_.Dialogs;
    // HandleDialog noted the dialog that was shown, so this fails if a dialog finishes without
    // having been shown or if another one was.
    Check(dialogShown_ == dialog, QStringLiteral("the menu item did not show ") + dialog->objectName());
    Check(!dialog->isVisible(), dialog->objectName() + QStringLiteral(" is still visible"));
    dialogShown_ = nullptr;
}

void TRandomSessions::StarClicked(int team, int star)
{
    // A click sets both accounts to the same star; they part again only at a reset. Teams count
    // from 1 and the arrays from 0.
    ratings_[static_cast<std::size_t>(team - 1)] = star;
    litStars_[static_cast<std::size_t>(team - 1)] = star;
    ++seen_.StarClicks;
    CheckStars();
}

void TRandomSessions::VenueChosen(int team)
{
    const QComboBox* list = window_.Team(team).Venue;
    // 3 - team gives the other team: 2 for 1, and 1 for 2.
    const QComboBox* other = window_.Team(3 - team).Venue;
    const int choice = ShownChoice(*list);
    if (choice == kickora::NoChoice) return;  // the other list stays as it is
    // Noted so that CheckStep accepts the change in a list nobody touched. If 0 was chosen here,
    // the other list must show 1.
    mirrored_.insert(other->objectName());
    Check(ShownChoice(*other) == MirroredVenue(choice),
          QStringLiteral("%1 shows %2 after %3 was chosen in %4")
              .arg(other->objectName(), Shown(other->currentText()), Shown(list->currentText()), list->objectName()));
}

void TRandomSessions::CheckStars()
{
    const int rating1 = window_.Window().TeamRating(1);
    const int rating2 = window_.Window().TeamRating(2);
    Check(rating1 == ratings_[0] && rating2 == ratings_[1],
          QStringLiteral("the ratings are %1 and %2 where the clicks gave %3 and %4")
              .arg(QString::number(rating1), QString::number(rating2), QString::number(ratings_[0]),
                   QString::number(ratings_[1])));
    for (int team : {1, 2}) {
        for (int star = 1; star <= 5; ++star) {
            // With 3 recorded, stars 1 to 3 must be lit and stars 4 and 5 unlit.
            const bool lit = star <= litStars_[static_cast<std::size_t>(team - 1)];
            const TStarBox* box = window_.Star(team, star);
            Check(box->Kind() == (lit ? TStarKind::Lit : TStarKind::Unlit),
                  box->objectName() + QStringLiteral(" shows the wrong star"));
        }
    }
}

TRandomSessions::TInputs TRandomSessions::ReadInputs()
{
    // Reads all the edits, the names included, and the text each list shows. CheckStep and
    // ComputeDone compare two such readings.
    TInputs inputs;
    for (int edit : TMainWindowFixture::EditNumbers()) inputs.Edits[edit] = window_.Edit(edit)->text();
    for (int list : TMainWindowFixture::ListNumbers()) inputs.Lists[list] = window_.List(list)->currentText();
    return inputs;
}

QString TRandomSessions::ControlOf(QObject* object) const
{
    QSet<QString> controls;
    for (int edit : TMainWindowFixture::EditNumbers()) controls << window_.Edit(edit)->objectName();
    for (int list : TMainWindowFixture::ListNumbers()) controls << window_.List(list)->objectName();
    // The widget with the keyboard may lie inside a control, such as the view in a list's popup,
    // so this climbs through the parents to the first name that belongs to an edit or a list. A
    // null object, or one outside them all, gives an empty text.
    for (; object; object = object->parent())
        if (controls.contains(object->objectName())) return object->objectName();
    return {};
}
