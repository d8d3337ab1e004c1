#include "rules/CalcOutcome.h"

#include <charconv>
#include <cmath>

std::string RenderWhole(double value)
{
    const double whole = std::trunc(value);
    if (whole == 0) // -0.5 truncates to -0, which is not negative
        return "0";
    // Room for the 309 digits of the largest double and a sign.
    char digits[320];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, whole, std::chars_format::fixed, 0);
    return {digits, end.ptr};
}
