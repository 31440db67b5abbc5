#include "prediction.h"

#include "extended.h"
#include "scoring.h"

namespace kickora {

TPredictionResult ComputePrediction(const TAcceptedEntry& accepted, std::string_view decimalSeparator)
{
    return scoring::Compute<Extended>(accepted, decimalSeparator);
}

}  // namespace kickora
