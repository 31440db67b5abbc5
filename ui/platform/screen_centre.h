// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Moves a top-level widget, frame included, to the middle of the free area
// of its screen, now.
void MoveToScreenCentre(QWidget& window);

// The same at once when the widget is shown, else when it is first shown.
void CentreOnScreen(QWidget& window);
