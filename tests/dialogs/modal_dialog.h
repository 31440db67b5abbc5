#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

// Modal dialogs block the test in exec(): this arranges for `inspect` to run
// on the next modal dialog once it is up, and for that dialog to be closed
// afterwards the way its title bar's close box closes it (unless `inspect`
// closed it already).
inline void WhenModalShown(std::function<void(QWidget*)> inspect)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        inspect(modal);
        if (modal->isVisible()) modal->close();
    });
    poll->start(10);
}
