#pragma once

#include <QIcon>

// The program's icon, a football on a patch of grass, with every size that
// was rendered from resources/icon/kickora.svg.
QIcon KickoraIcon();
