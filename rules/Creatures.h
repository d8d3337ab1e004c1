// The game's creatures with the figures a stack's damage is worked out from: attack, defence, the damage range of
// one creature and its hit points, by town and level in the game's own order.
#pragma once

#include "rules/Language.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The nine towns in the game's order, then the creatures that belong to none.
enum class Town { Castle, Rampart, Tower, Inferno, Necropolis, Dungeon, Stronghold, Fortress, Conflux, Neutral };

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
};

/// One creature as the game's English edition names it, with its figures in a fight.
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
};

/// Every creature: the towns in order, each with levels 1 to 7 and the basic creature before its upgrade, then the
/// neutral creatures.
std::span<const CreatureRow> Creatures();

/// "Castle" ... "Conflux", "Neutral".
std::string_view TownName(Town town);

/// The towns' names in the game's order, "Neutral" last.
std::vector<std::string_view> TownNames();

/// "7" for a basic creature, "7+" for an upgrade.
std::string LevelText(const CreatureRow &creature);

/// The town's name as the edition in language prints it.
std::string_view TownName(Town town, Language language);

/// The creature's name as the edition in language prints it.
std::string_view CreatureName(const CreatureRow &creature, Language language);

/// The creature the English edition names so, exactly as the table has it, or none: how the rules find the creature
/// of a request, without folding any name.
const CreatureRow *CreatureByName(std::string_view english);

/// The creature of that name, in English or in language (another edition's name too), in any case; none for a name
/// outside the table. Where an edition gives two creatures the name, the first in the table's order.
const CreatureRow *FindCreature(std::string_view name, Language language = Language::English);

/// Every creature of that name, as FindCreature takes it: more than one where an edition gives two creatures one
/// name.
std::vector<const CreatureRow *> CreaturesNamed(std::string_view name, Language language);

/// Whether the first creature hates the second: its strikes deal 50 % more.
bool Hates(const CreatureRow &attacker, const CreatureRow &target);

/// The percentage of a damage spell's damage the creature takes by its element or kind: 0 for a spell it is immune
/// to, 200 for one that deals it double, otherwise 100. Its spell damage reduction, magic resistance and immunity by
/// level are apart, in its abilities.
int SpellDamagePercent(const CreatureRow &creature, std::string_view spell);

/// The creatures whose names hold text anywhere, in any case, in the table's order: "dragon" gives every dragon.
/// The names are the English and language's (another edition's too). An empty text holds in every name.
std::vector<const CreatureRow *> CreaturesMatching(std::string_view text, Language language = Language::English);
