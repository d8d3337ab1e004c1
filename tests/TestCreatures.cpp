#include "rules/Creatures.h"
#include "rules/Damage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace {

std::string Folded(std::string_view name)
{
    std::string folded(name);
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

std::vector<std::string_view> Names(const std::vector<const CreatureRow *> &creatures)
{
    std::vector<std::string_view> names;
    for (const CreatureRow *creature : creatures)
        names.push_back(creature->Name);
    return names;
}

// The complete edition's 141 creatures, and Horn of the Abyss's 40 beside them: Cove's and Factory's 15 each (the
// Factory's Halfling is the complete edition's), Bulwark's first six and four neutral creatures.
TEST(Creatures, NamesAreUniqueInAnyCase)
{
    std::set<std::string> seen;
    for (const CreatureRow &creature : Creatures())
        EXPECT_TRUE(seen.insert(Folded(creature.Name)).second) << creature.Name;
    EXPECT_EQ(seen.size(), 181u);
    EXPECT_EQ(CreaturesUnder(RuleSet::Complete).size(), 141u);
    EXPECT_EQ(CreaturesUnder(RuleSet::HornOfTheAbyss).size(), 181u);
}

// Every figure fits the damage page's field it fills, so that choosing a creature never asks for a number the field
// would refuse.
TEST(Creatures, FiguresFitTheirFields)
{
    for (const CreatureRow &creature : Creatures()) {
        SCOPED_TRACE(creature.Name);
        EXPECT_TRUE(DamageRequest::AttackRange.Contains(creature.Attack));
        EXPECT_TRUE(DamageRequest::DefenseRange.Contains(creature.Defense));
        EXPECT_TRUE(DamageRequest::MinDmgRange.Contains(creature.MinDamage));
        EXPECT_TRUE(DamageRequest::MaxDmgRange.Contains(creature.MaxDamage));
        EXPECT_TRUE(DamageRequest::HPRange.Contains(creature.HitPoints));
        EXPECT_LE(creature.MinDamage, creature.MaxDamage);
        EXPECT_TRUE(creature.Level >= 1 && creature.Level <= 7);
    }
}

// The creatures of each rule set's towns, as it lists them.
std::map<Town, std::vector<std::string>> LevelsByTown(RuleSet rules)
{
    std::map<Town, std::vector<std::string>> levels;
    Town previous = Town::Castle;
    for (const CreatureRow *creature : CreaturesUnder(rules)) {
        const Town home = HomeUnder(*creature, rules);
        EXPECT_GE(home, previous) << creature->Name;
        previous = home;
        levels[home].push_back(LevelText(*creature));
    }
    return levels;
}

// Each town holds its seven levels in order, the basic creature before its upgrade; the neutral creatures come last,
// none of them an upgrade. Under Horn of the Abyss, Cove's Pirate has two upgrades, the Factory two lines of level 7
// and the Halfling from the neutral creatures, Bulwark its first three levels only; its neutral creatures join the
// others by level.
TEST(Creatures, TownsInTheGamesOrder)
{
    const std::vector<std::string> town{"1", "1+", "2", "2+", "3", "3+", "4", "4+", "5", "5+", "6", "6+", "7", "7+"};
    const std::map<Town, std::vector<std::string>> complete = LevelsByTown(RuleSet::Complete);
    EXPECT_EQ(complete.size(), 10u);
    for (Town home = Town::Castle; home != Town::Cove; home = static_cast<Town>(static_cast<int>(home) + 1))
        EXPECT_EQ(complete.at(home), town) << TownName(home);
    EXPECT_EQ(complete.at(Town::Neutral),
              (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "4", "5", "5", "6", "6", "7", "7", "7", "7"}));

    const std::map<Town, std::vector<std::string>> hota = LevelsByTown(RuleSet::HornOfTheAbyss);
    for (Town home = Town::Castle; home != Town::Cove; home = static_cast<Town>(static_cast<int>(home) + 1))
        EXPECT_EQ(hota.at(home), town) << TownName(home);
    EXPECT_EQ(hota.at(Town::Cove), (std::vector<std::string>{"1", "1+", "2", "2+", "3", "3+", "3+", "4", "4+", "5",
                                                             "5+", "6", "6+", "7", "7+"}));
    EXPECT_EQ(hota.at(Town::Factory), (std::vector<std::string>{"1", "1+", "2", "2+", "3", "3+", "4", "4+", "5", "5+",
                                                                "6", "6+", "7", "7+", "7", "7+"}));
    EXPECT_EQ(hota.at(Town::Bulwark), (std::vector<std::string>{"1", "1+", "2", "2+", "3", "3+"}));
    EXPECT_EQ(hota.at(Town::Neutral), (std::vector<std::string>{"1", "2", "2", "2", "3", "3", "4", "4", "4", "5", "5",
                                                                "5", "6", "6", "7", "7", "7", "7"}));
    // The Halfling opens the Factory, before its upgrade.
    const std::span<const CreatureRow *const> listed = CreaturesUnder(RuleSet::HornOfTheAbyss);
    const auto grenadier = std::find_if(listed.begin(), listed.end(), [](const CreatureRow *creature) {
        return creature->Name == "Halfling Grenadier";
    });
    ASSERT_NE(grenadier, listed.begin());
    EXPECT_EQ((*std::prev(grenadier))->Name, "Halfling");
    EXPECT_EQ(TownNames(RuleSet::Complete).size(), 10u);
    EXPECT_EQ(TownNames(RuleSet::HornOfTheAbyss),
              (std::vector<std::string_view>{"Castle", "Rampart", "Tower", "Inferno", "Necropolis", "Dungeon",
                                             "Stronghold", "Fortress", "Conflux", "Cove", "Factory", "Bulwark",
                                             "Neutral"}));
}

