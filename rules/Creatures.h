// The game's creatures with the figures a stack's damage is worked out from: attack, defence, the damage range of
// one creature and its hit points, by town and level in the game's own order.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

/// The nine towns in the game's order, then the creatures that belong to none.
enum class Town { Castle, Rampart, Tower, Inferno, Necropolis, Dungeon, Stronghold, Fortress, Conflux, Neutral };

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

/// The creature of that name, in any case; none for a name outside the table.
const CreatureRow *FindCreature(std::string_view name);

/// The creatures whose names hold text anywhere, in any case, in the table's order: "dragon" gives every dragon.
/// An empty text holds in every name.
std::vector<const CreatureRow *> CreaturesMatching(std::string_view text);
