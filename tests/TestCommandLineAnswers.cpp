// The terminal and the calculations give the same answers: every case of the rules' own tables, a few thousand
// random requests within the pages' ranges, and tables against their rows asked one by one. Most questions are
// asked in-process through the cli library; a share goes through the real executable as well.
#include "cli/CommandLine.h"
#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "tests/DamageCases.h"
#include "tests/SkillCases.h"
#include "tests/SpellCases.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <sstream>

namespace {

// What a terminal shows for a question.
struct Reply
{
    int Status;
    QString Output;
    QString Errors;
};

Reply AskInProcess(const QStringList &arguments)
{
    std::ostringstream out, err;
    const int status = AnswerCommandLine(QStringList{"korvath-calculator"} + arguments, out, err);
    return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
}

Reply AskProgram(const QStringList &arguments)
{
    QProcess program;
    program.start(QStringLiteral(CALC_PROGRAM), arguments);
    if (!program.waitForFinished() || program.exitStatus() != QProcess::NormalExit)
        return {-1, {}, QStringLiteral("the program did not end by itself")};
    return {program.exitCode(), QString::fromUtf8(program.readAllStandardOutput()),
            QString::fromUtf8(program.readAllStandardError())};
}

// What the page shows for the request: its lines in the result box, or its prompt in a message box; and when a
// working is given, after an empty line the working that the page's result shows on request.
Reply PageReply(const CalcOutcome &outcome, const Working *working = nullptr)
{
    if (outcome.IsPrompt())
        return {2, {}, QString::fromStdString(outcome.Prompt) + u'\n'};
    QString lines;
    for (const std::string &line : outcome.Lines)
        lines += QString::fromStdString(line) + u'\n';
    if (working != nullptr) {
        lines += u'\n';
        for (const std::string &step : working->Steps)
            lines += QString::fromStdString(step) + u'\n';
    }
    return {0, lines, {}};
}

// A text the lists do not hold is no choice for the rules, which on the command line is the option left out.
void AddChoice(QStringList &arguments, const QString &option, const std::string &text,
               const std::vector<std::string_view> &choices)
{
    if (std::find(choices.begin(), choices.end(), text) != choices.end())
        arguments << QStringLiteral("--%1=%2").arg(option, QString::fromStdString(text));
}

void AddNumber(QStringList &arguments, const QString &option, int value)
{
    arguments << QStringLiteral("--%1=%2").arg(option).arg(value);
}

QStringList SpellArguments(const SpellEffectRequest &request)
{
    const std::vector<std::string_view> levels(std::begin(SkillLevelNames), std::end(SkillLevelNames));
    QStringList arguments{"spell"};
    AddChoice(arguments, "spell", request.Spell, SpellNames());
    AddChoice(arguments, "water", request.Water, levels);
    AddChoice(arguments, "fire", request.Fire, levels);
    AddChoice(arguments, "air", request.Air, levels);
    AddChoice(arguments, "earth", request.Earth, levels);
    AddChoice(arguments, "sorcery", request.Sorcery, levels);
    QStringList orbs;
    const std::pair<bool, const char *> schools[] = {
        {request.WaterOrb, "water"}, {request.FireOrb, "fire"}, {request.AirOrb, "air"}, {request.EarthOrb, "earth"}};
    for (const auto &[has, school] : schools) {
        if (has)
            orbs << school;
    }
    if (!orbs.isEmpty())
        arguments << "--orb=" + orbs.join(u',');
    if (request.SpellSpec)
        AddNumber(arguments, "spell-specialist", request.SpellSpecTargetLevel);
    if (request.SorcerySpec)
        arguments << "--sorcery-specialist";
    AddNumber(arguments, "level", request.HeroLevel);
    AddNumber(arguments, "power", request.HeroSP);
    return arguments;
}

QStringList SkillArguments(const SkillEffectRequest &request)
{
    QStringList arguments{"skill"};
    AddChoice(arguments, "skill", request.SkillName, SkillNames());
    AddChoice(arguments, "skill-level", request.SkLevel, SkLevelNames());
    AddNumber(arguments, "level", request.SkillHeroLvl);
    return arguments;
}

QStringList DamageArguments(const DamageRequest &request)
{
    QStringList arguments{"damage"};
    AddNumber(arguments, "attack", request.Attack);
    AddNumber(arguments, "min", request.MinDmg);
    AddNumber(arguments, "max", request.MaxDmg);
    AddNumber(arguments, "quantity", request.Qty);
    AddNumber(arguments, "defense", request.Defense);
    AddNumber(arguments, "hp", request.HP);
    return arguments;
}

void AddFlag(QStringList &arguments, const QString &option, bool set)
{
    if (set)
        arguments << QStringLiteral("--%1").arg(option);
}

// The English names of the creatures under the rules, by default of both rule sets.
std::vector<std::string_view> CreatureNameList(RuleSet rules = RuleSet::HornOfTheAbyss)
{
    std::vector<std::string_view> names;
    for (const CreatureRow *creature : CreaturesUnder(rules))
        names.push_back(creature->Name);
    return names;
}

// "air-shield" for Air Shield.
QString SpellOptionName(std::string_view spell)
{
    return QString::fromLatin1(spell.data(), static_cast<qsizetype>(spell.size())).toLower().replace(u' ', u'-');
}

// The levels the command line takes for a spell on a stack: the window's, and None.
std::vector<std::string_view> SpellLevels()
{
    std::vector<std::string_view> levels = StackSpellLevelNames();
    levels.insert(levels.begin() + 1, "None");
    return levels;
}

// The options of battle for the request, written out field by field, each of a side's with its side. A spell strike
// is asked what it takes alone, the target and its stack; a shot travels no hexes.
QStringList BattleArguments(const BattleRequest &request)
{
    const std::vector<std::string_view> levels(std::begin(SkillLevelNames), std::end(SkillLevelNames));
    QStringList arguments{"battle"};
    if (RuleSetOf(request.Rules) != RuleSet::Complete)
        arguments << QStringLiteral("--rules=%1").arg(QString::fromLatin1(RuleSetCode(RuleSetOf(request.Rules))));
    AddChoice(arguments, "defender", request.DefCreature, CreatureNameList());
    AddNumber(arguments, "defenders", request.DefQty);
    AddNumber(arguments, "defender-hp", request.DefHP);
    if (request.Strike == "Spell") {
        AddChoice(arguments, "spell", request.Spell, DamageSpellNames());
        AddNumber(arguments, "spell-damage", request.SpellDamage);
        AddChoice(arguments, "protection", request.DefProtection, SpellLevels());
        AddFlag(arguments, "orb-of-vulnerability", request.OrbOfVulnerability);
        return arguments;
    }
    AddChoice(arguments, "attacker", request.AttCreature, CreatureNameList());
    AddNumber(arguments, "quantity", request.AttQty);
    AddFlag(arguments, "ranged", request.Strike == "Ranged");
    AddFlag(arguments, "far", request.Far);
    AddFlag(arguments, "wall", request.Wall);
    if (request.Strike != "Ranged")
        AddNumber(arguments, "hexes", request.Hexes);
    AddFlag(arguments, "petrified", request.DefPetrified);

    for (const auto &[side, fields] :
         {std::pair{QString("attacker-"), &AttackerFields}, std::pair{QString("defender-"), &DefenderFields}}) {
        AddNumber(arguments, side + "attack", request.*fields->Attack);
        AddNumber(arguments, side + "min", request.*fields->MinDmg);
        AddNumber(arguments, side + "max", request.*fields->MaxDmg);
        AddNumber(arguments, side + "defense", request.*fields->Defense);
        if (fields == &AttackerFields)
            AddNumber(arguments, side + "hp", request.*fields->HP);
        AddNumber(arguments, side + "hero-attack", request.*fields->HeroAttack);
        AddNumber(arguments, side + "hero-defense", request.*fields->HeroDefense);
        AddChoice(arguments, side + "offense", request.*fields->Offense, levels);
        AddChoice(arguments, side + "archery", request.*fields->Archery, levels);
        AddChoice(arguments, side + "armorer", request.*fields->Armorer, levels);
        for (const char *specialty : {"Offense", "Archery", "Armorer"}) {
            if (request.*fields->Specialty == specialty)
                AddNumber(arguments, side + QString(specialty).toLower() + "-specialist", request.*fields->HeroLevel);
        }
        const std::vector<std::string_view> spells = StackSpellNames();
        for (std::size_t i = 0; i < spells.size(); ++i)
            AddChoice(arguments, side + SpellOptionName(spells[i]), request.*fields->Spells[i], SpellLevels());
        AddFlag(arguments, side + "lucky", request.*fields->Lucky);
        AddFlag(arguments, side + "unlucky", request.*fields->Unlucky);
    }
    return arguments;
}

// Questions of battle that reach each part of the answer and each option: the kinds of strike, the heroes and spells
// of both sides, creatures' abilities, figures given, and prompts.
struct BattleQuestion
{
    const char *Name;
    BattleRequest Request;
};

const BattleQuestion BattleQuestions[] = {
    {"no creature chosen", {}},
    {"no defender chosen", {.AttCreature = "Pikeman"}},
    {"a shot beyond 10 hexes through a wall, shooting twice",
     {.Strike = "Ranged",
      .Far = true,
      .Wall = true,
      .AttCreature = "Marksman",
      .AttQty = 20,
      .DefCreature = "Pikeman",
      .DefQty = 30}},
    {"a shooter at full damage beyond 10 hexes",
     {.Strike = "Ranged",
      .Far = true,
      .AttCreature = "Sharpshooter",
      .AttQty = 5,
      .DefCreature = "Troll",
      .DefQty = 4}},
    {"a shooter hand to hand", {.AttCreature = "Archer", .AttQty = 12, .DefCreature = "Goblin", .DefQty = 40}},
    {"jousting over 8 hexes",
     {.Hexes = 8, .AttCreature = "Cavalier", .AttQty = 4, .DefCreature = "Griffin", .DefQty = 10}},
    {"jousting against pikemen",
     {.Hexes = 8, .AttCreature = "Champion", .AttQty = 4, .DefCreature = "Halberdier", .DefQty = 50}},
    {"death blow", {.AttCreature = "Dread Knight", .AttQty = 6, .DefCreature = "Crusader", .DefQty = 10}},
    {"striking twice against a retaliation",
     {.AttCreature = "Crusader", .AttQty = 8, .DefCreature = "Swordsman", .DefQty = 12}},
    {"no retaliation", {.AttCreature = "Vampire Lord", .AttQty = 10, .DefCreature = "Pikeman", .DefQty = 30}},
    {"hatred", {.AttCreature = "Archangel", .AttQty = 2, .DefCreature = "Arch Devil", .DefQty = 3}},
    {"ten Archangels against three Black Dragons",
     {.AttCreature = "Archangel", .AttQty = 10, .DefCreature = "Black Dragon", .DefQty = 3}},
    {"a spell against magic resistance and Protection",
     {.Strike = "Spell",
      .Spell = "Fireball",
      .SpellDamage = 165,
      .DefCreature = "Dwarf",
      .DefQty = 20,
      .DefProtection = "Advanced"}},
    {"the Orb of Vulnerability",
     {.Strike = "Spell",
      .Spell = "Lightning Bolt",
      .SpellDamage = 300,
      .OrbOfVulnerability = true,
      .DefCreature = "Battle Dwarf",
      .DefQty = 20}},
    {"a target immune to the spell",
     {.Strike = "Spell", .Spell = "Fireball", .SpellDamage = 500, .DefCreature = "Black Dragon", .DefQty = 2}},
    {"a spell's damage halved by the element",
     {.Strike = "Spell", .Spell = "Ice Bolt", .SpellDamage = 120, .DefCreature = "Fire Elemental", .DefQty = 9}},
    {"heroes and specialists on both sides",
     {.AttCreature = "Swordsman",
      .AttQty = 15,
      .AttHeroAttack = 10,
      .AttHeroDefense = 3,
      .AttOffense = "Advanced",
      .AttArmorer = "Basic",
      .AttSpecialty = "Offense",
      .AttHeroLevel = 12,
      .DefCreature = "Minotaur",
      .DefQty = 9,
      .DefHeroAttack = 5,
      .DefHeroDefense = 8,
      .DefOffense = "Basic",
      .DefArmorer = "Expert",
      .DefSpecialty = "Armorer",
      .DefHeroLevel = 20}},
    {"the other specialties",
     {.AttCreature = "Ogre",
      .AttQty = 7,
      .AttArmorer = "Advanced",
      .AttSpecialty = "Armorer",
      .AttHeroLevel = 30,
      .DefCreature = "Wolf Rider",
      .DefQty = 25,
      .DefOffense = "Expert",
      .DefSpecialty = "Offense",
      .DefHeroLevel = 9}},
    {"an archery specialist with Precision",
     {.Strike = "Ranged",
      .AttCreature = "Wood Elf",
      .AttQty = 14,
      .AttArchery = "Expert",
      .AttSpecialty = "Archery",
      .AttHeroLevel = 15,
      .AttPrecision = "Advanced",
      .DefCreature = "Gnoll",
      .DefQty = 60,
      .DefArchery = "Basic",
      .DefSpecialty = "Archery",
      .DefHeroLevel = 4}},
    {"the spells of the strike",
     {.AttCreature = "Orc",
      .AttQty = 20,
      .AttBless = "Expert",
      .AttBloodlust = "Advanced",
      .AttPrayer = "Basic",
      .DefCreature = "Lizardman",
      .DefQty = 30,
      .DefStoneSkin = "Advanced",
      .DefDisruptingRay = "Expert",
      .DefShield = "Basic"}},
    {"the spells of the strike back",
     {.AttCreature = "Orc",
      .AttQty = 20,
      .AttStoneSkin = "Expert",
      .AttDisruptingRay = "Basic",
      .AttShield = "Advanced",
      .AttAirShield = "Expert",
      .DefCreature = "Lizardman",
      .DefQty = 30,
      .DefBless = "Basic",
      .DefBloodlust = "Advanced",
      .DefPrecision = "Basic",
      .DefWeakness = "Advanced",
      .DefPrayer = "Expert",
      .DefFrenzy = "Basic"}},
    {"Curse on both stacks, Weakness and Frenzy on the attacker",
     {.AttCreature = "Ogre Mage",
      .AttQty = 10,
      .AttCurse = "Advanced",
      .AttWeakness = "Expert",
      .AttFrenzy = "Basic",
      .DefCreature = "Gnoll Marauder",
      .DefQty = 25,
      .DefCurse = "Expert"}},
    {"Air Shield against a shot",
     {.Strike = "Ranged",
      .AttCreature = "Lizard Warrior",
      .AttQty = 10,
      .DefCreature = "Harpy",
      .DefQty = 10,
      .DefAirShield = "Expert"}},
    {"figures given win over the creatures'",
     {.AttCreature = "Pikeman",
      .AttQty = 10,
      .AttAttack = 40,
      .AttDefense = 12,
      .AttMinDmg = 5,
      .AttMaxDmg = 9,
      .AttHP = 60,
      .DefCreature = "Peasant",
      .DefQty = 100,
      .DefAttack = 7,
      .DefDefense = 3,
      .DefMinDmg = 2,
      .DefMaxDmg = 4,
      .DefHP = 20}},
    {"luck on both sides",
     {.AttCreature = "Zealot", .AttQty = 5, .AttLucky = true, .DefCreature = "Monk", .DefQty = 5, .DefLucky = true}},
    {"a petrified target",
     {.AttCreature = "Behemoth", .AttQty = 2, .DefCreature = "Medusa", .DefQty = 8, .DefPetrified = true}},
};

// The request as the page's fields hold it after they are left: every number brought into its range.
SpellEffectRequest InRange(SpellEffectRequest request)
{
    request.SpellSpecTargetLevel = SpellEffectRequest::SpellSpecTargetLevelRange.Clamp(request.SpellSpecTargetLevel);
    request.HeroLevel = SpellEffectRequest::HeroLevelRange.Clamp(request.HeroLevel);
    request.HeroSP = SpellEffectRequest::HeroSPRange.Clamp(request.HeroSP);
    return request;
}

SkillEffectRequest InRange(SkillEffectRequest request)
{
    request.SkillHeroLvl = SkillEffectRequest::SkillHeroLvlRange.Clamp(request.SkillHeroLvl);
    return request;
}

DamageRequest InRange(DamageRequest request)
{
    request.Attack = DamageRequest::AttackRange.Clamp(request.Attack);
    request.MinDmg = DamageRequest::MinDmgRange.Clamp(request.MinDmg);
    request.MaxDmg = DamageRequest::MaxDmgRange.Clamp(request.MaxDmg);
    request.Qty = DamageRequest::QtyRange.Clamp(request.Qty);
    request.Defense = DamageRequest::DefenseRange.Clamp(request.Defense);
    request.HP = DamageRequest::HPRange.Clamp(request.HP);
    return request;
}

void CompareReplies(const Reply &actual, const Reply &expected)
{
    QCOMPARE(actual.Errors, expected.Errors);
    QCOMPARE(actual.Output, expected.Output);
    QCOMPARE(actual.Status, expected.Status);
}

// Empty when the terminal's reply is the page's, otherwise both, for a failure message.
QString Difference(const QStringList &arguments, const Reply &reply, const Reply &page)
{
    if (reply.Status == page.Status && reply.Output == page.Output && reply.Errors == page.Errors)
        return {};
    return QStringLiteral("%1\n  gives status %2: %3%4  the page: %5%6")
        .arg(arguments.join(u' '))
        .arg(reply.Status)
        .arg(reply.Output, reply.Errors, page.Output, page.Errors);
}

// A number outside the page's range is refused in one line naming an option, and nothing is answered.
void CompareRefusal(const Reply &actual)
{
    QCOMPARE(actual.Status, 1);
    QCOMPARE(actual.Output, QString());
    QVERIFY2(actual.Errors.startsWith("korvath-calculator: --") && actual.Errors.count(u'\n') == 1 &&
                 actual.Errors.endsWith(u'\n') && actual.Errors.contains("is not a whole number from"),
             qPrintable(actual.Errors));
}

} // namespace

