// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// A field reached by Tab, Shift+Tab or a shortcut selects its whole text, and
// a field the focus leaves drops its selection, as every field of Qt and of
// Windows does. Qt makes both changes while the focus moves, and tells screen
// readers of each before it tells them where the focus went: Orca read a name
// field's text before the field itself ("Команда 2", "selected", then its
// panel and name) and said "Text unselected." where the next control's name
// was due.
//
// Every line edit and every editable list of `window` makes the same changes
// without telling them: the report of the focus that follows carries the new
// selection, which Orca reads with the field's text, and a selection dropped
// as the focus leaves is of no interest to anyone.
void SelectQuietlyAsFocusMoves(QWidget& window);
