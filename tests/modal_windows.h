// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Modal windows block the test in their exec(): the tests run what opens one
// through RunWithModals, which looks for modal windows while it runs and
// hands each to the test.

#include <functional>

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QWidget>

// Runs `trigger`, which may open modal windows, and hands each one to
// `handle` once it shows; a window `handle` leaves open is then closed, as
// its title bar's close box closes it. Modal windows are looked for every
// `pollInterval` ms while `trigger` runs. `handle` may wait for events: no
// second window is handed over while it runs.
inline void RunWithModals(const std::function<void()>& trigger, const std::function<void(QWidget&)>& handle,
                          int pollInterval = 10)
{
    QTimer poll;
    poll.setInterval(pollInterval);
    bool handling = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (handling || !modal || !modal->isVisible()) return;
        handling = true;
        handle(*modal);
        if (modal->isVisible()) modal->close();
        handling = false;
    });
    poll.start();
    trigger();
}

// A menu item that opens a dialog returns first and opens it right after:
// triggers the item, then lets the dialog open. For use as the trigger of
// RunWithModals.
inline void TriggerAndOpen(QAction& item)
{
    item.trigger();
    QCoreApplication::processEvents();
}
