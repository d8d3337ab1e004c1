#include "rules/SpellEffect.h"

#include "tests/Describe.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct SpellCase
{
    const char *Name;
    SpellEffectRequest Request;
    const char *Expected;
};

const SpellCase SpellCases[] = {
    {"no spell chosen", {}, "prompt: Please select the spell."},
    {"no spell chosen whatever else is set",
     {.Fire = "Expert", .FireOrb = true, .SorcerySpec = true, .HeroLevel = 50, .HeroSP = 50},
     "prompt: Please select the spell."},
    {"magic arrow at start", {.Spell = "Magic Arrow"}, "20 HP\n"},
    {"magic arrow takes the best school", {.Spell = "Magic Arrow", .Water = "Advanced", .Fire = "Expert"}, "40 HP\n"},
    {"magic arrow advanced column", {.Spell = "Magic Arrow", .Air = "Advanced", .Earth = "Basic"}, "30 HP\n"},
    {"magic arrow ignores sorcery for its column", {.Spell = "Magic Arrow", .Sorcery = "Basic"}, "21 HP\n"},
    {"magic arrow: any orb counts", {.Spell = "Magic Arrow", .EarthOrb = true}, "30 HP\n"},
    {"orb of another school gives nothing", {.Spell = "Fireball", .WaterOrb = true}, "25 HP\n"},
    {"own orb gives half again", {.Spell = "Fireball", .FireOrb = true}, "37 HP\n"},
    {"basic shares the lowest column", {.Spell = "Ice Bolt", .Water = "Basic", .HeroSP = 3}, "70 HP\n"},
    {"advanced column", {.Spell = "Chain Lightning", .Air = "Advanced", .HeroSP = 2}, "130 HP\n"},
    {"the documented fireball", {.Spell = "Fireball", .Fire = "Expert", .FireOrb = true, .HeroSP = 5}, "165 HP\n"},
    {"sorcery and orb leave cure alone",
     {.Spell = "Cure", .Water = "Basic", .Sorcery = "Expert", .WaterOrb = true},
     "15 HP\n"},
    {"hypnotise expert", {.Spell = "Hypnotise", .Air = "Expert", .HeroSP = 5}, "175 HP\n"},
    {"spell specialty leaves hypnotise alone",
     {.Spell = "Hypnotise",
      .Air = "Expert",
      .SpellSpec = true,
      .SpellSpecTargetLevel = 1,
      .HeroLevel = 30,
      .HeroSP = 5},
     "175 HP\n"},
    {"animate dead expert", {.Spell = "Animate Dead", .Earth = "Expert", .HeroSP = 2}, "260 HP\n"},
    {"resurrection advanced", {.Spell = "Resurrection", .Earth = "Advanced", .HeroSP = 3}, "230 HP\n"},
    {"summon fire elemental expert",
     {.Spell = "Summon Fire Elemental", .Fire = "Expert", .HeroSP = 7},
     "28 elementals\n"},
    {"summon fire elemental none", {.Spell = "Summon Fire Elemental", .Fire = "None", .HeroSP = 7}, "14 elementals\n"},
    {"summon water elemental advanced",
     {.Spell = "Summon Water Elemental", .Water = "Advanced", .HeroSP = 10},
     "30 elementals\n"},
    {"summoning takes no factor",
     {.Spell = "Summon Earth Elemental",
      .Sorcery = "Expert",
      .EarthOrb = true,
      .SpellSpec = true,
      .HeroLevel = 99,
      .HeroSP = 99},
     "198 elementals\n"},
    {"spell specialty 40.25 truncates",
     {.Spell = "Lightning Bolt", .SpellSpec = true, .SpellSpecTargetLevel = 2, .HeroLevel = 10},
     "40 HP\n"},
    {"sorcery specialist 149.5 truncates",
     {.Spell = "Fireball", .Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = 20, .HeroSP = 10},
     "149 HP\n"},
    {"all factors together",
     {.Spell = "Implosion",
      .Earth = "Expert",
      .Sorcery = "Advanced",
      .EarthOrb = true,
      .SpellSpec = true,
      .SpellSpecTargetLevel = 4,
      .HeroLevel = 12,
      .HeroSP = 10},
     "1888 HP\n"},
    // Rows where another rounding shows another number.
    {"factor 1.15 held as a double just below",
     {.Spell = "Magic Arrow", .Earth = "Expert", .Sorcery = "Expert", .HeroSP = 7},
     "114 HP\n"},
    {"specialty 1.36: plain doubles give 237",
     {.Spell = "Implosion", .SpellSpec = true, .SpellSpecTargetLevel = 1, .HeroLevel = 12},
     "238 HP\n"},
    {"sorcery specialist factor 1.16 just below",
     {.Spell = "Fireball", .Sorcery = "Advanced", .SorcerySpec = true, .HeroLevel = 12},
     "28 HP\n"},
    {"land mine: plain doubles give 207",
     {.Spell = "Land Mine", .Fire = "Expert", .Sorcery = "Expert", .FireOrb = true, .HeroSP = 2},
     "206 HP\n"},
    {"extended product rounds up to the double 23", {.Spell = "Magic Arrow", .Sorcery = "Expert"}, "23 HP\n"},
    {"k rounded to a double: 468 not 469",
     {.Spell = "Implosion", .Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = 3, .HeroSP = 4},
     "468 HP\n"},
    {"largest inputs",
     {.Spell = "Implosion",
      .Earth = "Expert",
      .Sorcery = "Expert",
      .EarthOrb = true,
      .SpellSpec = true,
      .SpellSpecTargetLevel = 1,
      .HeroLevel = 99,
      .HeroSP = 99},
     "52902 HP\n"}, // 7725 × 1.15 × 3.97 × 1.5 = 52902.73
    // Texts outside the lists, and numbers outside the fields' ranges, which are brought into them.
    {"a name outside the list is no spell",
     {.Spell = "fireball", .Fire = "Expert"},
     "prompt: Please select the spell."},
    {"a level outside the list is the lowest column", {.Spell = "Fireball", .Fire = "expert"}, "25 HP\n"},
    {"spell power 0 is the minimum", {.Spell = "Magic Arrow", .HeroSP = 0}, "20 HP\n"},
    {"spell power at the largest int is the maximum", {.Spell = "Magic Arrow", .HeroSP = INT_MAX}, "1000 HP\n"},
    {"summoning at the smallest int", {.Spell = "Summon Air Elemental", .HeroSP = INT_MIN}, "2 elementals\n"},
    {"summoning at the largest int",
     {.Spell = "Summon Air Elemental", .Air = "Expert", .HeroSP = INT_MAX},
     "396 elementals\n"},
    {"target level 0 is 1, not a division by zero",
     {.Spell = "Lightning Bolt", .SpellSpec = true, .SpellSpecTargetLevel = 0, .HeroLevel = 10},
     "45 HP\n"}, // 35 × 1.3
    {"target level at the smallest int is 1",
     {.Spell = "Lightning Bolt", .SpellSpec = true, .SpellSpecTargetLevel = INT_MIN, .HeroLevel = 10},
     "45 HP\n"},
    {"target level at the largest int is 10",
     {.Spell = "Lightning Bolt", .SpellSpec = true, .SpellSpecTargetLevel = INT_MAX, .HeroLevel = 10},
     "36 HP\n"}, // 35 × 1.03
    {"sorcery specialist at the largest int is level 99",
     {.Spell = "Fireball", .Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = INT_MAX},
     "47 HP\n"}, // 25 × (1 + 0.15 × 5.95)
    {"sorcery specialist at the smallest int is level 1",
     {.Spell = "Fireball", .Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = INT_MIN},
     "28 HP\n"}, // 25 × (1 + 0.15 × 1.05)
};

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
