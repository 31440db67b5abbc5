#pragma once

class QDialog;

// What the help and about dialogs share: a fixed dialog frame whose title
// bar holds only the close box, the dialogs' own font, and a place in the
// middle of the screen each time they are shown, wherever the main window is.
void SetUpDialogFrame(QDialog& dialog);
