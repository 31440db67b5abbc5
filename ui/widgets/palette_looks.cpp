// SPDX-FileCopyrightText: 2027 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/widgets/palette_looks.h"

#include <algorithm>
#include <cmath>

#include <QPalette>

namespace {

// WCAG 2's thresholds: a link is text (1.4.3); a star is a part of a control
// that has to be told apart (1.4.11).
constexpr double TextContrast = 4.5;

// Nothing but black and white comes this close to 21:1: the light button
// faces the original colours were made for give 18.3:1 (Fusion's #efefef)
// and 18.4:1 (Windows' #f0f0f0) with black text.
constexpr double HighContrast = 20.0;

double Linear(double channel)
{
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

QColor Mixed(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
    return {channel(from.red(), to.red()), channel(from.green(), to.green()), channel(from.blue(), to.blue())};
}

}  // namespace

TPaletteLook LookOf(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    if (ContrastRatio(window, text) >= HighContrast) return TPaletteLook::HighContrast;
    return Luminance(window) < Luminance(text) ? TPaletteLook::Dark : TPaletteLook::Light;
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor Legible(const QColor& colour, const QColor& background, const QColor& towards, double needed)
{
    constexpr int Steps = 20;
    for (int step = 0; step < Steps; ++step) {
        const QColor mixed = Mixed(colour, towards, static_cast<double>(step) / Steps);
        if (ContrastRatio(mixed, background) >= needed) return mixed;
    }
    return towards;
}

QColor LinkColour(const QPalette& palette)
{
    if (LookOf(palette) == TPaletteLook::Light) return {0, 0, 255};
    return Legible(palette.color(QPalette::Link), palette.color(QPalette::Window), palette.color(QPalette::WindowText),
                   TextContrast);
}
