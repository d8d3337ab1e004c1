// The damage one stack of creatures deals to another and how many creatures it kills, from attack and defence,
// the damage range of one attacker, the number of attackers and the hit points of one defender.
#pragma once

#include "rules/CalcOutcome.h"

/// The damage page's inputs, each field named after its control; the defaults are the page's start values.
/// Attack and Defense lie in 1..99, MinDmg and MaxDmg in 1..999, Qty and HP in 1..9999.
struct DamageRequest
{
    int Attack = 1;
    int MinDmg = 1;
    int MaxDmg = 1;
    int Qty = 1;
    int Defense = 1;
    int HP = 1;
};

/// A prompt when MinDmg exceeds MaxDmg; one line for a single damage value; otherwise five lines (minimum,
/// empty, average, empty, maximum).
CalcOutcome CalculateDamage(const DamageRequest &request);

/// 1 + 0.05 per point of attack above defence (at most 4), or 1 − 0.02 per point below (at least 0.3).
double AttackDefenseFactor(int attack, int defense);
