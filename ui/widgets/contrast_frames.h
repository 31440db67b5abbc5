// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The frames of the fields, lists and group boxes where the user asked for
// contrast.
//
// Fusion outlines a text field and a list in its window colour made darker
// (QColor::darker(140)): 1.94:1 against its light grey window, which stays,
// but nothing at all on a black window and 1.98:1 on a white one, so that in
// a high-contrast scheme a user cannot see where to type. On a high-contrast
// palette (ui/widgets/palette_looks.h) the application's style, whichever
// it is, draws those outlines again, where it drew them, in the palette's
// text colour; a focused field keeps the style's highlighted outline. So do
// the group boxes' frames, a translucent grey line in Fusion that stands
// 1.1 to 1.3:1 against any window.

// Puts the application's style behind a proxy that does so; once, however
// often it is called.
void UseContrastFrames();
