// The odds of a strike and a fight to the end: distributions worked out by hand, their least and greatest against the
// Battle page's, the stack it takes, and the fight against a plain simulation of many fights.
#include "rules/Chance.h"
#include "rules/Creatures.h"
#include "rules/Fight.h"
#include "rules/Odds.h"
#include "rules/Strike.h"

#include "tests/StrikeRequest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace {

// A chance as the odds show it: one decimal of a percentage, the words where the decimal would mislead, and twelve
// decimals rounded half up, exactly from a fraction and from a double.
TEST(Chance, Texts)
{
    const std::pair<Chance, std::string> percents[] = {
        {Chance::Of(1, 8), "12.5 %"},
        {Chance::Of(1, 3), "33.3 %"},
        {Chance::Of(2, 3), "66.7 %"},
        {Chance::Of(1, 59049), "under 0.1 %"},
        {Chance::Of(59048, 59049), "over 99.9 %"},
        {Chance::Of(7, 7), "certain"},
        {Chance::Of(0, 9), "0 %"},
        {Chance::Mixed(0.0004, false), "under 0.1 %"},
        {Chance::Mixed(1.0, false), "over 99.9 %"},
        {Chance::Mixed(0.0005, false), "0.1 %"},
    };
    for (const auto &[chance, text] : percents)
        EXPECT_EQ(PercentText(chance), text);
    EXPECT_EQ(DecimalText(Chance::Of(1, 3), 12), "0.333333333333");
    EXPECT_EQ(DecimalText(Chance::Of(2, 3), 12), "0.666666666667");
    EXPECT_EQ(DecimalText(Chance::Of(1, 1), 12), "1.000000000000");
    EXPECT_EQ(DecimalText(Chance::Of(999999999999999, 1000000000000000), 12), "1.000000000000");
    EXPECT_EQ(DecimalText(Chance::Mixed(0.5, false), 12), "0.500000000000");
    EXPECT_EQ(DecimalText(Chance::Mixed(0x1p-70, false), 12), "0.000000000000");
}

// Each number killed that can be, with its chance as a fraction: "2: 1/9".
std::vector<std::string> Fractions(const KillOdds &odds)
{
    std::vector<std::string> fractions;
    for (std::size_t kills = 0; kills < odds.Exactly.size(); ++kills) {
        const Chance &chance = odds.Exactly[kills];
        if (!chance.None())
            fractions.push_back(std::to_string(kills) + ": " + WideDigits(chance.Count) + "/" +
                                WideDigits(chance.Total));
    }
    return fractions;
}

// Worked by hand. 2 Pikemen roll 1 to 3 each, their sums 2 to 6 in 1, 2, 3, 2 and 1 of 9 rolls, × 1.15 (attack 4
// against defense 1) kill so many Peasants. 11 Pikemen: ten roll, their sum × 11 ÷ 10; the sum 11, one creature
// rolling 2 and nine rolling 1 (10 rolls of 3^10), is the only one to deal 13 (11 × 1.1 → 12, × 1.15 → 13.8).
// Archangels deal their one damage, and Bless makes each creature's damage its greatest. A Dread Knight's Death Blow
// is one strike in five: 16 rolls of its own and 16 doubled, the first weighed 4 and the second 1.
TEST(Odds, StrikesWorkedByHand)
{
    EXPECT_EQ(Fractions(OddsOfStrike(Strike("Pikeman", 2, "Peasant", 100)).Strike),
              (std::vector<std::string>{"2: 1/9", "3: 2/9", "4: 3/9", "5: 2/9", "6: 1/9"}));

    const KillOdds eleven = OddsOfStrike(Strike("Pikeman", 11, "Peasant", 100)).Strike;
    ASSERT_EQ(eleven.Exactly.size(), 38U);
    EXPECT_EQ(WideDigits(eleven.Exactly[12].Count), "1");
    EXPECT_EQ(WideDigits(eleven.Exactly[13].Count), "10");
    EXPECT_EQ(WideDigits(eleven.Exactly[37].Count), "1");
    EXPECT_EQ(WideDigits(eleven.Exactly[12].Total), "59049");

    EXPECT_EQ(Fractions(OddsOfStrike(Strike("Archangel", 10, "Black Dragon", 5)).Strike),
              (std::vector<std::string>{"2: 1/1"}));
    BattleRequest blessed = Strike("Pikeman", 10, "Peasant", 100);
    blessed.AttBless = "Basic";
    EXPECT_EQ(Fractions(OddsOfStrike(blessed).Strike), (std::vector<std::string>{"34: 1/1"}));

    // A Dread Knight against Peasants, attack 17 above defense: 15 to 30 × 1.85, and doubled × 2.85.
    const std::vector<std::string> deathBlow =
        Fractions(OddsOfStrike(Strike("Dread Knight", 1, "Peasant", 100)).Strike);
    EXPECT_EQ(deathBlow.front(), "27: 4/80");
    EXPECT_EQ(deathBlow.back(), "85: 1/80");
}

