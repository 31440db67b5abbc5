// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// The two message boxes of the program. Both are modal, centred on the
// screen, captioned with the application's name and closed by their one "OK"
// button, which Enter and Esc both press.

// A plain box without an icon.
void ShowMessage(QWidget* parent, const QString& text);

// An error box: error icon, and the message with a full stop appended.
void ShowError(QWidget* parent, const QString& message);
