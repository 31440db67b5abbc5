// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Kickora: the main window first, then the help and the about dialog,
// hidden until the menu opens them. Closing the main window ends the program.

#include <QApplication>

#include "startup.h"

int main(int argc, char* argv[])
{
    TFontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    const TForms forms = CreateForms(fontConfiguration);
    Form1->show();
    return application.exec();
}
