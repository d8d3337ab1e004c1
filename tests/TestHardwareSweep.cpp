// Where long double is the hardware's 64-bit-significand format, everything is computed a second way, in that
// format, and must agree bit for bit: the primitive operations of Extended on random operands, every factor, every
// skill request, and a seeded sample of spell and damage requests. Elsewhere the sweep skips itself.
#include "rules/Damage.h"
#include "rules/Extended.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"

#include "tests/Describe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

constexpr bool HardwareExtended = std::numeric_limits<long double>::digits == 64;

#define SKIP_WITHOUT_HARDWARE_EXTENDED()                                                                               \
    if (!HardwareExtended)                                                                                             \
    GTEST_SKIP() << "long double has " << std::numeric_limits<long double>::digits << " significand bits here"

using Hardware = long double;

// Inputs travel through this so the compiler cannot fold the hardware arithmetic at compile time.
template <typename T> T Opaque(T value)
{
    volatile T held = value;
    return held;
}

Hardware ToHardware(Extended value)
{
    const Hardware magnitude = std::ldexp(static_cast<Hardware>(value.SignificandBits()), value.BinaryExponent());
    return value.IsNegative() ? -magnitude : magnitude;
}

// A random value with a full 64-bit significand, an exponent around 1 and a random sign, built in both formats.
struct Operand
{
    Extended Soft;
    Hardware Hard;
};

Operand RandomOperand(std::mt19937_64 &random)
{
    const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
    const int exponent = static_cast<int>(random() % 140) - 133; // values from 2^-70 to 2^70
    const bool negative = (random() & 1) != 0;
    Extended soft = Extended::FromInteger(static_cast<std::int64_t>(significand >> 1)) * Extended::FromInteger(2) +
                    Extended::FromInteger(static_cast<std::int64_t>(significand & 1));
    soft = soft * Extended::FromDouble(std::ldexp(1.0, exponent));
    Hardware hard = std::ldexp(static_cast<Hardware>(Opaque(significand)), exponent);
    return {negative ? -soft : soft, negative ? -hard : hard};
}

TEST(HardwareSweep, PrimitiveOperations)
{
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    std::mt19937_64 random(20261215);
    for (int round = 0; round < 200000; ++round) {
        const Operand left = RandomOperand(random);
        Operand right = RandomOperand(random);
        if (round % 4 == 0) { // near-equal magnitudes: the subtraction cancels most bits
            right.Soft = left.Soft + Extended::FromDouble(std::ldexp(1.0, static_cast<int>(random() % 70) - 100));
            right.Hard = ToHardware(right.Soft);
        }
        const std::string trace = std::to_string(round);
        ASSERT_EQ(ToHardware(left.Soft), left.Hard) << trace;
        ASSERT_EQ(ToHardware(left.Soft * right.Soft), left.Hard * right.Hard) << trace;
        ASSERT_EQ(ToHardware(left.Soft / right.Soft), left.Hard / right.Hard) << trace;
        ASSERT_EQ(ToHardware(left.Soft + right.Soft), left.Hard + right.Hard) << trace;
        ASSERT_EQ(ToHardware(left.Soft - right.Soft), left.Hard - right.Hard) << trace;
        ASSERT_EQ(left.Soft < right.Soft, left.Hard < right.Hard) << trace;
        ASSERT_EQ(left.Soft.ToDouble(), static_cast<double>(left.Hard)) << trace;
    }
}

// The calculations again, in the hardware format, step by step as the rules state them.

// The decimal constants as the compiler rounds their literals to the hardware format.
constexpr Hardware Point02 = 0.02L, Point03 = 0.03L, Point05 = 0.05L, Point10 = 0.10L, Point15 = 0.15L, Point3 = 0.3L;

// perLevel is 0 without Sorcery.
double HardSorceryFactor(Hardware perLevel, bool specialist, int heroLevel)
{
    if (perLevel == 0)
        return 1.0;
    double k = 1.0;
    if (specialist)
        k = static_cast<double>(1.0L + Point05 * Opaque(heroLevel));
    return static_cast<double>(1.0L + perLevel * k);
}

double HardSpecialtyFactor(int heroLevel, int targetLevel)
{
    return static_cast<double>(1.0L + Point03 * (static_cast<Hardware>(Opaque(heroLevel)) / targetLevel));
}

double HardAttackDefenseFactor(int attack, int defense)
{
    if (Opaque(attack) >= defense) {
        const double factor = static_cast<double>(1.0L + Point05 * (attack - defense));
        return factor > 4.0 ? 4.0 : factor;
    }
    const double factor = static_cast<double>(1.0L - Point02 * (defense - attack));
    return factor < Point3 ? 0.3 : factor;
}

const char *const Levels[] = {"", "None", "Basic", "Advanced", "Expert"};
constexpr Hardware SorceryPerLevel[] = {0, 0, Point05, Point10, Point15}; // by Levels

