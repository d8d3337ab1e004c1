#include "rules/Creatures.h"

#include "rules/CreatureNames.h"
#include "rules/GameNames.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::array<std::string_view, 13> Towns = {"Castle",  "Rampart",    "Tower",    "Inferno", "Necropolis",
                                                    "Dungeon", "Stronghold", "Fortress", "Conflux", "Cove",
                                                    "Factory", "Bulwark",    "Neutral"};
constexpr RuleSet Hota = RuleSet::HornOfTheAbyss;

static_assert(std::size(TownNameRows) == std::size(Towns));

// Name, town, level, upgrade, attack, defence, minimum and maximum damage, hit points, abilities: the figures of the
// complete edition of the game, each checked against public tables of its statistics; and those of the creatures
// Horn of the Abyss adds, checked against its own documentation on the game's wiki and against an engine's data of
// it. Where those disagree, a row's comment says which it takes.
constexpr CreatureRow CreatureTable[] = {
    // Castle
    {"Pikeman", Town::Castle, 1, false, 4, 5, 1, 3, 10, {.JoustingProof = true}},
    {"Halberdier", Town::Castle, 1, true, 6, 5, 2, 3, 10, {.JoustingProof = true}},
    {"Archer", Town::Castle, 2, false, 6, 3, 2, 3, 10, {.Shooter = true}},
    {"Marksman", Town::Castle, 2, true, 6, 3, 2, 3, 10, {.Shooter = true, .StrikesTwice = true}},
    {"Griffin", Town::Castle, 3, false, 8, 8, 3, 6, 25},
    {"Royal Griffin", Town::Castle, 3, true, 9, 9, 3, 6, 25},
    {"Swordsman", Town::Castle, 4, false, 10, 12, 6, 9, 35},
    {"Crusader", Town::Castle, 4, true, 12, 12, 7, 10, 35, {.StrikesTwice = true}},
    {"Monk", Town::Castle, 5, false, 12, 7, 10, 12, 30, {.Shooter = true}},
    {"Zealot", Town::Castle, 5, true, 12, 10, 10, 12, 30, {.Shooter = true, .NoMeleePenalty = true}},
    {"Cavalier", Town::Castle, 6, false, 15, 15, 15, 25, 100, {.Jousting = true}},
    {"Champion", Town::Castle, 6, true, 16, 16, 20, 25, 100, {.Jousting = true}},
    {"Angel", Town::Castle, 7, false, 20, 20, 50, 50, 200},
    {"Archangel", Town::Castle, 7, true, 30, 30, 50, 50, 250},
    // Rampart
    {"Centaur", Town::Rampart, 1, false, 5, 3, 2, 3, 8},
    {"Centaur Captain", Town::Rampart, 1, true, 6, 3, 2, 3, 10},
    {"Dwarf", Town::Rampart, 2, false, 6, 7, 2, 4, 20, {.MagicResistance = 20}},
    {"Battle Dwarf", Town::Rampart, 2, true, 7, 7, 2, 4, 20, {.MagicResistance = 40}},
    {"Wood Elf", Town::Rampart, 3, false, 9, 5, 3, 5, 15, {.Shooter = true}},
    {"Grand Elf", Town::Rampart, 3, true, 9, 5, 3, 5, 15, {.Shooter = true, .StrikesTwice = true}},
    {"Pegasus", Town::Rampart, 4, false, 9, 8, 5, 9, 30},
    {"Silver Pegasus", Town::Rampart, 4, true, 9, 10, 5, 9, 30},
    {"Dendroid Guard", Town::Rampart, 5, false, 9, 12, 10, 14, 55},
    {"Dendroid Soldier", Town::Rampart, 5, true, 9, 12, 10, 14, 65},
    {"Unicorn", Town::Rampart, 6, false, 15, 14, 18, 22, 90},
    {"War Unicorn", Town::Rampart, 6, true, 15, 14, 18, 22, 110},
    {"Green Dragon", Town::Rampart, 7, false, 18, 18, 40, 50, 180, {.SpellImmunity = 3}},
    {"Gold Dragon", Town::Rampart, 7, true, 27, 27, 40, 50, 250, {.SpellImmunity = 4}},
    // Tower
    {"Gremlin", Town::Tower, 1, false, 3, 3, 1, 2, 4},
    {"Master Gremlin", Town::Tower, 1, true, 4, 4, 1, 2, 4, {.Shooter = true}},
    {"Stone Gargoyle", Town::Tower, 2, false, 6, 6, 2, 3, 16, {.NonLiving = true}},
    {"Obsidian Gargoyle", Town::Tower, 2, true, 7, 7, 2, 3, 16, {.NonLiving = true}},
    {"Stone Golem", Town::Tower, 3, false, 7, 10, 4, 5, 30, {.NonLiving = true, .SpellDamageReduction = 50}},
    {"Iron Golem", Town::Tower, 3, true, 9, 10, 4, 5, 35, {.NonLiving = true, .SpellDamageReduction = 75}},
    {"Mage", Town::Tower, 4, false, 11, 8, 7, 9, 25, {.Shooter = true, .NoMeleePenalty = true, .NoWallPenalty = true}},
    {"Arch Mage",
     Town::Tower,
     4,
     true,
     12,
     9,
     7,
     9,
     30,
     {.Shooter = true, .NoMeleePenalty = true, .NoWallPenalty = true}},
    {"Genie", Town::Tower, 5, false, 12, 12, 13, 16, 40},
    {"Master Genie", Town::Tower, 5, true, 12, 12, 13, 16, 40},
    {"Naga", Town::Tower, 6, false, 16, 13, 20, 20, 110, {.NoRetaliation = true}},
    {"Naga Queen", Town::Tower, 6, true, 16, 13, 30, 30, 110, {.NoRetaliation = true}},
    {"Giant", Town::Tower, 7, false, 19, 16, 40, 60, 150},
    {"Titan", Town::Tower, 7, true, 24, 24, 40, 60, 300, {.Shooter = true, .NoMeleePenalty = true}},
    // Inferno
    {"Imp", Town::Inferno, 1, false, 2, 3, 1, 2, 4},
    {"Familiar", Town::Inferno, 1, true, 4, 4, 1, 2, 4},
    {"Gog", Town::Inferno, 2, false, 6, 4, 2, 4, 13, {.Shooter = true}},
    {"Magog", Town::Inferno, 2, true, 7, 4, 2, 4, 13, {.Shooter = true}},
    {"Hell Hound", Town::Inferno, 3, false, 10, 6, 2, 7, 25},
    {"Cerberus", Town::Inferno, 3, true, 10, 8, 2, 7, 25, {.NoRetaliation = true}},
    {"Demon", Town::Inferno, 4, false, 10, 10, 7, 9, 35},
    {"Horned Demon", Town::Inferno, 4, true, 10, 10, 7, 9, 40},
    {"Pit Fiend", Town::Inferno, 5, false, 13, 13, 13, 17, 45},
    {"Pit Lord", Town::Inferno, 5, true, 13, 13, 13, 17, 45},
    {"Efreet", Town::Inferno, 6, false, 16, 12, 16, 24, 90},
    {"Efreet Sultan", Town::Inferno, 6, true, 16, 14, 16, 24, 90},
    {"Devil", Town::Inferno, 7, false, 19, 21, 30, 40, 160, {.NoRetaliation = true}},
    {"Arch Devil", Town::Inferno, 7, true, 26, 28, 30, 40, 200, {.NoRetaliation = true}},
    // Necropolis
    {"Skeleton", Town::Necropolis, 1, false, 5, 4, 1, 3, 6, {.Undead = true}},
    {"Skeleton Warrior", Town::Necropolis, 1, true, 6, 6, 1, 3, 6, {.Undead = true}},
    {"Walking Dead", Town::Necropolis, 2, false, 5, 5, 2, 3, 15, {.Undead = true}},
    {"Zombie", Town::Necropolis, 2, true, 5, 5, 2, 3, 20, {.Undead = true}},
    {"Wight", Town::Necropolis, 3, false, 7, 7, 3, 5, 18, {.Undead = true}},
    {"Wraith", Town::Necropolis, 3, true, 7, 7, 3, 5, 18, {.Undead = true}},
    {"Vampire", Town::Necropolis, 4, false, 10, 9, 5, 8, 30, {.NoRetaliation = true, .Undead = true}},
    {"Vampire Lord", Town::Necropolis, 4, true, 10, 10, 5, 8, 40, {.NoRetaliation = true, .Undead = true}},
    {"Lich", Town::Necropolis, 5, false, 13, 10, 11, 13, 30, {.Shooter = true, .Undead = true}},
    {"Power Lich", Town::Necropolis, 5, true, 13, 10, 11, 15, 40, {.Shooter = true, .Undead = true}},
    {"Black Knight", Town::Necropolis, 6, false, 16, 16, 15, 30, 120, {.Undead = true}},
    {"Dread Knight", Town::Necropolis, 6, true, 18, 18, 15, 30, 120, {.DeathBlow = true, .Undead = true}},
    {"Bone Dragon", Town::Necropolis, 7, false, 17, 15, 25, 50, 150, {.Undead = true}},
    {"Ghost Dragon", Town::Necropolis, 7, true, 19, 17, 25, 50, 200, {.Undead = true}},
    // Dungeon
    {"Troglodyte", Town::Dungeon, 1, false, 4, 3, 1, 3, 5},
    {"Infernal Troglodyte", Town::Dungeon, 1, true, 5, 4, 1, 3, 6},
    {"Harpy", Town::Dungeon, 2, false, 6, 5, 1, 4, 14},
    {"Harpy Hag", Town::Dungeon, 2, true, 6, 6, 1, 4, 14, {.NoRetaliation = true}},
    {"Beholder", Town::Dungeon, 3, false, 9, 7, 3, 5, 22, {.Shooter = true, .NoMeleePenalty = true}},
    {"Evil Eye", Town::Dungeon, 3, true, 10, 8, 3, 5, 22, {.Shooter = true, .NoMeleePenalty = true}},
    {"Medusa", Town::Dungeon, 4, false, 9, 9, 6, 8, 25, {.Shooter = true, .NoMeleePenalty = true}},
    {"Medusa Queen", Town::Dungeon, 4, true, 10, 10, 6, 8, 30, {.Shooter = true, .NoMeleePenalty = true}},
    {"Minotaur", Town::Dungeon, 5, false, 14, 12, 12, 20, 50},
    {"Minotaur King", Town::Dungeon, 5, true, 15, 15, 12, 20, 50},
    {"Manticore", Town::Dungeon, 6, false, 15, 13, 14, 20, 80},
    {"Scorpicore", Town::Dungeon, 6, true, 16, 14, 14, 20, 80},
    {"Red Dragon", Town::Dungeon, 7, false, 19, 19, 40, 50, 180, {.SpellImmunity = 3}},
    {"Black Dragon", Town::Dungeon, 7, true, 25, 25, 40, 50, 300, {.SpellImmunity = 5}},
    // Stronghold
    {"Goblin", Town::Stronghold, 1, false, 4, 2, 1, 2, 5},
    {"Hobgoblin", Town::Stronghold, 1, true, 5, 3, 1, 2, 5},
    {"Wolf Rider", Town::Stronghold, 2, false, 7, 5, 2, 4, 10},
    {"Wolf Raider", Town::Stronghold, 2, true, 8, 5, 3, 4, 10, {.StrikesTwice = true}},
    {"Orc", Town::Stronghold, 3, false, 8, 4, 2, 5, 15, {.Shooter = true}},
    {"Orc Chieftain", Town::Stronghold, 3, true, 8, 4, 2, 5, 20, {.Shooter = true}},
    {"Ogre", Town::Stronghold, 4, false, 13, 7, 6, 12, 40},
    {"Ogre Mage", Town::Stronghold, 4, true, 13, 7, 6, 12, 60},
    {"Roc", Town::Stronghold, 5, false, 13, 11, 11, 15, 60},
    {"Thunderbird", Town::Stronghold, 5, true, 13, 11, 11, 15, 60},
    {"Cyclops", Town::Stronghold, 6, false, 15, 12, 16, 20, 70, {.Shooter = true}},
    {"Cyclops King", Town::Stronghold, 6, true, 17, 13, 16, 20, 70, {.Shooter = true}},
    {"Behemoth", Town::Stronghold, 7, false, 17, 17, 30, 50, 160, {.DefenseCut = 40}},
    {"Ancient Behemoth", Town::Stronghold, 7, true, 19, 19, 30, 50, 300, {.DefenseCut = 80}},
    // Fortress
    {"Gnoll", Town::Fortress, 1, false, 3, 5, 2, 3, 6},
    {"Gnoll Marauder", Town::Fortress, 1, true, 4, 6, 2, 3, 6},
    {"Lizardman", Town::Fortress, 2, false, 5, 6, 2, 3, 14, {.Shooter = true}},
    {"Lizard Warrior", Town::Fortress, 2, true, 6, 8, 2, 5, 15, {.Shooter = true}},
    {"Serpent Fly", Town::Fortress, 3, false, 7, 9, 2, 5, 20},
    {"Dragon Fly", Town::Fortress, 3, true, 8, 10, 2, 5, 20},
    {"Basilisk", Town::Fortress, 4, false, 11, 11, 6, 10, 35},
    {"Greater Basilisk", Town::Fortress, 4, true, 12, 12, 6, 10, 40},
    {"Gorgon", Town::Fortress, 5, false, 10, 14, 12, 16, 70},
    {"Mighty Gorgon", Town::Fortress, 5, true, 11, 16, 12, 16, 70},
    {"Wyvern", Town::Fortress, 6, false, 14, 14, 14, 18, 70},
    {"Wyvern Monarch", Town::Fortress, 6, true, 14, 14, 18, 22, 70},
    {"Hydra", Town::Fortress, 7, false, 16, 18, 25, 45, 175, {.NoRetaliation = true}},
    {"Chaos Hydra", Town::Fortress, 7, true, 18, 20, 25, 45, 250, {.NoRetaliation = true}},
    // Conflux
    {"Pixie", Town::Conflux, 1, false, 2, 2, 1, 2, 3},
    {"Sprite", Town::Conflux, 1, true, 2, 2, 1, 3, 3, {.NoRetaliation = true}},
    {"Air Elemental", Town::Conflux, 2, false, 9, 9, 2, 8, 25, {.NonLiving = true, .Kind = Element::Air}},
    {"Storm Elemental",
     Town::Conflux,
     2,
     true,
     9,
     9,
     2,
     8,
     25,
     {.Shooter = true, .NonLiving = true, .Kind = Element::Air}},
    {"Water Elemental", Town::Conflux, 3, false, 8, 10, 3, 7, 30, {.NonLiving = true, .Kind = Element::Water}},
    {"Ice Elemental",
     Town::Conflux,
     3,
     true,
     8,
     10,
     3,
     7,
     30,
     {.Shooter = true, .NonLiving = true, .Kind = Element::Water}},
    {"Fire Elemental", Town::Conflux, 4, false, 10, 8, 4, 6, 35, {.NonLiving = true, .Kind = Element::Fire}},
    {"Energy Elemental", Town::Conflux, 4, true, 12, 8, 4, 6, 35, {.NonLiving = true, .Kind = Element::Fire}},
    {"Earth Elemental", Town::Conflux, 5, false, 10, 10, 4, 8, 40, {.NonLiving = true, .Kind = Element::Earth}},
    {"Magma Elemental", Town::Conflux, 5, true, 11, 11, 6, 10, 40, {.NonLiving = true, .Kind = Element::Earth}},
    {"Psychic Elemental", Town::Conflux, 6, false, 15, 13, 10, 20, 75, {.NoRetaliation = true, .NonLiving = true}},
    {"Magic Elemental",
     Town::Conflux,
     6,
     true,
     15,
     13,
     15,
     25,
     80,
     {.NoRetaliation = true, .NonLiving = true, .SpellImmunity = 5}},
    {"Firebird", Town::Conflux, 7, false, 18, 18, 30, 40, 150},
    {"Phoenix", Town::Conflux, 7, true, 21, 18, 30, 40, 200},
    // Cove
    {"Nymph", Town::Cove, 1, false, 5, 2, 1, 2, 4, {}, Hota},
    {"Oceanid", Town::Cove, 1, true, 6, 2, 1, 3, 4, {}, Hota},
    {"Crew Mate", Town::Cove, 2, false, 7, 4, 2, 4, 15, {}, Hota},
    {"Seaman", Town::Cove, 2, true, 8, 6, 3, 4, 15, {}, Hota},
    {"Pirate", Town::Cove, 3, false, 8, 6, 3, 7, 15, {.Shooter = true, .NoMeleePenalty = true}, Hota},
    {"Corsair",
     Town::Cove,
     3,
     true,
     10,
     8,
     3,
     7,
     15,
     {.Shooter = true, .NoMeleePenalty = true, .NoRetaliation = true},
     Hota},
    // The Pirate's second upgrade. Its shots, which no strike takes: 8 on the wiki today, 12 in an older revision,
    // 10 in the engine's data.
    {"Sea Dog",
     Town::Cove,
     3,
     true,
     12,
     11,
     3,
     7,
     15,
     {.Shooter = true, .NoMeleePenalty = true, .NoRetaliation = true, .AccurateShot = true},
     Hota},
    {"Stormbird", Town::Cove, 4, false, 10, 8, 6, 9, 30, {}, Hota},
    {"Ayssid", Town::Cove, 4, true, 11, 8, 6, 10, 30, {.Ferocity = true}, Hota},
    {"Sea Witch", Town::Cove, 5, false, 12, 7, 10, 14, 35, {.Shooter = true}, Hota},
    {"Sorceress", Town::Cove, 5, true, 12, 9, 10, 16, 35, {.Shooter = true}, Hota},
    {"Nix", Town::Cove, 6, false, 13, 16, 18, 22, 80, {.AttackCut = 30}, Hota},
    {"Nix Warrior", Town::Cove, 6, true, 14, 17, 18, 22, 90, {.AttackCut = 60}, Hota},
    {"Sea Serpent", Town::Cove, 7, false, 22, 16, 30, 55, 180, {}, Hota},
    {"Haspid", Town::Cove, 7, true, 29, 20, 30, 55, 300, {}, Hota},
    // Factory, where Horn of the Abyss moves the Halfling, whose row stays among the neutral creatures
    // The Grenadier's shots ignore part of the defense, as the wiki has it; the engine's data cuts it for every strike.
    {"Halfling Grenadier", Town::Factory, 1, true, 5, 2, 2, 3, 4, {.Shooter = true, .ShotDefenseCut = 20}, Hota},
    // Damage as the wiki has it today; older revisions and the engine's data give 2 to 4 and 2 to 5.
    {"Mechanic", Town::Factory, 2, false, 6, 5, 3, 4, 14, {}, Hota},
    {"Engineer", Town::Factory, 2, true, 7, 5, 3, 5, 16, {}, Hota},
    {"Armadillo", Town::Factory, 3, false, 5, 10, 3, 5, 25, {}, Hota},
    {"Bellwether Armadillo", Town::Factory, 3, true, 6, 11, 3, 5, 25, {}, Hota},
    {"Automaton", Town::Factory, 4, false, 12, 10, 7, 7, 30, {.NonLiving = true}, Hota},
    {"Sentinel Automaton", Town::Factory, 4, true, 12, 10, 9, 9, 30, {.NoRetaliation = true, .NonLiving = true}, Hota},
    {"Sandworm", Town::Factory, 5, false, 13, 12, 12, 16, 50, {}, Hota},
    {"Olgoi-Khorkhoi", Town::Factory, 5, true, 15, 12, 12, 16, 60, {}, Hota},
    {"Gunslinger", Town::Factory, 6, false, 17, 12, 14, 24, 45, {.Shooter = true, .PreemptiveShot = true}, Hota},
    {"Bounty Hunter", Town::Factory, 6, true, 18, 14, 14, 24, 45, {.Shooter = true, .PreemptiveShot = true}, Hota},
    {"Couatl", Town::Factory, 7, false, 17, 17, 25, 45, 160, {}, Hota},
    {"Crimson Couatl", Town::Factory, 7, true, 21, 21, 25, 45, 200, {}, Hota},
    // The Dreadnought and the Juggernaut are answered: only their Heat Stroke is not, as the wiki has it; the
    // engine's data lets none of their strikes be answered.
    {"Dreadnought", Town::Factory, 7, false, 18, 20, 40, 50, 200, {.NonLiving = true}, Hota},
    {"Juggernaut", Town::Factory, 7, true, 23, 23, 40, 50, 300, {.NonLiving = true}, Hota},
    // Bulwark, its first three levels: those of levels 4 to 7 rest on one source, still unfinished
    {"Kobold", Town::Bulwark, 1, false, 3, 4, 1, 2, 8, {}, Hota},
    {"Kobold Foreman", Town::Bulwark, 1, true, 5, 6, 1, 2, 8, {}, Hota},
    {"Mountain Ram", Town::Bulwark, 2, false, 7, 6, 3, 4, 18, {}, Hota},
    {"Argali", Town::Bulwark, 2, true, 8, 6, 3, 4, 18, {}, Hota},
    {"Snow Elf", Town::Bulwark, 3, false, 9, 8, 4, 6, 21, {.Shooter = true, .NoMeleePenalty = true}, Hota},
    {"Steel Elf", Town::Bulwark, 3, true, 9, 10, 4, 6, 24, {.Shooter = true, .NoMeleePenalty = true}, Hota},
    // Neutral
    {"Peasant", Town::Neutral, 1, false, 1, 1, 1, 1, 1},
    {"Halfling", Town::Neutral, 1, false, 4, 2, 1, 3, 4, {.Shooter = true}},
    {"Boar", Town::Neutral, 2, false, 6, 5, 2, 3, 15},
    {"Rogue", Town::Neutral, 2, false, 8, 3, 2, 4, 10},
    {"Leprechaun", Town::Neutral, 2, false, 8, 5, 3, 5, 15, {}, Hota},
    {"Mummy", Town::Neutral, 3, false, 7, 7, 3, 5, 30, {.Undead = true}},
    {"Nomad", Town::Neutral, 3, false, 9, 8, 2, 6, 30},
    {"Sharpshooter",
     Town::Neutral,
     4,
     false,
     12,
     10,
     8,
     10,
     15,
     {.Shooter = true, .NoRangePenalty = true, .NoWallPenalty = true}},
    {"Satyr", Town::Neutral, 4, false, 10, 11, 6, 10, 35, {}, Hota},
    // Its figures and its reduction rest on the engine's data alone.
    {"Steel Golem", Town::Neutral, 4, false, 10, 11, 6, 8, 45, {.NonLiving = true, .SpellDamageReduction = 80}, Hota},
    {"Troll", Town::Neutral, 5, false, 14, 7, 10, 15, 40},
    {"Gold Golem", Town::Neutral, 5, false, 11, 12, 8, 10, 50, {.NonLiving = true, .SpellDamageReduction = 85}},
    // Its Hypnotize always takes where its health test holds, as the wiki has it; the engine's data gives it a
    // chance.
    {"Fangarm", Town::Neutral, 5, false, 12, 12, 8, 12, 50, {.Hypnotizes = true}, Hota},
    {"Diamond Golem", Town::Neutral, 6, false, 13, 12, 10, 14, 60, {.NonLiving = true, .SpellDamageReduction = 95}},
    {"Enchanter",
     Town::Neutral,
     6,
     false,
     17,
     12,
     14,
     14,
     30,
     {.Shooter = true, .NoMeleePenalty = true, .NoWallPenalty = true}},
    {"Faerie Dragon", Town::Neutral, 7, false, 20, 20, 20, 30, 500},
    {"Rust Dragon", Town::Neutral, 7, false, 30, 30, 50, 50, 750},
    {"Crystal Dragon", Town::Neutral, 7, false, 40, 40, 60, 75, 800, {.MagicResistance = 20}},
    {"Azure Dragon", Town::Neutral, 7, false, 50, 50, 70, 80, 1000, {.SpellImmunity = 3}},
};

