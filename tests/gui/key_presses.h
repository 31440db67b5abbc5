// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keys as a keyboard sends them to the window system: key, modifiers and
// the text the key types.

#include <QString>
#include <Qt>

#include "tests/gui/random_input.h"

struct TKeyPress {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    QString Text;
};

// The key that types `character`. Ctrl with a letter arrives on X11 as the
// letter's key with the control character as its text.
TKeyPress KeyTyping(char32_t character);

// One of the keys that edit, move, select, use the clipboard, move the focus,
// press the focused button, or work a list or the menu bar; the shortcuts
// both as synthetic events carry them and as X11 does.
const TKeyPress& AnyEditingKey(TRandom& random);
