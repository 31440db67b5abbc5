// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts Kickora: the main window first, then the help and the about dialog,
// hidden until the menu opens them. Closing the main window ends the program.
// --help and --version are answered before any of it, and need no display.

#include <QApplication>

#include "startup.h"
#include "ui/platform/command_line.h"

int main(int argc, char* argv[])
{
    AnswerInformationOptions(argc, argv);
    TFontConfigurationLoad fontConfiguration;
    QApplication application(argc, argv);
    RefuseUnknownOptions();
    const TForms forms = CreateForms(fontConfiguration);
    Form1->show();
    return application.exec();
}
