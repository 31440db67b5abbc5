// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Kickora's start-up as the program does it, up to the main window's first
// completed paint.

#include <QApplication>

#include "Unit1.h"
#include "bench/first_paint.h"
#include "startup.h"

int main(int argc, char* argv[])
{
    TFontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    const TForms forms = CreateForms(fontConfiguration);
    new TFirstPaintProbe(Form1);
    Form1->show();
    return application.exec();
}
