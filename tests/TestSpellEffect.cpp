#include "rules/SpellEffect.h"

#include "tests/Describe.h"
#include "tests/SpellCases.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(SpellEffect, Outcomes)
{
    for (const SpellCase &row : SpellCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Describe(CalculateSpellEffect(row.Request)), row.Expected);
    }
}

TEST(SpellEffect, Factors)
{
    EXPECT_EQ(SorceryFactor({.Sorcery = "None", .SorcerySpec = true, .HeroLevel = 20}), 1.0);
    EXPECT_EQ(SorceryFactor({.Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = 20}), 1.3);
    EXPECT_EQ(SpecialtyFactor(10, 3), 1.1);
    EXPECT_EQ(SpecialtyFactor(12, 4), 1.09);
    EXPECT_EQ(SpecialtyFactor(10, 0), 1.3);
    EXPECT_EQ(SpecialtyFactor(INT_MAX, INT_MIN), SpecialtyFactor(99, 1));
    EXPECT_EQ(OrbFactor(MagicSchool::Any, {.AirOrb = true}), 1.5);
    EXPECT_EQ(OrbFactor(MagicSchool::Air, {.WaterOrb = true, .FireOrb = true, .EarthOrb = true}), 1.0);
}

} // namespace
