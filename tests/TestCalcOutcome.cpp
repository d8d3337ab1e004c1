#include "rules/CalcOutcome.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct WholeCase
{
    const char *Name;
    double Value;
    const char *Expected;
};

const WholeCase WholeCases[] = {
    {"a half truncates", 149.5, "149"},
    {"a negative value truncates toward zero", -149.5, "-149"},
    {"a negative fraction is 0 without a sign", -0.5, "0"},
    {"negative zero", -0.0, "0"},
    {"the largest double of 53 bits and more", 9007199254740994.0, "9007199254740994"},
    {"the smallest 64-bit integer", -9223372036854775808.0, "-9223372036854775808"},
    {"beyond 64 bits is written whole", 18446744073709551616.0, "18446744073709551616"},
    {"beyond 64 bits, negative", -1e20, "-100000000000000000000"},
    {"not a number", std::numeric_limits<double>::quiet_NaN(), "nan"},
    {"infinity", std::numeric_limits<double>::infinity(), "inf"},
    {"negative infinity", -std::numeric_limits<double>::infinity(), "-inf"},
};

TEST(RenderWhole, Texts)
{
    for (const WholeCase &row : WholeCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(RenderWhole(row.Value), row.Expected);
    }
}

} // namespace
