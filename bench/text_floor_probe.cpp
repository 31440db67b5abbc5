// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor for any window that shows text as Kickora's does: a bare main
// window with a menu bar of two menus in the desktop's menu font and one label
// in the window's font, up to its first completed paint.
//
//   text_floor_probe <width> <height>

#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

#include "bench/first_paint.h"
#include "ui/platform/font_configuration.h"

int main(int argc, char* argv[])
{
    // Given the same head start on the font configuration as Kickora.
    TFontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    if (argc < 3) return 2;
    fontConfiguration.Wait();
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Программа"));
    window.menuBar()->addMenu(QStringLiteral("Справка"));
    QFont font(InstalledStandIn(QStringLiteral("Arial")));
    font.setPixelSize(10);
    window.setFont(font);
    window.menuBar()->setFont(QApplication::font(window.menuBar()));
    auto* label = new QLabel(QStringLiteral("Вероятность победы"), &window);
    label->move(346, 290);
    label->adjustSize();
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    new TFirstPaintProbe(&window);
    window.show();
    return application.exec();
}
