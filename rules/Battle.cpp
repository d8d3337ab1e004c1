#include "rules/Battle.h"

#include "rules/BattleArithmetic.h"
#include "rules/BattleNames.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"
#include "rules/Phrase.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

namespace {

using R = BattleRequest;

constexpr std::string_view Strikes[] = {ProgramText("Melee"), ProgramText("Ranged"), ProgramText("Spell")};
constexpr std::string_view Specialties[] = {"None", "Offense", "Archery", "Armorer"};
constexpr std::string_view StackSpells[] = {"Bless",          "Curse",      "Bloodlust", "Precision",
                                            "Weakness",       "Stone Skin", "Prayer",    "Frenzy",
                                            "Disrupting Ray", "Shield",     "Air Shield"};
static_assert(std::size(StackSpellNameRows) == std::size(StackSpells));

// The damage spells in the Spell Effect page's order, with their levels: a dragon is immune to those of its
// level and below.
struct DamageSpell
{
    std::string_view Name;
    int Level;
};

constexpr DamageSpell DamageSpells[] = {
    {"Magic Arrow", 1}, {"Ice Bolt", 2},      {"Lightning Bolt", 2}, {"Chain Lightning", 4}, {"Fireball", 3},
    {"Inferno", 4},     {"Armageddon", 4},    {"Implosion", 5},      {"Destroy Undead", 3},  {"Death Ripple", 2},
    {"Fire Wall", 2},   {"Meteor Shower", 4}, {"Land Mine", 3},      {"Frost Ring", 3},
};

// The rule's percentages, as the game holds them.
constexpr GameConstant DefenseStep{0.025F, "0.025"};
constexpr GameConstant OffenseBonus[] = {{0.0F, "0"}, {0.1F, "0.1"}, {0.2F, "0.2"}, {0.3F, "0.3"}};
constexpr GameConstant ArcheryBonus[] = {{0.0F, "0"}, {0.1F, "0.1"}, {0.25F, "0.25"}, {0.5F, "0.5"}};
constexpr GameConstant ArmorerCut[] = {{0.0F, "0"}, {0.05F, "0.05"}, {0.1F, "0.1"}, {0.15F, "0.15"}};
constexpr GameConstant SpecialistStep{0.05F, "0.05"};
constexpr GameConstant ShieldCut[] = {{0.0F, "0"}, {0.15F, "0.15"}, {0.3F, "0.3"}, {0.3F, "0.3"}};
constexpr GameConstant AirShieldCut[] = {{0.0F, "0"}, {0.25F, "0.25"}, {0.5F, "0.5"}, {0.5F, "0.5"}};
constexpr GameConstant Half{0.5F, "0.5"};
constexpr GameConstant JoustingStep{0.05F, "0.05"};
constexpr GameConstant MostReduction{0.7F, "0.7"}; // 28 points of defence above the attack

// What the spells on a stack add, by level (0: not cast; without the school's skill a spell works as at Basic).
constexpr int AttackSpellBonus[] = {0, 3, 6, 6}; // Bloodlust, Precision; Weakness takes as much away
constexpr int StoneSkinBonus[] = {0, 3, 6, 6};
constexpr int PrayerBonus[] = {0, 2, 4, 4};
constexpr int FrenzyPercent[] = {0, 100, 150, 200};
constexpr int DisruptingRayCut[] = {0, 3, 4, 5};
constexpr int ProtectionPercent[] = {0, 30, 50, 50};

// 0 for "None" or nothing chosen, 1 to 3 for Basic to Expert.
int SkillRank(const SkillLevel &level)
{
    return level == "Basic" ? 1 : level == "Advanced" ? 2 : level == "Expert" ? 3 : 0;
}

// A spell on a stack: 0 when not cast; cast without the school's skill, it works as at Basic.
int SpellRank(const SkillLevel &level)
{
    return level == "None" ? 1 : SkillRank(level);
}

std::string_view LevelWord(int rank)
{
    constexpr std::string_view Words[] = {"none", "Basic", "Advanced", "Expert"};
    return Words[rank];
}

// One side of the battle as the request gives it, the numbers in their ranges.
struct Side
{
    const CreatureRow *Creature = nullptr;
    bool Yours = false; // your stack, or the enemy's: the steps say which
    int Qty = 1;
    int Attack = 0;
    int Defense = 0;
    int MinDmg = 0;
    int MaxDmg = 0;
    int HP = 1;
    int HeroAttack = 0;
    int HeroDefense = 0;
    int Offense = 0;
    int Archery = 0;
    int Armorer = 0;
    std::string_view Specialty;
    int HeroLevel = 1;
    bool Lucky = false;
    int Bless = 0;
    int Curse = 0;
    int Bloodlust = 0;
    int Precision = 0;
    int Weakness = 0;
    int StoneSkin = 0;
    int Prayer = 0;
    int Frenzy = 0;
    int DisruptingRay = 0;
    int Shield = 0;
    int AirShield = 0;
};

// A figure field of 0 leaves the creature's own.
int Figure(int given, FieldRange range, int own)
{
    const int value = range.Clamp(given);
    return value == 0 ? own : value;
}

Side ReadSide(const BattleRequest &request, const BattleSideFields &fields, bool yours)
{
    Side side;
    side.Yours = yours;
    side.Creature = FindCreature(request.*fields.Creature);
    const CreatureRow none{};
    const CreatureRow &own = side.Creature != nullptr ? *side.Creature : none;
    side.Qty = R::QtyRange.Clamp(request.*fields.Qty);
    side.Attack = Figure(request.*fields.Attack, R::FigureRange, own.Attack);
    side.Defense = Figure(request.*fields.Defense, R::FigureRange, own.Defense);
    side.MinDmg = Figure(request.*fields.MinDmg, R::DamageFigureRange, own.MinDamage);
    side.MaxDmg = Figure(request.*fields.MaxDmg, R::DamageFigureRange, own.MaxDamage);
    side.HP = std::max(1, Figure(request.*fields.HP, R::HPFigureRange, own.HitPoints));
    side.HeroAttack = R::HeroSkillRange.Clamp(request.*fields.HeroAttack);
    side.HeroDefense = R::HeroSkillRange.Clamp(request.*fields.HeroDefense);
    side.Offense = SkillRank(request.*fields.Offense);
    side.Archery = SkillRank(request.*fields.Archery);
    side.Armorer = SkillRank(request.*fields.Armorer);
    side.Specialty = request.*fields.Specialty;
    side.HeroLevel = R::HeroLevelRange.Clamp(request.*fields.HeroLevel);
    side.Lucky = request.*fields.Lucky;
    int *spells[] = {&side.Bless,  &side.Curse,  &side.Bloodlust,     &side.Precision, &side.Weakness, &side.StoneSkin,
                     &side.Prayer, &side.Frenzy, &side.DisruptingRay, &side.Shield,    &side.AirShield};
    for (std::size_t i = 0; i < fields.Spells.size(); ++i)
        *spells[i] = SpellRank(request.*fields.Spells[i]);
    return side;
}

enum class Reach { Melee, Ranged };

// What a strike brings beyond its two stacks.
struct StrikeSetting
{
    Reach Way = Reach::Melee;
    int Hexes = 0;
    bool Far = false;
    bool Wall = false;
    bool Petrified = false; // the target
    bool DeathBlow = false; // this is the strike that deals the death blow
};

// A stack's own defence, its hero and spells counted, never below 0.
int OwnDefense(const Side &side)
{
    return std::max(0, side.Defense + side.HeroDefense + StoneSkinBonus[side.StoneSkin] + PrayerBonus[side.Prayer] -
                           DisruptingRayCut[side.DisruptingRay]);
}

// The defence a side holds against a strike; a frenzied stack holds none.
int HeldDefense(const Side &side, Working *working)
{
    const int defense = OwnDefense(side);
    // Each piece of the sum is a text of its own, which takes the sum before it.
    Record(working, [=, &side] {
        std::string sum = Phrase("%1 + %2 (hero)", {std::to_string(side.Defense), std::to_string(side.HeroDefense)});
        if (side.StoneSkin > 0)
            sum = Phrase("%1 + %2 (Stone Skin)", {sum, std::to_string(StoneSkinBonus[side.StoneSkin])});
        if (side.Prayer > 0)
            sum = Phrase("%1 + %2 (Prayer)", {sum, std::to_string(PrayerBonus[side.Prayer])});
        if (side.DisruptingRay > 0)
            sum = Phrase("%1 − %2 (Disrupting Ray)", {sum, std::to_string(DisruptingRayCut[side.DisruptingRay])});
        const std::string total = std::to_string(defense);
        if (side.Frenzy > 0)
            return Phrase(side.Yours ? ProgramText("Your stack's defense: %1 = %2, none while in a frenzy")
                                     : ProgramText("Enemy stack's defense: %1 = %2, none while in a frenzy"),
                          {sum, total});
        return Phrase(side.Yours ? ProgramText("Your stack's defense: %1 = %2")
                                 : ProgramText("Enemy stack's defense: %1 = %2"),
                      {sum, total});
    });
    return side.Frenzy > 0 ? 0 : defense;
}

int HeldAttack(const Side &side, Reach way, Working *working)
{
    const int boost = way == Reach::Melee ? AttackSpellBonus[side.Bloodlust] : AttackSpellBonus[side.Precision];
    int attack = side.Attack + side.HeroAttack + boost - AttackSpellBonus[side.Weakness] + PrayerBonus[side.Prayer];
    // A frenzy turns the stack's own defence into attack.
    const int ownDefense = OwnDefense(side);
    const int frenzy = ownDefense * FrenzyPercent[side.Frenzy] / 100;
    attack = std::max(0, attack + frenzy);
    Record(working, [=, &side] {
        std::string sum = Phrase("%1 + %2 (hero)", {std::to_string(side.Attack), std::to_string(side.HeroAttack)});
        if (boost > 0)
            sum = way == Reach::Melee ? Phrase("%1 + %2 (Bloodlust)", {sum, std::to_string(boost)})
                                      : Phrase("%1 + %2 (Precision)", {sum, std::to_string(boost)});
        if (side.Weakness > 0)
            sum = Phrase("%1 − %2 (Weakness)", {sum, std::to_string(AttackSpellBonus[side.Weakness])});
        if (side.Prayer > 0)
            sum = Phrase("%1 + %2 (Prayer)", {sum, std::to_string(PrayerBonus[side.Prayer])});
        if (side.Frenzy > 0)
            sum = Phrase(
                "%1 + %2 (Frenzy: %3 % of its defense %4, rounded down)",
                {sum, std::to_string(frenzy), std::to_string(FrenzyPercent[side.Frenzy]), std::to_string(ownDefense)});
        return Phrase(side.Yours ? ProgramText("Your stack's attack: %1 = %2")
                                 : ProgramText("Enemy stack's attack: %1 = %2"),
                      {sum, std::to_string(attack)});
    });
    return attack;
}

// The least and greatest damage of one creature: Bless makes every creature roll its greatest, Curse its least.
std::pair<int, int> CreatureDamage(const Side &side, Working *working)
{
    int least = side.MinDmg;
    int greatest = side.MaxDmg;
    if (side.Bless > 0) {
        least = greatest = side.MaxDmg + (side.Bless >= 2 ? 1 : 0);
        Record(working, [=] {
            const std::string each = std::to_string(greatest);
            if (side.Bless < 2)
                return Phrase(side.Yours
                                  ? ProgramText("Your stack's damage: Bless, each creature deals its greatest, %1")
                                  : ProgramText("Enemy stack's damage: Bless, each creature deals its greatest, %1"),
                              {each});
            return Phrase(
                side.Yours
                    ? ProgramText("Your stack's damage: Bless, each creature deals its greatest, %1 (%2 + 1 at %3)")
                    : ProgramText("Enemy stack's damage: Bless, each creature deals its greatest, %1 (%2 + 1 at %3)"),
                {each, std::to_string(side.MaxDmg), LevelWord(side.Bless)});
        });
    } else if (side.Curse > 0) {
        least = greatest = std::max(1, side.MinDmg - (side.Curse >= 2 ? 1 : 0));
        Record(working, [=] {
            const std::string each = std::to_string(least);
            if (side.Curse < 2)
                return Phrase(side.Yours
                                  ? ProgramText("Your stack's damage: Curse, each creature deals its least, %1")
                                  : ProgramText("Enemy stack's damage: Curse, each creature deals its least, %1"),
                              {each});
            return Phrase(side.Yours
                              ? ProgramText("Your stack's damage: Curse, each creature deals its least, %1 (%2 − 1 "
                                            "at %3, never below 1)")
                              : ProgramText("Enemy stack's damage: Curse, each creature deals its least, %1 (%2 − "
                                            "1 at %3, never below 1)"),
                          {each, std::to_string(side.MinDmg), LevelWord(side.Curse)});
        });
    } else {
        Record(working, [=] {
            return Phrase(side.Yours ? ProgramText("Your stack's damage: %1 to %2 for each creature")
                                     : ProgramText("Enemy stack's damage: %1 to %2 for each creature"),
                          {std::to_string(least), std::to_string(greatest)});
        });
    }
    return {least, greatest};
}

// The bonuses' bracket, then each reduction: eight at most, kept without allocating.
struct MultiplierList
{
    std::array<double, 8> Values{};
    std::size_t Count = 0;

