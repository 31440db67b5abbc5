// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/step_watchdog.h"

#include <cstdio>
#include <cstdlib>

// A thread started here sleeps until the armed deadline and aborts the process once it has passed;
// the other methods change the deadline or the stop flag under the shared mutex.
TStepWatchdog::TStepWatchdog(std::chrono::seconds limit) : limit_(limit), thread_([this] { Watch(); }) {}

TStepWatchdog::~TStepWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // Without this the join would wait out the deadline, or forever when none is set.
    wake_.notify_one();
    thread_.join();
}

void TStepWatchdog::Arm(std::string step)
{
    {
        const std::lock_guard lock(mutex_);
        deadline_ = std::chrono::steady_clock::now() + limit_;
        step_ = std::move(step);
    }
    wake_.notify_one();
}

void TStepWatchdog::Disarm()
{
    // Needs no wake-up: at the old deadline the thread finds none and waits on.
    const std::lock_guard lock(mutex_);
    deadline_.reset();
}

void TStepWatchdog::Watch()
{
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (!deadline_) {
            wake_.wait(lock);
        } else if (std::chrono::steady_clock::now() >= *deadline_) {
            std::fprintf(stderr, "FAIL: a step did not end within %lld s: %s\n", static_cast<long long>(limit_.count()),
                         step_.c_str());
            std::fflush(stderr);
            std::abort();
        } else {
            wake_.wait_until(lock, *deadline_);
        }
    }
}
