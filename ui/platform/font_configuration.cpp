// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/font_configuration.h"

#ifdef KICKORA_FONTCONFIG

#include <fontconfig/fontconfig.h>

#include <memory>

// FcInit() makes what it reads the process's current configuration, so nothing has to be handed
// over. The jthread joins in its destructor, so destroying the object also waits for the reading
// to end.
TFontConfigurationLoad::TFontConfigurationLoad() : reader_([] { FcInit(); }) {}

void TFontConfigurationLoad::Wait()
{
    // Joining a thread twice throws; the check makes a second Wait() harmless.
    if (reader_.joinable()) reader_.join();
}

QString InstalledStandIn(const QString& family)
{
    // The substitutions Qt's own fallback applies; the best match is the
    // first font of the list Qt would have fontconfig sort.
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    if (!pattern) return family;
    const QByteArray name = family.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    // Null stands for the current configuration, here and in FcFontMatch().
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(FcFontMatch(nullptr, pattern.get(), &result),
                                                                        FcPatternDestroy);
    FcChar8* matched = nullptr;
    // On failure the caller gets back the name it asked for. Index 0 is the font's first family
    // name.
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &matched) != FcResultMatch) return family;
    // `matched` points into the match, which is freed on return, so the name is copied out.
    return QString::fromUtf8(reinterpret_cast<const char*>(matched));
}

#else

TFontConfigurationLoad::TFontConfigurationLoad() = default;

void TFontConfigurationLoad::Wait() {}

QString InstalledStandIn(const QString& family) { return family; }

#endif
