// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/gui/entry_oracle.h"

#include <algorithm>
#include <array>
#include <variant>

#include <QComboBox>
#include <QLineEdit>

#include "core/compute_request.h"
#include "main_window_controls.h"

namespace {

// Reads a match entry off the main window's controls and runs the prediction core on it, so a test
// can compare what the window shows with what the core gives. EntryOnScreen fills both teams
// through TeamOnScreen, which reads the lists through ShownChoice; ExpectedOutcome then turns the
// core's answer into box or result texts.
const QString Warning = QStringLiteral("Внимание! Не все данные введены корректно.");

// An item's position is the choice number returned. The blank that ends the first item counts:
// texts are compared whole and untrimmed, so without it a list showing that item would read as no
// choice.
const std::array<QString, 3> VenueItems{QStringLiteral("Домашний "), QStringLiteral("Гостевой"),
                                        QStringLiteral("Нейтральный")};
const std::array<QString, 3> ResultItems{QStringLiteral("В"), QStringLiteral("Н"), QStringLiteral("П")};

int ItemNamed(const QString& text, const std::array<QString, 3>& items)
{
    // A lower-case "н" gives 1 among the results; an empty text matches nothing.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (text.compare(items[i], Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return kickora::NoChoice;
}

kickora::TTeamEntry TeamOnScreen(const TTeamControls& team, int stars)
{
    // The core gets UTF-8, which fromStdString below turns back into a QString.
    const auto text = [](const QLineEdit* field) { return field->text().toStdString(); };
    kickora::TTeamEntry entry;
    entry.Name = text(team.Name);
    entry.Stars = stars;
    entry.Venue = ShownChoice(*team.Venue);
    for (std::size_t i = 0; i < team.Results.size(); ++i) entry.Results[i] = ShownChoice(*team.Results[i]);
    for (std::size_t i = 0; i < NumericRows; ++i) entry.NumericTexts[i] = text(team.Numeric[i]);
    return entry;
}

}  // namespace

int ShownChoice(const QComboBox& list)
{
    // The venue lists of the two teams.
    const bool venue =
        list.objectName() == QLatin1String("ComboBox1") || list.objectName() == QLatin1String("ComboBox7");
    return ItemNamed(list.currentText(), venue ? VenueItems : ResultItems);
}

kickora::TMatchEntry EntryOnScreen(TMainWindowFixture& window, int stars1, int stars2)
{
    return {TeamOnScreen(window.Team(1), stars1), TeamOnScreen(window.Team(2), stars2)};
}

TExpectedOutcome ExpectedOutcome(const kickora::TMatchEntry& entry, const std::string& decimalSeparator)
{
    const kickora::TRequestOutcome outcome = kickora::RunComputeRequest(entry, decimalSeparator);
    if (std::holds_alternative<kickora::TRejected>(outcome)) return {TExpectedOutcome::TKind::Warning, Warning, {}};
    if (const auto* error = std::get_if<kickora::TConversionError>(&outcome)) {
        // The core's message has no full stop of its own here; the expected box text adds one.
        return {TExpectedOutcome::TKind::ConversionError, QString::fromStdString(error->Message()) + u'.', {}};
    }
    // Any further alternative in the outcome needs its own branch above, or std::get throws.
    const auto& prediction = std::get<kickora::TPrediction>(outcome);
    return {TExpectedOutcome::TKind::Accepted,
            {},
            {QString::fromStdString(prediction.ResultText1.Text()),
             QString::fromStdString(prediction.ResultText2.Text()),
             QString::fromStdString(prediction.PanelCaption1.Text()),
             QString::fromStdString(prediction.PanelCaption2.Text())}};
}
