// Horn of the Abyss's rule set: its strikes worked by hand from its documented rule, beside the complete edition's
// where they differ; the abilities of its creatures in one strike, in the odds and in a fight; and what it refuses.
#include "rules/Battle.h"
#include "rules/Fight.h"
#include "rules/Odds.h"

#include "tests/Describe.h"
#include "tests/StrikeRequest.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

BattleRequest Hota(const char *attacker, int quantity, const char *defender, int defenders = 9999)
{
    return Strike(RuleSet::HornOfTheAbyss, attacker, quantity, defender, defenders);
}

struct RuleSetCase
{
    const char *Name;
    const char *Attacker;
    int Quantity;
    const char *Defender;
    std::function<void(BattleRequest &)> Change;
    const char *Hota;     // the first line under Horn of the Abyss's rules
    const char *Complete; // and under the complete edition's, for its own creatures
};

// Worked by hand. Ten Archangels against Black Dragons: attack 30 against 25, 1.25. The complete edition's luck adds 1
// to the bracket, 500 × 2.25 = 1125; Horn of the Abyss's doubles the whole damage, 500 × 1.25 = 625, × 2 = 1250. With
// Expert Offense and the enemy's Basic Armorer: 500 × 2.55 × 0.95 = 1211.25 against 500 × 1.55 × 0.95 = 736.25 → 736,
// × 2 = 1472. Ten Pikemen against Peasants, 1.15: 11.5 → 11, doubled 22, where doubling first would give 23; 34.5 →
// 34 → 68; and bad luck halves what is rounded, 11 → 5, 34 → 17.
const RuleSetCase LuckCases[] = {
    {"luck alone", "Archangel", 10, "Black Dragon", [](BattleRequest &r) { r.AttLucky = true; },
     "Strike: 1250 damage, killing 4 enemy creatures.", "Strike: 1125 damage, killing 3 enemy creatures."},
    {"luck with Offense and Armorer", "Archangel", 10, "Black Dragon",
     [](BattleRequest &r) {
         r.AttLucky = true;
         r.AttOffense = "Expert";
         r.DefArmorer = "Basic";
     },
     "Strike: 1472 damage, killing 4 enemy creatures.", "Strike: 1211 damage, killing 4 enemy creatures."},
    {"luck doubles the rounded damage", "Pikeman", 10, "Peasant", [](BattleRequest &r) { r.AttLucky = true; },
     "Strike: 22 to 68 damage, 46 on average, killing 22 to 68 enemy creatures, 46 on average.",
     "Strike: 21 to 64 damage, 43 on average, killing 21 to 64 enemy creatures, 43 on average."},
    {"bad luck halves it", "Pikeman", 10, "Peasant", [](BattleRequest &r) { r.AttUnlucky = true; },
     "Strike: 5 to 17 damage, 11 on average, killing 5 to 17 enemy creatures, 11 on average.",
     "prompt: Bad luck takes Horn of the Abyss's rules: the complete edition's has none."},
    // A specialist's share is the same in both: 0.05 × 0.3 × 10 = 0.15 more, 500 × 1.7 = 850.
    {"an Offense specialist", "Archangel", 10, "Black Dragon",
     [](BattleRequest &r) {
         r.AttOffense = "Expert";
         r.AttSpecialty = "Offense";
         r.AttHeroLevel = 10;
     },
     "Strike: 850 damage, killing 2 enemy creatures.", "Strike: 850 damage, killing 2 enemy creatures."},
    // The complete edition's Halfling shoots as it did.
    {"the Halfling's shot", "Halfling", 20, "Angel", [](BattleRequest &r) { r.Strike = "Ranged"; },
     "Strike: 12 to 36 damage, 24 on average, killing 0 enemy creatures.",
     "Strike: 12 to 36 damage, 24 on average, killing 0 enemy creatures."},
};

TEST(HornOfTheAbyss, LuckBesideTheCompleteEdition)
{
    for (const RuleSetCase &row : LuckCases) {
        SCOPED_TRACE(row.Name);
        for (const auto &[rules, expected] :
             {std::pair{RuleSet::HornOfTheAbyss, row.Hota}, std::pair{RuleSet::Complete, row.Complete}}) {
            BattleRequest request = Strike(rules, row.Attacker, row.Quantity, row.Defender);
            row.Change(request);
            EXPECT_EQ(FirstLine(CalculateBattle(request)), expected) << RuleSetName(rules);
        }
    }
}