    void Add(double value) { Values[Count++] = value; }
    const double *begin() const { return Values.data(); }
    const double *end() const { return Values.data() + Count; }
};

// The multipliers of one strike, in the rule's order: the bonuses added together in one, then each reduction.
MultiplierList Multipliers(const Side &striker, const Side &target, const StrikeSetting &setting, Working *working)
{
    const CreatureAbilities &own = striker.Creature->Abilities;
    const CreatureAbilities &theirs = target.Creature->Abilities;
    const bool melee = setting.Way == Reach::Melee;
    const int attack = HeldAttack(striker, setting.Way, working);
    int defense = HeldDefense(target, working);
    if (own.DefenseCut > 0) {
        const int held = defense * (100 - own.DefenseCut) / 100;
        Record(working, [=, &striker] {
            return Phrase("%1 ignores %2 % of the defense: %3 × %4 % = %5, rounded down",
                          {striker.Creature->Name, std::to_string(own.DefenseCut), std::to_string(defense),
                           std::to_string(100 - own.DefenseCut), std::to_string(held)});
        });
        defense = held;
    }

    // The bonuses, added together in one bracket: attack, skill, specialist, luck, the creatures' own.
    double bracket = 1.0;
    std::string bonusText = "1";
    // Each term's text, which takes the sum before it, is written only for a caller who asked for the working.
    const auto add = [&](double value, const auto &describe) {
        bracket += value;
        if (working != nullptr)
            bonusText = describe(bonusText);
    };
    if (attack > defense) {
        bracket = AttackBonus(attack - defense);
        Record(working, [=] {
            const std::string difference = std::to_string(attack - defense);
            if (bracket == 4.0)
                return Phrase("Attack above defense: 1 + 0.05 × %1 = %2, at most 4",
                              {difference, HeldDecimal(bracket)});
            return Phrase("Attack above defense: 1 + 0.05 × %1 = %2", {difference, HeldDecimal(bracket)});
        });
        if (working != nullptr)
            bonusText = Phrase("%1 (attack)", {Digits(bracket)});
    }
    const int skill = melee ? striker.Offense : striker.Archery;
    const GameConstant skillBonus = melee ? OffenseBonus[skill] : ArcheryBonus[skill];
    if (skill > 0) {
        const std::string name = melee ? "Offense" : "Archery";
        add(skillBonus.Held(), [&](const std::string &sum) {
            const std::string bonus = ConstantText(skillBonus);
            if (melee)
                return Phrase(striker.Yours ? ProgramText("%1 + %2 (your hero's %3 Offense)")
                                            : ProgramText("%1 + %2 (the enemy hero's %3 Offense)"),
                              {sum, bonus, LevelWord(skill)});
            return Phrase(striker.Yours ? ProgramText("%1 + %2 (your hero's %3 Archery)")
                                        : ProgramText("%1 + %2 (the enemy hero's %3 Archery)"),
                          {sum, bonus, LevelWord(skill)});
        });
        if (striker.Specialty == name) {
            const double i3 = SpecialistStep.Held() * skillBonus.Held() * striker.HeroLevel;
            Record(working, [=, &striker] {
                const std::string step = ConstantText(SpecialistStep), bonus = Digits(skillBonus.Held()),
                                  level = std::to_string(striker.HeroLevel), term = Digits(i3);
                if (melee)
                    return Phrase(striker.Yours
                                      ? ProgramText("Your hero's Offense specialty: %1 × %2 × hero level %3 = %4")
                                      : ProgramText("Enemy hero's Offense specialty: %1 × %2 × hero level %3 = %4"),
                                  {step, bonus, level, term});
                return Phrase(striker.Yours
                                  ? ProgramText("Your hero's Archery specialty: %1 × %2 × hero level %3 = %4")
                                  : ProgramText("Enemy hero's Archery specialty: %1 × %2 × hero level %3 = %4"),
                              {step, bonus, level, term});
            });
            add(i3, [=](const std::string &sum) { return Phrase("%1 + %2 (specialist)", {sum, Digits(i3)}); });
        }
    }
    if (striker.Lucky)
        add(1.0, [](const std::string &sum) { return Phrase("%1 + 1 (luck)", {sum}); });
    if (Hates(*striker.Creature, *target.Creature))
        add(Half.Held(), [](const std::string &sum) { return Phrase("%1 + 0.5 (hatred)", {sum}); });
    const bool opposite = (own.Kind == Element::Air && theirs.Kind == Element::Earth) ||
                          (own.Kind == Element::Earth && theirs.Kind == Element::Air) ||
                          (own.Kind == Element::Fire && theirs.Kind == Element::Water) ||
                          (own.Kind == Element::Water && theirs.Kind == Element::Fire);
    if (opposite)
        add(1.0, [](const std::string &sum) { return Phrase("%1 + 1 (opposite element)", {sum}); });
    if (setting.DeathBlow)
        add(1.0, [](const std::string &sum) { return Phrase("%1 + 1 (Death Blow)", {sum}); });
    if (own.Jousting && melee && setting.Hexes > 0) {
        if (theirs.JoustingProof) {
            Record(working, [&target] { return Phrase("Jousting: nothing against %1", {target.Creature->Name}); });
        } else {
            const double jousting = Times(JoustingStep, setting.Hexes);
            add(jousting, [&](const std::string &sum) {
                return Phrase("%1 + %2 × %3 hexes = %4 (jousting)",
                              {sum, ConstantText(JoustingStep), std::to_string(setting.Hexes), Digits(jousting)});
            });
        }
    }
    MultiplierList multipliers;
    multipliers.Add(bracket);
    Record(working, [&] { return Phrase("Bonuses: %1 = %2", {bonusText, Digits(bracket)}); });

    // The reductions, each its own multiplier but Armorer's with its specialist's: R1 to R7.
    // describe writes the step from the reduction and what it leaves.
    const auto cut = [&](double reduction, const auto &describe) {
        multipliers.Add(1.0 - reduction);
        Record(working, [&] { return describe(Digits(reduction), Digits(1.0 - reduction)); });
    };
    if (defense > attack) {
        const double r1 = Times(DefenseStep, defense - attack);
        const bool floored = r1 > MostReduction.Held();
        Record(working, [=] {
            const std::string step = ConstantText(DefenseStep), difference = std::to_string(defense - attack);
            if (floored)
                return Phrase("Defense above attack: %1 × %2 = %3, above %4, so that",
                              {step, difference, Digits(r1), ConstantText(MostReduction)});
            return Phrase("Defense above attack: %1 × %2 = %3", {step, difference, Digits(r1)});
        });
        cut(floored ? MostReduction.Held() : r1, [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (defense): 1 − %1 = %2", {by, left});
        });
    }
    if (target.Armorer > 0) {
        const GameConstant armorer = ArmorerCut[target.Armorer];
        const bool specialist = target.Specialty == "Armorer";
        const double r3 = specialist ? SpecialistStep.Held() * armorer.Held() * target.HeroLevel : 0.0;
        cut(armorer.Held() + r3, [&](const std::string &by, const std::string &left) {
            if (!specialist)
                return Phrase(target.Yours ? ProgramText("Reduction (your hero's %1 Armorer, %2): 1 − %3 = %4")
                                           : ProgramText("Reduction (the enemy hero's %1 Armorer, %2): 1 − %3 = %4"),
                              {LevelWord(target.Armorer), ConstantText(armorer), by, left});
            return Phrase(target.Yours ? ProgramText("Reduction (your hero's %1 Armorer, %2, and its specialist's %3 × "
                                                     "%4 × hero level %5 = %6): 1 − %7 = %8")
                                       : ProgramText("Reduction (the enemy hero's %1 Armorer, %2, and its specialist's "
                                                     "%3 × %4 × hero level %5 = %6): 1 − %7 = %8"),
                          {LevelWord(target.Armorer), ConstantText(armorer), ConstantText(SpecialistStep),
                           Digits(armorer.Held()), std::to_string(target.HeroLevel), Digits(r3), by, left});
        });
    }
    if (melee && target.Shield > 0)
        cut(ShieldCut[target.Shield].Held(), [&](const std::string &by, const std::string &left) {
            return Phrase(target.Yours ? ProgramText("Reduction (%1 Shield on your stack, %2): 1 − %3 = %4")
                                       : ProgramText("Reduction (%1 Shield on the enemy stack, %2): 1 − %3 = %4"),
                          {LevelWord(target.Shield), ConstantText(ShieldCut[target.Shield]), by, left});
        });
    if (!melee && target.AirShield > 0)
        cut(AirShieldCut[target.AirShield].Held(), [&](const std::string &by, const std::string &left) {
            return Phrase(target.Yours ? ProgramText("Reduction (%1 Air Shield on your stack, %2): 1 − %3 = %4")
                                       : ProgramText("Reduction (%1 Air Shield on the enemy stack, %2): 1 − %3 = %4"),
                          {LevelWord(target.AirShield), ConstantText(AirShieldCut[target.AirShield]), by, left});
        });
    if (melee && own.Shooter && !own.NoMeleePenalty)
        cut(Half.Held(), [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (a shooter hand to hand): 1 − %1 = %2", {by, left});
        });
    if (!melee && setting.Far && !own.NoRangePenalty)
        cut(Half.Held(), [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (beyond 10 hexes): 1 − %1 = %2", {by, left});
        });
    if (!melee && setting.Wall && !own.NoWallPenalty)
        cut(Half.Held(), [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (through the wall): 1 − %1 = %2", {by, left});
        });
    if (setting.Petrified)
        cut(Half.Held(), [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (a petrified target): 1 − %1 = %2", {by, left});
        });
    return multipliers;
}

// base × each multiplier in turn at double precision, the value the game truncates.
double Apply(std::int64_t base, const MultiplierList &multipliers)
{
    double damage = static_cast<double>(base);
    for (const double multiplier : multipliers)
        damage *= multiplier;
    return damage;
}

std::string Product(std::int64_t base, const MultiplierList &multipliers, double held)
{
    std::string text = std::to_string(base);
    for (const double multiplier : multipliers)
        text += " × " + Digits(multiplier);
    return text + " = " + Digits(held) + Truncation(held);
}

// The least, average and greatest of a section: damage, and creatures killed.
struct Range
{
    std::int64_t Least = 0;
    std::int64_t Average = 0;
    std::int64_t Greatest = 0;
};

struct Section
{
    Range Damage;
    Range Kills;
};

// One stack's strike with qty creatures: its least and greatest damage held, before truncation.
struct Held
{
    double Least = 0;
    double Greatest = 0;
};

// One stack's blow worked out once, for any number of its creatures: a creature's least and greatest damage, and the
// multipliers.
struct Blow
{
    int Least = 0;
    int Greatest = 0;
    MultiplierList Multipliers;
};

Blow Prepare(const Side &striker, const Side &target, const StrikeSetting &setting, Working *working)
{
    const auto [least, greatest] = CreatureDamage(striker, working);
    return {least, greatest, Multipliers(striker, target, setting, working)};
}

// The texts of a blow's steps: its one damage, its least, its greatest and its average. A blow by a number of
// creatures takes the number first.
struct BlowTexts
{
    std::string_view One;
    std::string_view Least;
    std::string_view Greatest;
    std::string_view Average;
};

constexpr BlowTexts StrikeTexts{ProgramText("Strike: %1"), ProgramText("Strike, least: %1"),
                                ProgramText("Strike, greatest: %1"), ProgramText("Strike, average: %1")};
constexpr BlowTexts DeathBlowTexts{ProgramText("Death Blow: %1"), ProgramText("Death Blow, least: %1"),
                                   ProgramText("Death Blow, greatest: %1"), ProgramText("Death Blow, average: %1")};
constexpr BlowTexts RetaliationTexts{ProgramText("Retaliation by %1: %2"), ProgramText("Retaliation by %1, least: %2"),
                                     ProgramText("Retaliation by %1, greatest: %2"),
                                     ProgramText("Retaliation by %1, average: %2")};
constexpr BlowTexts SecondStrikeTexts{
    ProgramText("Second strike by %1: %2"), ProgramText("Second strike by %1, least: %2"),
    ProgramText("Second strike by %1, greatest: %2"), ProgramText("Second strike by %1, average: %2")};

// What a step works out: the strike, or the retaliation by 7; written only for the working.
struct Label
{
    const BlowTexts *Texts;
    int Qty = 0;

