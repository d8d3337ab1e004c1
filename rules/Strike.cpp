#include "rules/Strike.h"

#include "rules/Creatures.h"
#include "rules/Generator.h"
#include "rules/Phrase.h"

#include <algorithm>
#include <string>

namespace {

using R = BattleRequest;

// The rule's shares, in ten-thousandths, by level where a level sets them (0: none).
constexpr Share AttackStep = 500;        // for each point of attack above the defense
constexpr Share MostAttackBonus = 30000; // the bracket 1 + that is at most 4
constexpr Share DefenseStep = 250;       // for each point of defense above the attack
constexpr Share MostDefenseCut = 7000;   // reached at 28 points
constexpr Share OffenseBonus[] = {0, 1000, 2000, 3000};
constexpr Share ArcheryBonus[] = {0, 1000, 2500, 5000};
constexpr Share ArmorerCut[] = {0, 500, 1000, 1500};
constexpr Share ShieldCut[] = {0, 1500, 3000, 3000};
constexpr Share AirShieldCut[] = {0, 2500, 5000, 5000};
constexpr Share Half = 5000;
constexpr Share JoustingStep = 500; // for each hex travelled
constexpr Share HatredBonus = 5000;

// A specialist adds 0.05 of the skill's share for each level of the hero: a whole number of ten-thousandths.
constexpr Share SpecialistShare(Share skill, int heroLevel)
{
    return skill / 20 * heroLevel;
}
static_assert(std::all_of(std::begin(OffenseBonus), std::end(OffenseBonus), [](Share s) { return s % 20 == 0; }) &&
              std::all_of(std::begin(ArcheryBonus), std::end(ArcheryBonus), [](Share s) { return s % 20 == 0; }) &&
              std::all_of(std::begin(ArmorerCut), std::end(ArmorerCut), [](Share s) { return s % 20 == 0; }));

// What the spells on a stack add, by level (0: not cast; without the school's skill a spell works as at Basic).
constexpr int AttackSpellBonus[] = {0, 3, 6, 6}; // Bloodlust, Precision; Weakness takes as much away
constexpr int StoneSkinBonus[] = {0, 3, 6, 6};
constexpr int PrayerBonus[] = {0, 2, 4, 4};
constexpr int FrenzyPercent[] = {0, 100, 150, 200};
constexpr int DisruptingRayCut[] = {0, 3, 4, 5};

// A figure field of 0 leaves the creature's own.
int Figure(int given, FieldRange range, int own)
{
    const int value = range.Clamp(given);
    return value == 0 ? own : value;
}

BattleSide ReadSide(const BattleRequest &request, const BattleSideFields &fields, bool yours, RuleSet rules)
{
    BattleSide side;
    side.Yours = yours;
    side.Creature = CreatureByName(request.*fields.Creature, rules);
    const CreatureRow none{};
    const CreatureRow &own = side.Creature != nullptr ? *side.Creature : none;
    const int qty = request.*fields.Qty;
    side.Qty = qty == 0 ? 0 : R::QtyRange.Clamp(qty);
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
    side.Unlucky = request.*fields.Unlucky;
    int *spells[] = {&side.Bless,  &side.Curse,  &side.Bloodlust,     &side.Precision, &side.Weakness, &side.StoneSkin,
                     &side.Prayer, &side.Frenzy, &side.DisruptingRay, &side.Shield,    &side.AirShield};
    for (std::size_t i = 0; i < fields.Spells.size(); ++i)
        *spells[i] = SpellRank(request.*fields.Spells[i]);
    return side;
}

// A stack's own defence, its hero and spells counted, never below 0.
int OwnDefense(const BattleSide &side)
{
    return std::max(0, side.Defense + side.HeroDefense + StoneSkinBonus[side.StoneSkin] + PrayerBonus[side.Prayer] -
                           DisruptingRayCut[side.DisruptingRay]);
}

// The defence a side holds against a strike; a frenzied stack holds none.
int HeldDefense(const BattleSide &side, Working *working)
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

int HeldAttack(const BattleSide &side, Reach way, Working *working)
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
std::pair<int, int> CreatureDamage(const BattleSide &side, Working *working)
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

// The multipliers of one strike, in the rule's order: the bonuses added together in one bracket, then what each
// reduction leaves.
Multipliers StrikeMultipliers(const BattleSide &striker, const BattleSide &target, const StrikeSetting &setting,
                              Working *working)
{
    const CreatureAbilities &own = striker.Creature->Abilities;
    const CreatureAbilities &theirs = target.Creature->Abilities;
    const bool melee = setting.Way == Reach::Melee;
    int attack = HeldAttack(striker, setting.Way, working);
    if (theirs.AttackCut > 0) {
        const int held = KeptAfterCut(attack, theirs.AttackCut);
        Record(working, [=, &target] {
            return Phrase("%1 ignores %2 % of the attack: %3 × %4 % = %5, rounded down",
                          {target.Creature->Name, std::to_string(theirs.AttackCut), std::to_string(attack),
                           std::to_string(100 - theirs.AttackCut), std::to_string(held)});
        });
        attack = held;
    }
    int defense = HeldDefense(target, working);
    if (const int defenseCut = melee ? own.DefenseCut : own.DefenseCut + own.ShotDefenseCut; defenseCut > 0) {
        const int held = KeptAfterCut(defense, defenseCut);
        Record(working, [=, &striker] {
            return Phrase("%1 ignores %2 % of the defense: %3 × %4 % = %5, rounded down",
                          {striker.Creature->Name, std::to_string(defenseCut), std::to_string(defense),
                           std::to_string(100 - defenseCut), std::to_string(held)});
        });
        defense = held;
    }

    // The bonuses, added together in one bracket: attack, skill, specialist, luck, the creatures' own.
    Share bracket = WholeShare;
    std::string bonusText = "1";
    // Each term's text, which takes the sum before it, is written only for a caller who asked for the working.
    const auto add = [&](Share value, const auto &describe) {
        bracket += value;
        if (working != nullptr)
            bonusText = describe(bonusText);
    };
    if (attack > defense) {
        const Share bonus = std::min<Share>(AttackStep * (attack - defense), MostAttackBonus);
        bracket += bonus;
        Record(working, [=] {
            const std::string difference = std::to_string(attack - defense);
            if (bonus == MostAttackBonus)
                return Phrase("Attack above defense: 1 + 0.05 × %1 = %2, at most 4",
                              {difference, ShareText(WholeShare + bonus)});
            return Phrase("Attack above defense: 1 + 0.05 × %1 = %2", {difference, ShareText(WholeShare + bonus)});
        });
        if (working != nullptr)
            bonusText = Phrase("%1 (attack)", {ShareText(bracket)});
    }
    const int skill = melee ? striker.Offense : striker.Archery;
    const Share skillBonus = melee ? OffenseBonus[skill] : ArcheryBonus[skill];
    if (skill > 0) {
        const std::string_view name = melee ? "Offense" : "Archery";
        add(skillBonus, [&](const std::string &sum) {
            const std::string bonus = ShareText(skillBonus);
            if (melee)
                return Phrase(striker.Yours ? ProgramText("%1 + %2 (your hero's %3 Offense)")
                                            : ProgramText("%1 + %2 (the enemy hero's %3 Offense)"),
                              {sum, bonus, LevelWord(skill)});
            return Phrase(striker.Yours ? ProgramText("%1 + %2 (your hero's %3 Archery)")
                                        : ProgramText("%1 + %2 (the enemy hero's %3 Archery)"),
                          {sum, bonus, LevelWord(skill)});
        });
        if (striker.Specialty == name) {
            const Share specialist = SpecialistShare(skillBonus, striker.HeroLevel);
            Record(working, [=, &striker] {
                const std::string bonus = ShareText(skillBonus), level = std::to_string(striker.HeroLevel),
                                  term = ShareText(specialist);
                if (melee)
                    return Phrase(striker.Yours
                                      ? ProgramText("Your hero's Offense specialty: 0.05 × %1 × hero level %2 = %3")
                                      : ProgramText("Enemy hero's Offense specialty: 0.05 × %1 × hero level %2 = %3"),
                                  {bonus, level, term});
                return Phrase(striker.Yours
                                  ? ProgramText("Your hero's Archery specialty: 0.05 × %1 × hero level %2 = %3")
                                  : ProgramText("Enemy hero's Archery specialty: 0.05 × %1 × hero level %2 = %3"),
                              {bonus, level, term});
            });
            add(specialist, [=](const std::string &sum) {
                return Phrase("%1 + %2 (specialist)", {sum, ShareText(specialist)});
            });
        }
    }
    // The complete edition's luck adds the base damage once more; Horn of the Abyss's acts on the whole damage.
    const bool wholeLuck = setting.Rules == RuleSet::HornOfTheAbyss;
    if (striker.Lucky && !wholeLuck)
        add(WholeShare, [](const std::string &sum) { return Phrase("%1 + 1 (luck)", {sum}); });
    if (Hates(*striker.Creature, *target.Creature))
        add(HatredBonus, [](const std::string &sum) { return Phrase("%1 + 0.5 (hatred)", {sum}); });
    const bool opposite = (own.Kind == Element::Air && theirs.Kind == Element::Earth) ||
                          (own.Kind == Element::Earth && theirs.Kind == Element::Air) ||
                          (own.Kind == Element::Fire && theirs.Kind == Element::Water) ||
                          (own.Kind == Element::Water && theirs.Kind == Element::Fire);
    if (opposite)
        add(WholeShare, [](const std::string &sum) { return Phrase("%1 + 1 (opposite element)", {sum}); });
    if (setting.DeathBlow)
        add(WholeShare, [](const std::string &sum) { return Phrase("%1 + 1 (Death Blow)", {sum}); });
    if (own.Jousting && melee && setting.Hexes > 0) {
        if (theirs.JoustingProof) {
            Record(working, [&target] { return Phrase("Jousting: nothing against %1", {target.Creature->Name}); });
        } else {
            const Share jousting = JoustingStep * setting.Hexes;
            add(jousting, [&](const std::string &sum) {
                return Phrase("%1 + 0.05 × %2 hexes = %3 (jousting)",
                              {sum, std::to_string(setting.Hexes), ShareText(jousting)});
            });
        }
    }
    Multipliers multipliers;
    multipliers.Add(bracket);
    Record(working, [&] { return Phrase("Bonuses: %1 = %2", {bonusText, ShareText(bracket)}); });
    if (wholeLuck && striker.Lucky) {
        multipliers.Luck = WholeLuck::Good;
        Record(working, [] { return Phrase("Luck: the whole damage doubled, once rounded down", {}); });
    } else if (wholeLuck && striker.Unlucky) {
        multipliers.Luck = WholeLuck::Bad;
        Record(working, [] { return Phrase("Bad luck: the whole damage halved, once rounded down", {}); });
    }

    // The reductions, each its own multiplier but Armorer's with its specialist's. describe writes the step from the
    // reduction and what it leaves.
    const auto cut = [&](Share reduction, const auto &describe) {
        multipliers.Add(WholeShare - reduction);
        Record(working, [&] { return describe(ShareText(reduction), ShareText(WholeShare - reduction)); });
    };
    if (defense > attack) {
        const Share reduction = DefenseStep * (defense - attack);
        const bool floored = reduction > MostDefenseCut;
        Record(working, [=] {
            const std::string difference = std::to_string(defense - attack);
            if (floored)
                return Phrase("Defense above attack: 0.025 × %1 = %2, above 0.7, so that",
                              {difference, ShareText(reduction)});
            return Phrase("Defense above attack: 0.025 × %1 = %2", {difference, ShareText(reduction)});
        });
        cut(floored ? MostDefenseCut : reduction, [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (defense): 1 − %1 = %2", {by, left});
        });
    }
    if (target.Armorer > 0) {
        const Share armorer = ArmorerCut[target.Armorer];
        const bool specialist = target.Specialty == "Armorer";
        const Share share = specialist ? SpecialistShare(armorer, target.HeroLevel) : 0;
        cut(armorer + share, [&](const std::string &by, const std::string &left) {
            if (!specialist)
                return Phrase(target.Yours ? ProgramText("Reduction (your hero's %1 Armorer): 1 − %2 = %3")
                                           : ProgramText("Reduction (the enemy hero's %1 Armorer): 1 − %2 = %3"),
                              {LevelWord(target.Armorer), by, left});
            return Phrase(target.Yours ? ProgramText("Reduction (your hero's %1 Armorer, %2, and its specialist's "
                                                     "0.05 × %2 × hero level %3 = %4): 1 − %5 = %6")
                                       : ProgramText("Reduction (the enemy hero's %1 Armorer, %2, and its "
                                                     "specialist's 0.05 × %2 × hero level %3 = %4): 1 − %5 = %6"),
                          {LevelWord(target.Armorer), ShareText(armorer), std::to_string(target.HeroLevel),
                           ShareText(share), by, left});
        });
        multipliers.Armorer = true;
    }
    if (melee && target.Shield > 0)
        cut(ShieldCut[target.Shield], [&](const std::string &by, const std::string &left) {
            return Phrase(target.Yours ? ProgramText("Reduction (%1 Shield on your stack): 1 − %2 = %3")
                                       : ProgramText("Reduction (%1 Shield on the enemy stack): 1 − %2 = %3"),
                          {LevelWord(target.Shield), by, left});
        });
    if (!melee && target.AirShield > 0)
        cut(AirShieldCut[target.AirShield], [&](const std::string &by, const std::string &left) {
            return Phrase(target.Yours ? ProgramText("Reduction (%1 Air Shield on your stack): 1 − %2 = %3")
                                       : ProgramText("Reduction (%1 Air Shield on the enemy stack): 1 − %2 = %3"),
                          {LevelWord(target.AirShield), by, left});
        });
    if (melee && own.Shooter && !own.NoMeleePenalty)
        cut(Half, [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (a shooter hand to hand): 1 − %1 = %2", {by, left});
        });
    if (!melee && setting.Far && !own.NoRangePenalty)
        cut(Half, [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (beyond 10 hexes): 1 − %1 = %2", {by, left});
        });
    if (!melee && setting.Wall && !own.NoWallPenalty)
        cut(Half, [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (through the wall): 1 − %1 = %2", {by, left});
        });
    if (setting.Petrified)
        cut(Half, [](const std::string &by, const std::string &left) {
            return Phrase("Reduction (a petrified target): 1 − %1 = %2", {by, left});
        });
    return multipliers;
}
} // namespace

