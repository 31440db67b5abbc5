// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QGroupBox;
class QLabel;
namespace kickora {
struct TNamedText;
}

// The result lines and panel captions quote the team names as the user typed
// them: as plain text, whatever markup, "&" or right-to-left letters a name
// holds, and never wider than their place in the window. A name too long for
// its place is shortened with an ellipsis; the rest of the text, the share
// above all, is always shown whole. The full text stays the control's
// accessible name and, when shortened, its tooltip.

// Shows `line` in `label` within `maxWidth` pixels. The label keeps its
// top-left corner and fits its width to the text.
void ShowResultLine(QLabel& label, const kickora::TNamedText& line, int maxWidth);

// Shows `caption` as the title of `panel`, within the panel's width.
void ShowPanelCaption(QGroupBox& panel, const kickora::TNamedText& caption);