TEST(HardwareSweep, Factors)
{
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    for (int heroLevel = 1; heroLevel <= 99; ++heroLevel) {
        for (int level = 0; level < 5; ++level) {
            for (const bool specialist : {false, true}) {
                const SpellEffectRequest request{
                    .Sorcery = Levels[level], .SorcerySpec = specialist, .HeroLevel = heroLevel};
                ASSERT_EQ(SorceryFactor(request), HardSorceryFactor(SorceryPerLevel[level], specialist, heroLevel))
                    << Levels[level] << " level " << heroLevel;
            }
        }
        for (int target = 1; target <= 10; ++target)
            ASSERT_EQ(SpecialtyFactor(heroLevel, target), HardSpecialtyFactor(heroLevel, target)) << heroLevel;
    }
    for (int attack = 1; attack <= 99; ++attack) {
        for (int defense = 1; defense <= 99; ++defense)
            ASSERT_EQ(AttackDefenseFactor(attack, defense), HardAttackDefenseFactor(attack, defense))
                << attack << " against " << defense;
    }
}

struct HardSkill
{
    const char *Name;
    std::array<int, 3> Bases;
};

const HardSkill HardSkills[] = {
    {"Archery", {10, 25, 50}},       {"Armorer", {5, 10, 15}},     {"Eagle Eye", {40, 50, 60}},
    {"Intelligence", {25, 50, 100}}, {"Learning", {5, 10, 15}},    {"Logistics", {10, 20, 30}},
    {"Navigation", {50, 100, 150}},  {"Necromancy", {10, 20, 30}}, {"Offense", {10, 20, 30}},
    {"Resistance", {5, 10, 20}},     {"Sorcery", {5, 10, 15}},     {"Estates", {125, 250, 500}},
};

TEST(HardwareSweep, EverySkillRequest)
{
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    for (const HardSkill &skill : HardSkills) {
        for (int level = 0; level < 3; ++level) {
            for (int heroLevel = 1; heroLevel <= 99; ++heroLevel) {
                const double multiplier = static_cast<double>(1.0L + Point05 * Opaque(heroLevel));
                const double value = static_cast<double>(static_cast<Hardware>(skill.Bases[level]) * multiplier);
                const std::string whole = std::to_string(static_cast<long long>(value));
                const std::string expected = std::string(skill.Name) == "Estates"
                                                 ? "Your hero will add " + whole + " gold to your treasury every day.\n"
                                                 : "Overall skill effect is " + whole + "%.\n";
                const SkillEffectRequest request{
                    .SkillHeroLvl = heroLevel, .SkillName = skill.Name, .SkLevel = Levels[level + 2]};
                ASSERT_EQ(Describe(CalculateSkillEffect(request)), expected);
            }
        }
    }
}

enum class HardKind { Damage, Summoning, OtherEffect };

struct HardSpell
{
    const char *Name;
    int School; // 0 Water, 1 Fire, 2 Air, 3 Earth, 4 every school
    HardKind Kind;
    int Coefficient;
    std::array<int, 3> Addends;
};

const HardSpell HardSpells[] = {
    {"Magic Arrow", 4, HardKind::Damage, 10, {10, 20, 30}},
    {"Ice Bolt", 0, HardKind::Damage, 20, {10, 20, 50}},
    {"Lightning Bolt", 2, HardKind::Damage, 25, {10, 20, 50}},
    {"Chain Lightning", 2, HardKind::Damage, 40, {25, 50, 100}},
    {"Fireball", 1, HardKind::Damage, 10, {15, 30, 60}},
    {"Inferno", 1, HardKind::Damage, 10, {20, 40, 80}},
    {"Armageddon", 1, HardKind::Damage, 50, {30, 60, 120}},
    {"Implosion", 3, HardKind::Damage, 75, {100, 200, 300}},
    {"Destroy Undead", 2, HardKind::Damage, 10, {10, 20, 50}},
    {"Death Ripple", 3, HardKind::Damage, 5, {10, 20, 30}},
    {"Fire Wall", 1, HardKind::Damage, 10, {10, 20, 50}},
    {"Hypnotise", 2, HardKind::OtherEffect, 25, {10, 20, 50}},
    {"Summon Air Elemental", 2, HardKind::Summoning, 0, {2, 3, 4}},
    {"Summon Water Elemental", 0, HardKind::Summoning, 0, {2, 3, 4}},
    {"Summon Fire Elemental", 1, HardKind::Summoning, 0, {2, 3, 4}},
    {"Summon Earth Elemental", 3, HardKind::Summoning, 0, {2, 3, 4}},
    {"Animate Dead", 3, HardKind::OtherEffect, 50, {30, 60, 160}},
    {"Meteor Shower", 3, HardKind::Damage, 25, {25, 50, 100}},
    {"Resurrection", 3, HardKind::OtherEffect, 50, {40, 80, 160}},
    {"Land Mine", 1, HardKind::Damage, 10, {25, 50, 100}},
    {"Cure", 0, HardKind::OtherEffect, 5, {10, 20, 30}},
    {"Frost Ring", 0, HardKind::Damage, 10, {15, 30, 60}},
};

// 0 lowest, 1 Advanced, 2 Expert
int HardColumn(int level)
{
    return level == 4 ? 2 : level == 3 ? 1 : 0;
}

