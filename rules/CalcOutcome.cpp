#include "rules/CalcOutcome.h"

#include <cstdint>

std::string RenderWhole(double value)
{
    return std::to_string(static_cast<std::int64_t>(value));
}
