#include "rules/DecimalText.h"
#include "rules/Extended.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>

namespace {

struct ShortestCase
{
    const char *Name;
    double Value;
    const char *Expected;
};

const ShortestCase ShortestCases[] = {
    {"a decimal held just below", 0.58, "0.58"},
    {"a decimal held just above", 1.1, "1.1"},
    {"exactly a binary fraction", 1.5, "1.5"},
    {"a whole number", 39956004.0, "39956004"},
    {"negative", -0.96, "-0.96"},
    {"the smallest step above one", 1.0000000000000002, "1.0000000000000002"},
    {"a value no short decimal reads back as", 12.0 / 7.0, "1.7142857142857142"},
    {"zero", 0.0, "0"},
};

TEST(DecimalText, Shortest)
{
    for (const ShortestCase &row : ShortestCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ShortestDigits(row.Value), row.Expected);
    }
}

// Two independent ways to the same text: the exact digits here, and the library's shortest round trip. Powers of two
// are left out, where the nearest decimal of a length may fall outside the narrower gap below while a farther one
// fits, and this takes a digit more.
TEST(DecimalText, ShortestAgreesWithTheLibrary)
{
    std::mt19937_64 random(20261216);
    std::uniform_real_distribution<double> exponent(-6, 9);
    for (int draw = 0; draw < 10000; ++draw) {
        const double value = std::pow(10.0, exponent(random));
        int binaryExponent = 0;
        if (std::frexp(value, &binaryExponent) == 0.5)
            continue;
        char text[400];
        const std::to_chars_result end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
        ASSERT_EQ(ShortestDigits(value), std::string(text, end.ptr)) << value;
    }
}

TEST(DecimalText, Whole)
{
    EXPECT_EQ(WholeDigits(-149.5), "-149");
    EXPECT_EQ(WholeDigits(-0.5), "0");
    EXPECT_EQ(WholeDigits(9223372036854775808.0), "9223372036854775808");
    // The double nearest 10^300, every digit of it.
    EXPECT_EQ(WholeDigits(1e300),
              "1000000000000000052504760255204420248704468581108159154915854115511802457988908195786371375080447864"
              "0437044438328838781769425232353604305756447921847867069828483872009265758037378302337947880900593689"
              "5323497079994508111903896764088007465274278014249457925878882005684283811566947219638686545940054016"
              "0");
}

TEST(DecimalText, Significant)
{
    EXPECT_EQ(SignificantDigits(Extended::FromDouble(0.1), 17), "0.10000000000000001");
    EXPECT_EQ(SignificantDigits(Extended::FromDouble(0.1), 3), "0.1");
    EXPECT_EQ(SignificantDigits(Extended::FromDouble(2.675), 3), "2.67"); // held just below 2.675
    EXPECT_EQ(SignificantDigits(Extended::FromInteger(1234567), 2), "1200000");
}

} // namespace