class TestCommandLineAnswers : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void RulesCases_data();
    void RulesCases();
    void RandomRequests();
    void RandomBattles();
    void EachSideNamesItsOptions();
    void StrikesRefuseWhatTheyDoNotTake();
    void CreaturesGiveTheirFigures();
    void TablesAgreeWithTheirRows_data();
    void TablesAgreeWithTheirRows();
};

void TestCommandLineAnswers::initTestCase()
{
    // The executable names itself so; the messages begin with it.
    QCoreApplication::setApplicationName(QStringLiteral("korvath-calculator"));
}

void TestCommandLineAnswers::RulesCases_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // A case whose numbers lie outside the page's ranges is asked twice: as written, which the terminal refuses,
    // and as the page's fields would hold it, which must give the calculation's answer for the case. Asked again
    // with --explain, it adds the working the rules write for it.
    const auto add = [](const QString &name, const QStringList &typed, const QStringList &inRange,
                        const std::function<CalcOutcome(Working *)> &calculate) {
        const Reply page = PageReply(calculate(nullptr));
        Working working;
        const Reply explained = PageReply(calculate(&working), &working);
        const bool outside = typed != inRange;
        if (outside)
            QTest::newRow(qPrintable(name + " (as written)")) << typed << true << 1 << QString() << QString();
        QTest::newRow(qPrintable(name + (outside ? " (in range)" : "")))
            << inRange << false << page.Status << page.Output << page.Errors;
        QTest::newRow(qPrintable(name + " (explained)"))
            << inRange + QStringList{"--explain"} << false << explained.Status << explained.Output << explained.Errors;
    };
    for (const SpellCase &row : SpellCases)
        add(QStringLiteral("spell: ") + row.Name, SpellArguments(row.Request), SpellArguments(InRange(row.Request)),
            [&row](Working *working) { return CalculateSpellEffect(row.Request, working); });
    for (const SkillCase &row : SkillCases)
        add(QStringLiteral("skill: ") + row.Name, SkillArguments(row.Request), SkillArguments(InRange(row.Request)),
            [&row](Working *working) { return CalculateSkillEffect(row.Request, working); });
    for (const DamageCase &row : DamageCases)
        add(QStringLiteral("damage: ") + row.Name, DamageArguments(row.Request), DamageArguments(InRange(row.Request)),
            [&row](Working *working) { return CalculateDamage(row.Request, working); });
    for (const SingleCase &row : SingleCases)
        add(QStringLiteral("damage: ") + row.Name, DamageArguments(row.Request), DamageArguments(InRange(row.Request)),
            [&row](Working *working) { return CalculateDamage(row.Request, working); });
    for (const BattleQuestion &row : BattleQuestions)
        add(QStringLiteral("battle: ") + row.Name, BattleArguments(row.Request), BattleArguments(row.Request),
            [&row](Working *working) { return CalculateBattle(row.Request, working); });

    // A player's question as typed: the strike is hand to hand when no strike is named, the attacker's options leave
    // out their side, and the defending hero's Armorer names it.
    const QStringList pikemen{
        "battle", "--attacker", "Pikeman",      "--quantity",  "10", "--offense",          "Expert", "--bless",
        "Basic",  "--defender", "Black Dragon", "--defenders", "5",  "--defender-armorer", "Basic"};
    add(QStringLiteral("battle: ten blessed Pikemen against Black Dragons"), pikemen, pikemen, [](Working *working) {
        return CalculateBattle({.AttCreature = "Pikeman",
                                .AttQty = 10,
                                .AttOffense = "Expert",
                                .AttBless = "Basic",
                                .DefCreature = "Black Dragon",
                                .DefQty = 5,
                                .DefArmorer = "Basic"},
                               working);
    });
    const QStringList anyCase{"battle",        "--attacker=pikeman",      "--quantity=10", "--offense=EXPERT",
                              "--bless=basic", "--defender=black dragon", "--defenders=5", "--defender-armorer=bAsIc",
                              "--melee"};
    add(QStringLiteral("battle: the same in any case, hand to hand by name"), anyCase, anyCase, [](Working *working) {
        return CalculateBattle({.Strike = "Melee",
                                .AttCreature = "Pikeman",
                                .AttQty = 10,
                                .AttOffense = "Expert",
                                .AttBless = "Basic",
                                .DefCreature = "Black Dragon",
                                .DefQty = 5,
                                .DefArmorer = "Basic"},
                               working);
    });
}

