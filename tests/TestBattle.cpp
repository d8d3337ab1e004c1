#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"

#include "tests/Describe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

BattleRequest Strike(const char *attacker, int quantity, const char *defender, int defenders = 9999)
{
    BattleRequest request;
    request.AttCreature = attacker;
    request.AttQty = quantity;
    request.DefCreature = defender;
    request.DefQty = defenders;
    return request;
}

std::string FirstLine(const CalcOutcome &outcome)
{
    return outcome.IsPrompt() ? "prompt: " + outcome.Prompt : outcome.Lines.front();
}

// The mechanics pages' own cases. 0.05 held in single precision makes Basic Armorer's 0.95 a little less, and 100
// Peasants deal 94.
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
     "Strike: 4 to 14 damage, 9 on average, killing 0 to 0 enemy creatures, 0 on average."},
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
     "Strike: 19 to 58 damage, 38 on average, killing 1 to 5 enemy creatures, 3 on average."},
    {"hatred", Strike("Angel", 1, "Devil"), [](BattleRequest &) {}, "Strike: 73 damage, killing 0 enemy creatures."},
    {"opposite elements", Strike("Magma Elemental", 10, "Air Elemental"), [](BattleRequest &) {},
     "Strike: 126 to 210 damage, 168 on average, killing 5 to 8 enemy creatures, 6 on average."},
    {"jousting", Strike("Champion", 1, "Peasant"), [](BattleRequest &r) { r.Hexes = 5; },
     "Strike: 40 to 50 damage, 45 on average, killing 40 to 50 enemy creatures, 45 on average."},
    {"no jousting against Pikemen", Strike("Champion", 1, "Pikeman"), [](BattleRequest &r) { r.Hexes = 5; },
     "Strike: 31 to 38 damage, 34 on average, killing 3 to 3 enemy creatures, 3 on average."},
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
     "Strike: 10 to 15 damage, 13 on average, killing 1 to 1 enemy creatures, 1 on average."},
    {"no melee penalty", Strike("Zealot", 10, "Pikeman"), [](BattleRequest &) {},
     "Strike: 135 to 162 damage, 148 on average, killing 13 to 16 enemy creatures, 14 on average."},
    {"beyond 10 hexes", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.Far = true;
     },
     "Strike: 10 to 15 damage, 13 on average, killing 1 to 1 enemy creatures, 1 on average."},
    {"beyond 10 hexes and through the wall", Strike("Archer", 10, "Pikeman"),
     [](BattleRequest &r) {
         r.Strike = "Ranged";
         r.Far = true;
         r.Wall = true;
     },
     "Strike: 5 to 7 damage, 6 on average, killing 0 to 0 enemy creatures, 0 on average."},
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
     "Strike: 33 to 55 damage, 44 on average, killing 0 to 0 enemy creatures, 0 on average."},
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
    {"Disrupting Ray, just below whole numbers", Strike("Pikeman", 10, "Black Dragon"),
     [](BattleRequest &r) { r.DefDisruptingRay = "Expert"; },
     "Strike: 5 to 17 damage, 11 on average, killing 0 to 0 enemy creatures, 0 on average."},
    {"Prayer", Strike("Pikeman", 10, "Pikeman"), [](BattleRequest &r) { r.AttPrayer = "Advanced"; },
     "Strike: 11 to 34 damage, 23 on average, killing 1 to 3 enemy creatures, 2 on average."},
    {"Weakness", Strike("Archangel", 1, "Black Dragon"), [](BattleRequest &r) { r.AttWeakness = "Expert"; },
     "Strike: 48 damage, killing 0 enemy creatures."},
    {"Curse never below 1", Strike("Pikeman", 10, "Peasant"), [](BattleRequest &r) { r.AttCurse = "Advanced"; },
     "Strike: 11 damage, killing 11 enemy creatures."},
    {"Expert Bless: the greatest + 1", Strike("Pikeman", 10, "Pikeman"),
     [](BattleRequest &r) { r.AttBless = "Expert"; }, "Strike: 38 damage, killing 3 enemy creatures."},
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
        {"and the Efreet's", orbOnEfreet, "Strike: 100 damage, killing 1 enemy creatures.\n"},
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
         "Strike: 30 damage, killing 1 enemy creatures.\nMagic resistance: a 20 % chance that Dwarf takes no "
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
              "Retaliation: 3 to 15 damage, 9 on average, killing 0 to 0 of your creatures, 0 on average.\n");
    EXPECT_EQ(Describe(CalculateBattle(Strike("Azure Dragon", 10, "Peasant", 1))),
              "Strike: 2415 to 2760 damage, 2587 on average, killing 1 to 1 enemy creatures, 1 on average.\n"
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

// The working names the single-precision constant where it decides the number.
TEST(Battle, WorkingShowsTheGamesArithmetic)
{
    BattleRequest request = Strike("Peasant", 100, "Peasant");
    request.DefArmorer = "Basic";
    Working working;
    CalculateBattle(request, &working);
    const auto holds = [&](const std::string &text) {
        return std::any_of(working.Steps.begin(), working.Steps.end(),
                           [&](const std::string &step) { return step.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(holds("Reduction (the enemy hero's Basic Armorer, 0.05, held as 0.05000000074505806): 1 − "
                      "0.05000000074505806 = 0.94999999925494194"));
    EXPECT_TRUE(holds("Strike: 100 × 1 × 0.94999999925494194 = 94.999999925494194 → 94"));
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
                                      "Reduction (the enemy hero's Expert Armorer, ",
                                      "Basic Shield on the enemy stack",
                                      "(the enemy hero's Basic Offense)",
                                      "Reduction (your hero's Basic Armorer, ",
                                      "Advanced Shield on your stack"};
    std::size_t after = 0;
    for (const std::string_view text : named) {
        const std::size_t at = steps.find(text, after);
        ASSERT_NE(at, std::string::npos) << text << " after " << after << " in\n" << steps;
        after = at;
    }
}

// With no hero, no spell, no ability and an attack not below the defense, the battle rule is the Damage page's:
// every pair of creatures, at stack sizes either side of the ten that roll, gives the same damage and kills.
TEST(Battle, AgreesWithTheDamagePage)
{
    for (const CreatureRow &attacker : Creatures()) {
        for (const CreatureRow &defender : Creatures()) {
            if (attacker.Attack < defender.Defense || Hates(attacker, defender) || attacker.Abilities.DefenseCut > 0 ||
                (attacker.Abilities.Kind != Element::None && defender.Abilities.Kind != Element::None))
                continue;
            for (const int quantity : {1, 10, 11, 60}) {
                BattleRequest battle = Strike("", quantity, "", 9999);
                battle.AttCreature = attacker.Name;
                battle.DefCreature = defender.Name;
                battle.Strike = attacker.Abilities.Shooter ? "Ranged" : "Melee";
                const DamageRequest damage{attacker.Attack, attacker.MinDamage, attacker.MaxDamage,
                                           quantity,        defender.Defense,   defender.HitPoints};
                const CalcOutcome fromBattle = CalculateBattle(battle);
                const CalcOutcome fromDamage = CalculateDamage(damage);
                // The Damage page's lines hold the least, the average and the greatest (or one value), each
                // followed by its kills; the battle's strike holds the same six numbers in its own order.
                std::vector<std::string> expected;
                for (const std::string &line : fromDamage.Lines) {
                    if (line.empty())
                        continue;
                    const auto cause = line.find("cause ") + 6;
                    const auto killing = line.find("killing ") + 8;
                    expected.push_back(line.substr(cause, line.find(' ', cause) - cause));
                    expected.push_back(line.substr(killing, line.find(' ', killing) - killing));
                }
                if (std::stol(expected.back()) >= battle.DefQty)
                    continue; // the battle counts no more kills than there are defenders
                const std::string wanted =
                    expected.size() == 2
                        ? "Strike: " + expected[0] + " damage, killing " + expected[1] + " enemy creatures."
                        : "Strike: " + expected[0] + " to " + expected[4] + " damage, " + expected[2] +
                              " on average, killing " + expected[1] + " to " + expected[5] + " enemy creatures, " +
                              expected[3] + " on average.";
                ASSERT_EQ(fromBattle.Lines.front(), wanted)
                    << attacker.Name << " × " << quantity << " against " << defender.Name;
            }
        }
    }
}

} // namespace
