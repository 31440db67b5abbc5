#pragma once

class QGroupBox;
class QLabel;
class QString;

// The result lines and panel captions quote the team names as the user typed
// them: as plain text, whatever markup, "&" or right-to-left letters a name
// holds, and never wider than their place in the window. A name too long for
// its place is shortened with an ellipsis; the rest of the text, the share
// above all, is always shown whole. The full text stays the control's
// accessible name and, when shortened, its tooltip.

// Shows `line`, which begins with `name`, in `label` within `maxWidth`
// pixels. The label keeps its top-left corner and fits its width to the text.
void ShowResultLine(QLabel& label, const QString& name, const QString& line, int maxWidth);

// Shows `caption`, which holds `name`, as the title of `panel`, within the
// panel's width.
void ShowPanelCaption(QGroupBox& panel, const QString& name, const QString& caption);
