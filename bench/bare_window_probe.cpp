// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor: a bare Qt Widgets program with one empty main window, up to its
// first completed paint.
//
//   bare_window_probe <width> <height>
//
// The size is the main window's as Kickora's probe reports it: its height
// includes a menu bar whose height depends on the platform and its fonts.

#include <cstdlib>

#include <QApplication>
#include <QMainWindow>

#include "bench/first_paint.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    if (argc < 3) return 2;
    QMainWindow window;
    window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
    new TFirstPaintProbe(&window);
    window.show();
    return application.exec();
}
