#include "rules/Working.h"

#include "rules/CalcOutcome.h"
#include "rules/Extended.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace {

constexpr int SignificantDigits = 17;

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

    void MultiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : Limbs) {
            const std::uint64_t product = std::uint64_t{limb} * factor + carry;
            limb = static_cast<std::uint32_t>(product % Base);
            carry = product / Base;
        }
        for (; carry != 0; carry /= Base)
            Limbs.push_back(static_cast<std::uint32_t>(carry % Base));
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

private:
    static constexpr std::uint64_t Base = 1'000'000'000;
    std::vector<std::uint32_t> Limbs;
};

// Rounds the digits of digits × 10^exponent to SignificantDigits, to nearest with ties to even: the digits are
// exact, so a tie is a tie.
void RoundDigits(std::string &digits, int &exponent)
{
    if (digits.size() <= SignificantDigits)
        return;
    const std::string dropped = digits.substr(SignificantDigits);
    exponent += static_cast<int>(dropped.size());
    digits.resize(SignificantDigits);
    const bool aboveHalf = dropped[0] > '5' || (dropped[0] == '5' && dropped.find_first_not_of('0', 1) != dropped.npos);
    const bool half = dropped[0] == '5' && !aboveHalf;
    if (!aboveHalf && !(half && (digits.back() - '0') % 2 != 0))
        return;
    std::size_t at = digits.size();
    while (at > 0 && digits[at - 1] == '9')
        digits[--at] = '0';
    if (at == 0) { // 99...9 carried into a new leading digit
        digits.insert(digits.begin(), '1');
        digits.pop_back();
        ++exponent;
    } else {
        ++digits[at - 1];
    }
}

// digits × 10^exponent in plain decimal notation, without trailing zeros after the point, "-" first when negative.
std::string PlainDecimal(bool negative, std::string digits, int exponent)
{
    while (exponent < 0 && digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    std::string text = negative ? "-" : "";
    const int point = static_cast<int>(digits.size()) + exponent;
    if (exponent >= 0) {
        text.append(digits).append(static_cast<std::size_t>(exponent), '0');
    } else if (point > 0) {
        text.append(digits, 0, static_cast<std::size_t>(point))
            .append(".")
            .append(digits, static_cast<std::size_t>(point));
    } else {
        text.append("0.").append(static_cast<std::size_t>(-point), '0').append(digits);
    }
    return text;
}

} // namespace

std::string Digits(Extended value)
{
    if (value.SignificandBits() == 0)
        return "0";
    // Significand × 2^e is exactly Significand × 5^−e × 10^e for e < 0: every binary fraction ends in decimal.
    BigWhole whole(value.SignificandBits());
    int exponent = 0;
    for (int e = value.BinaryExponent(); e > 0; --e)
        whole.MultiplyBy(2);
    for (int e = value.BinaryExponent(); e < 0; ++e) {
        whole.MultiplyBy(5);
        --exponent;
    }
    std::string digits = whole.DecimalDigits();
    RoundDigits(digits, exponent);
    return PlainDecimal(value.IsNegative(), std::move(digits), exponent);
}

std::string Digits(double value)
{
    return Digits(Extended::FromDouble(value));
}

std::string HeldDecimal(double value)
{
    // The shortest decimal that reads back as the same double is the decimal the double stands for.
    char shortest[64];
    const std::to_chars_result end =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::fixed);
    const std::string decimal(shortest, end.ptr);
    const std::string held = Digits(value);
    return decimal == held ? held : decimal + ", held as " + held;
}

std::string HeldValue(Extended value, double held)
{
    const std::string exact = Digits(value);
    const std::string rounded = Digits(held);
    return exact == rounded ? rounded : exact + ", held as " + rounded;
}

std::string Truncation(double held)
{
    return std::trunc(held) == held ? "" : " → " + RenderWhole(held);
}
