// The Battle page's controls, from which both modules of the page read its request: the page's own, for the answer,
// and the odds'.
#pragma once

#include "rules/Battle.h"

#include "web/Controls.h"

// The two sides hold the same controls, the attacker's named Att..., the defender's Def...
using Battle = BattleRequest;
inline constexpr ListControl<Battle> BattleLists[] = {
    {"Rules", &Battle::Rules, RuleSetNames, true},
    {"Strike", &Battle::Strike, StrikeNames, true},
    {"Spell", &Battle::Spell, DamageSpellNames},
    {"AttCreature", &Battle::AttCreature},
    {"AttOffense", &Battle::AttOffense, LevelNames},
    {"AttArchery", &Battle::AttArchery, LevelNames},
    {"AttArmorer", &Battle::AttArmorer, LevelNames},
    {"AttSpecialty", &Battle::AttSpecialty, SpecialtyNames},
    {"AttBless", &Battle::AttBless, StackSpellLevelNames},
    {"AttCurse", &Battle::AttCurse, StackSpellLevelNames},
    {"AttBloodlust", &Battle::AttBloodlust, StackSpellLevelNames},
    {"AttPrecision", &Battle::AttPrecision, StackSpellLevelNames},
    {"AttWeakness", &Battle::AttWeakness, StackSpellLevelNames},
    {"AttStoneSkin", &Battle::AttStoneSkin, StackSpellLevelNames},
    {"AttPrayer", &Battle::AttPrayer, StackSpellLevelNames},
    {"AttFrenzy", &Battle::AttFrenzy, StackSpellLevelNames},
    {"AttDisruptingRay", &Battle::AttDisruptingRay, StackSpellLevelNames},
    {"AttShield", &Battle::AttShield, StackSpellLevelNames},
    {"AttAirShield", &Battle::AttAirShield, StackSpellLevelNames},
    {"DefCreature", &Battle::DefCreature},
    {"DefOffense", &Battle::DefOffense, LevelNames},
    {"DefArchery", &Battle::DefArchery, LevelNames},
    {"DefArmorer", &Battle::DefArmorer, LevelNames},
    {"DefSpecialty", &Battle::DefSpecialty, SpecialtyNames},
    {"DefBless", &Battle::DefBless, StackSpellLevelNames},
    {"DefCurse", &Battle::DefCurse, StackSpellLevelNames},
    {"DefBloodlust", &Battle::DefBloodlust, StackSpellLevelNames},
    {"DefPrecision", &Battle::DefPrecision, StackSpellLevelNames},
    {"DefWeakness", &Battle::DefWeakness, StackSpellLevelNames},
    {"DefStoneSkin", &Battle::DefStoneSkin, StackSpellLevelNames},
    {"DefPrayer", &Battle::DefPrayer, StackSpellLevelNames},
    {"DefFrenzy", &Battle::DefFrenzy, StackSpellLevelNames},
    {"DefDisruptingRay", &Battle::DefDisruptingRay, StackSpellLevelNames},
    {"DefShield", &Battle::DefShield, StackSpellLevelNames},
    {"DefAirShield", &Battle::DefAirShield, StackSpellLevelNames},
    {"DefProtection", &Battle::DefProtection, StackSpellLevelNames},
};
inline constexpr BoxControl<Battle> BattleBoxes[] = {
    {"Far", &Battle::Far},
    {"Wall", &Battle::Wall},
    {"OrbOfVulnerability", &Battle::OrbOfVulnerability},
    {"AttLucky", &Battle::AttLucky},
    {"AttUnlucky", &Battle::AttUnlucky},
    {"DefLucky", &Battle::DefLucky},
    {"DefUnlucky", &Battle::DefUnlucky},
    {"DefPetrified", &Battle::DefPetrified},
};
inline constexpr FieldControl<Battle> BattleFields[] = {
    {"Hexes", &Battle::Hexes, Battle::HexesRange},
    {"SpellDamage", &Battle::SpellDamage, Battle::SpellDamageRange},
    {"AttQty", &Battle::AttQty, Battle::QtyRange},
    {"AttAttack", &Battle::AttAttack, Battle::FigureRange},
    {"AttDefense", &Battle::AttDefense, Battle::FigureRange},
    {"AttMinDmg", &Battle::AttMinDmg, Battle::DamageFigureRange},
    {"AttMaxDmg", &Battle::AttMaxDmg, Battle::DamageFigureRange},
    {"AttHP", &Battle::AttHP, Battle::HPFigureRange},
    {"AttHeroAttack", &Battle::AttHeroAttack, Battle::HeroSkillRange},
    {"AttHeroDefense", &Battle::AttHeroDefense, Battle::HeroSkillRange},
    {"AttHeroLevel", &Battle::AttHeroLevel, Battle::HeroLevelRange},
    {"DefQty", &Battle::DefQty, Battle::QtyRange},
    {"DefAttack", &Battle::DefAttack, Battle::FigureRange},
    {"DefDefense", &Battle::DefDefense, Battle::FigureRange},
    {"DefMinDmg", &Battle::DefMinDmg, Battle::DamageFigureRange},
    {"DefMaxDmg", &Battle::DefMaxDmg, Battle::DamageFigureRange},
    {"DefHP", &Battle::DefHP, Battle::HPFigureRange},
    {"DefHeroAttack", &Battle::DefHeroAttack, Battle::HeroSkillRange},
    {"DefHeroDefense", &Battle::DefHeroDefense, Battle::HeroSkillRange},
    {"DefHeroLevel", &Battle::DefHeroLevel, Battle::HeroLevelRange},
};
inline constexpr Controls<Battle> BattleControls{BattleLists, BattleBoxes, BattleFields};
