#include "rules/CalcOutcome.h"

#include "rules/DecimalText.h"

#include <cmath>

std::string RenderWhole(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return WholeDigits(value);
}
