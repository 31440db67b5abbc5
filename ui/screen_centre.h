#pragma once

class QWidget;

// Moves a top-level widget, frame included, to the middle of the free area
// of its screen: at once when it is shown, else when it is first shown.
void CentreOnScreen(QWidget& window);
