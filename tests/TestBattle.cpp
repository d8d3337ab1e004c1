#include "rules/Battle.h"
#include "rules/Creatures.h"

#include "tests/Describe.h"
#include "tests/StrikeRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

// The mechanics pages' own cases. Against a hero with Armorer a damage that comes out whole loses 1: 100 Peasants
// deal 94, where 100 × 0.95 = 95; 99 deal 94.05, so 94 as well.
TEST(Battle, PublishedExamples)
{
    EXPECT_EQ(FirstLine(CalculateBattle(Strike("Naga", 2, "Pikeman", 20))),
              "Strike: 62 damage, killing 6 enemy creatures.");
    for (const int peasants : {100, 99}) {
        BattleRequest request = Strike("Peasant", peasants, "Peasant");
        request.DefArmorer = "Basic";
        EXPECT_EQ(FirstLine(CalculateBattle(request)), "Strike: 94 damage, killing 94 enemy creatures.") << peasants;
    }
}

// Everywhere else a product that comes out whole keeps its whole number: a case for each factor of the rule, worked
// by hand.
TEST(Battle, WholeProductsStayWhole)
{
    const struct
    {
        const char *Factor;
        BattleRequest Request;
        std::function<void(BattleRequest &)> Change;
        const char *Expected;
    } rows[] = {
        {"attack above defense: 100 × 1.15", Strike("Archangel", 2, "Archangel"),
         [](BattleRequest &r) { r.AttHeroAttack = 3; }, "Strike: 115 damage, killing 0 enemy creatures."},
        {"defense above attack: 200 × 0.875 to 250 × 0.875", Strike("Black Dragon", 5, "Archangel"),
         [](BattleRequest &) {}, "Strike: 175 to 218 damage, 196 on average, killing 0 enemy creatures."},
        {"Expert Shield: 500 × 0.7", Strike("Archangel", 10, "Archangel"),
         [](BattleRequest &r) { r.DefShield = "Expert"; }, "Strike: 350 damage, killing 1 enemy creature."},
        {"Basic Shield: 100 × 0.85", Strike("Archangel", 2, "Archangel"),
         [](BattleRequest &r) { r.DefShield = "Basic"; }, "Strike: 85 damage, killing 0 enemy creatures."},
        {"Basic Air Shield: 40 × 0.75", Strike("Titan", 1, "Titan"),
         [](BattleRequest &r) {
             r.Strike = "Ranged";
             r.AttMinDmg = r.AttMaxDmg = 40;
             r.DefAirShield = "Basic";
         },
         "Strike: 30 damage, killing 0 enemy creatures."},
        {"Advanced Offense: 100 × 1.2", Strike("Archangel", 2, "Archangel"),
         [](BattleRequest &r) { r.AttOffense = "Advanced"; }, "Strike: 120 damage, killing 0 enemy creatures."},
        {"Expert Offense and its specialist: 100 × (1 + 0.3 + 0.015 × 10)", Strike("Archangel", 2, "Archangel"),
         [](BattleRequest &r) {
             r.AttOffense = "Expert";
             r.AttSpecialty = "Offense";
             r.AttHeroLevel = 10;
         },
         "Strike: 145 damage, killing 0 enemy creatures."},
        {"Advanced Archery and its specialist: 40 × (1 + 0.25 + 0.0125 × 8)", Strike("Titan", 1, "Titan"),
         [](BattleRequest &r) {
             r.Strike = "Ranged";
             r.AttMinDmg = r.AttMaxDmg = 40;
             r.AttArchery = "Advanced";
             r.AttSpecialty = "Archery";
             r.AttHeroLevel = 8;
         },
         "Strike: 54 damage, killing 0 enemy creatures."},
        {"luck: 100 × 2", Strike("Archangel", 2, "Archangel"), [](BattleRequest &r) { r.AttLucky = true; },
         "Strike: 200 damage, killing 0 enemy creatures."},
        {"hatred: 50 × 1.5", Strike("Archangel", 1, "Arch Devil"), [](BattleRequest &r) { r.AttAttack = 28; },
         "Strike: 75 damage, killing 0 enemy creatures."},
        {"jousting: 20 × 1.25", Strike("Champion", 1, "Peasant"),
         [](BattleRequest &r) {
             r.AttAttack = 1;
             r.AttMinDmg = r.AttMaxDmg = 20;
             r.Hexes = 5;
         },
         "Strike: 25 damage, killing 25 enemy creatures."},
        {"a shooter hand to hand: 20 × 0.5", Strike("Archer", 10, "Archer"),
         [](BattleRequest &r) {
             r.AttDefense = r.DefDefense = 6;
             r.AttMinDmg = r.AttMaxDmg = 2;
         },
         "Strike: 10 damage, killing 1 enemy creature."},
        {"beyond 10 hexes and through the wall: 40 × 0.25", Strike("Archer", 20, "Archer"),
         [](BattleRequest &r) {
             r.Strike = "Ranged";
             r.Far = r.Wall = true;
             r.AttMinDmg = r.AttMaxDmg = 2;
             r.DefDefense = 6;
         },
         "Strike: 10 damage, killing 1 enemy creature."},
        {"a petrified target: 100 × 0.5", Strike("Archangel", 2, "Archangel"),
         [](BattleRequest &r) { r.DefPetrified = true; }, "Strike: 50 damage, killing 0 enemy creatures."},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Factor);
        BattleRequest request = row.Request;
        row.Change(request);
        EXPECT_EQ(FirstLine(CalculateBattle(request)), row.Expected);
    }
}

