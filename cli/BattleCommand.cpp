#include "cli/BattleCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/Battle.h"
#include "rules/Fight.h"
#include "rules/Odds.h"
#include "rules/Phrase.h"
#include "rules/Creatures.h"

#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

namespace {

// A hero or the stack an option is about.
enum class Stack { Attacking, Defending };

constexpr Stack Sides[] = {Stack::Attacking, Stack::Defending};

// Each side's options name it: --attacker-attack, --defender-attack. Without its side an option is the attacking
// side's where every reading agrees: the attacking stack's attack, damage and luck, its hero's attack, Offense and
// Archery, and the spells a hero casts on its own stack to strike harder. The others would be read as either side's
// ("my hero has attack 10 and defense 5" is not the enemy hero's defense): a defense or hit points, which damage
// takes as the target's, Armorer, the spells that guard one's own stack, and Curse, Weakness and Disrupting Ray,
// which a hero casts on the enemy's. Those are refused without a side, naming both.
enum class Sideless { Attacker, Refused };

// "attack" for the side: --attacker-attack, --defender-attack.
QString SideOption(Stack side, const char *name)
{
    return (side == Stack::Attacking ? QStringLiteral("attacker-") : QStringLiteral("defender-")) +
           QString::fromLatin1(name);
}

// The option's names on the side: its own, then the name without a side where that is the attacker's.
QStringList SideNames(Stack side, const char *name, Sideless plain)
{
    QStringList names{SideOption(side, name)};
    if (side == Stack::Attacking && plain == Sideless::Attacker)
        names << QString::fromLatin1(name);
    return names;
}

struct NumberOption
{
    const char *Name; // without its side
    Sideless Plain;
    QString Help[2]; // for each side: its %1 is the range, and for a hero's skill %2 the value taken when left out
    FieldRange Range;
    int BattleRequest::*Field[2];
};

// A creature's figure: its own where the option is left out or 0. Made when asked for, as are the hero's skills, so
// that the help is in the language installed.
std::vector<NumberOption> CreatureFigures()
{
    return {
        {"attack",
         Sideless::Attacker,
         {Spoken("The attack of the attacking creatures, %1; the creature's own when left out "
                 "or 0."),
          Spoken("The attack of the defending creatures, %1; the creature's own when left out or 0.")},
         BattleRequest::FigureRange,
         {&BattleRequest::AttAttack, &BattleRequest::DefAttack}},
        {"min",
         Sideless::Attacker,
         {Spoken("The minimum damage of one attacking creature, %1; the creature's own when left "
                 "out or 0."),
          Spoken("The minimum damage of one defending creature, %1; the creature's own when left out or 0.")},
         BattleRequest::DamageFigureRange,
         {&BattleRequest::AttMinDmg, &BattleRequest::DefMinDmg}},
        {"max",
         Sideless::Attacker,
         {Spoken("The maximum damage of one attacking creature, %1; the creature's own when left "
                 "out or 0."),
          Spoken("The maximum damage of one defending creature, %1; the creature's own when left out or 0.")},
         BattleRequest::DamageFigureRange,
         {&BattleRequest::AttMaxDmg, &BattleRequest::DefMaxDmg}},
        {"defense",
         Sideless::Refused,
         {Spoken("The defense of the attacking creatures, %1; the creature's own when left out or 0."),
          Spoken("The defense of the defending creatures, %1; the creature's own when left "
                 "out or 0.")},
         BattleRequest::FigureRange,
         {&BattleRequest::AttDefense, &BattleRequest::DefDefense}},
        {"hp",
         Sideless::Refused,
         {Spoken("The hit points of one attacking creature, %1; the creature's own when left out or 0."),
          Spoken("The hit points of one defending creature, %1; the creature's own when left out "
                 "or 0.")},
         BattleRequest::HPFigureRange,
         {&BattleRequest::AttHP, &BattleRequest::DefHP}},
    };
}

// A hero's primary skill; 0 where the option is left out.
std::vector<NumberOption> HeroSkills()
{
    return {
        {"hero-attack",
         Sideless::Attacker,
         {Spoken("The attacking hero's attack skill, %1; %2 when left out."),
          Spoken("The defending hero's attack skill, %1; %2 when left out.")},
         BattleRequest::HeroSkillRange,
         {&BattleRequest::AttHeroAttack, &BattleRequest::DefHeroAttack}},
        {"hero-defense",
         Sideless::Refused,
         {Spoken("The attacking hero's defense skill, %1; %2 when left out."),
          Spoken("The defending hero's defense skill, %1; %2 when left out.")},
         BattleRequest::HeroSkillRange,
         {&BattleRequest::AttHeroDefense, &BattleRequest::DefHeroDefense}},
    };
}

// A hero's secondary skill, by the game's name.
struct SkillOption
{
    const char *Name;
    Sideless Plain;
    const char *Skill;
    SkillLevel BattleRequest::*Field[2];
};

const SkillOption Skills[] = {
    {"offense", Sideless::Attacker, "Offense", {&BattleRequest::AttOffense, &BattleRequest::DefOffense}},
    {"archery", Sideless::Attacker, "Archery", {&BattleRequest::AttArchery, &BattleRequest::DefArchery}},
    {"armorer", Sideless::Refused, "Armorer", {&BattleRequest::AttArmorer, &BattleRequest::DefArmorer}},
};

// A hero has one specialty; its option gives the hero's level, which the specialty grows with.
struct SpecialistOption
{
    const char *Name;
    Sideless Plain;
    const char *Specialty;
};

const SpecialistOption Specialists[] = {
    {"offense-specialist", Sideless::Attacker, "Offense"},
    {"archery-specialist", Sideless::Attacker, "Archery"},
    {"armorer-specialist", Sideless::Refused, "Armorer"},
};

std::string BattleRequest::*const SpecialtyFields[] = {&BattleRequest::AttSpecialty, &BattleRequest::DefSpecialty};
int BattleRequest::*const HeroLevelFields[] = {&BattleRequest::AttHeroLevel, &BattleRequest::DefHeroLevel};

// Each spell a stack may have on it, in the Battle page's order.
struct StackSpell
{
    const char *Name;
    const char *Spell;
    Sideless Plain;
    SkillLevel BattleRequest::*Field[2];
};

const StackSpell StackSpells[] = {
    {"bless", "Bless", Sideless::Attacker, {&BattleRequest::AttBless, &BattleRequest::DefBless}},
    {"curse", "Curse", Sideless::Refused, {&BattleRequest::AttCurse, &BattleRequest::DefCurse}},
    {"bloodlust", "Bloodlust", Sideless::Attacker, {&BattleRequest::AttBloodlust, &BattleRequest::DefBloodlust}},
    {"precision", "Precision", Sideless::Attacker, {&BattleRequest::AttPrecision, &BattleRequest::DefPrecision}},
    {"weakness", "Weakness", Sideless::Refused, {&BattleRequest::AttWeakness, &BattleRequest::DefWeakness}},
    {"stone-skin", "Stone Skin", Sideless::Refused, {&BattleRequest::AttStoneSkin, &BattleRequest::DefStoneSkin}},
    {"prayer", "Prayer", Sideless::Attacker, {&BattleRequest::AttPrayer, &BattleRequest::DefPrayer}},
    {"frenzy", "Frenzy", Sideless::Attacker, {&BattleRequest::AttFrenzy, &BattleRequest::DefFrenzy}},
    {"disrupting-ray",
     "Disrupting Ray",
     Sideless::Refused,
     {&BattleRequest::AttDisruptingRay, &BattleRequest::DefDisruptingRay}},
    {"shield", "Shield", Sideless::Refused, {&BattleRequest::AttShield, &BattleRequest::DefShield}},
    {"air-shield", "Air Shield", Sideless::Refused, {&BattleRequest::AttAirShield, &BattleRequest::DefAirShield}},
};

// The strike, or its retaliation, is lucky; under Horn of the Abyss's rules, unlucky.
constexpr const char *Lucky = "lucky";
constexpr const char *Unlucky = "unlucky";
bool BattleRequest::*const LuckyFields[] = {&BattleRequest::AttLucky, &BattleRequest::DefLucky};
bool BattleRequest::*const UnluckyFields[] = {&BattleRequest::AttUnlucky, &BattleRequest::DefUnlucky};

// The rule sets as --rules writes them: "complete", "hota".
std::size_t Index(Stack side)
{
    return side == Stack::Attacking ? 0 : 1;
}

// A spell is cast at any of the levels, None too; "Not cast" and nothing are no level.
bool Cast(const SkillLevel &level)
{
    return std::find(std::begin(SkillLevelNames), std::end(SkillLevelNames), level) != std::end(SkillLevelNames);
}

// Every option of either side by its name without the side, with whether that name is the attacker's.
std::vector<std::pair<const char *, Sideless>> SideOptionNames()
{
    std::vector<std::pair<const char *, Sideless>> names;
    for (const NumberOption &figure : CreatureFigures())
        names.emplace_back(figure.Name, figure.Plain);
    for (const NumberOption &skill : HeroSkills())
        names.emplace_back(skill.Name, skill.Plain);
    for (const SkillOption &skill : Skills)
        names.emplace_back(skill.Name, skill.Plain);
    for (const SpecialistOption &specialist : Specialists)
        names.emplace_back(specialist.Name, specialist.Plain);
    for (const StackSpell &spell : StackSpells)
        names.emplace_back(spell.Name, spell.Plain);
    names.emplace_back(Lucky, Sideless::Attacker);
    names.emplace_back(Unlucky, Sideless::Attacker);
    return names;
}

// One side's options: its creatures' figures, its hero, the spells on its stack.
void AddSideOptions(QList<QCommandLineOption> &options, Stack side, const QString &levelChoices,
                    const QString &spellLevelChoices)
{
    const BattleRequest start;
    const std::size_t at = Index(side);
    for (const NumberOption &figure : CreatureFigures())
        options.append({SideNames(side, figure.Name, figure.Plain), figure.Help[at].arg(DescribeRange(figure.Range)),
                        QStringLiteral("n")});
    for (const NumberOption &skill : HeroSkills())
        options.append({SideNames(side, skill.Name, skill.Plain),
                        DescribeNumber(skill.Help[at], skill.Range, start.*skill.Field[at]), QStringLiteral("n")});
    for (const SkillOption &skill : Skills) {
        const QString help = side == Stack::Attacking ? Spoken("The attacking hero's %1: %2; %3 when left out.")
                                                      : Spoken("The defending hero's %1: %2; %3 when left out.");
        options.append({SideNames(side, skill.Name, skill.Plain),
                        help.arg(SpokenName(skill.Skill), levelChoices, SpokenName("None")), QStringLiteral("level")});
    }
    for (const SpecialistOption &specialist : Specialists) {
        const QString help = side == Stack::Attacking
                                 ? Spoken("The attacking hero is a specialist in %1; the hero's level, %2.")
                                 : Spoken("The defending hero is a specialist in %1; the hero's level, %2.");
        options.append({SideNames(side, specialist.Name, specialist.Plain),
                        help.arg(SpokenName(specialist.Specialty), DescribeRange(BattleRequest::HeroLevelRange)),
                        QStringLiteral("n")});
    }
    for (const StackSpell &spell : StackSpells) {
        const QString help = side == Stack::Attacking
                                 ? Spoken("%1 on the attacking stack: %2; not cast when left out.")
                                 : Spoken("%1 on the defending stack: %2; not cast when left out.");
        options.append({SideNames(side, spell.Name, spell.Plain), help.arg(SpokenName(spell.Spell), spellLevelChoices),
                        QStringLiteral("level")});
    }
    options.append({SideNames(side, Lucky, Sideless::Attacker),
                    side == Stack::Attacking ? Spoken("The strike is lucky.") : Spoken("The retaliation is lucky.")});
    options.append({SideNames(side, Unlucky, Sideless::Attacker),
                    side == Stack::Attacking ? Spoken("The strike is unlucky, which Horn of the Abyss's rules have.")
                                             : Spoken("The retaliation is unlucky, which Horn of the Abyss's rules "
                                                      "have.")});
}

// The strike and its stacks, then each side's options; last, unlisted, the names without a side that are refused.
QList<QCommandLineOption> BattleOptions(const QStringList &spells, const QStringList &levels,
                                        const QStringList &spellLevels)
{
    const QString levelChoices = JoinChoices(SpokenNames(levels));
    const QString spellLevelChoices = JoinChoices(SpokenNames(spellLevels));
    QList<QCommandLineOption> options{
        {QStringLiteral("rules"),
         Spoken("The rules the battle is fought under: complete, the complete edition's, as when left out, or hota, "
                "Horn of the Abyss's, with its towns' creatures."),
         QStringLiteral("complete|hota")},
        {QStringLiteral("attacker"),
         Spoken("The attacking creature by name, whose figures and abilities count; a number given for a "
                "figure wins over its own. 'korvath-calculator creatures' lists the names."),
         QStringLiteral("name")},
        {QStringLiteral("quantity"),
         Spoken("The number of creatures in the attacking stack, %1. Left out, one creature strikes, and the answer "
                "says what needs the number.")
             .arg(DescribeRange(BattleRequest::QtyRange)),
         QStringLiteral("n")},
        {QStringLiteral("defender"), Spoken("The defending creature by name, which is struck and strikes back."),
         QStringLiteral("name")},
        {QStringLiteral("defenders"),
         Spoken("The number of creatures in the defending stack, %1. Left out, the stack takes the whole strike, and "
                "the answer says what needs the number.")
             .arg(DescribeRange(BattleRequest::QtyRange)),
         QStringLiteral("n")},
        {QStringLiteral("melee"), Spoken("The attacker strikes hand to hand, as when no strike is named.")},
        {QStringLiteral("ranged"), Spoken("The attacker shoots.")},
        {QStringLiteral("far"), Spoken("The shot is beyond 10 hexes.")},
        {QStringLiteral("wall"), Spoken("The shot goes through a town's wall.")},
        {QStringLiteral("hexes"),
         DescribeNumber(Spoken("The hexes the attacker travelled to strike, %1; %2 when left out."),
                        BattleRequest::HexesRange, BattleRequest().Hexes),
         QStringLiteral("n")},
        {QStringLiteral("petrified"), Spoken("The target is petrified.")},
        {QStringLiteral("odds"),
         Spoken("How likely each number of creatures killed is, for the strike, the retaliation and a second strike.")},
        {QStringLiteral("needed"),
         Spoken(
             "The least attacking stack that destroys the enemy stack, given by --defenders, for certain, and with a "
             "chance of at least 50 %.")},
        {QStringLiteral("fight"),
         Spoken("A fight to the end of both stacks, given by --quantity and --defenders: the chance that each side "
                "wins, and of each number of creatures left.")},
        {QStringLiteral("spell"),
         Spoken("The attacking hero strikes with a spell in place of a stack: %1.")
             .arg(JoinChoices(SpokenNames(spells))),
         QStringLiteral("name")},
        {QStringLiteral("spell-damage"),
         Spoken("The damage of the spell as the hero casts it, which 'korvath-calculator spell' works out, %1; "
                "--spell needs it.")
             .arg(DescribeRange(BattleRequest::SpellDamageRange)),
         QStringLiteral("n")},
        {QStringLiteral("protection"),
         Spoken("Protection from the spell's element on the target: %1; not cast when left out.")
             .arg(spellLevelChoices),
         QStringLiteral("level")},
        {QStringLiteral("orb-of-vulnerability"),
         Spoken("The attacking hero has the %1: the target's resistances do not count.")
             .arg(SpokenName("Orb of Vulnerability"))},
    };
    for (const Stack side : Sides)
        AddSideOptions(options, side, levelChoices, spellLevelChoices);
    for (const auto &[name, plain] : SideOptionNames()) {
        if (plain == Sideless::Refused) {
            QCommandLineOption refused(QString::fromLatin1(name), QString(), QStringLiteral("value"));
            refused.setFlags(QCommandLineOption::HiddenFromHelp);
            options.append(refused);
        }
    }
    return options;
}

// A name without a side that either side's option could be read as, refused naming both.
void RefuseSideless(CommandReader &reader)
{
    for (const auto &[name, plain] : SideOptionNames()) {
        if (plain == Sideless::Refused)
            reader.Refuse(QString::fromLatin1(name),
                          Spoken("it names no side; give --%1 or --%2.")
                              .arg(SideOption(Stack::Attacking, name), SideOption(Stack::Defending, name)));
    }
}

// The faults the options show by themselves, once each value is known to be one, before any rule is asked.
void CheckContradictions(CommandReader &reader, const BattleRequest &request)
{
    reader.Exclusive(QStringLiteral("melee"), QStringLiteral("ranged"));
    for (const QString &strike : {QStringLiteral("attacker"), QStringLiteral("melee"), QStringLiteral("ranged")})
        reader.Exclusive(QStringLiteral("spell"), strike);
    reader.Needs(QStringLiteral("spell"), QStringLiteral("spell-damage"));
    for (const QString &option :
         {QStringLiteral("spell-damage"), QStringLiteral("protection"), QStringLiteral("orb-of-vulnerability")})
        reader.Needs(option, QStringLiteral("spell"));
    reader.Needs(QStringLiteral("far"), QStringLiteral("ranged"));
    reader.Needs(QStringLiteral("wall"), QStringLiteral("ranged"));
    // A shot travels no hexes.
    reader.Exclusive(QStringLiteral("ranged"), QStringLiteral("hexes"));
    // A spell strikes in place of the attacking stack: of the stacks it takes only the target, their number and
    // their hit points. Anything else would be taken and left out of the answer without a word.
    for (const QString &option : {QStringLiteral("quantity"), QStringLiteral("hexes"), QStringLiteral("petrified")})
        reader.Exclusive(QStringLiteral("spell"), option);
    for (const Stack side : Sides) {
        for (const auto &[name, plain] : SideOptionNames()) {
            const QString option = SideOption(side, name);
            if (option != QStringLiteral("defender-hp"))
                reader.Exclusive(QStringLiteral("spell"), option);
        }
    }
    for (const Stack side : Sides) {
        // Each of Bless and Curse dispels the other, so a stack holds one of them; either may be given as not cast.
        const bool attacking = side == Stack::Attacking;
        const SkillLevel &bless = attacking ? request.AttBless : request.DefBless;
        const SkillLevel &curse = attacking ? request.AttCurse : request.DefCurse;
        if (Cast(bless) && Cast(curse))
            reader.Exclusive(SideOption(side, "bless"), SideOption(side, "curse"));
        for (auto first = std::begin(Specialists); first != std::end(Specialists); ++first) {
            for (auto second = std::next(first); second != std::end(Specialists); ++second)
                reader.Exclusive(SideOption(side, first->Name), SideOption(side, second->Name));
        }
    }
    // The odds, the stack it takes and the fight are three questions, of a stack's strike but for the odds of a
    // spell's.
    const QString questions[] = {QStringLiteral("odds"), QStringLiteral("needed"), QStringLiteral("fight")};
    for (std::size_t first = 0; first < std::size(questions); ++first) {
        for (std::size_t second = first + 1; second < std::size(questions); ++second)
            reader.Exclusive(questions[first], questions[second]);
    }
    for (const QString &question : {QStringLiteral("needed"), QStringLiteral("fight")})
        reader.Exclusive(QStringLiteral("spell"), question);
    reader.Needs(QStringLiteral("needed"), QStringLiteral("defenders"));
    reader.Exclusive(QStringLiteral("needed"), QStringLiteral("quantity"));
    reader.Needs(QStringLiteral("fight"), QStringLiteral("defenders"));
    reader.Needs(QStringLiteral("fight"), QStringLiteral("quantity"));
    reader.Exclusive(QStringLiteral("fight"), QStringLiteral("petrified"));
    // The rules would answer a shot by a creature that cannot shoot with a prompt; the options alone show it.
    const RuleSet rules = RuleSetOf(request.Rules);
    if (const CreatureRow *attacker = CreatureByName(request.AttCreature, rules);
        attacker && !attacker->Abilities.Shooter)
        reader.Refuse(QStringLiteral("ranged"), Spoken("%1 cannot shoot.").arg(SpokenName(request.AttCreature)));
    for (const Stack side : Sides) {
        reader.Exclusive(SideOption(side, Lucky), SideOption(side, Unlucky));
        if (rules != RuleSet::HornOfTheAbyss)
            reader.Refuse(SideOption(side, Unlucky),
                          Spoken("bad luck is Horn of the Abyss's; give --rules hota as well."));
    }
}

// The strike and its two stacks.
void ReadStrike(CommandReader &reader, const QStringList &spells, const QStringList &spellLevels,
                BattleRequest &request)
{
    // The rules first: they say which creatures there are.
    std::string rules(RuleSetCode(RuleSet::Complete));
    reader.Choice(QStringLiteral("rules"), RuleSetCodes(), rules);
    request.Rules = RuleSetName(RuleSetOf(rules));
    reader.Creature(QStringLiteral("attacker"), request.AttCreature, RuleSetOf(rules));
    reader.Creature(QStringLiteral("defender"), request.DefCreature, RuleSetOf(rules));
    reader.Choice(QStringLiteral("spell"), spells, request.Spell);
    if (reader.IsSet(QStringLiteral("ranged")))
        request.Strike = "Ranged";
    else if (reader.IsSet(QStringLiteral("spell")))
        request.Strike = "Spell";
    reader.Choice(QStringLiteral("protection"), spellLevels, request.DefProtection);
    const std::pair<const char *, bool BattleRequest::*> flags[] = {
        {"far", &BattleRequest::Far},
        {"wall", &BattleRequest::Wall},
        {"petrified", &BattleRequest::DefPetrified},
        {"orb-of-vulnerability", &BattleRequest::OrbOfVulnerability},
    };
    for (const auto &[option, field] : flags)
        request.*field = reader.IsSet(QString::fromLatin1(option));
    // A stack's size left out is one not given, which the answer says it needs where it does.
    request.AttQty = request.DefQty = 0;
    reader.Number(QStringLiteral("quantity"), BattleRequest::QtyRange, request.AttQty);
    reader.Number(QStringLiteral("defenders"), BattleRequest::QtyRange, request.DefQty);
    reader.Number(QStringLiteral("hexes"), BattleRequest::HexesRange, request.Hexes);
    reader.Number(QStringLiteral("spell-damage"), BattleRequest::SpellDamageRange, request.SpellDamage);
}

// Each side's figures, hero and spells.
void ReadSides(CommandReader &reader, const QStringList &levels, const QStringList &spellLevels, BattleRequest &request)
{
    for (const Stack side : Sides) {
        const std::size_t at = Index(side);
        for (const NumberOption &figure : CreatureFigures())
            reader.Number(SideOption(side, figure.Name), figure.Range, request.*figure.Field[at]);
        for (const NumberOption &skill : HeroSkills())
            reader.Number(SideOption(side, skill.Name), skill.Range, request.*skill.Field[at]);
        for (const SkillOption &skill : Skills)
            reader.Choice(SideOption(side, skill.Name), levels, request.*skill.Field[at]);
        for (const SpecialistOption &specialist : Specialists) {
            const QString option = SideOption(side, specialist.Name);
            if (!reader.IsSet(option))
                continue;
            request.*SpecialtyFields[at] = specialist.Specialty;
            reader.Number(option, BattleRequest::HeroLevelRange, request.*HeroLevelFields[at]);
        }
        for (const StackSpell &spell : StackSpells)
            reader.Choice(SideOption(side, spell.Name), spellLevels, request.*spell.Field[at]);
        request.*LuckyFields[at] = reader.IsSet(SideOption(side, Lucky));
        request.*UnluckyFields[at] = reader.IsSet(SideOption(side, Unlucky));
    }
}

// The odds as CSV: for each section in turn, each number of creatures killed from none to the most, its chance and the
// chance of at least it, with 12 digits after the point. Where the odds are a prompt, nothing is written and the prompt
// is given, as by the two below.
std::string WriteOdds(const StrikeOdds &odds, std::ostream &csv)
{
    if (!odds.Prompt.empty())
        return odds.Prompt;
    csv << "section,kills,probability,at_least\n";
    const std::pair<const char *, const KillOdds *> sections[] = {{"preemptive_shot", &odds.Preemptive},
                                                                  {"strike", &odds.Strike},
                                                                  {"retaliation", &odds.Retaliation},
                                                                  {"second_strike", &odds.SecondStrike}};
    std::string row;
    for (const auto &[name, section] : sections) {
        for (std::size_t kills = 0; kills < section->Exactly.size(); ++kills) {
            row.assign(name)
                .append(",")
                .append(std::to_string(kills))
                .append(",")
                .append(DecimalText(section->Exactly[kills], 12))
                .append(",")
                .append(DecimalText(section->AtLeast[kills], 12))
                .append("\n");
            csv << row;
        }
    }
    return {};
}

// The stack it takes as CSV, a number left empty where no stack up to the most does it.
std::string WriteNeeded(const StackNeeded &needed, std::ostream &csv)
{
    if (!needed.Prompt.empty())
        return needed.Prompt;
    const auto number = [](int qty) { return qty == 0 ? std::string() : std::to_string(qty); };
    csv << "quantity_certain,quantity_even\n" << number(needed.Certain) << ',' << number(needed.Even) << '\n';
    return {};
}

// The fight as CSV: the chances of each outcome, and each side's creatures left on average.
std::string WriteFight(const FightOdds &fight, std::ostream &csv)
{
    if (!fight.Prompt.empty())
        return fight.Prompt;
    csv << "attacker_wins,defender_wins,undecided,attacker_left_average,defender_left_average\n"
        << DecimalText(fight.YoursWins, 12) << ',' << DecimalText(fight.EnemyWins, 12) << ','
        << DecimalText(fight.Undecided, 12) << ',' << DecimalText(Chance::Mixed(fight.YoursLeftAverage, false), 12)
        << ',' << DecimalText(Chance::Mixed(fight.EnemyLeftAverage, false), 12) << '\n';
    return {};
}

// The lines that say the answer needs a stack's size, naming the option that gives it.
CalcOutcome WithSizeOptions(CalcOutcome outcome)
{
    for (std::string &line : outcome.Lines) {
        if (line == EnemySizeNotGiven)
            line = ProgramText("Retaliation: --defenders gives the number of creatures in the enemy stack, which it "
                               "takes.");
        else if (line == YourSizeNotGiven)
            line = ProgramText("Its kills, and a second strike after it: --quantity gives the number of creatures in "
                               "your stack, which they take.");
        else if (line == EnemySizeNotGivenFirst)
            line = ProgramText("Preemptive shot: --defenders gives the number of creatures in the enemy stack, which "
                               "it takes.");
        else if (line == YourSizeNotGivenFirst)
            line = ProgramText("Its kills, and your shot after them: --quantity gives the number of creatures in your "
                               "stack, which they take.");
    }
    return outcome;
}

} // namespace

