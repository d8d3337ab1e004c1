#include "rules/BattleArithmetic.h"

#include "rules/Phrase.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace {

using Wide = WideUnsigned;

Wide Gcd(Wide a, Wide b)
{
    while (b != 0)
        a = std::exchange(b, a % b);
    return a;
}

// numerator ÷ denominator written out exactly, trailing zeros dropped; the denominator has no prime factor but 2
// and 5, so the decimal ends.
std::string Decimal(Wide numerator, Wide denominator)
{
    // Made a power of ten: each 2 of the denominator wants a 5, and each 5 a 2.
    int twos = 0, fives = 0;
    for (; denominator % 2 == 0; denominator /= 2)
        ++twos;
    for (; denominator % 5 == 0; denominator /= 5)
        ++fives;
    for (int i = twos; i < fives; ++i)
        numerator *= 2;
    for (int i = fives; i < twos; ++i)
        numerator *= 5;
    const int places = std::max(twos, fives);
    std::string digits = WideDigits(numerator);
    if (places == 0)
        return digits;
    if (static_cast<int>(digits.size()) <= places)
        digits.insert(0, static_cast<std::size_t>(places) - digits.size() + 1, '0');
    digits.insert(digits.size() - static_cast<std::size_t>(places), 1, '.');
    while (digits.back() == '0')
        digits.pop_back();
    if (digits.back() == '.')
        digits.pop_back();
    return digits;
}

} // namespace

std::string WideDigits(WideUnsigned value)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
        value /= 10;
    } while (value != 0);
    return digits;
}

std::string ShareText(Share share)
{
    return share < 0 ? "−" + Decimal(static_cast<Wide>(-share), WholeShare)
                     : Decimal(static_cast<Wide>(share), WholeShare);
}

Product::Product(const Multipliers &multipliers) : Factors(multipliers)
{
    // Each factor in its lowest terms: the product then fits 128 bits with a base beside it.
    for (const Share value : multipliers) {
        const Share common = std::gcd(value, WholeShare);
        Numerator *= static_cast<Wide>(value / common);
        Denominator *= static_cast<Wide>(WholeShare / common);
    }
}

std::int64_t Product::Held(std::int64_t numerator, std::int64_t denominator) const
{
    const Wide value = static_cast<Wide>(numerator) * Numerator;
    const Wide divisor = static_cast<Wide>(denominator) * Denominator;
    // In 64 bits where both fit, as for nearly every strike: a 128-bit division is several times dearer.
    std::int64_t whole;
    bool exact;
    if ((value >> 64) == 0 && (divisor >> 64) == 0) {
        const auto narrowValue = static_cast<std::uint64_t>(value), narrowDivisor = static_cast<std::uint64_t>(divisor);
        whole = static_cast<std::int64_t>(narrowValue / narrowDivisor);
        exact = narrowValue % narrowDivisor == 0;
    } else {
        const Wide quotient = value / divisor;
        whole = static_cast<std::int64_t>(quotient);
        exact = quotient * divisor == value;
    }
    return Factors.Armorer && exact && whole > 0 ? whole - 1 : whole;
}

std::string Product::Value(std::int64_t numerator, std::int64_t denominator) const
{
    const Wide value = static_cast<Wide>(numerator) * Numerator;
    const Wide divisor = static_cast<Wide>(denominator) * Denominator;
    const Wide common = Gcd(value, divisor);
    return Decimal(value / common, divisor / common);
}

std::string Product::WithLuck(std::string steps, std::int64_t whole) const
{
    if (Factors.Luck == WholeLuck::Good)
        return Phrase("%1, doubled by luck: %2", {steps, std::to_string(AfterLuck(whole, Factors.Luck))});
    if (Factors.Luck == WholeLuck::Bad)
        return Phrase("%1, halved by bad luck: %2", {steps, std::to_string(AfterLuck(whole, Factors.Luck))});
    return steps;
}

std::string Product::Step(std::int64_t base) const
{
    std::string text = std::to_string(base);
    for (const Share value : Factors)
        text += " × " + ShareText(value);
    const std::string value = Value(base, 1);
    text += " = " + value;
    const std::int64_t whole = Held(base, 1);
    if (value.find('.') != std::string::npos)
        text += " → " + std::to_string(whole);
    return WithLuck(std::move(text), whole);
}

std::string Product::HalfStep(std::int64_t least, std::int64_t greatest) const
{
    const std::string value = Value(least + greatest, 2);
    std::string text = "(";
    text.append(Value(least, 1)).append(" + ").append(Value(greatest, 1)).append(") ÷ 2 = ").append(value);
    const std::int64_t whole = Held(least + greatest, 2);
    if (value.find('.') != std::string::npos)
        text += " → " + std::to_string(whole);
    return WithLuck(std::move(text), whole);
}

std::string Product::QuirkOf(std::int64_t numerator, std::int64_t denominator) const
{
    const std::int64_t damage = Held(numerator, denominator);
    const std::string value = Value(numerator, denominator);
    if (!Factors.Armorer || value.find('.') != std::string::npos || value == "0")
        return {};
    return Phrase("Armorer: an exact %1 loses 1 → %2", {value, std::to_string(damage)});
}
