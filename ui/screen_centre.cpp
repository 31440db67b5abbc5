/*
 * Centres a window, by its size at the call, in the screen area clear of taskbars.
 */
#include "ui/screen_centre.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>

void CentreOnScreen(QWidget& window)
{
    const QRect area = window.screen()->availableGeometry();
    window.move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), area).topLeft());
}
