// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One compute request from start to end: the acceptance check of the entry,
// then, for an accepted one, the prediction. The check reads the numeric
// texts as integers and the prediction reads them again as decimals, as the
// model requires, so a conversion error can come from either reading (a
// hexadecimal text passes the first and fails the second). The caller gets
// one of three outcomes: the refusal (it shows the warning), the conversion
// error (it shows the message), or the prediction (it shows the texts).

#include <string_view>
#include <variant>

#include "core/acceptance_check.h"
#include "core/prediction.h"

namespace kickora {

using TRequestOutcome = std::variant<TPrediction, TRejected, TConversionError>;

// decimalSeparator is the user's locale's (UTF-8), used in the result texts.
TRequestOutcome RunComputeRequest(const TMatchEntry& entry, std::string_view decimalSeparator = ".");

}  // namespace kickora
