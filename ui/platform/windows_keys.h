// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Keys that work as in Windows programs, on every desktop.

class QAbstractButton;
class QMainWindow;

// Return and Enter press the button while it has the focus, as Space does.
void PressOnEnter(QAbstractButton& button);

// F10 takes the menu bar as a lone Alt does: the first menu is highlighted,
// the arrow keys move along the bar and through the items, Enter or Down
// opens a menu and Enter chooses an item, Esc steps back. Pressed again, it
// gives the focus back.
void TakeMenuBarOnF10(QMainWindow& window);
