#pragma once

class QWidget;

// Moves a top-level widget to the middle of the free area of its screen. Call
// it before the widget is first shown: it also keeps a dialog from being
// placed over its parent instead.
void CentreOnScreen(QWidget& window);
