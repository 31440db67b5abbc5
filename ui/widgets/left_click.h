// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QMouseEvent>
#include <QWidget>

// A click as a push button takes it: the left button pressed and released
// again inside the same control. Controls that are not buttons hand it their
// mouse presses and releases.
class TLeftClick {
public:
    void Press(const QMouseEvent& event) { pressed_ = event.button() == Qt::LeftButton; }

    // Whether this release ends a click on `control`.
    bool Release(const QWidget& control, const QMouseEvent& event)
    {
        const bool click =
            pressed_ && event.button() == Qt::LeftButton && control.rect().contains(event.position().toPoint());
        pressed_ = false;
        return click;
    }

private:
    bool pressed_ = false;
};
