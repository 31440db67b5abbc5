// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QComboBox>

// The drop-down lists have an editable text field. Their choice is the item
// the field's text names (letter case aside), or -1 when it names none: while
// the user types, the field can show an item Qt has not committed yet, or a
// text that no longer matches the item committed before.
int ChoiceIndex(const QComboBox& list);

// A drop-down list born editable, with Qt's usual completion of typed text.
// A list made editable afterwards builds its popup (a frame, a list view,
// scroll bars) and its completer at once; this one builds the popup when it
// first opens and the completer when it first takes the focus, the only way
// text gets typed into it. The main window's twelve lists thus cost start-up
// little more than their fields. Screen readers know a list by its accessible
// name on every desktop (ui/accessibility/accessible_controls.h).
class TChoiceList : public QComboBox {
    Q_OBJECT
public:
    explicit TChoiceList(QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    // The wheel changes the choice only while the list has the focus, and
    // does not give it the focus, so that scrolling over the window changes
    // nothing by accident.
    void wheelEvent(QWheelEvent* event) override;

private:
    bool completing_ = false;
};
