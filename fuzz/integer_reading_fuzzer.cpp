// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes the integer reading against an oracle written apart from it, on
// std::from_chars: any bytes, any length.

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/number_reading.h"
#include "fuzz/require.h"

namespace kickora::fuzz {
namespace {

bool StartsWithDigit(std::string_view s) { return !s.empty() && s.front() >= '0' && s.front() <= '9'; }

// Reads all of `digits` in `base` into T, or nothing. from_chars itself would
// take a leading '-', which the callers have already ruled out.
template <class T>
std::optional<T> ParseWhole(std::string_view digits, int base)
{
    T value{};
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, base);
    if (error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

std::optional<std::int32_t> OracleReadInteger(std::string_view text)
{
    while (text.starts_with(' ')) text.remove_prefix(1);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+')) text.remove_prefix(1);

    std::optional<std::string_view> hex;
    for (std::string_view prefix : {"$", "x", "X", "0x", "0X"})
        if (text.starts_with(prefix)) hex = text.substr(prefix.size());
    if (hex) {
        if (hex->empty() || hex->size() > 8) return std::nullopt;
        const auto pattern = ParseWhole<std::uint32_t>(*hex, 16);
        if (!pattern) return std::nullopt;
        // The pattern is two's complement; a sign negates it modulo 2^32.
        const std::uint32_t bits = negative ? 0u - *pattern : *pattern;
        return static_cast<std::int32_t>(bits);
    }

    if (!StartsWithDigit(text)) return std::nullopt;
    const auto magnitude = ParseWhole<std::int64_t>(text, 10);
    if (!magnitude) return std::nullopt;
    const std::int64_t value = negative ? -*magnitude : *magnitude;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string Describe(std::optional<std::int32_t> value) { return value ? std::to_string(*value) : "refused"; }

}  // namespace
}  // namespace kickora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kickora;
    using namespace kickora::fuzz;

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> read = ReadInteger(text);
    const std::optional<std::int32_t> expected = OracleReadInteger(text);
    Require(read == expected, "the integer reading matches the oracle",
            "read " + Describe(read) + ", expected " + Describe(expected));

    // The scoring reads every non-hexadecimal integer text a second time as a
    // decimal and relies on getting the same number.
    const std::optional<double> decimal = ReadDecimal(text);
    if (read && text.find_first_of("$xX") == std::string_view::npos)
        Require(decimal && *decimal == *read, "an integer text reads as the same decimal", Describe(read));
    if (decimal) Require(std::isfinite(*decimal), "the decimal reading yields finite numbers only");
    return 0;
}
