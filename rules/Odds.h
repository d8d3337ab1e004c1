// The odds of a strike, from the game's roll: each creature rolls its damage, up to 10 of them; above 10, ten roll
// and their sum is taken × the stack ÷ 10, rounded down; then the strike's multipliers. How likely each number of
// creatures killed is, for the strike, its retaliation and a second strike; and the stack it takes to destroy the
// target.
#pragma once

#include "rules/Battle.h"
#include "rules/Chance.h"
#include "rules/Working.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Blow;

/// The chance of each number of creatures killed, from none to the most that can be, and of at least each.
struct KillOdds
{
    std::vector<Chance> Exactly;
    std::vector<Chance> AtLeast;
};

/// The odds of a Battle page's strike. A section the strike has not is empty, with the line that says why beside it.
struct StrikeOdds
{
    std::string Prompt;             // the Battle page's prompt, where the request lacks something
    KillOdds Preemptive;            // your creatures killed by Horn of the Abyss's preemptive shot, which comes first
    KillOdds Strike;                // the enemy's creatures killed, an Accurate Shot's among them
    Chance Destroyed;               // the strike destroys the enemy stack
    KillOdds Retaliation;           // your creatures killed; none where the enemy stack is destroyed first
    KillOdds SecondStrike;          // the enemy's creatures killed by both strikes
    std::vector<std::string> Notes; // why a section is not there, as the Battle page says it
};

StrikeOdds OddsOfStrike(const BattleRequest &request, Working *working = nullptr);

/// The odds as lines: each section's chance of each number killed and of at least it, then the notes.
CalcOutcome CalculateOdds(const BattleRequest &request, Working *working = nullptr);

/// The least number of attacking creatures, 1 to 9,999, that destroys the enemy stack for certain, and the least that
/// does so with a chance of at least one half: 0 where no stack does.
struct StackNeeded
{
    std::string Prompt;
    int Certain = 0;
    int Even = 0;
};

StackNeeded StackItTakes(const BattleRequest &request, Working *working = nullptr);

/// The stack it takes as lines.
CalcOutcome CalculateNeeded(const BattleRequest &request, Working *working = nullptr);

/// The damage of a blow by qty creatures: each value it can take, lowest first, with the number of the equally likely
/// rolls (of 5 for a blow with a Death Blow, whose one in five is that blow) that deal it, out of Total.
struct DamageCounts
{
    std::vector<std::int64_t> Damage;
    std::vector<WideUnsigned> Count;
    WideUnsigned Total = 0;
    std::vector<double> Chances; // each Count ÷ Total, in binary64, for the mixtures
};

/// The equally likely rolls of a stack's creatures that roll, each least to greatest: how many of them reach each sum
/// from the least up, for 1 to 10 rolling creatures, each worked out once.
class Rolls
{
public:
    Rolls(int least, int greatest);
    const std::vector<WideUnsigned> &Of(int rolling);

private:
    int Least;
    int Greatest;
    std::array<std::vector<WideUnsigned>, 11> Counts;
};

DamageCounts BlowDamage(const Blow &blow, const Blow *deathBlow, int qty, Rolls &rolls);
DamageCounts BlowDamage(const Blow &blow, const Blow *deathBlow, int qty);

/// The chance of each number of creatures, 0 to most, that an Accurate Shot by shooters kills, each with chance % to
/// kill one: a binomial's chances, the last holding all of them from most on. (1 − p)^n is multiplied out by squaring,
/// which every CPU rounds alike.
std::vector<double> AccurateKills(int shooters, int chance, std::int64_t most);

/// The chance that an Accurate Shot by shooters kills at least each number of creatures, 0 to the most it can.
std::vector<double> AccurateAtLeast(int shooters, int chance);
