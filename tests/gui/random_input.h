// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What a person might type into the main window or bring along on the
// clipboard, drawn at random for the random sessions. Every draw comes from
// one TRandom, so that a seed gives the same session on every platform and
// with every compiler: two draws never sit in the arguments of one call.

#include <cstdint>
#include <random>

#include <QString>

#include "main_window_controls.h"

class TRandom {
public:
    explicit TRandom(std::uint64_t seed) : engine_(seed) {}

    // The engine's output is the same everywhere; the standard library's
    // distributions are not, so they are not used.
    int Below(int bound) { return static_cast<int>(engine_() % static_cast<std::uint64_t>(bound)); }
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool Percent(int percent) { return Below(100) < percent; }

    template <class Container>
    const auto& Pick(const Container& items)
    {
        return items[static_cast<std::size_t>(Below(static_cast<int>(std::size(items))))];
    }

private:
    std::mt19937_64 engine_;
};

// A few characters of any kind: digits, Latin and Cyrillic letters, signs,
// blanks, "$" and "x", control characters, emoji and other scripts.
QString TypedText(TRandom& random);

// Digits a person would type into the numeric field of `row`, mostly within
// what the check accepts and sometimes just outside it.
QString PlausibleNumber(TRandom& random, TTeamRow row);

// Team names in many scripts, with emoji, ampersands and markup among them.
QString TeamName(TRandom& random);

// Anything that could be on the clipboard: numbers with signs and blanks,
// hexadecimal forms, the 32-bit limits and just past them, blanks, decimal
// fractions, names, and texts of 100,000 characters.
QString ClipboardText(TRandom& random);
