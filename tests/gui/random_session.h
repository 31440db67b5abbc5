// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Random sessions of the main window: thousands of steps drawn from what a
// person can do (type anything, also through an input method, edit, use the
// clipboard and the fields' context menus, choose list items with the mouse,
// the keys, the wheel or by typing, click stars, compute, reset, open the
// dialogs, exit), sent as key and mouse events through the window system,
// often while a list's popup or a menu is open.
//
// The test keeps its own account of what only it can know: the star ratings
// and rows it clicked, the result texts last accepted, and the texts of the
// numeric fields (numeric_fields.h). After every key and every step it checks
// the window against that account; after every compute request it checks
// that the one outcome the prediction core gives for the entry on screen is
// what shows (entry_oracle.h).

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <vector>

#include <QObject>
#include <QString>

#include "tests/gui/entry_oracle.h"
#include "tests/gui/main_window_fixture.h"
#include "tests/gui/numeric_fields.h"
#include "tests/gui/random_input.h"
#include "tests/gui/result_area.h"
#include "tests/gui/step_watchdog.h"

class QMessageBox;

struct TSessionCounts {
    int Sessions = 0;
    int Steps = 0;
    int StepsWithPopupOpen = 0;
    int Computes = 0;
    int Accepted = 0;
    int Warnings = 0;
    int ConversionErrors = 0;
    int Resets = 0;
    int Dialogs = 0;

    TSessionCounts& operator+=(const TSessionCounts& other);
    QString Summary() const;
};

class TRandomSessions : public QObject {
public:
    explicit TRandomSessions(std::uint64_t seed);
    ~TRandomSessions() override;

    // Runs `steps` steps, opening a new main window whenever the exit command
    // ended a session. Returns the first fault, with the steps that led to it;
    // empty when there was none.
    QString Run(int steps);
    const TSessionCounts& Counts() const { return counts_; }

private:
    // What the user can change in the controls.
    struct TInputs {
        std::array<QString, EditCount + 1> Edits;  // the fields' texts, by edit number
        std::array<QString, ListCount + 1> Lists;  // the lists' texts, by list number
        friend bool operator==(const TInputs&, const TInputs&) = default;
    };
    struct TBoxSeen {
        QString Title;
        int Icon;
        QString Text;
        QStringList Buttons;
    };
    struct TPendingCompute {
        TInputs Inputs;
        TExpectedOutcome Expected;
        std::vector<TBoxSeen> Boxes;
    };
    // How often a step caused each command; -1 where it cannot be told.
    struct TCommands {
        int Computes = -1;
        int StarClicks = -1;
        int Resets = -1;
        int Dialogs = -1;
    };
    using TStep = void (TRandomSessions::*)();
    struct TStepKind {
        int Weight;  // in thousandths
        const char* Name;
        TStep Act;
    };
    static const std::array<TStepKind, 22> StepKinds;

    // Sessions and steps.
    void StartSession();
    void EndSession();
    void ConnectChecks();
    void Step();
    void BeginStep(const char* name);
    void Note(const QString& detail);
    void CheckStep();

    // The steps, each drawing its own details.
    void ClickField();
    void TypeAnything();
    void TypeNumber();
    void FillNumber();
    void EditingKey();
    void Paste();
    void UseContextMenu();
    void UseInputMethod();
    void ChooseWithMouse();
    void ChooseWithKeys();
    void ChooseByTyping();
    void ChooseWithWheel();
    void EmptyList();
    void ClickStar();
    void Compute();
    void Reset();
    void OpenDialog();
    void OpenPopup();
    void OpenMenu();
    void FillForm();
    void Rename();
    void Exit();

    // What the steps are made of.
    void FillNumberIn(int edit);
    void ChooseWithMouseIn(int list, int item);  // item -1: leave the popup without a choice
    void ChooseWithKeysIn(int list, int item);
    void TypeItemInto(int list, int item);
    void ChooseAnyWayIn(int list, int item);
    void RenameIn(int edit);
    void MenuCommand(QAction* menu, QAction* item);
    QLineEdit* AnyField();

    // Events, sent through the window system as a person's arrive.
    QWindow* Handle();
    void Click(QWidget* widget, QPoint position, Qt::MouseButton button = Qt::LeftButton);
    void ClickInside(QWidget* widget, Qt::MouseButton button = Qt::LeftButton);
    bool ClickMenuBar(QAction* menu);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
    void Type(const QString& text);
    void KeepActive();
    bool PopupOpen() const;
    bool ListPopupOpen() const;
    int NumericFieldWithKeyboard();
    // The main window's numeric field `object` is, or 0.
    int NumericFieldNumber(const QObject* object);
    void AfterEdit(const TFieldEdit& edit, const QString& cause, int resetsBefore);

    // The checks.
    bool Check(bool condition, const QString& fault);
    void WaitUntilActive(QWidget& window);
    void HandleModal(QWidget& modal);
    void HandleMessageBox(QMessageBox& box);
    void HandleDialog(QWidget& dialog);
    void ComputePressed();
    void ComputeDone();
    void ResetDone();
    void DialogDone(QWidget* dialog);
    void StarClicked(int team, int star);
    void VenueChosen(int team);  // whose venue the user chose
    void CheckStars();
    TInputs ReadInputs();
    QString ControlOf(QObject* object) const;

    std::uint64_t seed_;
    TRandom random_;
    TMainWindowFixture window_;
    bool open_ = false;
    std::string decimalSeparator_;
    TStepWatchdog watchdog_;

    // What the test itself knows of the window.
    std::array<int, 2> ratings_{};
    std::array<int, 2> litStars_{5, 5};  // stars lit in each row, from the left
    TMainWindowFixture::TOutcome outcome_;
    TNumericFields numeric_;

    // The step under way.
    std::deque<QString> recentSteps_;
    TInputs before_;
    std::set<QString> touched_;   // controls that had the keyboard or an open popup
    std::set<QString> mirrored_;  // venue lists set by the other one
    TCommands expected_;
    TCommands seen_;
    std::optional<TPendingCompute> pending_;
    QWidget* dialogShown_ = nullptr;
    bool exited_ = false;
    qsizetype topLevelsBeforeSession_ = 0;

    QString failure_;
    TSessionCounts counts_;
};
