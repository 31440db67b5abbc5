// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Ends the test process when one step of a random session runs far longer
// than any step should, saying which step of which seed it was: a hang then
// names its step instead of running into the test's time-out.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

class TStepWatchdog {
public:
    explicit TStepWatchdog(std::chrono::seconds limit);
    ~TStepWatchdog();
    TStepWatchdog(const TStepWatchdog&) = delete;
    TStepWatchdog& operator=(const TStepWatchdog&) = delete;

    // Starts the clock for a step, described for the message.
    void Arm(std::string step);
    void Disarm();

private:
    void Watch();

    const std::chrono::seconds limit_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::optional<std::chrono::steady_clock::time_point> deadline_;
    std::string step_;
    bool stopping_ = false;
    std::thread thread_;  // last, so that it starts once the members above exist
};