int AnswerBattle(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const QStringList spells = ChoiceTexts(DamageSpellNames());
    const QStringList levels = ChoiceTexts({std::begin(SkillLevelNames), std::end(SkillLevelNames)});
    // A spell on a stack: the window's levels, its "Not cast" first, and None, which casts it without the school's
    // skill, as at Basic.
    QStringList spellLevels = ChoiceTexts(StackSpellLevelNames());
    spellLevels.insert(1, QStringLiteral("None"));
    CommandReader reader(arguments, QStringLiteral("battle"),
                         Spoken("The damage of one strike in battle and the creatures it kills, with the\n"
                                "heroes, the spells on the stacks, luck and the creatures' abilities; then the\n"
                                "retaliation and a second strike, as on the Battle page. Each side's options\n"
                                "name it: --attacker-... for the attacking stack and its hero, --defender-...\n"
                                "for the defending ones. The attacker's may leave out the side where no one\n"
                                "would read them as the defender's, as --attack or --hero-attack. A spell's\n"
                                "level is the caster's skill in its school: at None, without the skill, the\n"
                                "spell works as at Basic."),
                         BattleOptions(spells, levels, spellLevels));
    BattleRequest request;
    RefuseSideless(reader);
    ReadStrike(reader, spells, spellLevels, request);
    ReadSides(reader, levels, spellLevels, request);
    CheckContradictions(reader, request);
    if (reader.IsSet(QStringLiteral("odds")))
        return reader.AnswerOne(
            QStringLiteral("odds"),
            [&request](Working *working) { return WithSizeOptions(CalculateOdds(request, working)); },
            [&request](std::ostream &csv) { return WriteOdds(OddsOfStrike(request), csv); }, out, err);
    if (reader.IsSet(QStringLiteral("needed"))) {
        // The stack it takes is the one asked for: the quantity is the answer's.
        request.AttQty = 1;
        return reader.AnswerOne(
            QStringLiteral("needed"), [&request](Working *working) { return CalculateNeeded(request, working); },
            [&request](std::ostream &csv) { return WriteNeeded(StackItTakes(request), csv); }, out, err);
    }
    if (reader.IsSet(QStringLiteral("fight")))
        return reader.AnswerOne(
            QStringLiteral("fight"), [&request](Working *working) { return CalculateFight(request, working); },
            [&request](std::ostream &csv) { return WriteFight(FightToTheEnd(request), csv); }, out, err);
    return reader.Answer([&request](Working *working) { return WithSizeOptions(CalculateBattle(request, working)); },
                         BattleColumns, out, err);
}
