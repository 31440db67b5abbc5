// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The colours of what the windows draw themselves, the stars and the link,
// chosen by the palette they are drawn on.
//
// The original's colours, yellow and black stars and a blue link, were made
// for the light grey button face of the desktop it ran on, and stay wherever
// the palette is such a light one. On a dark palette (its window darker than
// its text) a black star and the blue link vanish into the window, and on a
// high-contrast one a yellow star vanishes into white, a black one into
// black. There the colours come from the palette itself, its text, highlight
// and link colours, so that the user's own scheme is honoured; a colour of
// the scheme that falls short of the contrast it needs against the window is
// mixed with the text colour just far enough to reach it.

#include <QColor>

class QPalette;

enum class TPaletteLook {
    Light,         // a light window with dark text: the original's colours
    Dark,          // a window darker than its text
    HighContrast,  // black and white, as high-contrast schemes have them
};
TPaletteLook LookOf(const QPalette& palette);

// The contrast ratio of two colours as WCAG 2 defines it, from 1 (the same
// luminance) to 21 (black and white).
double ContrastRatio(const QColor& a, const QColor& b);

// `colour` where it stands at least `needed`:1 from `background`; else the
// mix of `colour` with `towards` nearest to `colour` that does, or `towards`
// itself where no mix does.
QColor Legible(const QColor& colour, const QColor& background, const QColor& towards, double needed);

// The colour of a link's text on `palette`'s window.
QColor LinkColour(const QPalette& palette);