TEST(HardwareSweep, RandomSpellRequests)
{
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    std::mt19937_64 random(1888);
    for (int round = 0; round < 300000; ++round) {
        const HardSpell &spell = HardSpells[random() % std::size(HardSpells)];
        std::array<int, 4> schools{}; // indexes into Levels
        for (int &school : schools)
            school = static_cast<int>(random() % 5);
        const int sorcery = static_cast<int>(random() % 5);
        std::array<bool, 4> orbs{};
        for (bool &orb : orbs)
            orb = (random() & 1) != 0;
        const int specialty = static_cast<int>(random() % 3); // none, spell, Sorcery
        const int target = static_cast<int>(random() % 10) + 1;
        const int heroLevel = static_cast<int>(random() % 99) + 1;
        const int spellPower = static_cast<int>(random() % 99) + 1;

        const int column = spell.School == 4 ? HardColumn(*std::max_element(schools.begin(), schools.end()))
                                             : HardColumn(schools[spell.School]);
        std::string expected;
        if (spell.Kind == HardKind::Summoning) {
            expected = std::to_string(spell.Addends[column] * spellPower) + " elementals\n";
        } else {
            const int base = spell.Coefficient * spellPower + spell.Addends[column];
            double sorceryFactor = 1.0, specialtyFactor = 1.0, orbFactor = 1.0;
            if (spell.Kind == HardKind::Damage) {
                sorceryFactor = HardSorceryFactor(SorceryPerLevel[sorcery], specialty == 2, heroLevel);
                if (specialty == 1)
                    specialtyFactor = HardSpecialtyFactor(heroLevel, target);
                const bool anyOrb = orbs[0] || orbs[1] || orbs[2] || orbs[3];
                if (spell.School == 4 ? anyOrb : orbs[spell.School])
                    orbFactor = 1.5;
            }
            const Hardware value = static_cast<Hardware>(Opaque(base)) * sorceryFactor * specialtyFactor * orbFactor;
            expected = std::to_string(static_cast<long long>(static_cast<double>(value))) + " HP\n";
        }

        const SpellEffectRequest request{
            .Spell = spell.Name,
            .Water = Levels[schools[0]],
            .Fire = Levels[schools[1]],
            .Air = Levels[schools[2]],
            .Earth = Levels[schools[3]],
            .Sorcery = Levels[sorcery],
            .WaterOrb = orbs[0],
            .FireOrb = orbs[1],
            .AirOrb = orbs[2],
            .EarthOrb = orbs[3],
            .SpellSpec = specialty == 1,
            .SpellSpecTargetLevel = target,
            .SorcerySpec = specialty == 2,
            .HeroLevel = heroLevel,
            .HeroSP = spellPower,
        };
        ASSERT_EQ(Describe(CalculateSpellEffect(request)), expected) << "round " << round;
    }
}

std::string HardDamageLine(const std::string &lead, double damage, int hitPoints, const char *end)
{
    // The kills: the extended quotient of the held damage, truncated.
    const auto kills = static_cast<long long>(static_cast<Hardware>(damage) / Opaque(hitPoints));
    return lead + std::to_string(static_cast<long long>(damage)) + " damage, killing " + std::to_string(kills) +
           " enemy creatures" + end + "\n";
}

TEST(HardwareSweep, RandomDamageRequests)
{
    SKIP_WITHOUT_HARDWARE_EXTENDED();
    std::mt19937_64 random(3415);
    for (int round = 0; round < 300000; ++round) {
        DamageRequest request{
            .Attack = static_cast<int>(random() % 99) + 1,
            .MinDmg = static_cast<int>(random() % 999) + 1,
            .MaxDmg = static_cast<int>(random() % 999) + 1,
            .Qty = static_cast<int>(random() % 9999) + 1,
            .Defense = static_cast<int>(random() % 99) + 1,
            .HP = static_cast<int>(random() % 9999) + 1,
        };
        if (round % 3 == 0) // a third with a single damage value
            request.MaxDmg = request.MinDmg;
        if (request.MinDmg > request.MaxDmg) // the prompt has its own rows elsewhere
            std::swap(request.MinDmg, request.MaxDmg);

        const double factor = HardAttackDefenseFactor(request.Attack, request.Defense);
        const double low = static_cast<double>(static_cast<Hardware>(factor) * (request.MinDmg * request.Qty));
        const double high = static_cast<double>(static_cast<Hardware>(factor) * (request.MaxDmg * request.Qty));
        std::string expected;
        if (request.MinDmg == request.MaxDmg) {
            expected = HardDamageLine("The attacking stack will cause ", low, request.HP, ".");
        } else {
            const double average = static_cast<double>((static_cast<Hardware>(low) + high) / 2);
            expected = HardDamageLine("Minimum damage: the attacking stack will cause ", low, request.HP, ";") + "\n" +
                       HardDamageLine("Average damage: the attacking stack will cause ", average, request.HP, ";") +
                       "\n" + HardDamageLine("Maximum damage: the attacking stack will cause ", high, request.HP, ".");
        }
        ASSERT_EQ(Describe(CalculateDamage(request)), expected) << "round " << round;
    }
}

} // namespace
