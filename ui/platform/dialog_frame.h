// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QDialog;

// What the help and about dialogs share: a fixed dialog frame whose title
// bar holds only the close box, the dialogs' own font (the main window's
// family, a pixel larger), and a place in the middle of the screen each time
// they are shown, wherever the main window is.
// fitText runs once, just before the first showing: measuring the texts
// loads the dialog's fonts, and the main window need not wait for that.
void SetUpDialogFrame(QDialog& dialog, std::function<void()> fitText);

// The dialogs are laid out for the narrow "MS Sans Serif" and its stand-in;
// where neither is installed and the desktop draws a wider font, a
// word-wrapped label would cut its text short.
// Each such label grows downwards by what it lacks, the controls below it
// move down as far, and the dialog grows with them. Call once the texts and
// the font are in place, before the dialog shows.
void FitWrappedLabels(QDialog& dialog);

// Opens the dialog modally as soon as the caller has returned to the event
// loop, and returns at once: a menu item, or a screen reader choosing it,
// gets its answer before the dialog's modal loop starts. Does nothing while
// the dialog is open already.
void OpenModalSoon(QDialog& dialog);
