#include "rules/DecimalText.h"

#include "rules/Extended.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// A whole number of any size, in base 10^9, least significant limb first.
class BigWhole
{
public:
    explicit BigWhole(std::uint64_t value)
    {
        do {
            Limbs.push_back(static_cast<std::uint32_t>(value % Base));
            value /= Base;
        } while (value != 0);
    }

    /// Multiplies by factor^times: by as high a power of it as fits 32 bits at a time.
    void MultiplyBy(std::uint32_t factor, int times)
    {
        while (times > 0) {
            std::uint64_t power = 1;
            for (; times > 0 && power * factor <= UINT32_MAX; --times)
                power *= factor;
            std::uint64_t carry = 0;
            for (std::uint32_t &limb : Limbs) {
                const std::uint64_t product = limb * power + carry;
                limb = static_cast<std::uint32_t>(product % Base);
                carry = product / Base;
            }
            for (; carry != 0; carry /= Base)
                Limbs.push_back(static_cast<std::uint32_t>(carry % Base));
        }
    }

    std::string DecimalDigits() const
    {
        std::string digits = std::to_string(Limbs.back());
        for (auto limb = Limbs.rbegin() + 1; limb != Limbs.rend(); ++limb) {
            const std::string part = std::to_string(*limb);
            digits.append(9 - part.size(), '0').append(part);
        }
        return digits;
    }

    friend bool operator<(const BigWhole &left, const BigWhole &right)
    {
        if (left.Limbs.size() != right.Limbs.size())
            return left.Limbs.size() < right.Limbs.size();
        return std::lexicographical_compare(left.Limbs.rbegin(), left.Limbs.rend(), right.Limbs.rbegin(),
                                            right.Limbs.rend());
    }

private:
    static constexpr std::uint64_t Base = 1'000'000'000;
    std::vector<std::uint32_t> Limbs;
};

// digits × 10^Exponent, the digits without leading zeros.
struct Decimal
{
    std::string Digits;
    int Exponent;
};

// The magnitude significand × 2^exponent in decimal, every digit: a binary fraction always ends in decimal, since
// 2^−e is 5^e × 10^−e.
Decimal Exactly(std::uint64_t significand, int exponent)
{
    BigWhole whole(significand);
    if (exponent > 0)
        whole.MultiplyBy(2, exponent);
    else
        whole.MultiplyBy(5, -exponent);
    return {whole.DecimalDigits(), std::min(exponent, 0)};
}

// Rounds to so many significant digits, to nearest with ties to even: the digits are exact, so a tie is a tie.
Decimal Rounded(Decimal value, int significant)
{
    std::string &digits = value.Digits;
    const auto kept = static_cast<std::size_t>(significant);
    if (digits.size() <= kept)
        return value;
    const std::string dropped = digits.substr(kept);
    value.Exponent += static_cast<int>(dropped.size());
    digits.resize(kept);
    const bool aboveHalf = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != dropped.npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    if (!aboveHalf && !(half && (digits.back() - '0') % 2 != 0))
        return value;
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9')
        digits[--at] = '0';
    if (at == 0) { // 99...9 carried into a new leading digit
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++value.Exponent;
    } else {
        ++digits[at - 1];
    }
    return value;
}

// In plain notation, without trailing zeros after the point, "-" first when negative.
std::string Plain(bool negative, Decimal value)
{
    std::string &digits = value.Digits;
    while (value.Exponent < 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++value.Exponent;
    }
    std::string text = negative ? "-" : "";
    const int point = static_cast<int>(digits.size()) + value.Exponent;
    if (value.Exponent >= 0) {
        text.append(digits).append(static_cast<std::size_t>(value.Exponent), '0');
    } else if (point > 0) {
        text.append(digits, 0, static_cast<std::size_t>(point))
            .append(".")
            .append(digits, static_cast<std::size_t>(point));
    } else {
        text.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    }
    return text;
}

// The sign of decimal − whole × 2^binaryExponent, compared exactly.
int Compare(const Decimal &decimal, std::uint64_t whole, int binaryExponent)
{
    BigWhole left(std::stoull(decimal.Digits)), right(whole);
    if (decimal.Exponent > 0)
        left.MultiplyBy(10, decimal.Exponent);
    else
        right.MultiplyBy(10, -decimal.Exponent);
    if (binaryExponent > 0)
        right.MultiplyBy(2, binaryExponent);
    else
        left.MultiplyBy(2, -binaryExponent);
    return left < right ? -1 : right < left ? 1 : 0;
}

} // namespace

std::string WholeDigits(double value)
{
    const double whole = std::trunc(value);
    // Within 64 bits the integer is written as it is; beyond them, from its exact digits.
    if (std::fabs(whole) < 9.2e18)
        return std::to_string(static_cast<std::int64_t>(whole));
    const Extended exact = Extended::FromDouble(whole);
    return Plain(exact.IsNegative(), Exactly(exact.SignificandBits(), exact.BinaryExponent()));
}

std::string SignificantDigits(Extended value, int significant)
{
    if (value.SignificandBits() == 0)
        return "0";
    return Plain(value.IsNegative(), Rounded(Exactly(value.SignificandBits(), value.BinaryExponent()), significant));
}

std::string ShortestDigits(double value)
{
    if (value == 0)
        return "0";
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
    const std::uint64_t significand = biased == 0 ? fraction : fraction | (std::uint64_t{1} << 52);
    const int exponent = (biased == 0 ? 1 : biased) - 1075;
    // A decimal reads back as this double when it lies strictly between the midpoints to its neighbours, in units
    // of 2^(exponent - 2); the gap below a power of two is half as wide.
    const bool narrowBelow = fraction == 0 && biased > 1;
    const std::uint64_t lower = 4 * significand - (narrowBelow ? 1 : 2);
    const std::uint64_t upper = 4 * significand + 2;
    const Decimal exact = Exactly(significand, exponent);
    for (int significant = 1; significant < 17; ++significant) {
        const Decimal candidate = Rounded(exact, significant);
        if (Compare(candidate, lower, exponent - 2) > 0 && Compare(candidate, upper, exponent - 2) < 0)
            return Plain(value < 0, candidate);
    }
    return Plain(value < 0, Rounded(exact, 17));
}
