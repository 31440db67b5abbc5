// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fuzz/entry_input.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <utility>

namespace kickora::fuzz {
namespace {

class TLines {
public:
    explicit TLines(std::string_view data) : rest_(data) {}

    std::string_view Next()
    {
        const auto end = rest_.find('\n');
        const std::string_view line = rest_.substr(0, end);
        rest_ = end == std::string_view::npos ? std::string_view{} : rest_.substr(end + 1);
        exhausted_ = exhausted_ || end == std::string_view::npos;
        return line;
    }
    std::string Text() { return std::string(Next()); }
    int Int()
    {
        const std::string_view line = Next();
        if (line.empty()) return 0;
        int value = 0;
        const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), value);
        if (error == std::errc{} && stop == line.data() + line.size()) return value;
        return static_cast<signed char>(line.front());
    }
    // True once the last line was handed out: later lines are missing, not
    // empty.
    bool Exhausted() const { return exhausted_; }

private:
    std::string_view rest_;
    bool exhausted_ = false;
};

TTeamEntry ParseTeam(TLines& lines)
{
    TTeamEntry team;
    team.Name = lines.Text();
    team.Stars = lines.Int();
    team.Venue = lines.Int();
    for (int& result : team.Results) result = lines.Int();
    for (std::string* text : team.NumericTexts()) *text = lines.Text();
    return team;
}

}  // namespace

TEntryInput ParseEntryInput(std::string_view data)
{
    TLines lines(data);
    TEntryInput input;
    input.Entry.Team1 = ParseTeam(lines);
    input.Entry.Team2 = ParseTeam(lines);
    std::string separator = lines.Text();
    input.DecimalSeparator = separator.empty() ? std::string(".") : std::move(separator);
    if (!lines.Exhausted()) {
        const std::string_view bytes = lines.Next();
        char raw[sizeof(double)] = {};
        std::memcpy(raw, bytes.data(), std::min(bytes.size(), sizeof raw));
        double value = 0;
        std::memcpy(&value, raw, sizeof value);
        input.RawShare = value;
    }
    return input;
}

}  // namespace kickora::fuzz