static_assert(std::size(CreatureNameRows) == std::size(CreatureTable));

// Hatred goes both ways: each side's creatures deal 50 % more to the other side's.
struct Hatred
{
    std::array<std::string_view, 2> One;
    std::array<std::string_view, 2> Other;
};

constexpr Hatred Hatreds[] = {
    {{"Angel", "Archangel"}, {"Devil", "Arch Devil"}},
    {{"Genie", "Master Genie"}, {"Efreet", "Efreet Sultan"}},
    {{"Titan"}, {"Black Dragon"}},
};

// The damage spells that creatures of an element or a kind take otherwise than in full. Magic Arrow belongs to every
// school, so immunity to fire spells holds for it too; and under Horn of the Abyss, where the Firebird takes half of
// a fire spell, so does that half.
constexpr std::string_view FireCreatures[] = {"Efreet", "Efreet Sultan", "Fire Elemental", "Energy Elemental",
                                              "Phoenix"};
constexpr std::string_view Firebird[] = {"Firebird"};
constexpr std::string_view FireSpells[] = {"Magic Arrow", "Fireball",   "Inferno",
                                           "Fire Wall",   "Armageddon", "Land Mine"};
constexpr std::string_view AirElementals[] = {"Air Elemental", "Storm Elemental"};
constexpr std::string_view WaterElementals[] = {"Water Elemental", "Ice Elemental"};
constexpr std::string_view FireElementals[] = {"Fire Elemental", "Energy Elemental"};
constexpr std::string_view EarthElementals[] = {"Earth Elemental", "Magma Elemental"};
constexpr std::string_view ColdProof[] = {"Nymph", "Oceanid", "Argali"};
constexpr std::string_view MeteorShower[] = {"Meteor Shower"};
constexpr std::string_view LightningSpells[] = {"Lightning Bolt", "Chain Lightning", "Armageddon"};
constexpr std::string_view ColdSpells[] = {"Ice Bolt", "Frost Ring"};
constexpr std::string_view HeatSpells[] = {"Fireball", "Inferno", "Armageddon"};