    // The step in one of the blow's texts, with the arithmetic it shows.
    std::string Step(std::string_view BlowTexts::*text, const std::string &arithmetic) const
    {
        if (Qty == 0)
            return Phrase(Texts->*text, {arithmetic});
        return Phrase(Texts->*text, {std::to_string(Qty), arithmetic});
    }
};

// The blow of qty creatures: its least and greatest damage held, before truncation. The least and greatest of a
// stack are qty times a creature's, however many of them roll.
Held StackStrike(const Blow &blow, int qty, Working *working, Label what)
{
    const std::int64_t leastBase = static_cast<std::int64_t>(blow.Least) * qty;
    const std::int64_t greatestBase = static_cast<std::int64_t>(blow.Greatest) * qty;
    const Held held{Apply(leastBase, blow.Multipliers), Apply(greatestBase, blow.Multipliers)};
    Record(working, [=, &blow] {
        return what.Step(greatestBase != leastBase ? &BlowTexts::Least : &BlowTexts::One,
                         Product(leastBase, blow.Multipliers, held.Least));
    });
    if (greatestBase != leastBase)
        Record(working, [=, &blow] {
            return what.Step(&BlowTexts::Greatest, Product(greatestBase, blow.Multipliers, held.Greatest));
        });
    return held;
}

// One blow by however many of a stack's creatures are left, each number of them worked out and written once.
class StrikesBy
{
public:
    StrikesBy(const Blow &blow, Working *working, const BlowTexts &texts) : Struck(blow), Steps(working), Texts(texts)
    {
    }