struct StrikeCase
{
    const char *Name;
    BattleRequest Request;
    std::function<void(BattleRequest &)> Change;
    const char *Expected;
};

// Worked by hand from the rule, one factor at a time; the single-precision percentages decide the cases that land
// on a whole number.
const StrikeCase StrikeCases[] = {
    {"attack bonus at most 4", Strike("Azure Dragon", 1, "Peasant"), [](BattleRequest &r) { r.AttHeroAttack = 20; },
     "Strike: 280 to 320 damage, 300 on average, killing 280 to 320 enemy creatures, 300 on average."},
    {"defense reduction at most 0.7", Strike("Peasant", 100, "Azure Dragon"), [](BattleRequest &) {},
     "Strike: 30 damage, killing 0 enemy creatures."},
    {"defense above attack", Strike("Pikeman", 10, "Black Dragon"), [](BattleRequest &) {},
     "Strike: 4 to 14 damage, 9 on average, killing 0 enemy creatures."},
    {"the issue's question: Expert Offense, Bless, Basic Armorer", Strike("Pikeman", 10, "Black Dragon"),
     [](BattleRequest &r) {
         r.AttOffense = "Expert";
         r.AttBless = "Basic";
         r.DefArmorer = "Basic";
     },
     "Strike: 17 damage, killing 0 enemy creatures."},
    {"Archery on a shot", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.AttArchery = "Advanced";
         r.AttOffense = "Expert"; // hand to hand only
     },
     "Strike: 26 to 39 damage, 32 on average, killing 2 to 3 enemy creatures, 3 on average."},
    {"Offense specialist", Strike("Pikeman", 10, "Peasant"),
     [](BattleRequest &r) {
         r.AttOffense = "Basic";
         r.AttSpecialty = "Offense";
         r.AttHeroLevel = 10;
     },
     "Strike: 13 to 39 damage, 26 on average, killing 13 to 39 enemy creatures, 26 on average."},
    {"Armorer with its specialist", Strike("Peasant", 100, "Peasant"),
     [](BattleRequest &r) {
         r.DefArmorer = "Expert";
         r.DefSpecialty = "Armorer";
         r.DefHeroLevel = 20;
     },
     "Strike: 69 damage, killing 69 enemy creatures."},
    {"luck", Strike("Pikeman", 10, "Pikeman"), [](BattleRequest &r) { r.AttLucky = true; },
     "Strike: 19 to 58 damage, 39 on average, killing 1 to 5 enemy creatures, 3 on average."},
    {"hatred", Strike("Angel", 1, "Devil"), [](BattleRequest &) {}, "Strike: 73 damage, killing 0 enemy creatures."},
    {"opposite elements", Strike("Magma Elemental", 10, "Air Elemental"), [](BattleRequest &) {},
     "Strike: 126 to 210 damage, 168 on average, killing 5 to 8 enemy creatures, 6 on average."},
    {"jousting", Strike("Champion", 1, "Peasant"), [](BattleRequest &r) { r.Hexes = 5; },
     "Strike: 40 to 50 damage, 45 on average, killing 40 to 50 enemy creatures, 45 on average."},
    {"no jousting against Pikemen", Strike("Champion", 1, "Pikeman"), [](BattleRequest &r) { r.Hexes = 5; },
     "Strike: 31 to 38 damage, 34 on average, killing 3 enemy creatures."},
    {"Shield on the target", Strike("Pikeman", 10, "Pikeman"), [](BattleRequest &r) { r.DefShield = "Advanced"; },
     "Strike: 6 to 20 damage, 13 on average, killing 0 to 2 enemy creatures, 1 on average."},
    {"Air Shield on the target of a shot", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.DefAirShield = "Basic";
         r.DefShield = "Expert"; // hand to hand only
     },
     "Strike: 15 to 23 damage, 19 on average, killing 1 to 2 enemy creatures, 1 on average."},
    {"a shooter hand to hand", Strike("Archer", 10, "Pikeman"), [](BattleRequest &) {},
     "Strike: 10 to 15 damage, 13 on average, killing 1 enemy creature."},
    {"no melee penalty", Strike("Zealot", 10, "Pikeman"), [](BattleRequest &) {},
     "Strike: 135 to 162 damage, 148 on average, killing 13 to 16 enemy creatures, 14 on average."},
    {"beyond 10 hexes", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.Far = true;
     },
     "Strike: 10 to 15 damage, 13 on average, killing 1 enemy creature."},
    {"beyond 10 hexes and through the wall", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.Far = true;
         r.Wall = true;
     },
     "Strike: 5 to 7 damage, 6 on average, killing 0 enemy creatures."},
    {"a Sharpshooter ignores both", Strike("Sharpshooter", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.Far = true;
         r.Wall = true;
     },
     "Strike: 108 to 135 damage, 121 on average, killing 10 to 13 enemy creatures, 12 on average."},
    {"a petrified target", Strike("Pikeman", 10, "Peasant"), [](BattleRequest &r) { r.DefPetrified = true; },
     "Strike: 5 to 17 damage, 11 on average, killing 5 to 17 enemy creatures, 11 on average."},
    {"the Behemoth's cut", Strike("Behemoth", 1, "Black Dragon"), [](BattleRequest &) {},
     "Strike: 33 to 55 damage, 44 on average, killing 0 enemy creatures."},
    {"Bloodlust hand to hand", Strike("Pikeman", 10, "Pikeman"), [](BattleRequest &r) { r.AttBloodlust = "Advanced"; },
     "Strike: 12 to 37 damage, 25 on average, killing 1 to 3 enemy creatures, 2 on average."},
    {"Precision on a shot", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.AttPrecision = "Expert";
         r.AttBloodlust = "Expert"; // hand to hand only
     },
     "Strike: 27 to 40 damage, 33 on average, killing 2 to 4 enemy creatures, 3 on average."},
    {"Frenzy turns defense into attack", Strike("Pikeman", 10, "Pikeman"),
     [](BattleRequest &r) { r.AttFrenzy = "Basic"; },
     "Strike: 12 to 36 damage, 24 on average, killing 1 to 3 enemy creatures, 2 on average."},
    {"a frenzied target has no defense", Strike("Pikeman", 10, "Pikeman"),
     [](BattleRequest &r) { r.DefFrenzy = "None"; },
     "Strike: 12 to 36 damage, 24 on average, killing 1 to 3 enemy creatures, 2 on average."},
    {"Stone Skin", Strike("Pikeman", 10, "Pikeman"), [](BattleRequest &r) { r.DefStoneSkin = "Advanced"; },
     "Strike: 8 to 24 damage, 16 on average, killing 0 to 2 enemy creatures, 1 on average."},
    {"Disrupting Ray", Strike("Pikeman", 10, "Black Dragon"), [](BattleRequest &r) { r.DefDisruptingRay = "Expert"; },
     "Strike: 6 to 18 damage, 12 on average, killing 0 enemy creatures."},
    {"Prayer", Strike("Pikeman", 10, "Pikeman"), [](BattleRequest &r) { r.AttPrayer = "Advanced"; },
     "Strike: 11 to 34 damage, 23 on average, killing 1 to 3 enemy creatures, 2 on average."},
    {"Weakness", Strike("Archangel", 1, "Black Dragon"), [](BattleRequest &r) { r.AttWeakness = "Expert"; },
     "Strike: 48 damage, killing 0 enemy creatures."},
    {"Curse never below 1", Strike("Pikeman", 10, "Peasant"), [](BattleRequest &r) { r.AttCurse = "Advanced"; },
     "Strike: 11 damage, killing 11 enemy creatures."},
    {"Expert Bless: the greatest + 1", Strike("Pikeman", 10, "Pikeman"),
     [](BattleRequest &r) { r.AttBless = "Expert"; }, "Strike: 39 damage, killing 3 enemy creatures."},
    {"numbers given win over the creature's", Strike("Pikeman", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.AttAttack = 15;
         r.AttMinDmg = 2;
         r.AttMaxDmg = 2;
         r.DefDefense = 5;
         r.DefHP = 3;
     },
     "Strike: 30 damage, killing 10 enemy creatures."},
};