struct SpellAffinity
{
    std::span<const std::string_view> Creatures;
    std::span<const std::string_view> Spells;
    int Percent;
    std::optional<RuleSet> Only{}; // under this rule set alone
};

constexpr SpellAffinity SpellAffinities[] = {
    {FireCreatures, FireSpells, 0},
    {Firebird, FireSpells, 0, RuleSet::Complete},
    {Firebird, FireSpells, 50, RuleSet::HornOfTheAbyss},
    {AirElementals, MeteorShower, 0},
    {AirElementals, LightningSpells, 200},
    {WaterElementals, ColdSpells, 0},
    {WaterElementals, HeatSpells, 200},
    {FireElementals, ColdSpells, 200},
    {EarthElementals, LightningSpells, 0},
    {EarthElementals, MeteorShower, 200},
    {ColdProof, ColdSpells, 0},
};

bool Lists(std::span<const std::string_view> names, std::string_view name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

const GameName &NamesOf(const CreatureRow &creature)
{
    return CreatureNameTable()[static_cast<std::size_t>(&creature - CreatureTable)];
}

} // namespace

std::span<const CreatureRow> Creatures()
{
    return CreatureTable;
}

std::string_view TownName(Town town)
{
    return Towns[static_cast<std::size_t>(town)];
}

