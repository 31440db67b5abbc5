// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Waiting for what a window does next, such as a popup closing or the focus
// arriving: the event loop runs until the condition holds, however long a
// busy machine takes. The limit only ends a test whose event never comes; it
// is far beyond any wait that passes, so that a slow run is never taken for
// a failure. (Qt Test's QTRY_ macros give up after five seconds.)

#include <QTest>

inline constexpr int EventWaitLimitMs = 120'000;

// True once `condition` holds, false when the limit passed first. Use it as
// QVERIFY(WaitUntil(...)), or before a QCOMPARE of the same values, which
// then prints them should the wait have ended without them.
template <class TCondition>
bool WaitUntil(TCondition condition)
{
    return QTest::qWaitFor(condition, EventWaitLimitMs);
}