TEST(Battle, Strikes)
{
    for (const StrikeCase &row : StrikeCases) {
        SCOPED_TRACE(row.Name);
        BattleRequest request = row.Request;
        row.Change(request);
        EXPECT_EQ(FirstLine(CalculateBattle(request)), row.Expected);
    }
}

BattleRequest SpellStrike(const char *spell, int damage, const char *target, int targets = 10)
{
    BattleRequest request;
    request.Strike = "Spell";
    request.Spell = spell;
    request.SpellDamage = damage;
    request.DefCreature = target;
    request.DefQty = targets;
    return request;
}

TEST(Battle, SpellStrikes)
{
    struct Row
    {
        const char *Name;
        BattleRequest Request;
        const char *Expected;
    };
    BattleRequest protectedGolem = SpellStrike("Fireball", 165, "Gold Golem");
    protectedGolem.DefProtection = "Advanced";
    BattleRequest orbOnDragon = SpellStrike("Fireball", 165, "Black Dragon");
    orbOnDragon.OrbOfVulnerability = true;
    BattleRequest orbOnEfreet = SpellStrike("Magic Arrow", 100, "Efreet");
    orbOnEfreet.OrbOfVulnerability = true;
    BattleRequest orbOnElemental = SpellStrike("Lightning Bolt", 100, "Earth Elemental");
    orbOnElemental.OrbOfVulnerability = true;
    const Row rows[] = {
        {"golem, then Protection", protectedGolem, "Strike: 12 damage, killing 0 enemy creatures.\n"},
        {"immune to every spell", SpellStrike("Implosion", 500, "Black Dragon"),
         "Immune: Black Dragon takes no damage from Implosion.\n"},
        {"immune to level 3", SpellStrike("Fireball", 165, "Red Dragon"),
         "Immune: Red Dragon takes no damage from Fireball.\n"},
        {"not to level 4", SpellStrike("Inferno", 400, "Red Dragon", 3),
         "Strike: 400 damage, killing 2 enemy creatures.\n"},
        {"the Orb lifts magic's immunity", orbOnDragon, "Strike: 165 damage, killing 0 enemy creatures.\n"},
        {"and the Efreet's", orbOnEfreet, "Strike: 100 damage, killing 1 enemy creature.\n"},
        {"not an element's", orbOnElemental, "Immune: Earth Elemental takes no damage from Lightning Bolt.\n"},
        {"double against the opposite element", SpellStrike("Ice Bolt", 100, "Fire Elemental"),
         "Strike: 200 damage, killing 5 enemy creatures.\n"},
        {"Destroy Undead harms the undead", SpellStrike("Destroy Undead", 60, "Skeleton"),
         "Strike: 60 damage, killing 10 enemy creatures.\n"},
        {"and no one else", SpellStrike("Destroy Undead", 60, "Pikeman"),
         "Immune: Pikeman takes no damage from Destroy Undead.\n"},
        {"Death Ripple spares the undead", SpellStrike("Death Ripple", 60, "Skeleton"),
         "Immune: Skeleton takes no damage from Death Ripple.\n"},
        {"magic resistance is a chance", SpellStrike("Magic Arrow", 30, "Dwarf"),
         "Strike: 30 damage, killing 1 enemy creature.\nMagic resistance: a 20 % chance that Dwarf takes no "
         "damage.\n"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Describe(CalculateBattle(row.Request)), row.Expected);
    }
}

