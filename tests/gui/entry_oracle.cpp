#include "tests/gui/entry_oracle.h"

#include <algorithm>
#include <array>
#include <variant>

#include <QComboBox>
#include <QLineEdit>

#include "core/acceptance_check.h"
#include "core/prediction.h"
#include "ui/team_panels.h"

namespace {

const QString Warning = QStringLiteral("Внимание! Не все данные введены корректно.");

const std::array<QString, 3> VenueItems{QStringLiteral("Домашний "), QStringLiteral("Гостевой"),
                                        QStringLiteral("Нейтральный")};
const std::array<QString, 3> ResultItems{QStringLiteral("В"), QStringLiteral("Н"), QStringLiteral("П")};

int ItemNamed(const QString& text, const std::array<QString, 3>& items)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        if (text.compare(items[i], Qt::CaseInsensitive) == 0) return static_cast<int>(i);
    return kickora::NoChoice;
}

kickora::TTeamEntry TeamOnScreen(TMainWindowFixture& window, const TTeamPanel& team, int stars)
{
    const auto text = [&](int edit) { return window.Edit(edit)->text().toStdString(); };
    kickora::TTeamEntry entry;
    entry.Name = text(team.NameEdit);
    entry.Stars = stars;
    entry.Venue = ShownChoice(*window.List(team.VenueList));
    for (std::size_t i = 0; i < team.ResultLists.size(); ++i)
        entry.Results[i] = ShownChoice(*window.List(team.ResultLists[i]));
    entry.PlaceText = text(team.NumericEdits[0]);
    entry.TableSizeText = text(team.NumericEdits[1]);
    entry.AbsentText = text(team.NumericEdits[2]);
    entry.RestDaysText = text(team.NumericEdits[3]);
    return entry;
}

TExpectedOutcome ConversionError(const kickora::TConversionError& error)
{
    return {TExpectedOutcome::TKind::ConversionError, QString::fromStdString(error.Message()) + u'.', {}};
}

}  // namespace

int ShownChoice(const QComboBox& list)
{
    const QString name = list.objectName();
    const bool venue = std::any_of(TeamPanels.begin(), TeamPanels.end(), [&](const TTeamPanel& team) {
        return name == ControlName("ComboBox", team.VenueList);
    });
    return ItemNamed(list.currentText(), venue ? VenueItems : ResultItems);
}

kickora::TMatchEntry EntryOnScreen(TMainWindowFixture& window, int stars1, int stars2)
{
    return {TeamOnScreen(window, TeamPanels[0], stars1), TeamOnScreen(window, TeamPanels[1], stars2)};
}

TExpectedOutcome ExpectedOutcome(const kickora::TMatchEntry& entry, const std::string& decimalSeparator)
{
    const kickora::TCheckResult check = kickora::CheckEntry(entry);
    if (std::holds_alternative<kickora::TRejected>(check)) return {TExpectedOutcome::TKind::Warning, Warning, {}};
    if (const auto* error = std::get_if<kickora::TConversionError>(&check)) return ConversionError(*error);

    const kickora::TPredictionResult result =
        kickora::ComputePrediction(std::get<kickora::TAcceptedEntry>(check), decimalSeparator);
    if (const auto* error = std::get_if<kickora::TConversionError>(&result)) return ConversionError(*error);
    const auto& prediction = std::get<kickora::TPrediction>(result);
    return {TExpectedOutcome::TKind::Accepted,
            {},
            {QString::fromStdString(prediction.ResultText1.Text()),
             QString::fromStdString(prediction.ResultText2.Text()),
             QString::fromStdString(prediction.PanelCaption1.Text()),
             QString::fromStdString(prediction.PanelCaption2.Text())}};
}
