// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Keeps every typed character but the digits 0 to 9 and Backspace out of the
// line edits it watches. The keyboard shortcuts that type control characters
// on other systems (select all, copy, cut, paste, undo: Ctrl and a letter) are
// dropped as well. Keys that type nothing (arrows, Home, End, Delete, Tab,
// Shift+Insert and Ctrl+Insert) pass, so editing, moving and pasting with
// Shift+Insert or the context menu keep working. Text that an input method
// commits (composed accents, Asian scripts) keeps its digits only.
class TDigitFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