std::string_view TownName(Town town, Language language)
{
    return TownNameTable()[static_cast<std::size_t>(town)].In(language);
}

Town HomeUnder(const CreatureRow &creature, RuleSet rules)
{
    return rules == RuleSet::HornOfTheAbyss && creature.Name == "Halfling" ? Town::Factory : creature.Home;
}

std::span<const CreatureRow *const> CreaturesUnder(RuleSet rules)
{
    // Each town's creatures in the table's order, those moved to it first: a town's own start at its level 1.
    const auto listed = [](RuleSet under) {
        std::vector<const CreatureRow *> rows;
        for (std::size_t town = 0; town < Towns.size(); ++town) {
            for (const bool moved : {true, false}) {
                for (const CreatureRow &row : CreatureTable) {
                    if (FightsUnder(row, under) && HomeUnder(row, under) == static_cast<Town>(town) &&
                        (row.Home != HomeUnder(row, under)) == moved)
                        rows.push_back(&row);
                }
            }
        }
        return rows;
    };
    static const std::vector<const CreatureRow *> complete = listed(RuleSet::Complete);
    static const std::vector<const CreatureRow *> hota = listed(RuleSet::HornOfTheAbyss);
    return rules == RuleSet::Complete ? complete : hota;
}

std::vector<std::string_view> TownNames(RuleSet rules)
{
    std::vector<std::string_view> names;
    for (const CreatureRow *creature : CreaturesUnder(rules)) {
        const std::string_view town = TownName(HomeUnder(*creature, rules));
        if (names.empty() || names.back() != town)
            names.push_back(town);
    }
    return names;
}