struct KnownRow
{
    const char *Name;
    Town Home;
    const char *Level;
    int Attack, Defense, MinDamage, MaxDamage, HitPoints;
    RuleSet Rules = RuleSet::Complete;
};

// Rows every player knows, as the game's creature window shows them.
const KnownRow KnownRows[] = {
    {"Pikeman", Town::Castle, "1", 4, 5, 1, 3, 10},
    {"Archangel", Town::Castle, "7+", 30, 30, 50, 50, 250},
    {"Grand Elf", Town::Rampart, "3+", 9, 5, 3, 5, 15},
    {"Titan", Town::Tower, "7+", 24, 24, 40, 60, 300},
    {"Black Dragon", Town::Dungeon, "7+", 25, 25, 40, 50, 300},
    {"Ancient Behemoth", Town::Stronghold, "7+", 19, 19, 30, 50, 300},
    {"Phoenix", Town::Conflux, "7+", 21, 18, 30, 40, 200},
    {"Peasant", Town::Neutral, "1", 1, 1, 1, 1, 1},
    {"Azure Dragon", Town::Neutral, "7", 50, 50, 70, 80, 1000},
    // Horn of the Abyss's, as its own documentation on the wiki gives them.
    {"Nix Warrior", Town::Cove, "6+", 14, 17, 18, 22, 90, RuleSet::HornOfTheAbyss},
    {"Haspid", Town::Cove, "7+", 29, 20, 30, 55, 300, RuleSet::HornOfTheAbyss},
    {"Sea Dog", Town::Cove, "3+", 12, 11, 3, 7, 15, RuleSet::HornOfTheAbyss},
    {"Halfling", Town::Factory, "1", 4, 2, 1, 3, 4, RuleSet::HornOfTheAbyss},
    {"Engineer", Town::Factory, "2+", 7, 5, 3, 5, 16, RuleSet::HornOfTheAbyss},
    {"Juggernaut", Town::Factory, "7+", 23, 23, 40, 50, 300, RuleSet::HornOfTheAbyss},
    {"Steel Elf", Town::Bulwark, "3+", 9, 10, 4, 6, 24, RuleSet::HornOfTheAbyss},
    {"Fangarm", Town::Neutral, "5", 12, 12, 8, 12, 50, RuleSet::HornOfTheAbyss},
};