    Label What(int qty) const { return {&Texts, qty}; }

    const Held &By(int qty)
    {
        // Three courses at most, so three numbers of creatures.
        for (std::size_t i = 0; i < Count; ++i) {
            if (Done[i].first == qty)
                return Done[i].second;
        }
        Done[Count] = {qty, StackStrike(Struck, qty, Steps, What(qty))};
        return Done[Count++].second;
    }

private:
    const Blow &Struck;
    Working *Steps;
    const BlowTexts &Texts;
    std::array<std::pair<int, Held>, 3> Done{};
    std::size_t Count = 0;
};

std::int64_t Whole(double held)
{
    return static_cast<std::int64_t>(held);
}

// As the Damage page takes it: halfway between the least and the greatest held, truncated.
std::int64_t Average(const Held &held, Working *working, Label what)
{
    const double average = (held.Least + held.Greatest) / 2;
    if (held.Least == held.Greatest)
        return Whole(average);
    Record(working, [=] {
        return what.Step(&BlowTexts::Average, "(" + Digits(held.Least) + " + " + Digits(held.Greatest) +
                                                  ") ÷ 2 = " + Digits(average) + Truncation(average));
    });
    return Whole(average);
}

// The creatures that damage kills of a stack of qty with hp each, the top one at full health.
std::int64_t Killed(std::int64_t damage, int hp, int qty)
{
    return std::min<std::int64_t>(damage / hp, qty);
}

// The least, average and greatest damage of a blow, as the game shows them.
Range Damages(const Held &held, Working *working, Label what)
{
    return {Whole(held.Least), Average(held, working, what), Whole(held.Greatest)};
}

// The creatures each of those damages kills of a stack of qty with hp each.
Range Kills(const Range &damage, int hp, int qty)
{
    return {Killed(damage.Least, hp, qty), Killed(damage.Average, hp, qty), Killed(damage.Greatest, hp, qty)};
}

// "Strike: 23 to 28 damage, 25 on average, killing 0 to 0 enemy creatures, 0 on average.", or "Strike: 625 damage,
// killing 2 enemy creatures." for a single damage; written into one string as it grows.
// The section's line: one, with its damage and kills, where the damage is one number; ranged, with the least,
// average and greatest of each, where it is not.
std::string SectionLine(const Section &section, std::string_view one, std::string_view ranged)
{
    const auto number = [](std::int64_t value) { return std::to_string(value); };
    if (section.Damage.Least == section.Damage.Greatest)
        return Phrase(one, {number(section.Damage.Least), number(section.Kills.Least)});
    return Phrase(ranged,
                  {number(section.Damage.Least), number(section.Damage.Greatest), number(section.Damage.Average),
                   number(section.Kills.Least), number(section.Kills.Greatest), number(section.Kills.Average)});
}

const DamageSpell *FindDamageSpell(std::string_view name)
{
    const auto found = std::find_if(std::begin(DamageSpells), std::end(DamageSpells),
                                    [name](const DamageSpell &spell) { return spell.Name == name; });
    return found == std::end(DamageSpells) ? nullptr : found;
}

// The step that says why the target takes nothing from the spell, or nothing when it takes damage.
std::string Immunity(const CreatureRow &target, const DamageSpell &spell, bool orb)
{
    const CreatureAbilities &abilities = target.Abilities;
    if (spell.Name == "Destroy Undead" && !abilities.Undead)
        return Phrase("%1: Destroy Undead harms only the undead", {target.Name});
    if (spell.Name == "Death Ripple" && abilities.Undead)
        return Phrase("%1: Death Ripple does not harm the undead", {target.Name});
    // The Orb of Vulnerability lifts the immunities that are magic's, not an element's.
    if (abilities.SpellImmunity >= spell.Level && !orb) {
        if (abilities.SpellImmunity >= 5)
            return Phrase("%1: immune to every spell", {target.Name});
        return Phrase("%1: immune to spells of level %2 and below",
                      {target.Name, std::to_string(abilities.SpellImmunity)});
    }
    if (SpellDamagePercent(target, spell.Name) == 0 && (abilities.Kind != Element::None || !orb))
        return Phrase("%1: immune to %2", {target.Name, spell.Name});
    return {};
}

// damage × (100 − percent) ÷ 100 in whole numbers: the spell's damage taken by the target's own reductions. The
// step's text takes what reduces it, the damage, what is left in percent and the reduced damage.
std::int64_t Reduced(std::int64_t damage, int percent, Working *working, std::string_view text, std::string_view why)
{
    const std::int64_t reduced = damage * (100 - percent) / 100;
    Record(working, [=] {
        return Phrase(text, {why, std::to_string(damage), std::to_string(100 - percent), std::to_string(reduced)});
    });
    return reduced;
}

CalcOutcome SpellStrike(const BattleRequest &request, const Side &target, Working *working)
{
    const DamageSpell *spell = FindDamageSpell(request.Spell);
    if (spell == nullptr)
        return CalcOutcome::Ask("Please select the spell.");
    const CreatureRow &creature = *target.Creature;
    const std::string immune = Immunity(creature, *spell, request.OrbOfVulnerability);
    if (!immune.empty()) {
        Record(working, [&] { return immune; });
        return CalcOutcome::Answer({Phrase("Immune: %1 takes no damage from %2.", {creature.Name, spell->Name})});
    }
    std::int64_t damage = R::SpellDamageRange.Clamp(request.SpellDamage);
    Record(working, [=] { return Phrase("Spell damage: %1", {std::to_string(damage)}); });
    const CreatureAbilities &abilities = creature.Abilities;
    if (abilities.SpellDamageReduction > 0)
        damage = Reduced(damage, abilities.SpellDamageReduction, working,
                         ProgramText("Reduction (%1): %2 × %3 % = %4, rounded down"), creature.Name);
    const int protection = SpellRank(request.DefProtection);
    if (protection > 0)
        damage = Reduced(damage, ProtectionPercent[protection], working,
                         ProgramText("Reduction (%1 Protection): %2 × %3 % = %4, rounded down"), LevelWord(protection));
    if (SpellDamagePercent(creature, spell->Name) == 200) {
        Record(working, [=, &creature] {
            return Phrase("%1 takes double from %2: %3 × 2 = %4",
                          {creature.Name, spell->Name, std::to_string(damage), std::to_string(damage * 2)});
        });
        damage *= 2;
    }
    const std::int64_t kills = Killed(damage, target.HP, target.Qty);
    Record(working, [=] {
        const std::string hp = std::to_string(target.HP), killed = std::to_string(kills);
        if (kills == target.Qty)
            return Phrase("Kills: %1 ÷ %2 hit points → %3, the whole stack", {std::to_string(damage), hp, killed});
        return Phrase("Kills: %1 ÷ %2 hit points → %3", {std::to_string(damage), hp, killed});
    });
    std::vector<std::string> lines{
        Phrase("Strike: %1 damage, killing %2 enemy creatures.", {std::to_string(damage), std::to_string(kills)})};
    if (abilities.MagicResistance > 0 && !request.OrbOfVulnerability)
        lines.push_back(Phrase("Magic resistance: a %1 % chance that %2 takes no damage.",
                               {std::to_string(abilities.MagicResistance), creature.Name}));
    return CalcOutcome::Answer(std::move(lines));
}

// The three ways a strike, its retaliation and a second strike can go: every roll the attacker's least, as the
// average takes it, or its greatest. The retaliation's least comes after the greatest strike, which leaves the
// fewest to answer, and its greatest after the least.
struct Course
{
    std::int64_t StrikeDamage = 0;
    std::int64_t StrikeKills = 0;
    std::int64_t AnswerDamage = 0;
    std::int64_t AnswerKills = 0;
    std::int64_t SecondDamage = 0;
    std::int64_t SecondKills = 0;
};

CalcOutcome CreatureStrike(const BattleRequest &request, const Side &attacker, const Side &defender, Working *working)
{
    const CreatureAbilities &own = attacker.Creature->Abilities;
    const bool ranged = request.Strike == "Ranged";
    if (ranged && !own.Shooter)
        return CalcOutcome::Ask(Phrase("%1 cannot shoot.", {attacker.Creature->Name}));
    StrikeSetting setting;
    setting.Way = ranged ? Reach::Ranged : Reach::Melee;
    setting.Hexes = R::HexesRange.Clamp(request.Hexes);
    setting.Far = request.Far;
    setting.Wall = request.Wall;
    setting.Petrified = request.DefPetrified;

    const Blow blow = Prepare(attacker, defender, setting, working);
    const Section strike = [&] {
        const Range damage = Damages(StackStrike(blow, attacker.Qty, working, {&StrikeTexts}), working, {&StrikeTexts});
        return Section{damage, Kills(damage, defender.HP, defender.Qty)};
    }();
    Record(working, [=] {
        return Phrase("Kills: %1, %2 and %3 ÷ %4 hit points → %5, %6 and %7, at most the %8 there are",
                      {std::to_string(strike.Damage.Least), std::to_string(strike.Damage.Average),
                       std::to_string(strike.Damage.Greatest), std::to_string(defender.HP),
                       std::to_string(strike.Kills.Least), std::to_string(strike.Kills.Average),
                       std::to_string(strike.Kills.Greatest), std::to_string(defender.Qty)});
    });
    std::array<Course, 3> courses; // least, average, greatest
    courses[0].StrikeDamage = strike.Damage.Least;
    courses[1].StrikeDamage = strike.Damage.Average;
    courses[2].StrikeDamage = strike.Damage.Greatest;
    courses[0].StrikeKills = strike.Kills.Least;
    courses[1].StrikeKills = strike.Kills.Average;
    courses[2].StrikeKills = strike.Kills.Greatest;
    std::vector<std::string> lines;
    lines.reserve(4); // the strike, a Death Blow, the retaliation or why none, a second strike
    lines.push_back(SectionLine(strike, "Strike: %1 damage, killing %2 enemy creatures.",
                                "Strike: %1 to %2 damage, %3 on average, killing %4 to %5 enemy creatures, %6 on "
                                "average."));

    if (own.DeathBlow) {
        StrikeSetting deathBlow = setting;
        deathBlow.DeathBlow = true;
        Record(working, [] { return Phrase("Death Blow, the same strike with double damage:", {}); });
        const Held held =
            StackStrike(Prepare(attacker, defender, deathBlow, working), attacker.Qty, working, {&DeathBlowTexts});
        const Range damage = Damages(held, working, {&DeathBlowTexts});
        lines.push_back(SectionLine({damage, Kills(damage, defender.HP, defender.Qty)},
                                    "Death Blow (one strike in five): %1 damage, killing %2 enemy creatures.",
                                    "Death Blow (one strike in five): %1 to %2 damage, %3 on average, killing %4 "
                                    "to %5 enemy creatures, %6 on average."));
    }

    // The target answers a blow hand to hand, with what is left of it, unless it cannot.
    std::string silence;
    if (ranged)
        silence = Phrase("No retaliation: a shot is not answered.", {});
    else if (own.NoRetaliation)
        silence = Phrase("No retaliation: %1 strikes without retaliation.", {attacker.Creature->Name});
    else if (request.DefPetrified)
        silence = Phrase("No retaliation: a petrified stack does not answer.", {});
    else if (courses[0].StrikeKills == defender.Qty)
        silence = Phrase("No retaliation: the enemy stack is destroyed.", {});
    const bool answers = silence.empty();
    if (answers) {
        // Hand to hand, where it stands: no hexes travelled.
        const StrikeSetting answer;
        Record(working, [] { return Phrase("Retaliation, by the enemy's creatures left:", {}); });
        // The least answer follows the greatest strike and the greatest the least: with the fewest and the most left.
        const int fewest = static_cast<int>(defender.Qty - courses[2].StrikeKills);
        const int most = static_cast<int>(defender.Qty - courses[0].StrikeKills);
        const int middle = static_cast<int>(defender.Qty - courses[1].StrikeKills);
        const Blow reply = Prepare(defender, attacker, answer, working);
        StrikesBy replies(reply, working, RetaliationTexts);
        if (fewest > 0)
            courses[2].AnswerDamage = Whole(replies.By(fewest).Least);
        if (middle > 0)
            courses[1].AnswerDamage = Average(replies.By(middle), working, replies.What(middle));
        courses[0].AnswerDamage = Whole(replies.By(most).Greatest);
        for (Course &course : courses)
            course.AnswerKills = Killed(course.AnswerDamage, attacker.HP, attacker.Qty);
        Section result;
        result.Damage = {courses[2].AnswerDamage, courses[1].AnswerDamage, courses[0].AnswerDamage};
        result.Kills = {courses[2].AnswerKills, courses[1].AnswerKills, courses[0].AnswerKills};
        lines.push_back(SectionLine(result, "Retaliation: %1 damage, killing %2 of your creatures.",
                                    "Retaliation: %1 to %2 damage, %3 on average, killing %4 to %5 of your "
                                    "creatures, %6 on average."));
    }

    // A shooter that shoots twice strikes once hand to hand; there is no second strike at a stack the least strike
    // destroys.
    const bool twice = own.StrikesTwice && (own.Shooter ? ranged : !ranged) && courses[0].StrikeKills < defender.Qty;
    if (twice) {
        Record(working, [] { return Phrase("Second strike, by your creatures left, at the enemy's left:", {}); });
        StrikesBy seconds(blow, working, SecondStrikeTexts);
        const auto left = [&](const Course &course) {
            // None strike again once the enemy is destroyed, or when none of them are left.
            return course.StrikeKills < defender.Qty ? static_cast<int>(attacker.Qty - course.AnswerKills) : 0;
        };
        if (left(courses[0]) > 0)
            courses[0].SecondDamage = Whole(seconds.By(left(courses[0])).Least);
        if (left(courses[1]) > 0)
            courses[1].SecondDamage = Average(seconds.By(left(courses[1])), working, seconds.What(left(courses[1])));
        if (left(courses[2]) > 0)
            courses[2].SecondDamage = Whole(seconds.By(left(courses[2])).Greatest);
        // The kills of both strikes together: the damage already dealt to the top creature counts towards the next
        // kill, and the least course, which leaves the most to kill, still kills the fewest in all.
        for (Course &course : courses)
            course.SecondKills = Killed(course.StrikeDamage + course.SecondDamage, defender.HP, defender.Qty);
        Record(working, [=] {
            const auto number = [](std::int64_t value) { return std::to_string(value); };
            const std::string damages = Phrase("(%1 + %2), (%3 + %4) and (%5 + %6)",
                                               {number(courses[0].StrikeDamage), number(courses[0].SecondDamage),
                                                number(courses[1].StrikeDamage), number(courses[1].SecondDamage),
                                                number(courses[2].StrikeDamage), number(courses[2].SecondDamage)});
            return Phrase("Kills of both strikes: %1 ÷ %2 hit points → %3, %4 and %5, at most the %6 there are",
                          {damages, number(defender.HP), number(courses[0].SecondKills), number(courses[1].SecondKills),
                           number(courses[2].SecondKills), number(defender.Qty)});
        });
        // The greatest strike may leave nothing to strike again: the damage's least and greatest are the courses'.
        const auto [fewest, most] =
            std::minmax({courses[0].SecondDamage, courses[1].SecondDamage, courses[2].SecondDamage});
        lines.push_back(SectionLine({{fewest, courses[1].SecondDamage, most},
                                     {courses[0].SecondKills, courses[1].SecondKills, courses[2].SecondKills}},
                                    "Second strike: %1 damage, killing %2 enemy creatures in all.",
                                    "Second strike: %1 to %2 damage, %3 on average, killing %4 to %5 enemy creatures "
                                    "in all, %6 on average."));
    }
    if (!answers)
        lines.push_back(silence);
    return CalcOutcome::Answer(std::move(lines));
}

} // namespace

