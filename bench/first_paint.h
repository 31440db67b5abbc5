// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends a start-up probe once a window has finished its first paint. It prints
// one line on standard output,
//
//   <steady clock, ns> <width> <height> <CPU time, ms> <peak resident, KiB>
//
// the CPU time and the peak resident memory being the whole process's (every
// thread) up to that moment, and ends the process at once: what a program
// does when it quits is no part of its start-up.

#include <QObject>

class QWidget;

class TFirstPaintProbe : public QObject {
public:
    explicit TFirstPaintProbe(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool seen_ = false;
};
