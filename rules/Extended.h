// A binary floating-point value with a 64-bit significand, rounded to nearest (ties to even) after every
// operation: the arithmetic the calculations are defined in. Written out in integers so the results are the
// same on every compiler and CPU, where `long double` may be 80-bit, binary128 or plain double.
#pragma once

#include <bit>
#include <cstdint>
#include <utility>

class Extended
{
public:
    constexpr Extended() = default;

    /// Exact for every integer of up to 64 bits.
    static constexpr Extended FromInteger(std::int64_t value)
    {
        const bool negative = value < 0;
        const std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(value) : value;
        return Round(negative, 0, {0, magnitude}, false);
    }

    /// Exact: every double fits the wider significand. Only zero and normal doubles occur in the calculations.
    static constexpr Extended FromDouble(double value)
    {
        const auto bits = std::bit_cast<std::uint64_t>(value);
        const bool negative = (bits >> 63) != 0;
        const int biased = static_cast<int>((bits >> 52) & 0x7FF);
        if (biased == 0)
            return {};
        const std::uint64_t significand = (bits & FractionMask) | (std::uint64_t{1} << 52);
        return Round(negative, biased - 1075, {0, significand}, false);
    }

    /// The extended value nearest to numerator / denominator: how decimal constants such as 0.05 enter.
    static constexpr Extended Decimal(std::int64_t numerator, std::int64_t denominator)
    {
        return FromInteger(numerator) / FromInteger(denominator);
    }

    /// Rounded to the nearest double, ties to even. The calculations stay far inside the normal double range.
    constexpr double ToDouble() const
    {
        if (Significand == 0)
            return Negative ? -0.0 : 0.0;
        // Drop the low 11 of the 64 significand bits.
        std::uint64_t kept = Significand >> 11;
        const std::uint64_t dropped = Significand & 0x7FF;
        int exponent = Exponent + 11;
        if (dropped > 0x400 || (dropped == 0x400 && (kept & 1) != 0))
            ++kept;
        if (kept == std::uint64_t{1} << 53) {
            kept >>= 1;
            ++exponent;
        }
        const auto biased = static_cast<std::uint64_t>(exponent + 1075);
        const std::uint64_t sign = Negative ? std::uint64_t{1} << 63 : 0;
        return std::bit_cast<double>(sign | (biased << 52) | (kept & FractionMask));
    }

    // The value is -1^IsNegative() × SignificandBits() × 2^BinaryExponent(), the significand's top bit set (or 0).
    constexpr bool IsNegative() const { return Negative; }
    constexpr std::uint64_t SignificandBits() const { return Significand; }
    constexpr int BinaryExponent() const { return Exponent; }

    friend constexpr Extended operator-(Extended value)
    {
        value.Negative = !value.Negative;
        return value;
    }

    friend constexpr Extended operator*(Extended left, Extended right)
    {
        return Round(left.Negative != right.Negative, left.Exponent + right.Exponent,
                     Multiply(left.Significand, right.Significand), false);
    }

    friend constexpr Extended operator/(Extended left, Extended right)
    {
        // Long division of left.Significand × 2^65 by right.Significand. The quotient lies in [2^64, 2^66): the
        // 64 kept bits, at least one more for the half, and any remainder is the sticky bit.
        std::uint64_t remainder = left.Significand;
        Wide quotient{0, 0};
        if (remainder >= right.Significand) {
            remainder -= right.Significand;
            quotient.High = 2;
        }
        for (int bit = 64; bit >= 0; --bit) {
            const bool carry = (remainder >> 63) != 0; // the doubled remainder needs a 65th bit
            remainder <<= 1;
            if (carry || remainder >= right.Significand) {
                remainder -= right.Significand;
                if (bit == 64)
                    quotient.High |= 1;
                else
                    quotient.Low |= std::uint64_t{1} << bit;
            }
        }
        return Round(left.Negative != right.Negative, left.Exponent - right.Exponent - 65, quotient, remainder != 0);
    }

    friend constexpr Extended operator+(Extended left, Extended right)
    {
        if (left.Significand == 0)
            return right;
        if (right.Significand == 0)
            return left;
        if (MagnitudeLess(left, right))
            std::swap(left, right);
        // Line both up 64 bits above the larger one's last bit; what shifts out of the smaller one below that
        // only matters as a sticky bit.
        const Wide larger{left.Significand, 0};
        const int shift = left.Exponent - right.Exponent;
        bool sticky = false;
        const Wide smaller = ShiftRight({right.Significand, 0}, shift, sticky);
        const int exponent = left.Exponent - 64;
        if (left.Negative == right.Negative) {
            Wide sum = Add(larger, smaller);
            if (sum.High < larger.High) { // carried out of 128 bits
                sum = ShiftRight(sum, 1, sticky);
                sum.High |= std::uint64_t{1} << 63;
                return Round(left.Negative, exponent + 1, sum, sticky);
            }
            return Round(left.Negative, exponent, sum, sticky);
        }
        // The true difference lies strictly between larger − smaller − 1 and larger − smaller when bits
        // were shifted out; the lower bound with the sticky bit set rounds the same way.
        Wide difference = Subtract(larger, smaller);
        if (sticky)
            difference = Subtract(difference, {0, 1});
        if (difference.High == 0 && difference.Low == 0 && !sticky)
            return {};
        return Round(left.Negative, exponent, difference, sticky);
    }

