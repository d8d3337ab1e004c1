#include "rules/Working.h"

#include "rules/CalcOutcome.h"
#include "rules/DecimalText.h"
#include "rules/Extended.h"
#include "rules/Phrase.h"

#include <cmath>

std::string Digits(Extended value)
{
    return SignificantDigits(value, 17);
}

std::string Digits(double value)
{
    return Digits(Extended::FromDouble(value));
}

std::string HeldDecimal(double value)
{
    // The shortest decimal that reads back as the same double is the decimal the double stands for.
    const std::string decimal = ShortestDigits(value);
    const std::string held = Digits(value);
    return decimal == held ? held : Phrase("%1, held as %2", {decimal, held});
}

std::string HeldValue(Extended value, double held)
{
    const std::string exact = Digits(value);
    const std::string rounded = Digits(held);
    return exact == rounded ? rounded : Phrase("%1, held as %2", {exact, rounded});
}

std::string Truncation(double held)
{
    return std::trunc(held) == held ? "" : " → " + RenderWhole(held);
}
