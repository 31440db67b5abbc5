// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/key_presses.h"

#include <array>

// Turns a character into the key press that types it, and offers a fixed table of editing keys for
// random input. KeyTyping tries the named keys first, then the control characters, then printable
// ASCII, and leaves the rest to an unknown key that still carries the text. Shift is not reported:
// "a" and "A" both give Key_A without modifiers and differ only in Text.
TKeyPress KeyTyping(char32_t character)
{
    // A character above U+FFFF becomes two code units, a surrogate pair, in the text.
    const QString text = QString::fromUcs4(&character, 1);
    // These cases have to come before the range test below: tab (9), backspace (8) and return (13)
    // lie within 1 to 26 and would otherwise come out as Ctrl+I, Ctrl+H and Ctrl+M.
    switch (character) {
    case U'\t': return {Qt::Key_Tab, Qt::NoModifier, text};
    case U'\r': return {Qt::Key_Return, Qt::NoModifier, text};
    case U'\b': return {Qt::Key_Backspace, Qt::NoModifier, text};
    case U'\x1b': return {Qt::Key_Escape, Qt::NoModifier, text};
    case U'\x7f': return {Qt::Key_Delete, Qt::NoModifier, text};
    case U' ': return {Qt::Key_Space, Qt::NoModifier, text};
    default: break;
    }
    // Control characters count from Ctrl+A as 1, so 3 gives Key_A + 3 - 1, which is Key_C.
    if (character >= 1 && character <= 26)
        return {static_cast<Qt::Key>(Qt::Key_A + static_cast<int>(character) - 1), Qt::ControlModifier, text};
    // Qt's codes for the printable ASCII keys are their upper-case characters.
    if (character > U' ' && character < U'\x7f')
        return {static_cast<Qt::Key>(text[0].toUpper().unicode()), Qt::NoModifier, text};
    // Reached by characters outside ASCII, such as Cyrillic letters, and by the few control
    // characters not handled above, null among them.
    return {Qt::Key_unknown, Qt::NoModifier, text};
}

const TKeyPress& AnyEditingKey(TRandom& random)
{
    // The size must follow the list: a larger number than there are entries would add empty key
    // presses with key 0, a smaller one does not compile.
    static const std::array<TKeyPress, 40> keys{{
        {Qt::Key_Backspace, {}, QStringLiteral("\b")},
        {Qt::Key_Delete, {}, QStringLiteral("\x7f")},
        {Qt::Key_Home, {}, {}},
        {Qt::Key_End, {}, {}},
        {Qt::Key_Left, {}, {}},
        {Qt::Key_Right, {}, {}},
        {Qt::Key_Up, {}, {}},
        {Qt::Key_Down, {}, {}},
        {Qt::Key_PageUp, {}, {}},
        {Qt::Key_PageDown, {}, {}},
        {Qt::Key_Home, Qt::ShiftModifier, {}},
        {Qt::Key_End, Qt::ShiftModifier, {}},
        {Qt::Key_Left, Qt::ShiftModifier, {}},
        {Qt::Key_Right, Qt::ShiftModifier, {}},
        {Qt::Key_A, Qt::ControlModifier, QStringLiteral("a")},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("c")},
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral("v")},
        {Qt::Key_X, Qt::ControlModifier, QStringLiteral("x")},
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("z")},
        {Qt::Key_Y, Qt::ControlModifier, QStringLiteral("y")},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, QStringLiteral("Z")},
        {Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")},
        {Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")},
        {Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16")},
        {Qt::Key_X, Qt::ControlModifier, QStringLiteral("\x18")},
        {Qt::Key_Z, Qt::ControlModifier, QStringLiteral("\x1a")},
        {Qt::Key_Insert, Qt::ShiftModifier, {}},    // paste
        {Qt::Key_Insert, Qt::ControlModifier, {}},  // copy
        {Qt::Key_Delete, Qt::ShiftModifier, {}},    // cut
        {Qt::Key_Backspace, Qt::ControlModifier, {}},
        {Qt::Key_Delete, Qt::ControlModifier, {}},
        {Qt::Key_Tab, {}, QStringLiteral("\t")},
        {Qt::Key_Backtab, Qt::ShiftModifier, {}},
        {Qt::Key_Return, {}, QStringLiteral("\r")},
        {Qt::Key_Enter, Qt::KeypadModifier, QStringLiteral("\r")},
        {Qt::Key_Escape, {}, QStringLiteral("\x1b")},
        {Qt::Key_Space, {}, QStringLiteral(" ")},
        {Qt::Key_F4, {}, {}},
        {Qt::Key_Down, Qt::AltModifier, {}},
        {Qt::Key_F10, {}, {}},  // the menu bar, whose menus the keys then work
    }};
    // The caller gets a reference, so the table has to be static to outlive the call.
    return random.Pick(keys);
}
