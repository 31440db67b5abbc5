// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where AT-SPI says a control is, in the screen's own pixels at every scale.
//
// Qt's accessibility interfaces give rectangles in Qt's device-independent
// pixels. On Windows Qt's UI Automation bridge turns them into the screen's
// pixels; its AT-SPI bridge on Linux hands them over as they are, so at a
// scale of 150 % every extent, its origin included, is two thirds of where
// the control is drawn on the X screen, and a magnifier following the focus,
// Orca's flat review or a click at a reported place misses (Qt 6.4, 6.8 and
// 6.11 alike).
//
// On X11 this answers AT-SPI's geometry questions (Component, Text and Image:
// the extents, positions and sizes asked, and the points given) in the
// screen's pixels, from the rectangles Qt's interfaces report; everything
// else goes to Qt's bridge unchanged. It computes from the interfaces, never
// from Qt's figures, so it cannot scale twice where a later Qt converts in
// its bridge. On other platforms, and where Qt's bridge is not where it is
// looked for, it changes nothing.
//
// Installs itself once the accessibility bus is in use; calling it again
// changes nothing.
void ReportExtentsInScreenPixels();
