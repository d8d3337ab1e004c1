#include "cli/BattleCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/Battle.h"
#include "rules/Creatures.h"

#include <iterator>
#include <utility>
#include <vector>

namespace {

// An option without a side names what the strike itself takes: the attacking stack's attack, damage and luck, its
// hero's attack, Offense and Archery, the target's defense and hit points, its hero's defense and Armorer, and each
// spell on the stack it works on in the strike (--bless on the attacker, --shield on the target). What only the
// strike back takes names its side: --defender-attack, --attacker-hp, --defender-bless. So a plain question needs no
// side at all, and the help lists the options of the strike before those of the strike back.
enum class Part { Strike, StrikeBack };

// A hero or the stack an option is about.
enum class Stack { Attacking, Defending };

struct NumberOption
{
    Part For;
    const char *Option;
    QString Help; // its %1 is the range, and for a hero's skill %2 the value taken when the option is left out
    FieldRange Range;
    int BattleRequest::*Field;
};

// A creature's figure: its own where the option is left out or 0. Made when asked for, as are the hero's skills, so
// that the help is in the language installed.
std::vector<NumberOption> CreatureFigures()
{
    return {
        {Part::Strike, "attack",
         Spoken("The attack of the attacking creatures, %1; the creature's own when left out "
                "or 0."),
         BattleRequest::FigureRange, &BattleRequest::AttAttack},
        {Part::Strike, "min",
         Spoken("The minimum damage of one attacking creature, %1; the creature's own when left "
                "out or 0."),
         BattleRequest::DamageFigureRange, &BattleRequest::AttMinDmg},
        {Part::Strike, "max",
         Spoken("The maximum damage of one attacking creature, %1; the creature's own when left "
                "out or 0."),
         BattleRequest::DamageFigureRange, &BattleRequest::AttMaxDmg},
        {Part::Strike, "defense",
         Spoken("The defense of the defending creatures, %1; the creature's own when left "
                "out or 0."),
         BattleRequest::FigureRange, &BattleRequest::DefDefense},
        {Part::Strike, "hp",
         Spoken("The hit points of one defending creature, %1; the creature's own when left out "
                "or 0."),
         BattleRequest::HPFigureRange, &BattleRequest::DefHP},
        {Part::StrikeBack, "defender-attack",
         Spoken("The attack of the defending creatures, %1; the creature's own when left out or 0."),
         BattleRequest::FigureRange, &BattleRequest::DefAttack},
        {Part::StrikeBack, "defender-min",
         Spoken("The minimum damage of one defending creature, %1; the creature's own when left out or 0."),
         BattleRequest::DamageFigureRange, &BattleRequest::DefMinDmg},
        {Part::StrikeBack, "defender-max",
         Spoken("The maximum damage of one defending creature, %1; the creature's own when left out or 0."),
         BattleRequest::DamageFigureRange, &BattleRequest::DefMaxDmg},
        {Part::StrikeBack, "attacker-defense",
         Spoken("The defense of the attacking creatures, %1; the creature's own when left out or 0."),
         BattleRequest::FigureRange, &BattleRequest::AttDefense},
        {Part::StrikeBack, "attacker-hp",
         Spoken("The hit points of one attacking creature, %1; the creature's own when left out or 0."),
         BattleRequest::HPFigureRange, &BattleRequest::AttHP},
    };
}

// A hero's primary skill; 0 where the option is left out.
std::vector<NumberOption> HeroSkills()
{
    return {
        {Part::Strike, "hero-attack", Spoken("The attacking hero's attack skill, %1; %2 when left out."),
         BattleRequest::HeroSkillRange, &BattleRequest::AttHeroAttack},
        {Part::Strike, "hero-defense", Spoken("The defending hero's defense skill, %1; %2 when left out."),
         BattleRequest::HeroSkillRange, &BattleRequest::DefHeroDefense},
        {Part::StrikeBack, "defender-hero-attack", Spoken("The defending hero's attack skill, %1; %2 when left out."),
         BattleRequest::HeroSkillRange, &BattleRequest::DefHeroAttack},
        {Part::StrikeBack, "attacker-hero-defense", Spoken("The attacking hero's defense skill, %1; %2 when left out."),
         BattleRequest::HeroSkillRange, &BattleRequest::AttHeroDefense},
    };
}

// A hero's secondary skill, by the game's name.
struct SkillOption
{
    Part For;
    const char *Option;
    const char *Skill;
    Stack Hero;
    SkillLevel BattleRequest::*Field;
};

const SkillOption Skills[] = {
    {Part::Strike, "offense", "Offense", Stack::Attacking, &BattleRequest::AttOffense},
    {Part::Strike, "archery", "Archery", Stack::Attacking, &BattleRequest::AttArchery},
    {Part::Strike, "armorer", "Armorer", Stack::Defending, &BattleRequest::DefArmorer},
    {Part::StrikeBack, "defender-offense", "Offense", Stack::Defending, &BattleRequest::DefOffense},
    {Part::StrikeBack, "defender-archery", "Archery", Stack::Defending, &BattleRequest::DefArchery},
    {Part::StrikeBack, "attacker-armorer", "Armorer", Stack::Attacking, &BattleRequest::AttArmorer},
};

// A hero has one specialty; its option gives the hero's level, which the specialty grows with.
struct SpecialistOption
{
    Part For;
    const char *Option;
    const char *Specialty;
    Stack Hero;
    std::string BattleRequest::*Field;
    int BattleRequest::*HeroLevel;
};

const SpecialistOption Specialists[] = {
    {Part::Strike, "offense-specialist", "Offense", Stack::Attacking, &BattleRequest::AttSpecialty,
     &BattleRequest::AttHeroLevel},
    {Part::Strike, "archery-specialist", "Archery", Stack::Attacking, &BattleRequest::AttSpecialty,
     &BattleRequest::AttHeroLevel},
    {Part::Strike, "armorer-specialist", "Armorer", Stack::Defending, &BattleRequest::DefSpecialty,
     &BattleRequest::DefHeroLevel},
    {Part::StrikeBack, "defender-offense-specialist", "Offense", Stack::Defending, &BattleRequest::DefSpecialty,
     &BattleRequest::DefHeroLevel},
    {Part::StrikeBack, "defender-archery-specialist", "Archery", Stack::Defending, &BattleRequest::DefSpecialty,
     &BattleRequest::DefHeroLevel},
    {Part::StrikeBack, "attacker-armorer-specialist", "Armorer", Stack::Attacking, &BattleRequest::AttSpecialty,
     &BattleRequest::AttHeroLevel},
};

// Each spell a stack may have on it, with the stack it works on in the strike, which takes it without a side.
struct StackSpell
{
    const char *Name;
    Stack WorksOn;
    SkillLevel BattleRequest::*Attacking;
    SkillLevel BattleRequest::*Defending;
};

const StackSpell StackSpells[] = {
    {"Bless", Stack::Attacking, &BattleRequest::AttBless, &BattleRequest::DefBless},
    {"Curse", Stack::Attacking, &BattleRequest::AttCurse, &BattleRequest::DefCurse},
    {"Bloodlust", Stack::Attacking, &BattleRequest::AttBloodlust, &BattleRequest::DefBloodlust},
    {"Precision", Stack::Attacking, &BattleRequest::AttPrecision, &BattleRequest::DefPrecision},
    {"Weakness", Stack::Attacking, &BattleRequest::AttWeakness, &BattleRequest::DefWeakness},
    {"Prayer", Stack::Attacking, &BattleRequest::AttPrayer, &BattleRequest::DefPrayer},
    {"Frenzy", Stack::Attacking, &BattleRequest::AttFrenzy, &BattleRequest::DefFrenzy},
    {"Stone Skin", Stack::Defending, &BattleRequest::AttStoneSkin, &BattleRequest::DefStoneSkin},
    {"Disrupting Ray", Stack::Defending, &BattleRequest::AttDisruptingRay, &BattleRequest::DefDisruptingRay},
    {"Shield", Stack::Defending, &BattleRequest::AttShield, &BattleRequest::DefShield},
    {"Air Shield", Stack::Defending, &BattleRequest::AttAirShield, &BattleRequest::DefAirShield},
};

Stack Other(Stack stack)
{
    return stack == Stack::Attacking ? Stack::Defending : Stack::Attacking;
}

// "Air Shield" on the stack it works on is --air-shield, on the other --attacker-air-shield or --defender-....
QString SpellOption(const StackSpell &spell, Stack on)
{
    const QString name = QString::fromLatin1(spell.Name).toLower().replace(u' ', u'-');
    if (on == spell.WorksOn)
        return name;
    return (on == Stack::Attacking ? QStringLiteral("attacker-") : QStringLiteral("defender-")) + name;
}

// The strike and its stacks, then the options of the strike, then those of the strike back.
QList<QCommandLineOption> BattleOptions(const QStringList &spells, const QStringList &levels)
{
    const QString levelChoices = JoinChoices(SpokenNames(levels));
    const BattleRequest start;
    const auto number = [&start](const QString &help, FieldRange range, int BattleRequest::*field) {
        return DescribeNumber(help, range, start.*field);
    };
    QList<QCommandLineOption> options{
        {QStringLiteral("attacker"),
         Spoken("The attacking creature by name, whose figures and abilities count; a number given for a "
                "figure wins over its own. 'korvath-calculator creatures' lists the names."),
         QStringLiteral("name")},
        {QStringLiteral("quantity"),
         number(Spoken("The number of creatures in the attacking stack, %1; %2 when left out."),
                BattleRequest::QtyRange, &BattleRequest::AttQty),
         QStringLiteral("n")},
        {QStringLiteral("defender"), Spoken("The defending creature by name, which is struck and strikes back."),
         QStringLiteral("name")},
        {QStringLiteral("defenders"),
         number(Spoken("The number of creatures in the defending stack, %1; %2 when left out."),
                BattleRequest::QtyRange, &BattleRequest::DefQty),
         QStringLiteral("n")},
        {QStringLiteral("melee"), Spoken("The attacker strikes hand to hand, as when no strike is named.")},
        {QStringLiteral("ranged"), Spoken("The attacker shoots.")},
        {QStringLiteral("far"), Spoken("The shot is beyond 10 hexes.")},
        {QStringLiteral("wall"), Spoken("The shot goes through a town's wall.")},
        {QStringLiteral("hexes"),
         number(Spoken("The hexes the attacker travelled to strike, %1; %2 when left out."), BattleRequest::HexesRange,
                &BattleRequest::Hexes),
         QStringLiteral("n")},
        {QStringLiteral("lucky"), Spoken("The strike is lucky.")},
        {QStringLiteral("defender-lucky"), Spoken("The retaliation is lucky.")},
        {QStringLiteral("petrified"), Spoken("The target is petrified.")},
        {QStringLiteral("spell"),
         Spoken("The attacking hero strikes with a spell in place of a stack: %1.")
             .arg(JoinChoices(SpokenNames(spells))),
         QStringLiteral("name")},
        {QStringLiteral("spell-damage"),
         number(Spoken("The damage of the spell as the hero casts it, which 'korvath-calculator spell' works out, "
                       "%1; %2 when left out."),
                BattleRequest::SpellDamageRange, &BattleRequest::SpellDamage),
         QStringLiteral("n")},
        {QStringLiteral("protection"),
         Spoken("Protection from the spell's element on the target: %1; not cast when left out.").arg(levelChoices),
         QStringLiteral("level")},
        {QStringLiteral("orb-of-vulnerability"),
         Spoken("The attacking hero has the %1: the target's resistances do not count.")
             .arg(SpokenName("Orb of Vulnerability"))},
    };
    for (const Part part : {Part::Strike, Part::StrikeBack}) {
        for (const NumberOption &figure : CreatureFigures()) {
            if (figure.For == part)
                options.append({QString::fromLatin1(figure.Option), figure.Help.arg(DescribeRange(figure.Range)),
                                QStringLiteral("n")});
        }
        for (const NumberOption &skill : HeroSkills()) {
            if (skill.For == part)
                options.append({QString::fromLatin1(skill.Option), number(skill.Help, skill.Range, skill.Field),
                                QStringLiteral("n")});
        }
        for (const SkillOption &skill : Skills) {
            if (skill.For != part)
                continue;
            const QString help = skill.Hero == Stack::Attacking
                                     ? Spoken("The attacking hero's %1: %2; %3 when left out.")
                                     : Spoken("The defending hero's %1: %2; %3 when left out.");
            options.append({QString::fromLatin1(skill.Option),
                            help.arg(SpokenName(skill.Skill), levelChoices, SpokenName("None")),
                            QStringLiteral("level")});
        }
        for (const SpecialistOption &specialist : Specialists) {
            if (specialist.For != part)
                continue;
            const QString help = specialist.Hero == Stack::Attacking
                                     ? Spoken("The attacking hero is a specialist in %1; the hero's level, %2.")
                                     : Spoken("The defending hero is a specialist in %1; the hero's level, %2.");
            options.append({QString::fromLatin1(specialist.Option),
                            help.arg(SpokenName(specialist.Specialty), DescribeRange(BattleRequest::HeroLevelRange)),
                            QStringLiteral("n")});
        }
        for (const StackSpell &spell : StackSpells) {
            const Stack on = part == Part::Strike ? spell.WorksOn : Other(spell.WorksOn);
            const QString help = on == Stack::Attacking
                                     ? Spoken("%1 on the attacking stack: %2; not cast when left out.")
                                     : Spoken("%1 on the defending stack: %2; not cast when left out.");
            options.append(
                {SpellOption(spell, on), help.arg(SpokenName(spell.Name), levelChoices), QStringLiteral("level")});
        }
    }
    return options;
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
    // Each of Bless and Curse dispels the other, so a stack holds one of them.
    reader.Exclusive(QStringLiteral("bless"), QStringLiteral("curse"));
    reader.Exclusive(QStringLiteral("defender-bless"), QStringLiteral("defender-curse"));
    for (auto first = std::begin(Specialists); first != std::end(Specialists); ++first) {
        for (auto second = std::next(first); second != std::end(Specialists); ++second) {
            if (first->Field == second->Field)
                reader.Exclusive(QString::fromLatin1(first->Option), QString::fromLatin1(second->Option));
        }
    }
    // The rules would answer a shot by a creature that cannot shoot with a prompt; the options alone show it.
    if (const CreatureRow *attacker = FindCreature(request.AttCreature); attacker && !attacker->Abilities.Shooter)
        reader.Refuse(QStringLiteral("ranged"), Spoken("%1 cannot shoot.").arg(SpokenName(request.AttCreature)));
}

// The strike and its two stacks.
void ReadStrike(CommandReader &reader, const QStringList &spells, const QStringList &levels, BattleRequest &request)
{
    reader.Creature(QStringLiteral("attacker"), request.AttCreature);
    reader.Creature(QStringLiteral("defender"), request.DefCreature);
    reader.Choice(QStringLiteral("spell"), spells, request.Spell);
    if (reader.IsSet(QStringLiteral("ranged")))
        request.Strike = "Ranged";
    else if (reader.IsSet(QStringLiteral("spell")))
        request.Strike = "Spell";
    reader.Choice(QStringLiteral("protection"), levels, request.DefProtection);
    const std::pair<const char *, bool BattleRequest::*> flags[] = {
        {"far", &BattleRequest::Far},
        {"wall", &BattleRequest::Wall},
        {"lucky", &BattleRequest::AttLucky},
        {"defender-lucky", &BattleRequest::DefLucky},
        {"petrified", &BattleRequest::DefPetrified},
        {"orb-of-vulnerability", &BattleRequest::OrbOfVulnerability},
    };
    for (const auto &[option, field] : flags)
        request.*field = reader.IsSet(QString::fromLatin1(option));
    reader.Number(QStringLiteral("quantity"), BattleRequest::QtyRange, request.AttQty);
    reader.Number(QStringLiteral("defenders"), BattleRequest::QtyRange, request.DefQty);
    reader.Number(QStringLiteral("hexes"), BattleRequest::HexesRange, request.Hexes);
    reader.Number(QStringLiteral("spell-damage"), BattleRequest::SpellDamageRange, request.SpellDamage);
}

// Each side's figures, hero and spells.
void ReadSides(CommandReader &reader, const QStringList &levels, BattleRequest &request)
{
    for (const NumberOption &figure : CreatureFigures())
        reader.Number(QString::fromLatin1(figure.Option), figure.Range, request.*figure.Field);
    for (const NumberOption &skill : HeroSkills())
        reader.Number(QString::fromLatin1(skill.Option), skill.Range, request.*skill.Field);
    for (const SkillOption &skill : Skills)
        reader.Choice(QString::fromLatin1(skill.Option), levels, request.*skill.Field);
    for (const SpecialistOption &specialist : Specialists) {
        const QString option = QString::fromLatin1(specialist.Option);
        if (!reader.IsSet(option))
            continue;
        request.*specialist.Field = specialist.Specialty;
        reader.Number(option, BattleRequest::HeroLevelRange, request.*specialist.HeroLevel);
    }
    for (const StackSpell &spell : StackSpells) {
        reader.Choice(SpellOption(spell, Stack::Attacking), levels, request.*spell.Attacking);
        reader.Choice(SpellOption(spell, Stack::Defending), levels, request.*spell.Defending);
    }
}

} // namespace

int AnswerBattle(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const QStringList spells = ChoiceTexts(DamageSpellNames());
    const QStringList levels = ChoiceTexts({std::begin(SkillLevelNames), std::end(SkillLevelNames)});
    CommandReader reader(arguments, QStringLiteral("battle"),
                         Spoken("The damage of one strike in battle and the creatures it kills, with the\n"
                                "heroes, the spells on the stacks, luck and the creatures' abilities; then the\n"
                                "retaliation and a second strike, as on the Battle page. An option without a\n"
                                "side is the strike's: --armorer is the defending hero's, --shield on the\n"
                                "defending stack. What only the strike back takes names its side, as\n"
                                "--defender-attack or --attacker-shield. A spell's level is the caster's skill\n"
                                "in its school."),
                         BattleOptions(spells, levels));
    BattleRequest request;
    ReadStrike(reader, spells, levels, request);
    ReadSides(reader, levels, request);
    CheckContradictions(reader, request);
    return reader.Answer([&request](Working *working) { return CalculateBattle(request, working); }, BattleColumns, out,
                         err);
}
