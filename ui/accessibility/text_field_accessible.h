// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QAccessibleInterface;
class QLineEdit;

// A line edit as screen readers meet it: Qt's own interface for it in all but
// three things.
// - Its text is one run of text attributes, from the first character to the
//   last. Qt 6.4 reports a run of no length at every offset, and Orca, which
//   reads a field's line as the runs it is made of, stopped one character
//   short: «Команда 1» was read as "Команда".
// - A character's rectangle is where the field draws it. Qt 6.4 puts every
//   character at the field's top edge and ignores the scrolled text; Orca's
//   flat review lays out the field's text by these rectangles, and the
//   character at a point is the one whose rectangle holds it (Qt's is the
//   caret position nearest to it, one further from a character's middle on).
// ui/accessibility/accessible_controls.cpp makes it the interface of every QLineEdit.
QAccessibleInterface* CreateTextFieldAccessible(QLineEdit* field);

// While one lives, nothing `field` reports reaches screen readers: Qt sends
// no accessibility event of an object whose interface is not valid
// (QAccessibleEvent::accessibleInterface()), and the field's interface is not
// valid meanwhile. For a change that the report following it carries already.
class TUnreported {
public:
    explicit TUnreported(const QLineEdit& field);
    ~TUnreported();
    TUnreported(const TUnreported&) = delete;
    TUnreported& operator=(const TUnreported&) = delete;

private:
    const QLineEdit& field_;
};
