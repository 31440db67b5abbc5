// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "startup.h"

#include <QApplication>

#include "resources/kickora_icon.h"
#include "ui/platform/qt_translations.h"
#include "ui/platform/window_font.h"

TForms CreateForms(TFontConfigurationLoad& fontConfiguration)
{
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kickora.Kickora"));
    QApplication::setWindowIcon(KickoraIcon());
    LoadQtTranslations();
    // The main window is the first to need fonts.
    fontConfiguration.Wait();
    AddFontsBesideProgram();

    // The dialogs are windows of the application, not children of the main
    // window, so that each control name appears once in the main window's tree.
    TForms forms;
    forms.Main = std::make_unique<TForm1>();
    Form1 = forms.Main.get();
    forms.Help = std::make_unique<TForm2>();
    Form2 = forms.Help.get();
    forms.About = std::make_unique<TForm3>();
    Form3 = forms.About.get();
    return forms;
}
