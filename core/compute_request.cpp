// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/compute_request.h"

namespace kickora {

TRequestOutcome RunComputeRequest(const TMatchEntry& entry, std::string_view decimalSeparator)
{
    TCheckResult check = CheckEntry(entry);
    if (const auto* rejected = std::get_if<TRejected>(&check)) return *rejected;
    if (const auto* error = std::get_if<TConversionError>(&check)) return *error;

    // Past the two returns above, the check can only hold a TAcceptedEntry, so this std::get
    // cannot throw. A fourth alternative in TCheckResult would need its own return before this
    // line.
    TPredictionResult result = ComputePrediction(std::get<TAcceptedEntry>(check), decimalSeparator);
    if (auto* error = std::get_if<TConversionError>(&result)) return std::move(*error);
    return std::get<TPrediction>(std::move(result));
}

}  // namespace kickora
