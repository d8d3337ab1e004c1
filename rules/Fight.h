// A fight to the end between the Battle page's two stacks, face to face: yours strikes first, as the page's strike,
// and the enemy answers; then the enemy strikes yours hand to hand, and yours answers; second strikes after the
// answers. Damage stays on the top creature, so each side is a total of hit points. The fight goes on until a stack is
// gone, or for 100 rounds.
#pragma once

#include "rules/Battle.h"
#include "rules/Chance.h"
#include "rules/Working.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

/// The outcome of the fight: exact, each pair of both sides' hit points followed through every course of the fight,
/// where that can be had in the time of a frame or two; otherwise sampled from many fights, each rolled as the game
/// rolls it, each figure within Bound of the fight's in 999 cases of 1000.
struct FightOdds
{
    std::string Prompt;
    Chance YoursWins;
    Chance EnemyWins;
    Chance Undecided;              // both stacks stand after 100 rounds
    std::vector<Chance> YoursLeft; // the chance of each number of your creatures left, 0 to the stack's
    std::vector<Chance> EnemyLeft;
    double YoursLeftAverage = 0; // a destroyed stack counting 0
    double EnemyLeftAverage = 0;
    int Sampled = 0;         // the fights sampled; 0 where the odds are exact
    double Bound = 0;        // of each chance: of the sampling, or of the chances left out as too small to tell
    double AverageBound = 0; // of each average, where sampled
};

/// The fight; progress(share) is told how much of it is done, 0 to 1, and stops it where it answers false, which
/// leaves the outcome with a prompt.
FightOdds FightToTheEnd(const BattleRequest &request, const std::function<bool(double)> &progress = {});

/// The fight as lines.
CalcOutcome CalculateFight(const BattleRequest &request, Working *working = nullptr);

/// The lines of the fight's outcome: that your stack wins, that the enemy's does, that both stand after 100 rounds.
std::array<std::string, 3> OutcomeLines(const FightOdds &odds);
/// The title of a side's creatures left, with their average: "Your creatures left, 12.3 on average:".
std::string LeftTitle(const FightOdds &odds, bool yours);
/// How close a sampled fight's figures are, its lines' last; empty where the fight is exact.
std::string SampledNote(const FightOdds &odds);

/// An average of the fight's lines, with one decimal: "12.3".
std::string TenthsText(double value);