int SkillRank(const SkillLevel &level)
{
    // By length first: a request holds some thirty levels, most of them empty.
    switch (level.size()) {
    case 5:
        return level == "Basic" ? 1 : 0;
    case 8:
        return level == "Advanced" ? 2 : 0;
    case 6:
        return level == "Expert" ? 3 : 0;
    default:
        return 0;
    }
}

int SpellRank(const SkillLevel &level)
{
    return level == "None" ? 1 : SkillRank(level);
}

std::string_view LevelWord(int rank)
{
    constexpr std::string_view Words[] = {"none", "Basic", "Advanced", "Expert"};
    return Words[rank];
}

StrikeQuestion ReadStrike(const BattleRequest &request)
{
    StrikeQuestion question;
    StrikeSetting &setting = question.Setting;
    setting.Rules = RuleSetOf(request.Rules);
    question.Attacker = ReadSide(request, AttackerFields, true, setting.Rules);
    question.Defender = ReadSide(request, DefenderFields, false, setting.Rules);
    question.Spell = request.Strike == "Spell";
    const BattleSide &attacker = question.Attacker, &defender = question.Defender;
    if (!question.Spell && attacker.Creature == nullptr)
        question.Prompt = ProgramText("Please select your creature.");
    else if (defender.Creature == nullptr)
        question.Prompt = ProgramText("Please select the enemy's creature.");
    else if ((attacker.Bless > 0 && attacker.Curse > 0) || (defender.Bless > 0 && defender.Curse > 0))
        question.Prompt = ProgramText("Bless and Curse cannot both be on one stack.");
    else if ((attacker.Lucky && attacker.Unlucky) || (defender.Lucky && defender.Unlucky))
        question.Prompt = ProgramText("A strike cannot be both lucky and unlucky.");
    else if ((attacker.Unlucky || defender.Unlucky) && setting.Rules != RuleSet::HornOfTheAbyss)
        question.Prompt = ProgramText("Bad luck takes Horn of the Abyss's rules: the complete edition's has none.");
    if (!question.Prompt.empty() || question.Spell)
        return question;
    const bool ranged = request.Strike == "Ranged";
    if (attacker.MinDmg > attacker.MaxDmg || defender.MinDmg > defender.MaxDmg)
        question.Prompt = ProgramText("Minimum damage must be lower than the maximum damage.");
    else if (ranged && !attacker.Creature->Abilities.Shooter)
        question.Prompt = Phrase("%1 cannot shoot.", {attacker.Creature->Name});
    setting.Way = ranged ? Reach::Ranged : Reach::Melee;
    setting.Hexes = R::HexesRange.Clamp(request.Hexes);
    setting.Far = request.Far;
    setting.Wall = request.Wall;
    setting.Petrified = request.DefPetrified;
    return question;
}