// The least and the greatest number a Battle page's line kills: "killing 3 to 5 enemy creatures" or "killing 4 enemy
// creatures".
std::pair<std::size_t, std::size_t> KillsOf(const std::string &line)
{
    const std::string killing = line.substr(line.find("killing ") + 8);
    const std::size_t least = std::stoul(killing);
    if (killing.find(" to ") != killing.find(' '))
        return {least, least};
    return {least, std::stoul(killing.substr(killing.find(" to ") + 4))};
}

// Every distribution holds every roll once, and its least and greatest are the Battle page's: the strike's, and the
// Death Blow's greatest for a creature that has one.
TEST(Odds, DistributionsAgreeWithTheBattlePage)
{
    for (const char *attacker : {"Pikeman", "Crusader", "Dread Knight", "Behemoth", "Marksman", "Azure Dragon"}) {
        for (const int quantity : {1, 7, 10, 11, 60, 9999}) {
            SCOPED_TRACE(std::string(attacker) + " × " + std::to_string(quantity));
            const BattleRequest request = Strike(attacker, quantity, "Halberdier", 9999);
            const KillOdds odds = OddsOfStrike(request).Strike;
            WideUnsigned rolls = 0;
            std::size_t least = odds.Exactly.size(), greatest = 0;
            for (std::size_t kills = 0; kills < odds.Exactly.size(); ++kills) {
                rolls += odds.Exactly[kills].Count;
                if (!odds.Exactly[kills].None()) {
                    least = std::min(least, kills);
                    greatest = kills;
                }
            }
            EXPECT_TRUE(rolls == odds.Exactly.front().Total);
            EXPECT_TRUE(odds.AtLeast[least].Certain);
            const std::vector<std::string> page = CalculateBattle(request).Lines;
            const bool deathBlow = CreatureByName(attacker)->Abilities.DeathBlow;
            EXPECT_EQ(least, KillsOf(page[0]).first);
            EXPECT_EQ(greatest, KillsOf(page[deathBlow ? 1 : 0]).second);
        }
    }
}