TEST(Creatures, KnownRows)
{
    for (const KnownRow &row : KnownRows) {
        SCOPED_TRACE(row.Name);
        const CreatureRow *creature = FindCreature(row.Name, Language::English, row.Rules);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(HomeUnder(*creature, row.Rules), row.Home);
        EXPECT_EQ(LevelText(*creature), row.Level);
        EXPECT_EQ(creature->Attack, row.Attack);
        EXPECT_EQ(creature->Defense, row.Defense);
        EXPECT_EQ(creature->MinDamage, row.MinDamage);
        EXPECT_EQ(creature->MaxDamage, row.MaxDamage);
        EXPECT_EQ(creature->HitPoints, row.HitPoints);
    }
}

TEST(Creatures, FoundByNameInAnyCase)
{
    ASSERT_NE(FindCreature("black dragon"), nullptr);
    EXPECT_EQ(FindCreature("BLACK DRAGON")->Name, "Black Dragon");
    EXPECT_EQ(FindCreature("Black Dragons"), nullptr);
    EXPECT_EQ(FindCreature("Black"), nullptr);
    EXPECT_EQ(FindCreature(""), nullptr);
    // Horn of the Abyss's creatures are found under its rules only, the complete edition's under both.
    EXPECT_EQ(FindCreature("nix"), nullptr);
    EXPECT_EQ(CreatureByName("Nix"), nullptr);
    ASSERT_NE(FindCreature("nix", Language::English, RuleSet::HornOfTheAbyss), nullptr);
    EXPECT_EQ(CreatureByName("Nix", RuleSet::HornOfTheAbyss)->Name, "Nix");
    EXPECT_EQ(FindCreature("Pikeman", Language::English, RuleSet::HornOfTheAbyss), FindCreature("Pikeman"));
}

TEST(Creatures, MatchingAnyPartOfTheName)
{
    EXPECT_EQ(Names(CreaturesMatching("dragon")),
              (std::vector<std::string_view>{"Green Dragon", "Gold Dragon", "Bone Dragon", "Ghost Dragon", "Red Dragon",
                                             "Black Dragon", "Dragon Fly", "Faerie Dragon", "Rust Dragon",
                                             "Crystal Dragon", "Azure Dragon"}));
    EXPECT_EQ(Names(CreaturesMatching("ARCH")),
              (std::vector<std::string_view>{"Archer", "Archangel", "Arch Mage", "Arch Devil", "Wyvern Monarch"}));
    EXPECT_EQ(Names(CreaturesMatching("lf")),
              (std::vector<std::string_view>{"Wood Elf", "Grand Elf", "Wolf Rider", "Wolf Raider", "Halfling"}));
    EXPECT_EQ(CreaturesMatching("").size(), 141u);
    EXPECT_TRUE(CreaturesMatching("zz").empty());
    // Under Horn of the Abyss in its order: the Halfling in the Factory, Bulwark's elves after it.
    EXPECT_EQ(Names(CreaturesMatching("lf", Language::English, RuleSet::HornOfTheAbyss)),
              (std::vector<std::string_view>{"Wood Elf", "Grand Elf", "Wolf Rider", "Wolf Raider", "Halfling",
                                             "Halfling Grenadier", "Snow Elf", "Steel Elf"}));
    EXPECT_EQ(CreaturesMatching("", Language::English, RuleSet::HornOfTheAbyss).size(), 181u);
}

// The question players ask: ten Archangels against Black Dragons. Attack 30 against defence 25 gives 1.25, so
// 10 × 50 × 1.25 = 625 damage, two whole dragons of 300 hit points.
TEST(Creatures, TheirFiguresAnswerTheDamageQuestion)
{
    const CreatureRow &archangel = *FindCreature("Archangel");
    const CreatureRow &blackDragon = *FindCreature("Black Dragon");
    const DamageRequest request{.Attack = archangel.Attack,
                                .MinDmg = archangel.MinDamage,
                                .MaxDmg = archangel.MaxDamage,
                                .Qty = 10,
                                .Defense = blackDragon.Defense,
                                .HP = blackDragon.HitPoints};
    EXPECT_EQ(CalculateDamage(request).Lines,
              std::vector<std::string>{"The attacking stack will cause 625 damage, killing 2 enemy creatures."});
}

} // namespace
