#include "rules/Chance.h"

#include "rules/Phrase.h"

#include <bit>
#include <cstdint>

namespace {

using Wide = WideUnsigned;

// count ÷ total in so many decimal places, rounded half up, as digits: "0123" for 0.123 in 4 places, which leaves the
// whole part in front ("1000" for a count equal to the total in 3 places). Long division, so that no step needs more
// than ten times the total.
std::string Digits(Wide count, Wide total, int places)
{
    Wide whole = count / total;
    Wide rest = count - whole * total;
    std::string digits;
    for (int place = 0; place < places; ++place) {
        rest *= 10;
        const Wide digit = rest / total;
        digits += static_cast<char>('0' + static_cast<int>(digit));
        rest -= digit * total;
    }
    // Rounding up carries through the nines, and into the whole part.
    if (rest * 2 >= total) {
        std::size_t at = digits.size();
        while (at > 0 && digits[at - 1] == '9')
            digits[--at] = '0';
        if (at > 0)
            ++digits[at - 1];
        else
            ++whole;
    }
    return WideDigits(whole) + digits;
}

// A double's value as count ÷ total, exactly, for a chance not below 2^-60: smaller ones write as 0 in every place
// shown.
bool AsFraction(double value, Wide &count, Wide &total)
{
    if (!(value >= 0x1p-60))
        return false;
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int exponent = static_cast<int>((bits >> 52) & 0x7FF) - 1075;
    count = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    total = 1;
    if (exponent >= 0)
        count <<= exponent;
    else
        total <<= -exponent;
    return true;
}

// The chance in so many places after the point, as digits with the whole part in front.
std::string Scaled(const Chance &chance, int places)
{
    if (chance.Exact())
        return Digits(chance.Count, chance.Total, places);
    Wide count = 0, total = 1;
    if (!AsFraction(chance.Value, count, total))
        return std::string(static_cast<std::size_t>(places) + 1, '0');
    return Digits(count, total, places);
}

} // namespace

Chance Chance::Of(WideUnsigned count, WideUnsigned total)
{
    return {static_cast<double>(count) / static_cast<double>(total), count, total, count == total};
}

Chance Chance::Mixed(double value, bool certain)
{
    return {value, 0, 0, certain};
}

std::string PercentText(const Chance &chance)
{
    if (chance.Certain)
        return Phrase("certain", {});
    if (chance.None())
        return Phrase("0 %", {});
    // The percentage's tenths: the chance in thousandths, rounded.
    const int tenths = std::stoi(Scaled(chance, 3));
    if (tenths == 0)
        return Phrase("under 0.1 %", {});
    if (tenths == 1000)
        return Phrase("over 99.9 %", {});
    return Phrase("%1.%2 %", {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

std::string DecimalText(const Chance &chance, int places)
{
    const std::string digits = Scaled(chance, places);
    return digits.substr(0, digits.size() - static_cast<std::size_t>(places)) + "." +
           digits.substr(digits.size() - static_cast<std::size_t>(places));
}