// The retaliation by what is left of the target, worked by hand: your Pikeman, rolling 1 or 2, kills 0 or 1 of the
// two enemy Pikemen (attack 4 against defense 5: × 0.975), each half the time; two dealing 10 each answer with
// 19.5, one with 9.75, which kill 1 and 0 of yours, given 10 hit points. A spell's damage is certain but for the
// chance that magic resistance leaves its target unharmed.
TEST(Odds, WhatFollowsTheStrike)
{
    BattleRequest request = Strike("Pikeman", 1, "Pikeman", 2);
    request.AttMinDmg = 1;
    request.AttMaxDmg = 2;
    request.DefHP = 1;
    request.DefMinDmg = request.DefMaxDmg = 10;
    const StrikeOdds odds = OddsOfStrike(request);
    EXPECT_EQ(Fractions(odds.Strike), (std::vector<std::string>{"0: 1/2", "1: 1/2"}));
    ASSERT_EQ(odds.Retaliation.Exactly.size(), 2U);
    EXPECT_EQ(odds.Retaliation.Exactly[0].Value, 0.5);
    EXPECT_EQ(odds.Retaliation.Exactly[1].Value, 0.5);
    EXPECT_TRUE(odds.Retaliation.AtLeast[0].Certain);
    EXPECT_FALSE(odds.Retaliation.AtLeast[1].Certain);

    // A shot, and a creature's strike without retaliation, are not answered: no odds of an answer.
    BattleRequest shot = Strike("Archer", 20, "Pikeman", 20);
    shot.Strike = "Ranged";
    EXPECT_TRUE(OddsOfStrike(shot).Retaliation.Exactly.empty());
    EXPECT_TRUE(OddsOfStrike(Strike("Cerberus", 5, "Pikeman", 20)).Retaliation.Exactly.empty());

    BattleRequest spell;
    spell.Strike = "Spell";
    spell.Spell = "Magic Arrow";
    spell.SpellDamage = 40;
    spell.DefCreature = "Dwarf";
    spell.DefQty = 10;
    EXPECT_EQ(Fractions(OddsOfStrike(spell).Strike), (std::vector<std::string>{"0: 20/100", "2: 80/100"}));
}

// Where every course of the retaliation and the second strike would take too long to follow, thousands of damages
// each way, they are sampled, and a note says so: every number sampled lies within the Battle page's least and
// greatest, and the chances add up to 1.
TEST(Odds, SampledWhereTooManyToFollow)
{
    BattleRequest wide = Strike("Crusader", 9999, "Crusader", 9999);
    wide.AttMinDmg = wide.DefMinDmg = 1;
    wide.AttMaxDmg = wide.DefMaxDmg = 999;
    wide.DefDefense = 99;
    const StrikeOdds odds = OddsOfStrike(wide);
    ASSERT_FALSE(odds.Notes.empty());
    EXPECT_NE(odds.Notes.back().find("sampled from 65536 strikes"), std::string::npos);
    const std::vector<std::string> page = CalculateBattle(wide).Lines;
    ASSERT_EQ(page[1].rfind("Retaliation:", 0), 0U);
    const auto [least, greatest] = KillsOf(page[1]);
    double sum = 0;
    for (std::size_t kills = 0; kills < odds.Retaliation.Exactly.size(); ++kills) {
        sum += odds.Retaliation.Exactly[kills].Value;
        if (!odds.Retaliation.Exactly[kills].None()) {
            EXPECT_TRUE(kills >= least && kills <= greatest) << kills;
        }
    }
    EXPECT_NEAR(sum, 1, 1e-12);
    EXPECT_FALSE(odds.SecondStrike.Exactly.empty());
}

// Worked by hand: Pikemen deal at least 1.15 each to 100 Peasants, so 87 (100.05) destroy them for certain and 86
// (98.9) may not; 44 need a sum of ten rolls of at least 20 to reach 100 (20 × 4.4 = 88, × 1.15 → 101), more than
// half of the sums, and 43 at least 21, fewer than half.
TEST(Odds, StackItTakes)
{
    const StackNeeded pikemen = StackItTakes(Strike("Pikeman", 1, "Peasant", 100));
    EXPECT_EQ(pikemen.Certain, 87);
    EXPECT_EQ(pikemen.Even, 44);
    const StackNeeded none = StackItTakes(Strike("Peasant", 1, "Azure Dragon", 9999));
    EXPECT_EQ(none.Certain, 0);
    EXPECT_EQ(none.Even, 0);
    EXPECT_FALSE(StackItTakes(Strike("Pikeman", 1, "Peasant", 0)).Prompt.empty());
}

// One side of a plain fight.
struct Simulated
{
    const BattleSide *Side;
    std::int64_t HP;
};

