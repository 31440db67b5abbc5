#pragma once

#include <QDialog>
#include <QFont>

// What the help and about dialogs share: a fixed dialog frame whose title bar
// holds only the close box, and the dialogs' own font.
inline void SetUpDialogFrame(QDialog& dialog)
{
    dialog.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                          | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    dialog.setFont(font);
}
