// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The command line as desktop programs answer it. Kickora has no options of
// its own that change what it does: --help (-h), --help-all and --version (-v)
// print and end the program, an option that neither Kickora nor Qt knows ends
// it with what was wrong and the usage, and Qt's own options (-style,
// -platform, -reverse, ...) work as in any Qt program. Other arguments are
// ignored, as they always were.
//
// Where a Windows program has neither a console nor redirected output, each
// text is shown in a message box instead, as Qt shows its own.

#include <QStringList>

// Whether the arguments, as the program was given them, Qt's own options
// still among them, ask for --help, --help-all or --version.
bool AsksForInformation(const QStringList& arguments);

// Answers --help, --help-all and --version, and ends the program; returns at
// once when the arguments ask for none of them. Call it first in main(),
// before the application exists: the answer needs no display, so that a
// terminal without one gets it too.
void AnswerInformationOptions(int argc, char* argv[]);

// Ends the program when the arguments hold an option that neither Kickora
// nor Qt knows. Call it once the application exists, which has taken Qt's
// own options out of the arguments.
void RefuseUnknownOptions();
