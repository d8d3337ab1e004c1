#include "rules/CalcOutcome.h"

#include "rules/DecimalText.h"
#include "rules/GameNames.h"
#include "rules/LevelNames.h"

#include <cmath>

namespace {

static_assert(std::size(LevelNameRows) == std::size(SkillLevelNames));

} // namespace

std::string RenderWhole(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return WholeDigits(value);
}