// A plain simulation of the fight, every creature that rolls rolling its damage as the game does, with a generator of
// the library's own: the chance that your stack wins over so many fights.
double SimulatedWins(const BattleRequest &request, int fights)
{
    const StrikeQuestion question = ReadStrike(request);
    const BattleSide &yours = question.Attacker, &enemy = question.Defender;
    const Blow opening = PrepareBlow(yours, enemy, question.Setting, nullptr);
    const Blow yoursHand = PrepareBlow(yours, enemy, {}, nullptr);
    const Blow enemyHand = PrepareBlow(enemy, yours, {}, nullptr);
    std::mt19937_64 generator(12345);
    int wins = 0;
    for (int fight = 0; fight < fights; ++fight) {
        std::int64_t mine = std::int64_t{yours.Qty} * yours.HP, theirs = std::int64_t{enemy.Qty} * enemy.HP;
        const auto strike = [&](const Blow &blow, const BattleSide &striker, std::int64_t &hp, std::int64_t &target) {
            if (hp <= 0 || target <= 0)
                return;
            const int creatures = static_cast<int>((hp + striker.HP - 1) / striker.HP);
            std::uniform_int_distribution<int> roll(blow.Least, blow.Greatest);
            std::int64_t sum = 0;
            for (int i = 0; i < std::min(creatures, 10); ++i)
                sum += roll(generator);
            target -= blow.Multiplied.Damage(creatures <= 10 ? sum : sum * creatures / 10);
        };
        for (int round = 1; round <= 100 && mine > 0 && theirs > 0; ++round) {
            strike(round == 1 ? opening : yoursHand, yours, mine, theirs);
            strike(enemyHand, enemy, theirs, mine);
            strike(enemyHand, enemy, theirs, mine);
            strike(yoursHand, yours, mine, theirs);
        }
        wins += theirs <= 0 ? 1 : 0;
    }
    return static_cast<double>(wins) / fights;
}

// The exact fight of small stacks, and a sampled one of big stacks, against a plain simulation of many fights: within
// four times the simulation's own deviation. Both stacks retaliate, and none strikes twice.
TEST(Fight, AgreesWithASimulation)
{
    for (const auto &[request, exact] :
         {std::pair{Strike("Pikeman", 10, "Pikeman", 10), true}, std::pair{Strike("Swordsman", 5, "Griffin", 9), true},
          std::pair{Strike("Behemoth", 40, "Ancient Behemoth", 26), false}}) {
        SCOPED_TRACE(request.AttCreature + " against " + request.DefCreature);
        const FightOdds odds = FightToTheEnd(request);
        ASSERT_TRUE(odds.Prompt.empty()) << odds.Prompt;
        EXPECT_EQ(odds.Sampled == 0, exact);
        constexpr int fights = 40000;
        const double simulated = SimulatedWins(request, fights);
        const double wins = odds.YoursWins.Value;
        const double deviation = std::sqrt(wins * (1 - wins) / fights);
        EXPECT_NEAR(odds.YoursWins.Value, simulated, 4 * deviation + odds.Bound);
        EXPECT_NEAR(odds.YoursWins.Value + odds.EnemyWins.Value + odds.Undecided.Value, 1.0, 1e-9);
        double left = 0;
        for (const Chance &chance : odds.YoursLeft)
            left += chance.Value;
        EXPECT_NEAR(left, 1.0, 1e-9);
    }
}

TEST(Fight, Prompts)
{
    BattleRequest spell;
    spell.Strike = "Spell";
    spell.Spell = "Fireball";
    spell.DefCreature = "Pikeman";
    BattleRequest petrified = Strike("Pikeman", 10, "Pikeman", 10);
    petrified.DefPetrified = true;
    for (const BattleRequest &request : {spell, Strike("Pikeman", 0, "Pikeman", 10),
                                         Strike("Pikeman", 10, "Pikeman", 0), petrified, Strike("", 10, "Pikeman", 10)})
        EXPECT_FALSE(FightToTheEnd(request).Prompt.empty()) << request.AttCreature;
}

} // namespace