// Worked by hand. Two Angels, attack 20, strike a Nix of defense 16: it ignores 30 % of the attack, 14, and so
// 100 × (1 − 0.025 × 2) = 95; a Nix Warrior ignores 60 %, 8 against 17: 100 × 0.775 = 77.5 → 77. An attack of 15 keeps
// 70 % rounded down, 10: 100 × 0.85 = 85 (rounding the cut down would keep 11 and deal 87). Twenty Halfling
// Grenadiers shoot Angels through 80 % of their defense, 16 against attack 5: 40 to 60 × 0.725; hand to hand they
// ignore none of it, 40 to 60 × 0.625 × 0.5.
const RuleSetCase AbilityCases[] = {
    {"the Nix's cut of the attack", "Angel", 2, "Nix", [](BattleRequest &) {},
     "Strike: 95 damage, killing 1 enemy creature.", nullptr},
    {"the Nix Warrior's", "Angel", 2, "Nix Warrior", [](BattleRequest &) {},
     "Strike: 77 damage, killing 0 enemy creatures.", nullptr},
    {"rounded down", "Angel", 2, "Nix", [](BattleRequest &r) { r.AttAttack = 15; },
     "Strike: 85 damage, killing 1 enemy creature.", nullptr},
    {"the Grenadier's shot", "Halfling Grenadier", 20, "Angel", [](BattleRequest &r) { r.Strike = "Ranged"; },
     "Strike: 29 to 43 damage, 36 on average, killing 0 enemy creatures.", nullptr},
    {"and hand to hand", "Halfling Grenadier", 20, "Angel", [](BattleRequest &) {},
     "Strike: 12 to 18 damage, 15 on average, killing 0 enemy creatures.", nullptr},
};

TEST(HornOfTheAbyss, AbilitiesInTheStrike)
{
    for (const RuleSetCase &row : AbilityCases) {
        SCOPED_TRACE(row.Name);
        BattleRequest request = Hota(row.Attacker, row.Quantity, row.Defender);
        row.Change(request);
        EXPECT_EQ(FirstLine(CalculateBattle(request)), row.Hota);
        // Horn of the Abyss's creatures are not the complete edition's.
        request.Rules = RuleSetName(RuleSet::Complete);
        EXPECT_TRUE(CalculateBattle(request).IsPrompt());
    }
}

BattleRequest SpellStrike(RuleSet rules, const char *spell, int damage, const char *target, const char *protection = "")
{
    BattleRequest request = Strike(rules, "", 0, target, 10);
    request.Strike = "Spell";
    request.Spell = spell;
    request.SpellDamage = damage;
    request.DefProtection = protection;
    return request;
}

// Protection from an element takes 50, 75 and 75 % under Horn of the Abyss, 30, 50 and 50 % in the complete edition:
// a Gold Golem's 15 % of 165, 24, then Advanced Protection's. The Firebird takes half a fire spell, Magic Arrow's too,
// where it was immune; the Phoenix stays so. The Steel Golem keeps 20 %: 100 → 20, then Expert Protection's 25 %.
TEST(HornOfTheAbyss, SpellStrikes)
{
    using R = RuleSet;
    const std::tuple<const char *, BattleRequest, const char *> rows[] = {
        {"Protection, complete", SpellStrike(R::Complete, "Fireball", 165, "Gold Golem", "Advanced"),
         "Strike: 12 damage, killing 0 enemy creatures.\n"},
        {"Protection, Horn of the Abyss", SpellStrike(R::HornOfTheAbyss, "Fireball", 165, "Gold Golem", "Advanced"),
         "Strike: 6 damage, killing 0 enemy creatures.\n"},
        {"Basic Protection", SpellStrike(R::HornOfTheAbyss, "Lightning Bolt", 100, "Pikeman", "Basic"),
         "Strike: 50 damage, killing 5 enemy creatures.\n"},
        {"the Firebird, complete", SpellStrike(R::Complete, "Fireball", 100, "Firebird"),
         "Immune: Firebird takes no damage from Fireball.\n"},
        {"the Firebird, Horn of the Abyss", SpellStrike(R::HornOfTheAbyss, "Fireball", 301, "Firebird"),
         "Strike: 150 damage, killing 1 enemy creature.\n"},
        {"Magic Arrow at the Firebird", SpellStrike(R::HornOfTheAbyss, "Magic Arrow", 41, "Firebird"),
         "Strike: 20 damage, killing 0 enemy creatures.\n"},
        {"the Phoenix", SpellStrike(R::HornOfTheAbyss, "Fireball", 100, "Phoenix"),
         "Immune: Phoenix takes no damage from Fireball.\n"},
        {"the Steel Golem", SpellStrike(R::HornOfTheAbyss, "Lightning Bolt", 100, "Steel Golem", "Expert"),
         "Strike: 5 damage, killing 0 enemy creatures.\n"},
        {"cold at a Nymph", SpellStrike(R::HornOfTheAbyss, "Frost Ring", 100, "Nymph"),
         "Immune: Nymph takes no damage from Frost Ring.\n"},
    };
    for (const auto &[name, request, expected] : rows) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Describe(CalculateBattle(request)), expected);
    }
}