// What follows the strike: the answer of what is left of the target, the second blow of those that strike twice,
// a Death Blow's own line, and why there is no answer.
TEST(Battle, WhatFollowsTheStrike)
{
    // The retaliation's least follows the greatest strike, which leaves 17 of 30 to answer; the second strike's
    // least follows the greatest retaliation, which leaves 9 of 10 Crusaders.
    EXPECT_EQ(Describe(CalculateBattle(Strike("Crusader", 10, "Pikeman", 30))),
              "Strike: 94 to 135 damage, 114 on average, killing 9 to 13 enemy creatures, 11 on average.\n"
              "Retaliation: 13 to 50 damage, 30 on average, killing 0 to 1 of your creatures, 0 on average.\n"
              "Second strike: 85 to 135 damage, 114 on average, killing 17 to 27 enemy creatures in all, 22 on "
              "average.\n");
    BattleRequest volley = Strike("Marksman", 10, "Pikeman", 100);
    volley.Strike = "Ranged";
    EXPECT_EQ(Describe(CalculateBattle(volley)),
              "Strike: 21 to 31 damage, 26 on average, killing 2 to 3 enemy creatures, 2 on average.\n"
              "Second strike: 21 to 31 damage, 26 on average, killing 4 to 6 enemy creatures in all, 5 on average.\n"
              "No retaliation: a shot is not answered.\n");
    EXPECT_EQ(Describe(CalculateBattle(Strike("Dread Knight", 1, "Pikeman", 10))),
              "Strike: 24 to 49 damage, 37 on average, killing 2 to 4 enemy creatures, 3 on average.\n"
              "Death Blow (one strike in five): 39 to 79 damage, 59 on average, killing 3 to 7 enemy creatures, 5 on "
              "average.\n"
              "Retaliation: 3 to 15 damage, 9 on average, killing 0 of your creatures.\n");
    EXPECT_EQ(Describe(CalculateBattle(Strike("Azure Dragon", 10, "Peasant", 1))),
              "Strike: 2415 to 2760 damage, 2587 on average, killing 1 enemy creature.\n"
              "No retaliation: the enemy stack is destroyed.\n");
    BattleRequest stone = Strike("Pikeman", 1, "Pikeman", 10);
    stone.DefPetrified = true;
    const std::string petrified = Describe(CalculateBattle(stone));
    EXPECT_EQ(petrified.substr(petrified.rfind("No")), "No retaliation: a petrified stack does not answer.\n");
}

