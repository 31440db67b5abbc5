// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

// The program's icon, a football on a patch of grass, in every size rendered
// from resources/icon/kickora.svg (128, 96, 72, 64, 48 and 32 pixels).
QIcon KickoraIcon();