// Worked by hand. Sixty Sea Dogs shoot Pikemen, attack 12 against 5: 180 to 420 × 1.35; each has a 3 % chance to kill
// one more, at most 60 × 3 % = 1.8, so 2; beyond 10 hexes 2 %, and the damage halved. Ten Ayssids, 1.3, kill 7 to 13 of
// 100 Pikemen, and strike again with those the answer leaves: the least after the greatest answer, 2 of them, 15. Four
// Fangarms leave 18 Pikemen 116 to 137 hit points, where 120 or fewer are hypnotized: the greatest strike is not
// answered. Five Gunslingers shoot 20 Archers first, 70 to 120 × 1.7, killing 11 to 20: the least shot is by none.
TEST(HornOfTheAbyss, WhatItsCreaturesBringToTheStrike)
{
    BattleRequest volley = Hota("Sea Dog", 60, "Pikeman", 100);
    volley.Strike = "Ranged";
    EXPECT_EQ(Describe(CalculateBattle(volley)),
              "Strike: 243 to 567 damage, 405 on average, killing 24 to 56 enemy creatures, 40 on average.\n"
              "Accurate Shot (each creature a 3 % chance): up to 2 more enemy creatures killed.\n"
              "No retaliation: a shot is not answered.\n");
    volley.Far = true;
    EXPECT_EQ(CalculateBattle(volley).Lines[1],
              "Accurate Shot (each creature a 2 % chance): up to 2 more enemy creatures killed.");
    volley.Far = false;
    volley.Wall = true;
    EXPECT_EQ(CalculateBattle(volley).Lines[1], "Accurate Shot: none through the wall.");

    EXPECT_EQ(Describe(CalculateBattle(Hota("Ayssid", 10, "Pikeman", 100))),
              "Strike: 78 to 130 damage, 104 on average, killing 7 to 13 enemy creatures, 10 on average.\n"
              "Retaliation: 78 to 251 damage, 162 on average, killing 2 to 8 of your creatures, 5 on average.\n"
              "Second strike: 15 to 104 damage, 52 on average, killing 9 to 23 enemy creatures in all, 15 on "
              "average.\n");
    EXPECT_EQ(Describe(CalculateBattle(Hota("Ayssid", 1, "Angel", 100))),
              "Strike: 4 to 7 damage, 6 on average, killing 0 enemy creatures.\n"
              "Retaliation: 8000 damage, killing 1 of your creatures.\n"
              "Ferocity: no second strike, as the strike kills no enemy creature.\n");
    // An Ayssid that answers strikes once.
    EXPECT_EQ(CalculateBattle(Hota("Pikeman", 10, "Ayssid", 5)).Lines.size(), 2U);

    EXPECT_EQ(Describe(CalculateBattle(Hota("Fangarm", 4, "Pikeman", 18))),
              "Strike: 43 to 64 damage, 54 on average, killing 4 to 6 enemy creatures, 5 on average.\n"
              "Retaliation: 0 to 33 damage, 20 on average, killing 0 of your creatures.\n"
              "Hypnotize: where your strike leaves the enemy stack 120 hit points or fewer, it does not answer.\n");
    EXPECT_EQ(CalculateBattle(Hota("Fangarm", 4, "Pikeman", 14)).Lines[1],
              "No retaliation: hypnotized by Fangarm, the enemy stack does not answer.");

    BattleRequest archers = Hota("Archer", 20, "Gunslinger", 5);
    archers.Strike = "Ranged";
    EXPECT_EQ(Describe(CalculateBattle(archers)),
              "Preemptive shot: 119 to 204 damage, 161 on average, killing 11 to 20 of your creatures, 16 on "
              "average.\n"
              "Strike: 0 to 22 damage, 8 on average, killing 0 enemy creatures.\n"
              "No retaliation: a shot is not answered.\n");
    archers.DefQty = 0;
    EXPECT_EQ(Describe(CalculateBattle(archers)), std::string(EnemySizeNotGivenFirst) + "\n");
    // Its working still shows the blow, what the size is needed for.
    Working working;
    CalculateBattle(archers, &working);
    EXPECT_FALSE(working.Steps.empty());

    BattleRequest lucky = Hota("Archangel", 1, "Arch Devil", 2);
    lucky.AttLucky = true;
    EXPECT_EQ(CalculateBattle(lucky).Lines.back(),
              "Luck: Arch Devil lowers your stack's luck by 2: its strike can be lucky only from a luck of +3.");
    // The complete edition's Devils and Arch Devils lower it by 1.
    lucky.Rules = RuleSetName(RuleSet::Complete);
    EXPECT_EQ(CalculateBattle(lucky).Lines.back(),
              "Luck: Arch Devil lowers your stack's luck by 1: its strike can be lucky only from a luck of +2.");
    BattleRequest devils = Strike("Archangel", 1, "Devil", 2);
    devils.AttLucky = true;
    EXPECT_EQ(CalculateBattle(devils).Lines.back(),
              "Luck: Devil lowers your stack's luck by 1: its strike can be lucky only from a luck of +2.");
}