void TestCommandLineAnswers::RulesCases()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, refused);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    // A table's CSV row holds a prompt unquoted, which a comma would break.
    QVERIFY(!errors.contains(u',') && !errors.contains(u'"'));
    for (const Reply &reply : {AskInProcess(arguments), AskProgram(arguments)}) {
        if (refused)
            CompareRefusal(reply);
        else
            CompareReplies(reply, {status, output, errors});
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCommandLineAnswers::RandomRequests()
{
    std::mt19937 random(20240609);
    const auto number = [&random](FieldRange range) {
        return std::uniform_int_distribution<int>(range.Minimum, range.Maximum)(random);
    };
    const auto flag = [&random] { return std::bernoulli_distribution(0.5)(random); };
    // A name from the list, or none chosen once in as many draws as the list is long.
    const auto choice = [&random](const std::vector<std::string_view> &names) {
        const int index = std::uniform_int_distribution<int>(0, static_cast<int>(names.size()))(random);
        return index == static_cast<int>(names.size()) ? std::string() : std::string(names[index]);
    };
    const std::vector<std::string_view> levels(std::begin(SkillLevelNames), std::end(SkillLevelNames));

    for (int i = 0; i < 3000; ++i) {
        QStringList arguments;
        CalcOutcome outcome;
        switch (i % 3) {
        case 0: {
            // The page lets the two specialties be chosen one at a time; the target level is kept either way.
            const int specialty = std::uniform_int_distribution<int>(0, 2)(random);
            const SpellEffectRequest request{.Spell = choice(SpellNames()),
                                             .Water = choice(levels),
                                             .Fire = choice(levels),
                                             .Air = choice(levels),
                                             .Earth = choice(levels),
                                             .Sorcery = choice(levels),
                                             .WaterOrb = flag(),
                                             .FireOrb = flag(),
                                             .AirOrb = flag(),
                                             .EarthOrb = flag(),
                                             .SpellSpec = specialty == 1,
                                             .SpellSpecTargetLevel =
                                                 number(SpellEffectRequest::SpellSpecTargetLevelRange),
                                             .SorcerySpec = specialty == 2,
                                             .HeroLevel = number(SpellEffectRequest::HeroLevelRange),
                                             .HeroSP = number(SpellEffectRequest::HeroSPRange)};
            arguments = SpellArguments(request);
            outcome = CalculateSpellEffect(request);
            break;
        }
        case 1: {
            const SkillEffectRequest request{.SkillHeroLvl = number(SkillEffectRequest::SkillHeroLvlRange),
                                             .SkillName = choice(SkillNames()),
                                             .SkLevel = choice(SkLevelNames())};
            arguments = SkillArguments(request);
            outcome = CalculateSkillEffect(request);
            break;
        }
        default: {
            DamageRequest request{.Attack = number(DamageRequest::AttackRange),
                                  .MinDmg = number(DamageRequest::MinDmgRange),
                                  .MaxDmg = number(DamageRequest::MaxDmgRange),
                                  .Qty = number(DamageRequest::QtyRange),
                                  .Defense = number(DamageRequest::DefenseRange),
                                  .HP = number(DamageRequest::HPRange)};
            // Equal damage gives the one-line answer, which random draws would hardly ever reach.
            if (i % 4 == 0)
                request.MaxDmg = request.MinDmg;
            arguments = DamageArguments(request);
            outcome = CalculateDamage(request);
            break;
        }
        }
        const Reply page = PageReply(outcome);
        const QString inProcess = Difference(arguments, AskInProcess(arguments), page);
        QVERIFY2(inProcess.isEmpty(), qPrintable(inProcess));
        if (i % 30 == 0) {
            const QString program = Difference(arguments, AskProgram(arguments), page);
            QVERIFY2(program.isEmpty(), qPrintable(program));
        }
    }
}

// Battles within the page's ranges: every field drawn, among the requests the command line can ask, and a shot by a
// creature that cannot shoot, which it refuses.
void TestCommandLineAnswers::RandomBattles()
{
    std::mt19937 random(20261216);
    const auto number = [&random](FieldRange range) {
        return std::uniform_int_distribution<int>(range.Minimum, range.Maximum)(random);
    };
    const auto flag = [&random] { return std::bernoulli_distribution(0.5)(random); };
    const auto pick = [&random](const std::vector<std::string_view> &names) {
        return std::string(names[std::uniform_int_distribution<std::size_t>(0, names.size() - 1)(random)]);
    };
    // A spell on a stack is given one time in three, "Not cast" among its levels.
    const std::vector<std::string_view> levels(std::begin(SkillLevelNames), std::end(SkillLevelNames));
    const auto spell = [&] {
        return std::bernoulli_distribution(1.0 / 3)(random) ? pick(SpellLevels()) : std::string();
    };
    // A figure is the creature's own half the time.
    const auto figure = [&](FieldRange range) { return flag() ? 0 : number(range); };
    // A battle in three is fought under Horn of the Abyss's rules, among its creatures.
    std::map<RuleSet, std::vector<std::string_view>> creatures, shooters;
    for (const RuleSet rules : RuleSets) {
        creatures[rules] = CreatureNameList(rules);
        for (const CreatureRow *creature : CreaturesUnder(rules)) {
            if (creature->Abilities.Shooter)
                shooters[rules].push_back(creature->Name);
        }
    }

    for (int i = 0; i < 1500; ++i) {
        const RuleSet rules = i % 3 == 2 ? RuleSet::HornOfTheAbyss : RuleSet::Complete;
        const std::string strike = pick(StrikeNames());
        BattleRequest request{.Rules = std::string(RuleSetName(rules)),
                              .Strike = strike,
                              .Hexes = number(BattleRequest::HexesRange),
                              .AttQty = number(BattleRequest::QtyRange),
                              .AttAttack = figure(BattleRequest::FigureRange),
                              .AttDefense = figure(BattleRequest::FigureRange),
                              .AttMinDmg = figure(BattleRequest::DamageFigureRange),
                              .AttMaxDmg = figure(BattleRequest::DamageFigureRange),
                              .AttHP = figure(BattleRequest::HPFigureRange),
                              .AttHeroAttack = number(BattleRequest::HeroSkillRange),
                              .AttHeroDefense = number(BattleRequest::HeroSkillRange),
                              .AttOffense = pick(levels),
                              .AttArchery = pick(levels),
                              .AttArmorer = pick(levels),
                              .AttSpecialty = pick(SpecialtyNames()),
                              .AttLucky = flag(),
                              .AttBless = spell(),
                              .AttCurse = spell(),
                              .AttBloodlust = spell(),
                              .AttPrecision = spell(),
                              .AttWeakness = spell(),
                              .AttStoneSkin = spell(),
                              .AttPrayer = spell(),
                              .AttFrenzy = spell(),
                              .AttDisruptingRay = spell(),
                              .AttShield = spell(),
                              .AttAirShield = spell(),
                              .DefCreature = pick(creatures[rules]),
                              .DefQty = number(BattleRequest::QtyRange),
                              .DefAttack = figure(BattleRequest::FigureRange),
                              .DefDefense = figure(BattleRequest::FigureRange),
                              .DefMinDmg = figure(BattleRequest::DamageFigureRange),
                              .DefMaxDmg = figure(BattleRequest::DamageFigureRange),
                              .DefHP = figure(BattleRequest::HPFigureRange),
                              .DefHeroAttack = number(BattleRequest::HeroSkillRange),
                              .DefHeroDefense = number(BattleRequest::HeroSkillRange),
                              .DefOffense = pick(levels),
                              .DefArchery = pick(levels),
                              .DefArmorer = pick(levels),
                              .DefSpecialty = pick(SpecialtyNames()),
                              .DefLucky = flag(),
                              .DefBless = spell(),
                              .DefCurse = spell(),
                              .DefBloodlust = spell(),
                              .DefPrecision = spell(),
                              .DefWeakness = spell(),
                              .DefStoneSkin = spell(),
                              .DefPrayer = spell(),
                              .DefFrenzy = spell(),
                              .DefDisruptingRay = spell(),
                              .DefShield = spell(),
                              .DefAirShield = spell(),
                              .DefPetrified = flag()};
        // The hero's level is asked only with a specialty.
        if (request.AttSpecialty != "None")
            request.AttHeroLevel = number(BattleRequest::HeroLevelRange);
        if (request.DefSpecialty != "None")
            request.DefHeroLevel = number(BattleRequest::HeroLevelRange);
        if (strike == "Spell") {
            request.Spell = pick(DamageSpellNames());
            request.SpellDamage = number(BattleRequest::SpellDamageRange);
            request.OrbOfVulnerability = flag();
            request.DefProtection = spell();
        } else {
            // A shot is mostly by a shooter: the command line refuses any other.
            request.AttCreature = pick(strike == "Ranged" && i % 8 != 0 ? shooters[rules] : creatures[rules]);
        }
        if (strike == "Ranged") {
            request.Far = flag();
            request.Wall = flag();
        }
        // Bad luck, which Horn of the Abyss's rules have, on a side that is not lucky.
        if (rules == RuleSet::HornOfTheAbyss) {
            request.AttUnlucky = !request.AttLucky && i % 4 == 0;
            request.DefUnlucky = !request.DefLucky && i % 4 == 1;
        }
        // Bless and Curse on one stack, which the command line refuses too, one time in ten; a spell strike is not
        // asked for the stacks' spells.
        if (i % 10 != 0 || strike == "Spell") {
            if (!request.AttBless.empty())
                request.AttCurse.clear();
            if (!request.DefBless.empty())
                request.DefCurse.clear();
        }

        const QStringList arguments = BattleArguments(request);
        const Reply reply = AskInProcess(arguments);
        // What the command line refuses as bad input is only what the rules would not answer either.
        const auto cast = [&levels](const std::string &level) {
            return std::find(levels.begin(), levels.end(), level) != levels.end();
        };
        const bool refused = (strike == "Ranged" && !CreatureByName(request.AttCreature, rules)->Abilities.Shooter) ||
                             (cast(request.AttBless) && cast(request.AttCurse)) ||
                             (cast(request.DefBless) && cast(request.DefCurse));
        if (refused) {
            QVERIFY2(reply.Status == 1 && reply.Output.isEmpty() && reply.Errors.count(u'\n') == 1,
                     qPrintable(arguments.join(u' ') + u'\n' + reply.Errors));
            QVERIFY(CalculateBattle(request).IsPrompt());
            continue;
        }
        const Reply page = PageReply(CalculateBattle(request));
        const QString inProcess = Difference(arguments, reply, page);
        QVERIFY2(inProcess.isEmpty(), qPrintable(inProcess));
        if (i % 30 == 0) {
            const QString program = Difference(arguments, AskProgram(arguments), page);
            QVERIFY2(program.isEmpty(), qPrintable(program));
        }
    }
}

// Every option of a side names its side, and the help lists it for both. Its name without the side, where the help
// gives it, is the attacker's: it answers as the attacker's option does, which is not as the defender's does. Any
// other name without a side is refused in one line naming both.
void TestCommandLineAnswers::EachSideNamesItsOptions()
{
    const QString help = AskInProcess({"battle", "--help"}).Output;
    // "  --attacker-offense <level>  ... Also written --offense." gives offense, <level> and whether it is kept.
    const QRegularExpression listed(R"(^  --(attacker|defender)-([a-z-]+)( <[a-z]+>)?)",
                                    QRegularExpression::MultilineOption);
    QMap<QString, QString> values; // the value each option takes, by its name without a side
    QMap<QString, QStringList> sides;
    for (auto match = listed.globalMatch(help); match.hasNext();) {
        const QRegularExpressionMatch option = match.next();
        sides[option.captured(2)] << option.captured(1);
        values[option.captured(2)] = option.captured(3) == " <level>" ? "Expert"
                                     : option.captured(3).isEmpty()   ? ""
                                                                      : "45";
    }
    QVERIFY(sides.contains("hero-defense") && sides.contains("air-shield") && sides.contains("lucky"));
    const QString flat = QString(help).replace(QRegularExpression(R"(\s+)"), " ");
    for (auto option = values.cbegin(); option != values.cend(); ++option) {
        const QString name = option.key();
        QCOMPARE(sides[name], (QStringList{"attacker", "defender"}));
        // Archery and Precision count for a shot; a specialist needs the skill it is a specialist in.
        const bool shot = name.contains("archery") || name == "precision";
        // Under Horn of the Abyss's rules, which have bad luck.
        QStringList battle{"battle",          "--rules=hota",   shot ? "--attacker=Marksman" : "--attacker=Archangel",
                           "--quantity=10",   "--defender=Devil", "--defenders=10",
                           "--explain"};
        if (shot)
            battle << "--ranged";
        if (name.endsWith("-specialist"))
            battle << "--attacker-" + name.section(u'-', 0, 0) + "=Basic";
        const QString value = option.value();
        const auto with = [&](const QString &given) {
            return battle + QStringList{value.isEmpty() ? "--" + given : "--" + given + "=" + value};
        };
        const Reply plain = AskInProcess(with(name));
        if (flat.contains("Also written --" + name + ".")) {
            CompareReplies(plain, AskInProcess(with("attacker-" + name)));
            const Reply defender = AskInProcess(with("defender-" + name));
            QVERIFY2(plain.Output + plain.Errors != defender.Output + defender.Errors, qPrintable(name));
        } else {
            CompareReplies(plain, {1,
                                   {},
                                   "korvath-calculator: --" + name + ": it names no side; give --attacker-" + name +
                                       " or --defender-" + name + ".\n"});
        }
        if (QTest::currentTestFailed())
            return;
    }
}

// A spell strike takes the spell's options, the target and its stack, and nothing else of battle: any other option
// is refused in one line that names it, rather than left out of the answer without a word. A shot travels no hexes.
void TestCommandLineAnswers::StrikesRefuseWhatTheyDoNotTake()
{
    const QString help = AskInProcess({"battle", "--help"}).Output;
    const QRegularExpression listed(R"(^  --([a-z-]+)(?: <([a-z|]+)>)?)", QRegularExpression::MultilineOption);
    const QStringList spell{"battle", "--spell=Fireball", "--spell-damage=100", "--defender=Dwarf"};
    // The odds of a spell strike are its own: its damage is certain, but for magic resistance.
    const QStringList taken{"defenders", "defender-hp", "protection", "orb-of-vulnerability",
                            "format",    "explain",     "language",   "odds",
                            "rules"};
    const QMap<QString, QString> values{{"n", "1"},          {"level", "Basic"}, {"name", "Pikeman"},
                                        {"csv|text", "text"}, {"code", "en"},     {"complete|hota", "hota"}};
    QStringList refused;
    for (auto match = listed.globalMatch(help); match.hasNext();) {
        const QRegularExpressionMatch listing = match.next();
        const QString option = listing.captured(1);
        if (std::any_of(spell.begin(), spell.end(),
                        [&option](const QString &given) { return given.startsWith("--" + option + "="); }))
            continue;
        const QString value = values.value(listing.captured(2));
        const Reply reply =
            AskInProcess(spell + QStringList{value.isEmpty() ? "--" + option : "--" + option + "=" + value});
        if (taken.contains(option)) {
            QVERIFY2(reply.Status == 0, qPrintable(option + ": " + reply.Errors));
        } else {
            QVERIFY2(reply.Status == 1 && reply.Output.isEmpty() && reply.Errors.count(u'\n') == 1 &&
                         reply.Errors.contains("--" + option + " "),
                     qPrintable(option + ": " + reply.Errors));
            refused << option;
        }
    }
    for (const QString option : {"quantity", "attacker-lucky", "attacker-offense", "attacker-bless", "defender-shield",
                                 "petrified", "hexes", "attacker-hp", "defender-hero-defense"})
        QVERIFY2(refused.contains(option), qPrintable(option));
    CompareReplies(AskInProcess({"battle", "--attacker=Archer", "--ranged", "--hexes=2", "--defender=Dwarf"}),
                   {1, {}, "korvath-calculator: --ranged and --hexes exclude each other; choose one.\n"});
}

// Each creature, named as attacker and defender, answers as its figures typed in would.
void TestCommandLineAnswers::CreaturesGiveTheirFigures()
{
    for (const CreatureRow *row : CreaturesUnder(RuleSet::Complete)) {
        const CreatureRow &creature = *row;
        const QString name = QString::fromLatin1(creature.Name.data(), static_cast<qsizetype>(creature.Name.size()));
        const QStringList arguments{"damage", "--attacker", name, "--defender", name, "--quantity", "7"};
        const Reply page = PageReply(CalculateDamage({.Attack = creature.Attack,
                                                      .MinDmg = creature.MinDamage,
                                                      .MaxDmg = creature.MaxDamage,
                                                      .Qty = 7,
                                                      .Defense = creature.Defense,
                                                      .HP = creature.HitPoints}));
        const QString difference = Difference(arguments, AskInProcess(arguments), page);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
}

// A table in text, and each of its rows asked as a question of its own with the options its heading names.
void TestCommandLineAnswers::TablesAgreeWithTheirRows_data()
{
    QTest::addColumn<QStringList>("question");
    QTest::addColumn<QStringList>("ranges");

    QTest::newRow("spell, three ranges") << QStringList{"spell", "--spell=Implosion", "--earth=Advanced",
                                                        "--sorcery=Expert", "--orb=earth"}
                                         << QStringList{"--power=1..4", "--spell-specialist=1..3", "--level=9..12"};
    QTest::newRow("spell, sorcery specialist")
        << QStringList{"spell", "--spell=Fireball", "--sorcery=Advanced", "--sorcery-specialist"}
        << QStringList{"--level=1..30"};
    QTest::newRow("skill by hero level") << QStringList{"skill", "--skill=Archery", "--skill-level=Expert"}
                                         << QStringList{"--level=1..99"};
    QTest::newRow("skill, first aid") << QStringList{"skill", "--skill=First Aid", "--skill-level=Basic"}
                                      << QStringList{"--level=1..3"};
    QTest::newRow("damage with prompts") << QStringList{"damage", "--attack=9", "--defense=1"}
                                         << QStringList{"--min=1..6", "--max=3..5", "--hp=6..7"};
    QTest::newRow("damage, quantity slowest")
        << QStringList{"damage", "--min=5", "--max=5"} << QStringList{"--quantity=3410..3420", "--attack=1..9"};
    QTest::newRow("battle, a stack and its hero")
        << QStringList{"battle", "--attacker=Crusader", "--defender=Swordsman", "--defenders=12", "--offense=Basic"}
        << QStringList{"--quantity=1..6", "--hero-attack=0..3", "--offense-specialist=1..2"};
    QTest::newRow("battle, a spell") << QStringList{"battle", "--spell=Fireball", "--defender=Dwarf", "--defenders=9"}
                                     << QStringList{"--spell-damage=95..110"};
    QTest::newRow("battle, prompts of figures")
        << QStringList{"battle", "--attacker=Pikeman", "--defender=Peasant"} << QStringList{"--min=2..4", "--max=2..3"};
}

void TestCommandLineAnswers::TablesAgreeWithTheirRows()
{
    QFETCH(QStringList, question);
    QFETCH(QStringList, ranges);
    const Reply table = AskInProcess(question + ranges + QStringList{"--format=text"});
    QCOMPARE(table.Errors, QString());

    // Headings begin with "--"; no answer line or prompt does.
    QStringList lines = table.Output.split(u'\n');
    QCOMPARE(lines.takeLast(), QString());
    int rows = 0;
    int status = 0;
    for (qsizetype first = 0; first < lines.size();) {
        const QString heading = lines[first];
        QVERIFY2(heading.startsWith("--"), qPrintable(heading));
        qsizetype end = first + 1;
        while (end < lines.size() && !lines[end].startsWith("--"))
            ++end;
        const QString answer = lines.mid(first + 1, end - first - 1).join(u'\n') + u'\n';
        const Reply row = AskInProcess(question + heading.split(u' '));
        QCOMPARE(row.Output + row.Errors, answer);
        status = std::max(status, row.Status);
        ++rows;
        first = end;
    }
    int expectedRows = 1;
    for (const QString &range : ranges) {
        const QStringList ends = range.section(u'=', 1).split(QStringLiteral(".."));
        expectedRows *= ends[1].toInt() - ends[0].toInt() + 1;
    }
    QCOMPARE(rows, expectedRows);
    QCOMPARE(table.Status, status);
}

QTEST_GUILESS_MAIN(TestCommandLineAnswers)
#include "TestCommandLineAnswers.moc"
