// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The result area as the random sessions read it. The result lines and panel
// captions stand for the full texts the core built, their accessible names;
// what they show may differ from those: a name too long for its place is
// shortened with "…", right-to-left names are set off by direction marks,
// and a panel title doubles every "&". Only these two functions know how.

#include <QString>

#include "tests/gui/main_window_fixture.h"

// The full texts of the two result lines and the two panel captions.
TMainWindowFixture::TOutcome FullOutcome(TMainWindowFixture& window);

// Why what the result area shows does not agree with the full texts it
// stands for; empty when it does.
QString ResultAreaDisagreement(TMainWindowFixture& window);
