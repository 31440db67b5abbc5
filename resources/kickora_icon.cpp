#include "kickora_icon.h"

QIcon KickoraIcon()
{
    QIcon icon;
    for (int size : {128, 96, 72, 64, 48, 32})
        icon.addFile(QStringLiteral(":/icons/kickora-%1.png").arg(size), QSize(size, size));
    return icon;
}