    friend constexpr Extended operator-(Extended left, Extended right) { return left + -right; }

    friend constexpr bool operator<(Extended left, Extended right)
    {
        const bool leftZero = left.Significand == 0;
        const bool rightZero = right.Significand == 0;
        if (leftZero && rightZero)
            return false;
        if (leftZero)
            return !right.Negative;
        if (rightZero)
            return left.Negative;
        if (left.Negative != right.Negative)
            return left.Negative;
        return left.Negative ? MagnitudeLess(right, left) : MagnitudeLess(left, right);
    }

    friend constexpr bool operator==(Extended left, Extended right)
    {
        return (left.Significand == 0 && right.Significand == 0) ||
               (left.Negative == right.Negative && left.Exponent == right.Exponent &&
                left.Significand == right.Significand);
    }

private:
    // An unsigned 128-bit integer, High:Low.
    struct Wide
    {
        std::uint64_t High;
        std::uint64_t Low;
    };

    static constexpr std::uint64_t FractionMask = (std::uint64_t{1} << 52) - 1;

    constexpr Extended(bool negative, int exponent, std::uint64_t significand)
        : Negative(negative), Exponent(exponent), Significand(significand)
    {
    }

    static constexpr bool MagnitudeLess(Extended left, Extended right)
    {
        return left.Exponent != right.Exponent ? left.Exponent < right.Exponent : left.Significand < right.Significand;
    }

    static constexpr Wide Multiply(std::uint64_t left, std::uint64_t right)
    {
        // Schoolbook product of 32-bit halves.
        const std::uint64_t leftLow = left & 0xFFFFFFFF, leftHigh = left >> 32;
        const std::uint64_t rightLow = right & 0xFFFFFFFF, rightHigh = right >> 32;
        const std::uint64_t lowLow = leftLow * rightLow;
        const std::uint64_t lowHigh = leftLow * rightHigh;
        const std::uint64_t highLow = leftHigh * rightLow;
        const std::uint64_t highHigh = leftHigh * rightHigh;
        const std::uint64_t middle = (lowLow >> 32) + (lowHigh & 0xFFFFFFFF) + (highLow & 0xFFFFFFFF);
        return {highHigh + (lowHigh >> 32) + (highLow >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFF)};
    }

    static constexpr Wide Add(Wide left, Wide right)
    {
        const std::uint64_t low = left.Low + right.Low;
        return {left.High + right.High + (low < left.Low ? 1 : 0), low};
    }

    static constexpr Wide Subtract(Wide left, Wide right)
    {
        return {left.High - right.High - (left.Low < right.Low ? 1 : 0), left.Low - right.Low};
    }

    // Shifts right, folding every bit shifted out into sticky.
    static constexpr Wide ShiftRight(Wide value, int shift, bool &sticky)
    {
        if (shift == 0)
            return value;
        if (shift >= 128) {
            sticky = sticky || value.High != 0 || value.Low != 0;
            return {0, 0};
        }
        if (shift >= 64) {
            const int rest = shift - 64;
            sticky = sticky || value.Low != 0 || (rest > 0 && (value.High << (64 - rest)) != 0);
            return {0, rest > 0 ? value.High >> rest : value.High};
        }
        sticky = sticky || (value.Low << (64 - shift)) != 0;
        return {value.High >> shift, (value.Low >> shift) | (value.High << (64 - shift))};
    }

    // The one rounding step: magnitude × 2^exponent, plus less than one unit of the last place when sticky,
    // rounded to a 64-bit significand, to nearest with ties to even.
    static constexpr Extended Round(bool negative, int exponent, Wide magnitude, bool sticky)
    {
        if (magnitude.High == 0 && magnitude.Low == 0)
            return {};
        const int leadingZeros =
            magnitude.High != 0 ? std::countl_zero(magnitude.High) : 64 + std::countl_zero(magnitude.Low);
        if (leadingZeros >= 64) {
            magnitude = {magnitude.Low << (leadingZeros - 64), 0};
        } else if (leadingZeros > 0) {
            magnitude = {(magnitude.High << leadingZeros) | (magnitude.Low >> (64 - leadingZeros)),
                         magnitude.Low << leadingZeros};
        }
        exponent += 64 - leadingZeros;
        std::uint64_t significand = magnitude.High;
        const bool half = (magnitude.Low >> 63) != 0;
        const bool aboveHalf = (magnitude.Low << 1) != 0 || sticky;
        if (half && (aboveHalf || (significand & 1) != 0)) {
            if (++significand == 0) { // 0xFFFF...FF rounded up to the next power of two
                significand = std::uint64_t{1} << 63;
                ++exponent;
            }
        }
        return {negative, exponent, significand};
    }

    bool Negative = false;
    int Exponent = 0;              // the value is Significand × 2^Exponent
    std::uint64_t Significand = 0; // top bit set, or 0 for zero
};
