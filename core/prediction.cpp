// SPDX-FileCopyrightText: 2026 The Kickora project
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/prediction.h"

#include "core/extended.h"
#include "core/scoring.h"

namespace kickora {

TPredictionResult ComputePrediction(const TAcceptedEntry& accepted, std::string_view decimalSeparator)
{
    return scoring::Compute<TExtended>(accepted, decimalSeparator);
}

}  // namespace kickora