TEST(Battle, Prompts)
{
    BattleRequest noAttacker = Strike("", 1, "Pikeman");
    BattleRequest noDefender = Strike("Pikeman", 1, "");
    BattleRequest noSpell = SpellStrike("", 10, "Pikeman");
    BattleRequest pikesDoNotFly = Strike("Pikeman", 1, "Pikeman");
    pikesDoNotFly.Strike = "Ranged";
    BattleRequest both = Strike("Pikeman", 1, "Pikeman");
    both.DefBless = "Basic";
    both.DefCurse = "Basic";
    EXPECT_EQ(Describe(CalculateBattle(noAttacker)), "prompt: Please select your creature.");
    EXPECT_EQ(Describe(CalculateBattle(noDefender)), "prompt: Please select the enemy's creature.");
    EXPECT_EQ(Describe(CalculateBattle(noSpell)), "prompt: Please select the spell.");
    EXPECT_EQ(Describe(CalculateBattle(pikesDoNotFly)), "prompt: Pikeman cannot shoot.");
    EXPECT_EQ(Describe(CalculateBattle(both)), "prompt: Bless and Curse cannot both be on one stack.");
}

// The working shows the decimals as they are, and says where the quirk decided the number.
TEST(Battle, WorkingShowsTheGamesArithmetic)
{
    const auto steps = [](int peasants) {
        BattleRequest request = Strike("Peasant", peasants, "Peasant");
        request.DefArmorer = "Basic";
        Working working;
        CalculateBattle(request, &working);
        return working.Steps;
    };
    const auto holds = [](const std::vector<std::string> &working, const std::string &text) {
        return std::find(working.begin(), working.end(), text) != working.end();
    };
    const std::vector<std::string> hundred = steps(100), ninetyNine = steps(99);
    EXPECT_TRUE(holds(hundred, "Reduction (the enemy hero's Basic Armorer): 1 − 0.05 = 0.95"));
    EXPECT_TRUE(holds(hundred, "Strike: 100 × 1 × 0.95 = 95"));
    EXPECT_TRUE(holds(hundred, "Armorer: an exact 95 loses 1 → 94"));
    EXPECT_TRUE(holds(ninetyNine, "Strike: 99 × 1 × 0.95 = 94.05 → 94"));
    EXPECT_FALSE(std::any_of(ninetyNine.begin(), ninetyNine.end(),
                             [](const std::string &step) { return step.starts_with("Armorer:"); }));

    Working working;
    CalculateBattle(Strike("Pikeman", 10, "Black Dragon"), &working);
    EXPECT_TRUE(holds(working.Steps, "Defense above attack: 0.025 × 21 = 0.525"));
    EXPECT_TRUE(holds(working.Steps, "Strike, average: (4.75 + 14.25) ÷ 2 = 9.5 → 9"));
}

