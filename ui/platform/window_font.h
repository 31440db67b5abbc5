// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

#include <QString>

// The font the windows are laid out for is "MS Sans Serif": the main window's
// text 10 pixels high, the dialogs' 11, the main window's row labels and its
// compute button 15. Every window asks for the same family.
inline constexpr int WindowFontPixels = 10;
inline constexpr int DialogFontPixels = 11;
inline constexpr int LargeFontPixels = 15;

// What the choice of the family needs to know of an installed family, as the
// font database reports it.
class TInstalledFonts {
public:
    virtual ~TInstalledFonts() = default;
    virtual bool Has(const QString& family) const = 0;
    virtual bool WritesCyrillic(const QString& family) const = 0;
    // Whether `family`'s outlines draw it at any size.
    virtual bool IsScalable(const QString& family) const = 0;
    // The pixel size text of `family` asked for at `pixels` is drawn at.
    virtual int DrawnPixelSize(const QString& family, int pixels) const = 0;
};

// The first family, in the order "MS Sans Serif", the TrueType "Microsoft
// Sans Serif" that every Windows since 2000 has, "Arial" (both of the same
// widths), and Liberation Sans (made to Arial's widths: under Wine, where
// neither of the others is listed, the host's), that writes Russian and draws each of the windows' sizes at that
// size. "MS Sans Serif" is a bitmap face in a few sizes, Russian only on a
// Russian Windows; where it lacks a size, its nearest one would be drawn
// instead.
std::optional<QString> FirstFittingFamily(const TInstalledFonts& installed);

// The family every window asks for: the first fitting one of the system's
// fonts, or where none fits, the desktop's stand-in for Arial (Linux) or
// "MS Sans Serif" itself (Windows), whose text Qt then draws in a family it
// finds.
QString WindowFontFamily();

// Adds the fonts of the folder "fonts" beside the program, where there is
// one: the Linux download that brings its own Qt brings Liberation Sans
// there, for the systems that lack it. Before the windows choose their font.
void AddFontsBesideProgram();
