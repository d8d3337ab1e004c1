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

// Horn of the Abyss's strike: lucky Haspids at Nix Warriors, who cut their attack, answered with bad luck.
inline BattleRequest LongestHotaStrike()
{
    BattleRequest request;
    request.Rules = RuleSetName(RuleSet::HornOfTheAbyss);
    request.AttCreature = "Haspid";
    request.AttQty = 60;
    request.AttLucky = true;
    request.AttOffense = "Expert";
    request.DefCreature = "Nix Warrior";
    request.DefQty = 80;
    request.DefUnlucky = true;
    request.DefArmorer = "Advanced";
    return request;
}

// A fight to the end that is followed exactly, every course of it: 30 Crusaders against 40 Swordsmen.
inline BattleRequest FollowedFight()
{
    BattleRequest request;
    request.AttCreature = "Crusader";
    request.AttQty = 30;
    request.DefCreature = "Swordsman";
    request.DefQty = 40;
    return request;
}

// The longest fight to the end found: Iron Golems against as many, 1,000 unless told, both heroes at Defense 99 with
// Expert Armorer and Stone Skin, mostly 100 rounds of scratches, sampled.
inline BattleRequest LongestFight(int quantity = 1000)
{
    BattleRequest request;
    for (const BattleSideFields *fields : {&AttackerFields, &DefenderFields}) {
        request.*fields->Creature = "Iron Golem";
        request.*fields->Qty = quantity;
        request.*fields->HeroDefense = 99;
        request.*fields->Armorer = "Expert";
        request.*fields->Spells[5] = "Expert"; // Stone Skin
    }
    return request;
}