// The odds follow the rule set: a lucky strike's least and greatest are the page's; one Sea Dog shooting Peasants
// deals 4, 6, 7, 9 or 10 (3 to 7 × 1.55), and its 3 % kills one more; the Gunslingers' preemptive shot has odds of its
// own; a hypnotized stack has none of answering.
TEST(HornOfTheAbyss, Odds)
{
    BattleRequest lucky = Hota("Pikeman", 10, "Peasant");
    lucky.AttLucky = true;
    const KillOdds doubled = OddsOfStrike(lucky).Strike;
    EXPECT_TRUE(doubled.AtLeast[22].Certain);
    EXPECT_TRUE(doubled.Exactly[21].None());
    EXPECT_EQ(doubled.Exactly.size(), 69U);

    BattleRequest shot = Hota("Sea Dog", 1, "Peasant", 100);
    shot.Strike = "Ranged";
    const KillOdds accurate = OddsOfStrike(shot).Strike;
    const double expected[] = {0, 0, 0, 0, 0.194, 0.006, 0.194, 0.2, 0.006, 0.194, 0.2, 0.006};
    ASSERT_EQ(accurate.Exactly.size(), std::size(expected));
    for (std::size_t kills = 0; kills < std::size(expected); ++kills)
        EXPECT_NEAR(accurate.Exactly[kills].Value, expected[kills], 1e-12) << kills;

    BattleRequest archers = Hota("Archer", 20, "Gunslinger", 5);
    archers.Strike = "Ranged";
    const StrikeOdds preempted = OddsOfStrike(archers);
    EXPECT_TRUE(preempted.Preemptive.AtLeast[11].Certain);
    EXPECT_EQ(preempted.Preemptive.Exactly.size(), 21U);
    EXPECT_FALSE(preempted.Preemptive.Exactly[20].None());
    EXPECT_TRUE(preempted.Strike.Exactly[0].Value > 0);

    EXPECT_TRUE(OddsOfStrike(Hota("Fangarm", 4, "Pikeman", 14)).Retaliation.Exactly.empty());
    const KillOdds partly = OddsOfStrike(Hota("Fangarm", 4, "Pikeman", 18)).Retaliation;
    ASSERT_FALSE(partly.Exactly.empty());
    EXPECT_GT(partly.Exactly[0].Value, 0.0);
}

// A fight of fixed blows, one course: an Ayssid of 70 hit points dealing 13 halves two Pikemen of 10, takes 36 of
// the one left, and kills it with a second blow before it can strike; a Stormbird as strong strikes once, and the
// Pikeman's own blow kills it.
TEST(HornOfTheAbyss, TheFightFollowsFerocity)
{
    BattleRequest request = Hota("Ayssid", 1, "Pikeman", 2);
    request.AttMinDmg = request.AttMaxDmg = 10;
    request.AttHP = 70;
    request.DefMinDmg = request.DefMaxDmg = 40;
    request.DefHP = 10;
    EXPECT_TRUE(FightToTheEnd(request).YoursWins.Certain);
    request.AttCreature = "Stormbird";
    request.AttAttack = 11;
    EXPECT_TRUE(FightToTheEnd(request).EnemyWins.Certain);
}

TEST(HornOfTheAbyss, Prompts)
{
    BattleRequest both = Hota("Pikeman", 1, "Peasant");
    both.AttLucky = both.AttUnlucky = true;
    EXPECT_EQ(FirstLine(CalculateBattle(both)), "prompt: A strike cannot be both lucky and unlucky.");
    EXPECT_EQ(FirstLine(CalculateBattle(Strike(RuleSet::Complete, "Nix", 1, "Peasant"))),
              "prompt: Please select your creature.");
    EXPECT_EQ(FightToTheEnd(Hota("Fangarm", 5, "Pikeman", 50)).Prompt,
              "A fight to the end does not follow Hypnotize, which turns a stack to the other side.");
}

} // namespace
