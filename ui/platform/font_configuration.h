// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where Qt draws text through fontconfig (Linux and the other Unix desktops),
// two of its font steps are worth doing ahead of it.
//
// Reading the system's font configuration (dozens of XML files and the font
// caches) is the longest single step before a window can measure any text.
// It needs nothing of Qt, so it can run on a second core while Qt starts up.
//
// A family that is not installed, such as "Arial" on most Linux desktops, is
// looked up again for every size and script of text Qt lays out, each time a
// sort of all installed fonts. Asking once which installed family the desktop
// draws in its place, and naming that one, spares those lookups.
//
// Elsewhere both do nothing: the wait returns at once and a family stays as
// it is named.

#include <QString>
#include <thread>

class TFontConfigurationLoad {
public:
    // Starts reading the font configuration on another thread.
    TFontConfigurationLoad();

    // Returns once the configuration is read. Call it before Qt first needs
    // a font, or Qt would read the configuration a second time.
    void Wait();

private:
    std::jthread reader_;
};

// The installed family the desktop draws text of `family` in.
QString InstalledStandIn(const QString& family);
