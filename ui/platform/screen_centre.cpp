// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/screen_centre.h"

#include <QEvent>
#include <QScreen>
#include <QStyle>
#include <QWidget>

// The whole window is centred, its frame included; move() places the frame.
void MoveToScreenCentre(QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.frameGeometry().size(), area).topLeft());
}

namespace {

// Where the platform draws the frame (Windows), its size is known once the
// window is shown: a window not shown yet is centred then, once.
class TCentreWhenShown : public QObject {
public:
    explicit TCentreWhenShown(QWidget& window) : QObject(&window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            MoveToScreenCentre(*static_cast<QWidget*>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CentreOnScreen(QWidget& window)
{
    if (window.isVisible()) {
        MoveToScreenCentre(window);
    } else {
        window.installEventFilter(new TCentreWhenShown(window));
    }
}