Blow PrepareBlow(const BattleSide &striker, const BattleSide &target, const StrikeSetting &setting, Working *working)
{
    const auto [least, greatest] = CreatureDamage(striker, working);
    return {least, greatest, Product(StrikeMultipliers(striker, target, setting, working))};
}

int AccurateShotChance(const BattleSide &shooter, const StrikeSetting &setting)
{
    if (!shooter.Creature->Abilities.AccurateShot || setting.Way != Reach::Ranged || setting.Wall)
        return 0;
    return setting.Far ? 2 : 3;
}

std::int64_t RolledDamage(Generator &generator, const Blow &blow, const std::optional<Blow> &deathBlow, int qty)
{
    const Blow &struck = deathBlow && generator.Below(5) == 0 ? *deathBlow : blow;
    const auto width = static_cast<std::uint64_t>(struck.Greatest - struck.Least + 1);
    std::int64_t rolled = 0;
    for (int creature = 0; creature < RollingCreatures(qty); ++creature)
        rolled += struck.Least + static_cast<std::int64_t>(generator.Below(width));
    return struck.Multiplied.Damage(StackBase(rolled, qty));
}

bool StrikesTwice(const CreatureAbilities &abilities, bool ranged)
{
    return abilities.StrikesTwice && (abilities.Shooter ? ranged : !ranged);
}