const BattleSideFields AttackerFields{
    &R::AttCreature,
    &R::AttQty,
    &R::AttAttack,
    &R::AttDefense,
    &R::AttMinDmg,
    &R::AttMaxDmg,
    &R::AttHP,
    &R::AttHeroAttack,
    &R::AttHeroDefense,
    &R::AttOffense,
    &R::AttArchery,
    &R::AttArmorer,
    &R::AttSpecialty,
    &R::AttHeroLevel,
    &R::AttLucky,
    {&R::AttBless, &R::AttCurse, &R::AttBloodlust, &R::AttPrecision, &R::AttWeakness, &R::AttStoneSkin, &R::AttPrayer,
     &R::AttFrenzy, &R::AttDisruptingRay, &R::AttShield, &R::AttAirShield},
};
const BattleSideFields DefenderFields{
    &R::DefCreature,
    &R::DefQty,
    &R::DefAttack,
    &R::DefDefense,
    &R::DefMinDmg,
    &R::DefMaxDmg,
    &R::DefHP,
    &R::DefHeroAttack,
    &R::DefHeroDefense,
    &R::DefOffense,
    &R::DefArchery,
    &R::DefArmorer,
    &R::DefSpecialty,
    &R::DefHeroLevel,
    &R::DefLucky,
    {&R::DefBless, &R::DefCurse, &R::DefBloodlust, &R::DefPrecision, &R::DefWeakness, &R::DefStoneSkin, &R::DefPrayer,
     &R::DefFrenzy, &R::DefDisruptingRay, &R::DefShield, &R::DefAirShield},
};

