#include "rules/Extended.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::int64_t TwoTo(int power)
{
    return std::int64_t{1} << power;
}

Extended Int(std::int64_t value)
{
    return Extended::FromInteger(value);
}

TEST(Extended, RoundsToDoubleToNearestTiesToEven)
{
    const std::int64_t two53 = TwoTo(53);
    EXPECT_EQ(Int(two53 + 1).ToDouble(), 9007199254740992.0);          // tie, down to even
    EXPECT_EQ(Int(two53 + 3).ToDouble(), 9007199254740996.0);          // tie, up to even
    EXPECT_EQ(Int(TwoTo(62) + 513).ToDouble(), 4611686018427388928.0); // just above half: up
    EXPECT_EQ(Int(TwoTo(62) + 512).ToDouble(), 4611686018427387904.0); // tie, down to even
    EXPECT_EQ(Int(-5).ToDouble(), -5.0);
    EXPECT_EQ(Extended::FromDouble(0.1).ToDouble(), 0.1);
    EXPECT_EQ(Extended().ToDouble(), 0.0);
}

TEST(Extended, MultiplyRoundsToSixtyFourBits)
{
    const Extended twoTo32Plus1 = Int(TwoTo(32) + 1);
    // (2^32 + 1)^2 = 2^64 + 2^33 + 1: a tie between two neighbours 2 apart, broken to the even significand.
    EXPECT_EQ(twoTo32Plus1 * twoTo32Plus1, Int(TwoTo(62) + TwoTo(31)) * Int(4));
    // (2^32 + 1)(2^32 + 3) = 2^64 + 2^34 + 3: a tie broken upward, to the even one.
    EXPECT_EQ(twoTo32Plus1 * Int(TwoTo(32) + 3), Int(TwoTo(62) + TwoTo(32) + 1) * Int(4));
    EXPECT_EQ(Int(-6) * Int(7), Int(-42));
}

TEST(Extended, DivideIsCorrectlyRounded)
{
    EXPECT_EQ(Int(10) / Int(4), Int(5) / Int(2));
    EXPECT_EQ((Int(10) / Int(4)).ToDouble(), 2.5);
    EXPECT_EQ(Extended::Decimal(1, 3) * Int(3), Int(1));
    EXPECT_EQ((Int(-1) / Int(8)).ToDouble(), -0.125);
    EXPECT_EQ(Extended::Decimal(3, 10).ToDouble(), 0.3);
    EXPECT_EQ(Extended::Decimal(5, 100).ToDouble(), 0.05);
}

TEST(Extended, DecimalConstantsAreTheNearestValues)
{
    struct Row
    {
        std::int64_t Numerator, Denominator;
        std::uint64_t Significand;
        int Exponent;
    };
    // Worked out from the binary expansions: 0.05 = 0.0000 1100 1100..., the 65th bit decides.
    const Row rows[] = {
        {1, 3, 0xAAAAAAAAAAAAAAAB, -65},    {2, 3, 0xAAAAAAAAAAAAAAAB, -64},    {5, 100, 0xCCCCCCCCCCCCCCCD, -68},
        {10, 100, 0xCCCCCCCCCCCCCCCD, -67}, {15, 100, 0x999999999999999A, -66}, {3, 10, 0x999999999999999A, -65},
        {2, 100, 0xA3D70A3D70A3D70A, -69},  {3, 100, 0xF5C28F5C28F5C28F, -69},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::to_string(row.Numerator) + "/" + std::to_string(row.Denominator));
        const Extended value = Extended::Decimal(row.Numerator, row.Denominator);
        EXPECT_EQ(value.SignificandBits(), row.Significand);
        EXPECT_EQ(value.BinaryExponent(), row.Exponent);
    }
}

TEST(Extended, AddsAndSubtractsWithOneRounding)
{
    const Extended big = Int(TwoTo(62));
    // 2^63 + 1 needs 64 bits: exact. 2^64 + 1 needs 65: a tie, down to even.
    EXPECT_EQ((big * Int(2) + Int(1)) - big * Int(2), Int(1));
    EXPECT_EQ((big * Int(4) + Int(1)) - big * Int(4), Int(0));
    EXPECT_EQ((big * Int(4) + Int(3)) - big * Int(4), Int(4));
    // 2^64 − 1 + 1/2 is a tie, rounded up to even across the power of two.
    const Extended allOnes = Int(INT64_MAX) * Int(2) + Int(1);
    EXPECT_EQ(allOnes + Int(1) / Int(2), big * Int(4));
    // 2^64 + 1 + 2^-62: the bit below the half decides, up. Bits shifted out entirely act as a sticky bit:
    // 2^64 − 2^-70 rounds back to 2^64.
    EXPECT_EQ(big * Int(4) + (Int(1) + Int(1) / Int(TwoTo(62))), big * Int(4) + Int(2));
    EXPECT_EQ(big * Int(4) - Int(1) / Int(TwoTo(62)) / Int(TwoTo(8)), big * Int(4));
    EXPECT_EQ(big * Int(4) - (Int(1) + Int(1) / Int(TwoTo(62))), allOnes);
    EXPECT_EQ(Int(3) - Int(5), Int(-2));
    EXPECT_EQ(Int(7) - Int(7), Extended());
    EXPECT_EQ(Int(-3) + Int(-4), Int(-7));
}

TEST(Extended, Compares)
{
    EXPECT_TRUE(Int(-2) < Int(1));
    EXPECT_TRUE(Int(-2) < Int(-1));
    EXPECT_TRUE(Extended() < Int(1));
    EXPECT_TRUE(Int(-1) < Extended());
    EXPECT_FALSE(Int(3) < Int(3));
    EXPECT_TRUE(Extended::FromDouble(0.3) < Extended::Decimal(3, 10));  // the double 0.3 lies below 0.3
    EXPECT_TRUE(Extended::Decimal(1, 20) < Extended::FromDouble(0.05)); // the double 0.05 lies above
}

} // namespace
