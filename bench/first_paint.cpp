// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bench/first_paint.h"

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

double Milliseconds(const timeval& t)
{
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
}

}  // namespace

TFirstPaintProbe::TFirstPaintProbe(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool TFirstPaintProbe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // The paint event of the window starts one pass that paints every
        // child and flushes the result; a zero timer fires after that pass.
        QTimer::singleShot(0, [window = static_cast<QWidget*>(parent())] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            rusage usage{};
            getrusage(RUSAGE_SELF, &usage);
            std::printf("%lld %d %d %.3f %ld\n", static_cast<long long>(std::chrono::nanoseconds(now).count()),
                        window->width(), window->height(), Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime),
                        usage.ru_maxrss);
            std::fflush(stdout);
            std::_Exit(0);
        });
    }
    return false;
}
