#include "entry_oracle.h"

#include <array>
#include <variant>

#include <QComboBox>
#include <QLineEdit>

#include "acceptance_check.h"
#include "prediction.h"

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

// The controls of one team: name, venue, first result list, and the numeric
// fields in the order place, table size, absent, rest days.
struct TTeamControls {
    int Name;
    int Venue;
    int FirstResult;
    std::array<int, 4> Numbers;
};
constexpr std::array<TTeamControls, 2> Teams{{{1, 1, 2, {2, 3, 4, 9}}, {5, 7, 8, {6, 7, 8, 10}}}};

kickora::TTeamEntry TeamOnScreen(TMainWindowFixture& window, const TTeamControls& team, int stars)
{
    const auto text = [&](int edit) { return window.Edit(edit)->text().toStdString(); };
    kickora::TTeamEntry entry;
    entry.Name = text(team.Name);
    entry.Stars = stars;
    entry.Venue = ShownChoice(*window.List(team.Venue));
    for (int i = 0; i < 5; ++i)
        entry.Results[static_cast<std::size_t>(i)] = ShownChoice(*window.List(team.FirstResult + i));
    entry.PlaceText = text(team.Numbers[0]);
    entry.TableSizeText = text(team.Numbers[1]);
    entry.AbsentText = text(team.Numbers[2]);
    entry.RestDaysText = text(team.Numbers[3]);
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
    const bool venue = name == QLatin1String("ComboBox1") || name == QLatin1String("ComboBox7");
    return ItemNamed(list.currentText(), venue ? VenueItems : ResultItems);
}

kickora::TMatchEntry EntryOnScreen(TMainWindowFixture& window, int stars1, int stars2)
{
    return {TeamOnScreen(window, Teams[0], stars1), TeamOnScreen(window, Teams[1], stars2)};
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
            {QString::fromStdString(prediction.ResultText1), QString::fromStdString(prediction.ResultText2),
             QString::fromStdString(prediction.PanelCaption1), QString::fromStdString(prediction.PanelCaption2)}};
}
