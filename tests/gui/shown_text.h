// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A text as a fault message shows it: quoted, with control characters and
// other unprintable ones spelled out, and long texts cut short.
QString Shown(const QString& text);