std::string NoAnswerNote(const BattleSide &attacker, const StrikeSetting &setting)
{
    if (setting.Way == Reach::Ranged)
        return Phrase("No retaliation: a shot is not answered.", {});
    if (attacker.Creature->Abilities.NoRetaliation)
        return Phrase("No retaliation: %1 strikes without retaliation.", {attacker.Creature->Name});
    if (setting.Petrified)
        return Phrase("No retaliation: a petrified stack does not answer.", {});
    return {};
}

namespace {

std::int64_t HypnotizedHPLimit(int strikers)
{
    return 20 + 25 * std::int64_t{strikers};
}

} // namespace

bool Hypnotized(const BattleSide &striker, int strikers, std::int64_t targetHPLeft)
{
    return striker.Creature->Abilities.Hypnotizes && targetHPLeft <= HypnotizedHPLimit(strikers);
}

std::string HypnotizedNote(const BattleSide &attacker)
{
    return Phrase("No retaliation: hypnotized by %1, the enemy stack does not answer.", {attacker.Creature->Name});
}

std::string HypnotizeNote(int strikers)
{
    return Phrase("Hypnotize: where your strike leaves the enemy stack %1 hit points or fewer, it does not answer.",
                  {std::to_string(HypnotizedHPLimit(strikers))});
}

