// A hero's damage spell at a stack: its damage as the target takes it, through the target's immunities, its own
// reductions and Protection, and double where its element's weakness is the spell's.
#pragma once

#include "rules/Battle.h"
#include "rules/Strike.h"

#include <cstdint>
#include <string>
#include <string_view>

/// What a spell does to its target: the prompt for a spell not chosen; none at all to an immune target; otherwise its
/// damage, and the percentage chance that the target's magic resistance leaves it unharmed.
struct SpellHit
{
    std::string Prompt;
    std::string_view Spell;
    bool Immune = false;
    std::int64_t Damage = 0;
    int MagicResistance = 0;
};

SpellHit SpellStrikeDamage(const BattleRequest &request, const BattleSide &target, Working *working);
