/*
 * Binds the scoring template to the arithmetic type the build selects, behind a plain function.
 */
#include "core/prediction.h"

#include "core/extended.h"
#include "core/scoring.h"

namespace kickora {

TPredictionResult ComputePrediction(const TAcceptedEntry& accepted, std::string_view decimalSeparator)
{
    return scoring::Compute<TExtended>(accepted, decimalSeparator);
}

}  // namespace kickora