std::string FerocityNote(bool anyKills, bool everyOneKills)
{
    if (!anyKills)
        return Phrase("Ferocity: no second strike, as the strike kills no enemy creature.", {});
    if (!everyOneKills)
        return Phrase("Ferocity: a second strike only where the strike kills.", {});
    return {};
}

bool ShootsFirst(const BattleSide &target, const StrikeSetting &setting)
{
    return target.Creature->Abilities.PreemptiveShot && setting.Way == Reach::Ranged;
}

std::string LuckNote(const BattleSide &lucky, const BattleSide &devils, RuleSet rules)
{
    if (!lucky.Lucky)
        return {};
    const std::string_view name = devils.Creature->Name;
    const bool archDevil = name == "Arch Devil";
    const int lowered = archDevil && rules == RuleSet::HornOfTheAbyss ? 2 : archDevil || name == "Devil" ? 1 : 0;
    if (lowered == 0)
        return {};
    const std::string by = std::to_string(lowered), takes = std::to_string(lowered + 1);
    return Phrase(lucky.Yours ? ProgramText("Luck: %1 lowers your stack's luck by %2: its strike can be lucky only "
                                            "from a luck of +%3.")
                              : ProgramText("Luck: %1 lowers the enemy stack's luck by %2: its retaliation can be "
                                            "lucky only from a luck of +%3."),
                  {name, by, takes});
}
