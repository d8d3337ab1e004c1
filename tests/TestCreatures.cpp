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

TEST(Creatures, NamesAreUniqueInAnyCase)
{
    std::set<std::string> seen;
    for (const CreatureRow &creature : Creatures())
        EXPECT_TRUE(seen.insert(Folded(creature.Name)).second) << creature.Name;
    EXPECT_EQ(seen.size(), 141u);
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

// Each town holds its seven levels in order, the basic creature before its upgrade; the neutral creatures come last,
// none of them an upgrade.
TEST(Creatures, TownsInTheGamesOrder)
{
    std::map<Town, std::vector<std::string>> levels;
    Town previous = Town::Castle;
    for (const CreatureRow &creature : Creatures()) {
        EXPECT_GE(creature.Home, previous) << creature.Name;
        previous = creature.Home;
        levels[creature.Home].push_back(LevelText(creature));
    }
    const std::vector<std::string> town{"1", "1+", "2", "2+", "3", "3+", "4", "4+", "5", "5+", "6", "6+", "7", "7+"};
    for (Town home = Town::Castle; home != Town::Neutral; home = static_cast<Town>(static_cast<int>(home) + 1))
        EXPECT_EQ(levels[home], town) << TownName(home);
    EXPECT_EQ(levels[Town::Neutral],
              (std::vector<std::string>{"1", "1", "2", "2", "3", "3", "4", "5", "5", "6", "6", "7", "7", "7", "7"}));
}

struct KnownRow
{
    const char *Name;
    Town Home;
    const char *Level;
    int Attack, Defense, MinDamage, MaxDamage, HitPoints;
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
};

TEST(Creatures, KnownRows)
{
    for (const KnownRow &row : KnownRows) {
        SCOPED_TRACE(row.Name);
        const CreatureRow *creature = FindCreature(row.Name);
        ASSERT_NE(creature, nullptr);
        EXPECT_EQ(creature->Home, row.Home);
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
