// The game's creatures with the figures a stack's damage is worked out from: attack, defence, the damage range of
// one creature and its hit points, by town and level in the game's own order.
#pragma once

#include "rules/Language.h"
#include "rules/RuleSet.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The complete edition's nine towns in the game's order, then Horn of the Abyss's, then the creatures that belong to
/// none.
enum class Town {
    Castle,
    Rampart,
    Tower,
    Inferno,
    Necropolis,
    Dungeon,
    Stronghold,
    Fortress,
    Conflux,
    Cove,
    Factory,
    Bulwark,
    Neutral
};

/// The element of an elemental creature: each deals double damage to its opposite (Air and Earth, Fire and Water).
enum class Element { None, Air, Earth, Fire, Water };

/// What a creature's abilities change in one strike; a default-made one has none.
struct CreatureAbilities
{
    bool Shooter = false;
    bool NoMeleePenalty = false; // a shooter that fights hand to hand at full damage
    bool NoRangePenalty = false; // shoots beyond 10 hexes at full damage
    bool NoWallPenalty = false;  // shoots through a town's wall at full damage
    bool StrikesTwice = false;
    bool NoRetaliation = false; // the target of its strike does not answer
    bool DeathBlow = false;     // a fifth of its strikes deal double damage
    bool Jousting = false;      // +5 % damage for each hex travelled
    bool JoustingProof = false; // jousting adds nothing against it
    bool Undead = false;
    bool NonLiving = false; // neither living nor undead: golems, gargoyles, elementals
    Element Kind = Element::None;
    int DefenseCut = 0;           // the percentage of its target's defense it ignores
    int SpellDamageReduction = 0; // the percentage of a damage spell's damage it does not take
    int MagicResistance = 0;      // the percentage chance that a spell leaves it unharmed
    int SpellImmunity = 0;        // immune to spells of this level and below; 5 for every spell
    // Horn of the Abyss's
    int AttackCut = 0;           // the percentage of the attack of whatever strikes it that it ignores
    int ShotDefenseCut = 0;      // the percentage of its target's defense its shots ignore
    bool AccurateShot = false;   // each creature's shot has a chance to kill one more of its target
    bool Ferocity = false;       // strikes again where its strike kills
    bool Hypnotizes = false;     // a target its strike leaves weak enough does not answer
    bool PreemptiveShot = false; // shoots first at a shooter that shoots it
};

/// One creature as the game's English edition names it, with its figures in a fight and the rule set that brings it.
struct CreatureRow
{
    std::string_view Name;
    Town Home;
    int Level; // 1 to 7
    bool Upgraded;
    int Attack;
    int Defense;
    int MinDamage;
    int MaxDamage;
    int HitPoints;
    CreatureAbilities Abilities{};
    RuleSet Rules = RuleSet::Complete;
};

/// Every creature of both rule sets: the towns in order, each with levels 1 to 7 and the basic creature before its
/// upgrade, then the neutral creatures by level.
std::span<const CreatureRow> Creatures();

/// Whether the creature fights under the rules: the complete edition's under both, Horn of the Abyss's under its own.
constexpr bool FightsUnder(const CreatureRow &creature, RuleSet rules)
{
    return creature.Rules == RuleSet::Complete || rules == creature.Rules;
}

/// The creature's town under the rules: Horn of the Abyss moves the Halfling to its Factory.
Town HomeUnder(const CreatureRow &creature, RuleSet rules);

/// The creatures that fight under the rules, town by town in the game's order as HomeUnder gives their towns: the
/// complete edition's are the table's own order.
std::span<const CreatureRow *const> CreaturesUnder(RuleSet rules);

/// "Castle" ... "Conflux", "Cove", "Factory", "Bulwark", "Neutral".
std::string_view TownName(Town town);

/// The names of the towns under the rules in the game's order, "Neutral" last.
std::vector<std::string_view> TownNames(RuleSet rules = RuleSet::Complete);

/// "7" for a basic creature, "7+" for an upgrade.
std::string LevelText(const CreatureRow &creature);

/// The town's name as the edition in language prints it.
std::string_view TownName(Town town, Language language);

/// The creature's name as the edition in language prints it.
std::string_view CreatureName(const CreatureRow &creature, Language language);

/// The creature the English edition names so, exactly as the table has it, that fights under the rules, or none: how
/// the rules find the creature of a request, without folding any name.
const CreatureRow *CreatureByName(std::string_view english, RuleSet rules = RuleSet::Complete);

/// The creature of that name under the rules, in English or in language (another edition's name too), in any case;
/// none for a name outside the table. Where an edition gives two creatures the name, the first in the table's order.
const CreatureRow *FindCreature(std::string_view name, Language language = Language::English,
                                RuleSet rules = RuleSet::Complete);

/// Every creature of that name under the rules, as FindCreature takes it: more than one where an edition gives two
/// creatures one name.
std::vector<const CreatureRow *> CreaturesNamed(std::string_view name, Language language,
                                                RuleSet rules = RuleSet::Complete);

/// Whether the first creature hates the second: its strikes deal 50 % more.
bool Hates(const CreatureRow &attacker, const CreatureRow &target);

/// The percentage of a damage spell's damage the creature takes under the rules by its element or kind: 0 for a
/// spell it is immune to, 200 for one that deals it double, 50 for one it takes half of, otherwise 100. Its spell
/// damage reduction, magic resistance and immunity by level are apart, in its abilities.
int SpellDamagePercent(const CreatureRow &creature, std::string_view spell, RuleSet rules = RuleSet::Complete);

/// The creatures under the rules whose names hold text anywhere, in any case, in CreaturesUnder's order: "dragon"
/// gives every dragon. The names are the English and language's (another edition's too). An empty text holds in
/// every name.
std::vector<const CreatureRow *> CreaturesMatching(std::string_view text, Language language = Language::English,
                                                   RuleSet rules = RuleSet::Complete);
