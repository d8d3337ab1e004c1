#include "rules/Damage.h"

#include "tests/DamageCases.h"
#include "tests/Describe.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

std::string OneLine(const char *damage, const char *kills)
{
    return std::string("The attacking stack will cause ") + damage + " damage, killing " + kills +
           " enemy creatures.\n";
}

TEST(Damage, Outcomes)
{
    for (const DamageCase &row : DamageCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Describe(CalculateDamage(row.Request)), row.Expected);
    }
}

TEST(Damage, SingleValue)
{
    for (const SingleCase &row : SingleCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Describe(CalculateDamage(row.Request)), OneLine(row.Damage, row.Kills));
    }
}

TEST(Damage, FactorBounds)
{
    EXPECT_EQ(AttackDefenseFactor(50, 50), 1.0);
    EXPECT_EQ(AttackDefenseFactor(99, 1), 4.0);
    EXPECT_EQ(AttackDefenseFactor(1, 99), 0.3);
    EXPECT_EQ(AttackDefenseFactor(15, 5), 1.5);
    EXPECT_EQ(AttackDefenseFactor(5, 30), 0.5);
    // The difference of the two must not overflow at the int limits: they are brought into 1..99 first.
    EXPECT_EQ(AttackDefenseFactor(INT_MAX, INT_MIN), 4.0);
    EXPECT_EQ(AttackDefenseFactor(INT_MIN, INT_MAX), 0.3);
    EXPECT_EQ(AttackDefenseFactor(0, 0), 1.0);
}

} // namespace