std::string LevelText(const CreatureRow &creature)
{
    return std::to_string(creature.Level) + (creature.Upgraded ? "+" : "");
}

std::string_view CreatureName(const CreatureRow &creature, Language language)
{
    return NamesOf(creature).In(language);
}

const CreatureRow *CreatureByName(std::string_view english, RuleSet rules)
{
    // The table's rows sorted once, by the length of the name and then the name, so that most comparisons are of
    // two lengths.
    const auto before = [](std::string_view a, std::string_view b) {
        return a.size() != b.size() ? a.size() < b.size() : a < b;
    };
    static const auto index = [&] {
        std::array<const CreatureRow *, std::size(CreatureTable)> rows{};
        std::transform(std::begin(CreatureTable), std::end(CreatureTable), rows.begin(),
                       [](const CreatureRow &row) { return &row; });
        std::sort(rows.begin(), rows.end(),
                  [&](const CreatureRow *a, const CreatureRow *b) { return before(a->Name, b->Name); });
        return rows;
    }();
    const auto found =
        std::lower_bound(index.begin(), index.end(), english,
                         [&](const CreatureRow *row, std::string_view name) { return before(row->Name, name); });
    const bool named = found != index.end() && (*found)->Name == english;
    return named && FightsUnder(**found, rules) ? *found : nullptr;
}

