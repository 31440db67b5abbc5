// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzzes a whole compute request: the acceptance check, the scoring and the
// share texts, with any bytes in any field of either team.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "core/acceptance_check.h"
#include "core/extended.h"
#include "core/format_share.h"
#include "core/number_reading.h"
#include "core/prediction.h"
#include "core/scoring.h"
#include "fuzz/entry_input.h"
#include "fuzz/require.h"
#include "fuzz/share_text.h"

namespace kickora::fuzz {
namespace {

// Only a hexadecimal text gets through the integer reading of the check but
// not through the decimal reading of the scoring.
bool IsHexadecimal(std::string_view text) { return text.find_first_of("$xX") != std::string_view::npos; }

// Matches by content, so a hit shows that the team has such a text, not which of its fields was at
// fault.
bool IsNumericTextOf(const TTeamEntry& team, const std::string& text)
{
    return std::ranges::find(team.NumericTexts, text) != team.NumericTexts.end();
}

void RequireResultText(const TNamedText& text, const std::string& name, double share, std::string_view separator)
{
    const std::string& rest = text.After;
    Require(text.Before.empty() && text.Name == name && rest.starts_with(" - ") && rest.ends_with('%'),
            "a result text is the name, \" - \", a share and %", text.Text());
    // Drops the three characters of " - " and the closing %: " - 66.04%" has 9 characters, so 5
    // are taken from index 3, giving "66.04". The check above guarantees at least 4 characters,
    // which keeps size() - 4 from wrapping around.
    RequireShareText(std::string_view(rest).substr(3, rest.size() - 4), share, separator);
}

void RequirePrediction(const TPrediction& prediction, const TMatchEntry& entry, std::string_view separator)
{
    // to_string keeps six decimals, enough for a failure message; the checks themselves use the
    // full doubles.
    const std::string shares = std::to_string(prediction.Share1) + " / " + std::to_string(prediction.Share2);
    Require(std::isfinite(prediction.Share1) && std::isfinite(prediction.Share2), "shares are finite", shares);
    Require(prediction.Share1 >= 0 && prediction.Share1 <= 100 && prediction.Share2 >= 0 && prediction.Share2 <= 100,
            "shares lie within 0..100", shares);
    // Each share is rounded once from the extended product: their sum is 100
    // within a few units in the last place.
    const double ulp = std::nextafter(100.0, 200.0) - 100.0;
    // 100 lies between 64 and 128, where neighbouring doubles are 2^-46 (about 1.4e-14) apart, so
    // the tolerance is about 5.7e-14. Exact equality would be too strict: the two products are
    // rounded to double separately, and adding them rounds again.
    Require(std::fabs(prediction.Share1 + prediction.Share2 - 100.0) <= 4 * ulp, "shares add up to 100", shares);

    RequireResultText(prediction.ResultText1, entry.Team1.Name, prediction.Share1, separator);
    RequireResultText(prediction.ResultText2, entry.Team2.Name, prediction.Share2, separator);
    // Text() alone would also accept the blanks inside Name, such as "", " X ", "" for team X. The
    // test of Name pins the split, on which shortening the name relies.
    Require(prediction.PanelCaption1.Text() == " " + entry.Team1.Name + " " &&
                prediction.PanelCaption1.Name == entry.Team1.Name,
            "panel caption 1 is the name between blanks");
    Require(prediction.PanelCaption2.Text() == " " + entry.Team2.Name + " " &&
                prediction.PanelCaption2.Name == entry.Team2.Name,
            "panel caption 2 is the name between blanks");
}

#if defined(KICKORA_HAVE_X87_LONG_DOUBLE) && defined(KICKORA_HAVE_MPFR)
// Only where both arithmetics are built.
void RequireSameOutcome(const TPredictionResult& a, const TPredictionResult& b)
{
    // If a failed, b must have failed with an equal error. If a succeeded, a failed b shows up
    // below as a null pb.
    if (const auto* error = std::get_if<TConversionError>(&a)) {
        const auto* other = std::get_if<TConversionError>(&b);
        Require(other != nullptr && *error == *other, "both arithmetics fail alike");
        return;
    }
    const auto* pa = std::get_if<TPrediction>(&a);
    const auto* pb = std::get_if<TPrediction>(&b);
    // The null test comes first, so that && stops before pb is read. The shares are compared
    // without tolerance. The panel captions are left out, as Compute builds them from the names
    // alone.
    Require(pb != nullptr && pa->Share1 == pb->Share1 && pa->Share2 == pb->Share2 &&
                pa->ResultText1.Text() == pb->ResultText1.Text() && pa->ResultText2.Text() == pb->ResultText2.Text(),
            "the hardware and the portable arithmetic agree bit for bit");
}
#endif

// Ties the outcome to the input both ways: a failure must come from a hexadecimal text among those
// read as decimals, and where there is such a text there must be no prediction.
void CheckAccepted(const TAcceptedEntry& accepted, std::string_view separator)
{
    const TMatchEntry& entry = accepted.Entry();
    const TPredictionResult result = ComputePrediction(accepted, separator);

    if (const auto* error = std::get_if<TConversionError>(&result)) {
        Require(error->Kind == TConversionError::TKind::FloatingPoint, "the scoring fails only on a decimal reading",
                error->Text);
        Require(IsHexadecimal(error->Text) && !ReadDecimal(error->Text), "the scoring fails only on a hexadecimal text",
                error->Text);
        const auto texts = scoring::DecimalTexts(entry);
        Require(std::any_of(texts.begin(), texts.end(), [&](const std::string* text) { return *text == error->Text; }),
                "the failing text is one the scoring reads as a decimal", error->Text);
    } else {
        // DecimalTexts is the list Compute itself walks, so this covers the same texts of both
        // teams. Compute takes the rest days through ReadInteger, so a hexadecimal text there is
        // no cause for failure.
        for (const std::string* text : scoring::DecimalTexts(entry))
            Require(!IsHexadecimal(*text), "a hexadecimal text never reaches the result", *text);
        RequirePrediction(std::get<TPrediction>(result), entry, separator);
    }

#if defined(KICKORA_HAVE_X87_LONG_DOUBLE) && defined(KICKORA_HAVE_MPFR)
    // ComputePrediction runs the scoring with TExtended alone; here the same accepted entry goes
    // through both types, failures included.
    RequireSameOutcome(scoring::Compute<THardwareExtended>(accepted, separator),
                       scoring::Compute<TPortableExtended>(accepted, separator));
#endif
}

void CheckConversionError(const TConversionError& error, const TMatchEntry& entry)
{
    Require(error.Kind == TConversionError::TKind::Integer, "the check fails only on the integer reading", error.Text);
    // Feeds the reported text back to the reader, which catches an error that names a text other
    // than a refused one.
    Require(!ReadInteger(error.Text), "the reported text is one the integer reading refuses", error.Text);
    Require(IsNumericTextOf(entry.Team1, error.Text) || IsNumericTextOf(entry.Team2, error.Text),
            "the reported text is a numeric field's", error.Text);
    Require(error.Message() == "'" + error.Text + "' is not a valid integer value", "the conversion message",
            error.Message());
}

}  // namespace
}  // namespace kickora::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace kickora;
    using namespace kickora::fuzz;

    const TEntryInput input = ParseEntryInput(std::string_view(reinterpret_cast<const char*>(data), size));
    const TCheckResult checked = CheckEntry(input.Entry);
    if (const auto* accepted = std::get_if<TAcceptedEntry>(&checked))
        CheckAccepted(*accepted, input.DecimalSeparator);
    else if (const auto* error = std::get_if<TConversionError>(&checked))
        CheckConversionError(*error, input.Entry);

    // Runs whatever became of the entry. RequirePrediction holds the scoring to shares from 0 to
    // 100, so NaN, infinities, negative and very large values reach FormatShare by this route.
    if (input.RawShare)
        RequireShareText(FormatShare(*input.RawShare, input.DecimalSeparator), *input.RawShare, input.DecimalSeparator);
    return 0;
}
