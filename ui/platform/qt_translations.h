// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Qt's own texts, such as the items of the fields' context menus and the
// standard buttons of the message boxes, in the user's language. The program's
// own texts are Russian in every language and do not pass through this.

// Installs Qt's translation for the first of the system's UI languages that
// Qt has one for; with none of them, Qt's texts stay English. Call once the
// application exists and before any window is made, so that every window
// takes its texts from it. Qt's translations are where Qt's library
// information puts them: on Linux the system's Qt translations, on Windows
// the folder `translations` beside the program.
void LoadQtTranslations();