// Each hero's skill, specialty and the spell that guards a stack is told with its side: in the strike your hero's
// Offense against the enemy's Armorer and Shield, in the retaliation the other way round.
TEST(Battle, WorkingNamesEachSide)
{
    BattleRequest request = Strike("Swordsman", 15, "Minotaur", 9);
    request.AttOffense = "Advanced";
    request.AttSpecialty = "Offense";
    request.AttHeroLevel = 12;
    request.AttArmorer = "Basic";
    request.AttShield = "Advanced";
    request.DefOffense = "Basic";
    request.DefArmorer = "Expert";
    request.DefShield = "Basic";
    Working working;
    CalculateBattle(request, &working);
    std::string steps;
    for (const std::string &step : working.Steps)
        steps += step + '\n';
    const std::string_view named[] = {"Your hero's Offense specialty: ",
                                      "(your hero's Advanced Offense)",
                                      "Reduction (the enemy hero's Expert Armorer)",
                                      "Basic Shield on the enemy stack",
                                      "(the enemy hero's Basic Offense)",
                                      "Reduction (your hero's Basic Armorer)",
                                      "Advanced Shield on your stack"};
    std::size_t after = 0;
    for (const std::string_view text : named) {
        const std::size_t at = steps.find(text, after);
        ASSERT_NE(at, std::string::npos) << text << " after " << after << " in\n" << steps;
        after = at;
    }
}

// A stack whose size is not given: the enemy's takes the whole strike, and what its size decides is said to need it.
TEST(Battle, StackSizesNotGiven)
{
    EXPECT_EQ(Describe(CalculateBattle(Strike("Archangel", 10, "Devil", 0))),
              "Strike: 975 damage, killing 6 enemy creatures.\n" + std::string(EnemySizeNotGiven) + "\n");
    BattleRequest volley = Strike("Marksman", 10, "Pikeman", 0);
    volley.Strike = "Ranged";
    EXPECT_EQ(Describe(CalculateBattle(volley)),
              "Strike: 21 to 31 damage, 26 on average, killing 2 to 3 enemy creatures, 2 on average.\n"
              "Second strike: 21 to 31 damage, 26 on average, killing 4 to 6 enemy creatures in all, 5 on average.\n"
              "No retaliation: a shot is not answered.\n");
    EXPECT_EQ(Describe(CalculateBattle(Strike("Crusader", 0, "Pikeman", 30))),
              "Strike: 9 to 13 damage, 11 on average, killing 0 to 1 enemy creature, 1 on average.\n"
              "Retaliation: 23 to 72 damage, 46 on average.\n" +
                  std::string(YourSizeNotGiven) + "\n");
}

} // namespace
