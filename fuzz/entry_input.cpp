// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/entry_input.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstring>
#include <map>
#include <utility>

#include "core/model.h"

namespace kickora::fuzz {
namespace {

using TValues = std::map<std::string, std::string, std::less<>>;

// Splits the input at line feeds, so a value can hold any byte but that one. Carriage returns and
// blanks are kept as part of the key or value.
TValues ReadValues(std::string_view data)
{
    TValues values;
    while (!data.empty()) {
        const auto end = data.find('\n');
        const std::string_view line = data.substr(0, end);
        // The last line may lack a line feed. Then end is npos, and end + 1 would wrap to 0 and
        // hand back the same data for ever, so data is emptied instead.
        data = end == std::string_view::npos ? std::string_view{} : data.substr(end + 1);
        const auto equals = line.find('=');
        if (equals != std::string_view::npos)
            values.insert_or_assign(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
    }
    return values;
}

// Keeps a missing line (nullopt) apart from an empty value (""), which ParseTeam needs for the
// numeric fields.
std::optional<std::string> Value(const TValues& values, const std::string& key)
{
    const auto found = values.find(key);
    if (found == values.end()) return std::nullopt;
    return found->second;
}

int Int(const TValues& values, const std::string& key)
{
    const std::string line = Value(values, key).value_or("");
    if (line.empty()) return 0;
    int value = 0;
    const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    // The whole value must be consumed: "3" gives 3, but "3x" falls through to its first byte and
    // gives 51. So does a number too large for int.
    if (error == std::errc{} && stop == line.data() + line.size()) return value;
    // The signed cast lets a single byte stand for a negative number too: 0xFF gives -1.
    return static_cast<signed char>(line.front());
}

TTeamEntry ParseTeam(const TValues& values, int team)
{
    const std::string prefix = std::to_string(team) + ".";
    const auto key = [&prefix](TTeamField field) { return prefix + std::string(TeamField(field).Key); };
    TTeamEntry entry;
    entry.Name = Value(values, key(TTeamField::Name)).value_or("");
    entry.Stars = Int(values, key(TTeamField::Class));
    entry.Venue = Int(values, key(TTeamField::Venue));
    for (std::size_t i = 0; i < entry.Results.size(); ++i)
        entry.Results[i] = Int(values, key(TTeamField::LastFive) + " " + std::to_string(i + 1));
    for (const TTeamField field : NumericTeamFields) {
        const TTeamFieldRow& row = TeamField(field);
        const std::string least = row.Least ? std::to_string((*row.Least)[static_cast<std::size_t>(team - 1)]) : "";
        // The least value replaces a missing line only; "1.place=" keeps the text empty, so that
        // the check meets empty fields as well.
        entry.Text(field) = Value(values, key(field)).value_or(least);
    }
    return entry;
}

}  // namespace

TEntryInput ParseEntryInput(std::string_view data)
{
    const TValues values = ReadValues(data);
    TEntryInput input;
    input.Entry.Team1 = ParseTeam(values, 1);
    input.Entry.Team2 = ParseTeam(values, 2);
    const std::string separator = Value(values, "separator").value_or("");
    input.DecimalSeparator = separator.empty() ? std::string(".") : separator;
    if (const std::optional<std::string> bytes = Value(values, "share")) {
        char raw[sizeof(double)] = {};
        // A value shorter than a double leaves the remaining bytes of raw zero. The bytes are
        // taken in the machine's own order.
        std::copy_n(bytes->begin(), std::min(bytes->size(), sizeof raw), raw);
        double value = 0;
        std::memcpy(&value, raw, sizeof value);
        input.RawShare = value;
    }
    return input;
}

}  // namespace kickora::fuzz
