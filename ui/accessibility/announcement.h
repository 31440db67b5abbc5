// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

// A message screen readers speak at once, wherever the focus is: what an
// accepted request has put into the result area. It shows nothing on the
// screen.
//
// Orca speaks a changed name or description only for the object that has
// the focus, and Narrator and NVDA do the same with UI Automation; it speaks
// a notification, though, as it appears. On Linux the announcement is such a
// notification, an empty widget that appears anew with each message. On
// Windows Qt hands a text value change to UI Automation as a notification
// event, which Narrator and NVDA speak.
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget* parent = nullptr);

    // Speaks `message`, also when it is the same as the last one.
    void Announce(const QString& message);
};
