// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// A line of the result area. Screen readers know it by the full line it
// stands for (its accessible name, set with each accepted request), and by
// nothing while it shows nothing: Qt would name an empty label after the
// title of the group box it sits in (ui/accessibility/accessible_controls.h).
class TResultLine : public QLabel {
    Q_OBJECT
public:
    explicit TResultLine(QWidget* parent = nullptr) : QLabel(parent) {}
};
