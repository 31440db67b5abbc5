// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/platform/window_font.h"

#include <algorithm>

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include "ui/platform/font_configuration.h"

namespace {

const QString Designed = QStringLiteral("MS Sans Serif");

// The default sans serif font is so much wider than these that the main
// window's row labels would run into the fields beside them, and the dialogs'
// texts would need more lines than their given sizes hold.
QStringList Candidates()
{
    // Liberation Sans, made to Arial's widths, last: Wine lists none of the
    // others unless its own fonts are installed, and then only a bitmap "MS
    // Sans Serif" (it lists the host's fonts); a Linux desktop has it, or the
    // download that brings its own Qt brings it too.
    return {Designed, QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial"),
            QStringLiteral("Liberation Sans")};
}

class TFontDatabase final : public TInstalledFonts {
public:
    bool Has(const QString& family) const override { return QFontDatabase::hasFamily(family); }
    bool WritesCyrillic(const QString& family) const override
    {
        return QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
    }
    bool IsScalable(const QString& family) const override { return QFontDatabase::isSmoothlyScalable(family); }
    int DrawnPixelSize(const QString& family, int pixels) const override
    {
        QFont font(family);
        font.setPixelSize(pixels);
        return QFontInfo(font).pixelSize();
    }
};

}  // namespace

std::optional<QString> FirstFittingFamily(const TInstalledFonts& installed)
{
    // A scalable family draws every size; asking for each would load a face
    // per size, which start-up would otherwise not need for the dialogs'.
    const auto drawsEverySize = [&](const QString& family) {
        return installed.IsScalable(family) ||
               std::ranges::all_of(std::initializer_list<int>{WindowFontPixels, DialogFontPixels, LargeFontPixels},
                                   [&](int pixels) { return installed.DrawnPixelSize(family, pixels) == pixels; });
    };
    for (const QString& family : Candidates())
        if (installed.Has(family) && installed.WritesCyrillic(family) && drawsEverySize(family)) return family;
    return std::nullopt;
}

QString WindowFontFamily()
{
    // Each look-up of a family costs a start-up about a percent of its time,
    // and the fonts stay as they are while the program runs: the three
    // windows share one choice.
    static const QString chosen = [] {
        if (std::optional<QString> family = FirstFittingFamily(TFontDatabase())) return *family;
#ifdef Q_OS_WIN
        return Designed;
#else
        return InstalledStandIn(QStringLiteral("Arial"));
#endif
    }();
    return chosen;
}

void AddFontsBesideProgram()
{
    const QDir fonts(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    for (const QString& file : fonts.entryList({QStringLiteral("*.ttf")}, QDir::Files, QDir::Name))
        QFontDatabase::addApplicationFont(fonts.filePath(file));
}