std::vector<std::string_view> StrikeNames()
{
    return {std::begin(Strikes), std::end(Strikes)};
}

std::vector<std::string_view> SpecialtyNames()
{
    return {std::begin(Specialties), std::end(Specialties)};
}

std::vector<std::string_view> StackSpellNames()
{
    return {std::begin(StackSpells), std::end(StackSpells)};
}

std::vector<std::string_view> StackSpellLevelNames()
{
    return {ProgramText("Not cast"), "Basic", "Advanced", "Expert"};
}

std::vector<std::string_view> DamageSpellNames()
{
    std::vector<std::string_view> names;
    for (const DamageSpell &spell : DamageSpells)
        names.push_back(spell.Name);
    return names;
}

CalcOutcome CalculateBattle(const BattleRequest &request, Working *working)
{
    const Side attacker = ReadSide(request, AttackerFields, true);
    const Side defender = ReadSide(request, DefenderFields, false);
    const bool spell = request.Strike == "Spell";
    if (!spell && attacker.Creature == nullptr)
        return CalcOutcome::Ask("Please select your creature.");
    if (defender.Creature == nullptr)
        return CalcOutcome::Ask("Please select the enemy's creature.");
    for (const Side *side : {&attacker, &defender}) {
        if (side->Bless > 0 && side->Curse > 0)
            return CalcOutcome::Ask("Bless and Curse cannot both be on one stack.");
    }
    if (spell)
        return SpellStrike(request, defender, working);
    if (attacker.MinDmg > attacker.MaxDmg || defender.MinDmg > defender.MaxDmg)
        return CalcOutcome::Ask("Minimum damage must be lower than the maximum damage.");
    return CreatureStrike(request, attacker, defender, working);
}