const CreatureRow *FindCreature(std::string_view name, Language language, RuleSet rules)
{
    const std::vector<const CreatureRow *> named = CreaturesNamed(name, language, rules);
    return named.empty() ? nullptr : named.front();
}

std::vector<const CreatureRow *> CreaturesNamed(std::string_view name, Language language, RuleSet rules)
{
    const std::string folded = Folded(name);
    std::vector<const CreatureRow *> named;
    for (const CreatureRow *row : CreaturesUnder(rules)) {
        const GameName &names = NamesOf(*row);
        if (Folded(names.English) == folded || Folded(names.In(language)) == folded)
            named.push_back(row);
    }
    // Another edition's name is taken only where no shown name is the text.
    if (named.empty()) {
        for (const CreatureRow *row : CreaturesUnder(rules)) {
            if (IsAlsoName(NamesOf(*row), language, folded))
                named.push_back(row);
        }
    }
    return named;
}

bool Hates(const CreatureRow &attacker, const CreatureRow &target)
{
    return std::any_of(std::begin(Hatreds), std::end(Hatreds), [&](const Hatred &hatred) {
        return (Lists(hatred.One, attacker.Name) && Lists(hatred.Other, target.Name)) ||
               (Lists(hatred.Other, attacker.Name) && Lists(hatred.One, target.Name));
    });
}

int SpellDamagePercent(const CreatureRow &creature, std::string_view spell, RuleSet rules)
{
    for (const SpellAffinity &affinity : SpellAffinities) {
        // The spell first: few of them are in a list, and each list of them is short.
        if ((!affinity.Only || *affinity.Only == rules) && Lists(affinity.Spells, spell) &&
            Lists(affinity.Creatures, creature.Name))
            return affinity.Percent;
    }
    return 100;
}

std::vector<const CreatureRow *> CreaturesMatching(std::string_view text, Language language, RuleSet rules)
{
    std::vector<const CreatureRow *> matching;
    for (const CreatureRow *row : CreaturesUnder(rules)) {
        if (NameHolds(NamesOf(*row), language, text))
            matching.push_back(row);
    }
    return matching;
}
