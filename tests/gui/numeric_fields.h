// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The random sessions' own account of the eight numeric fields. Through the
// digit filter only digits go in and Backspace and Delete take out; pasting
// brings in anything; undo brings back a text the field held before; and
// every edit of team 1's table size is copied to team 2's. After each key or
// menu command the fields must hold exactly what this account says.

#include <array>
#include <unordered_set>

#include <QString>

#include "main_window_controls.h"
#include "tests/gui/main_window_fixture.h"

// What one key or command does to the field that receives it.
struct TFieldEdit {
    enum class TKind { Nothing, Inserts, Removes, Restores };
    TKind Kind = TKind::Nothing;
    QString Piece;  // Inserts: what goes in, replacing the selection
};

// The edit that a key makes once the digit filter has seen it. Ctrl with a
// letter and every character but a digit are dropped; Shift+Insert pastes.
TFieldEdit KeyEdit(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text, const QString& clipboard);

// The edit that an input method's committed text makes: its digits go in,
// as if typed one by one, and the rest is dropped.
TFieldEdit InputMethodEdit(const QString& committed);

class TNumericFields {
public:
    static bool IsNumeric(const TMainWindowFixture& window, int edit);

    // Takes the fields as a new window shows them.
    void Start(TMainWindowFixture& window);
    // Takes the fields as the window shows them after a reset, which has its
    // own check. Emptying a field can be undone, so it keeps what it held.
    void TakeAsTheyAre(TMainWindowFixture& window);

    // Notes the field that receives the next edit, with its cursor and
    // selection; 0 when no numeric field has the keyboard.
    void Before(TMainWindowFixture& window, int edit);

    // Checks every field after the edit noted by Before: returns the fault,
    // or an empty text.
    QString After(TMainWindowFixture& window, const TFieldEdit& edit, const QString& cause);

    // Checks that no field changed since the last edit, and that each holds
    // only digits unless something pasted put more there.
    QString Unchanged(TMainWindowFixture& window) const;

private:
    struct TField {
        QString Text;
        bool PastedNonDigits = false;
        std::unordered_set<std::size_t> Held;  // hashes of its texts since it was last set from code
    };
    struct TTarget {
        int Edit = 0;
        QString Text;
        int Cursor = 0;
        int SelectionStart = -1;
        int SelectionLength = 0;
        int MaxLength = 0;
    };
    QString Expected(const TFieldEdit& edit, bool& pasted) const;
    void Take(int edit, const QString& text, bool pasted);

    std::array<TField, EditCount + 1> fields_;  // by edit number
    TTarget target_;
};
