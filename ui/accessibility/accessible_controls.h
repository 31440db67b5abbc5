// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What screen readers and other assistive tools learn about the program's own
// controls, beyond what Qt tells them about its standard ones:
// - a star box is a check box, checked while its star is lit, and pressing
//   it does what a click does;
// - a drop-down list is named for what it asks on every desktop (on Linux
//   Qt would name a list by the text it shows), and that text is its value;
// - a link label is a link to the address it shows, and pressing it opens
//   the address as a click does;
// - a star row is a slider whose value is its team's rating
//   (ui/widgets/star_rating.h);
// - a result line has no name while it shows nothing, and an announcement
//   is a notification (ui/widgets/result_line.h, announcement.h);
// - a line edit reads its whole text (text_field_accessible.h);
// - a dialog leaves out the pictures that only decorate it;
// - on X11 every control's place is told in the screen's pixels, at any
//   scale (screen_pixels.h).
//
// Qt keeps the first interface it makes for an object, so these must be
// installed before any such control exists: the main window and the about
// box install them before they build their controls (the help dialog comes
// after the main window). Installing again changes nothing.
void InstallAccessibleControls();

class QWidget;

// Leaves `picture`, a child of a dialog, out of what screen readers meet in
// the dialog: it decorates the dialog and tells nothing.
void HideFromScreenReaders(QWidget& picture);

// A line edit reports the first placing of its caret as a move from nowhere,
// even where the caret stays at the start of an empty field. A field that
// takes the focus by Tab for the first time would report that move before
// the focus itself, and Orca then takes the field as focused without
// speaking its name. Placing every field's caret where it already is, once
// the window is built, reports each first placing there and then: the caret
// and selection events of later edits and visits go out as before.
void PlaceCarets(QWidget& window);
