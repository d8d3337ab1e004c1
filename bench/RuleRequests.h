// The requests the calculations are measured on, each taking its calculation's longest path: timed by
// RulesBenchmark, counted in instructions by InstructionCount.
#pragma once

#include "rules/Battle.h"
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"

inline SpellEffectRequest LongestSpell()
{
    return {.Spell = "Frost Ring",
            .Water = "Expert",
            .Sorcery = "Expert",
            .WaterOrb = true,
            .SpellSpec = true,
            .SpellSpecTargetLevel = 7,
            .HeroLevel = 40,
            .HeroSP = 30};
}

inline SkillEffectRequest LongestSkill()
{
    return {.SkillHeroLvl = 82, .SkillName = "Resistance", .SkLevel = "Expert"};
}

inline DamageRequest LongestDamage()
{
    return {.Attack = 9, .MinDmg = 3, .MaxDmg = 7, .Qty = 3415, .Defense = 30, .HP = 13};
}

// A strike with a hero, a specialist and spells, an answer and a second strike.
inline BattleRequest LongestStrike()
{
    BattleRequest request;
    request.AttCreature = "Crusader";
    request.AttQty = 120;
    request.AttHeroAttack = 12;
    request.AttOffense = "Expert";
    request.AttSpecialty = "Offense";
    request.AttHeroLevel = 20;
    request.AttBloodlust = "Expert";
    request.DefCreature = "Swordsman";
    request.DefQty = 300;
    request.DefArmorer = "Advanced";
    request.DefStoneSkin = "Expert";
    request.DefShield = "Basic";
    return request;
}

// A spell strike through every reduction of its target.
inline BattleRequest LongestSpellStrike()
{
    BattleRequest request;
    request.Strike = "Spell";
    request.Spell = "Lightning Bolt";
    request.SpellDamage = 600;
    request.DefCreature = "Iron Golem";
    request.DefQty = 40;
    request.DefProtection = "Expert";
    return request;
}
