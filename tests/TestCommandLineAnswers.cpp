// The terminal and the calculations give the same answers: every case of the rules' own tables, a few thousand
// random requests within the pages' ranges, and tables against their rows asked one by one. Most questions are
// asked in-process through the cli library; a share goes through the real executable as well.
#include "cli/CommandLine.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "tests/DamageCases.h"
#include "tests/SkillCases.h"
#include "tests/SpellCases.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <functional>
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
void AddChoice(QStringList &arguments, const char *option, const std::string &text,
               const std::vector<std::string_view> &choices)
{
    if (std::find(choices.begin(), choices.end(), text) != choices.end())
        arguments << QStringLiteral("--%1=%2").arg(option, QString::fromStdString(text));
}

void AddNumber(QStringList &arguments, const char *option, int value)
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
            << inRange + QStringList{"--explain"} << false << explained.Status << explained.Output
            << explained.Errors;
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

// Each creature, named as attacker and defender, answers as its figures typed in would.
void TestCommandLineAnswers::CreaturesGiveTheirFigures()
{
    for (const CreatureRow &creature : Creatures()) {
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
