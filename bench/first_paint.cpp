#include "first_paint.h"

#include <chrono>
#include <cstdio>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

TFirstPaintProbe::TFirstPaintProbe(QWidget* window) : QObject(window) { window->installEventFilter(this); }

bool TFirstPaintProbe::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::Paint && !seen_) {
        seen_ = true;
        // The paint event of the window starts one pass that paints every
        // child and flushes the result; a zero timer fires after that pass.
        QTimer::singleShot(0, [window = static_cast<QWidget*>(parent())] {
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld %d %d\n", static_cast<long long>(std::chrono::nanoseconds(now).count()), window->width(),
                        window->height());
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    }
    return false;
}
