#include "kickora_icon.h"

QIcon KickoraIcon()
{
    return QIcon();
}
