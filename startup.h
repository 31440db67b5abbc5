// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Kickora's start-up, shared by the program and its start-up benchmark: the
// application-wide settings and Qt's texts in the user's language, then the
// main window, the help dialog and the about dialog, in that order, the
// dialogs hidden. Form1, Form2 and Form3 point to them while the returned
// TForms lives.

#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"
#include "ui/platform/font_configuration.h"

struct TForms {
    std::unique_ptr<TForm1> Main;
    std::unique_ptr<TForm2> Help;
    std::unique_ptr<TForm3> About;
};

// Needs the QApplication to exist. Waits for the font configuration, started
// before the QApplication so that both are read at the same time.
TForms CreateForms(TFontConfigurationLoad& fontConfiguration);
