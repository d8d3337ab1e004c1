// The damage one stack of creatures deals to another and how many creatures it kills, from attack and defence,
// the damage range of one attacker, the number of attackers and the hit points of one defender.
#pragma once

#include "rules/CalcOutcome.h"
#include "rules/Working.h"

/// The damage page's inputs, each field named after its control; the defaults are the page's start values.
/// The numbers are brought into their ranges as the page's fields would, before MinDmg and MaxDmg are compared.
struct DamageRequest
{
    static constexpr FieldRange AttackRange{1, 99};
    static constexpr FieldRange MinDmgRange{1, 999};
    static constexpr FieldRange MaxDmgRange{1, 999};
    static constexpr FieldRange QtyRange{1, 9999};
    static constexpr FieldRange DefenseRange{1, 99};
    static constexpr FieldRange HPRange{1, 9999};

    int Attack = 1;
    int MinDmg = 1;
    int MaxDmg = 1;
    int Qty = 1;
    int Defense = 1;
    int HP = 1;
};

/// A prompt when MinDmg exceeds MaxDmg; one line for a single damage value; otherwise five lines (minimum,
/// empty, average, empty, maximum). A result writes its steps into working when one is given.
CalcOutcome CalculateDamage(const DamageRequest &request, Working *working = nullptr);

/// 1 + 0.05 per point of attack above defence (at most 4), or 1 − 0.02 per point below (at least 0.3); both are
/// brought into their ranges first. Writes how it came about into working when one is given.
double AttackDefenseFactor(int attack, int defense, Working *working = nullptr);
