// The program started from a terminal: what it prints and the status it ends with, with and without a display:
// its own options, the questions of the commands, their tables, and bad input.
#include "language/Catalog.h"
#include "language/CatalogSources.h"

#include "rules/Creatures.h"
#include "rules/GameNames.h"
#include "rules/Language.h"

#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <clocale>
#include <cwchar>

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The columns a terminal gives the line, as the C library's wcwidth counts them: two for a Chinese character.
int Columns(const QString &line)
{
    int columns = 0;
    for (const wchar_t character : line.toStdWString())
        columns += std::max(0, wcwidth(character));
    return columns;
}

// The program's output for the arguments, in no language of the environment's.
QString Output(const QStringList &arguments)
{
    QProcess program;
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QString::fromLatin1(variable));
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(CALC_PROGRAM), arguments);
    program.waitForFinished();
    return QString::fromUtf8(program.readAllStandardOutput());
}

} // namespace

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void Answers_data();
    void Answers();
    void Questions_data();
    void Questions();
    void Tables_data();
    void Tables();
    void Faults_data();
    void Faults();
    void Languages_data();
    void Languages();
    void SpellLevelsOnAStack();
    void HelpWithinTheTerminal_data();
    void HelpWithinTheTerminal();

private:
    static QString Reply(const QStringList &arguments);
    void RunRow();
    void Run(const QStringList &arguments, const QStringList &environment, int exitStatus, const QString &output,
             const QString &errors);
};

void TestCommandLine::Answers_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment"); // "NAME=value" sets, "NAME" removes
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const QString version = QStringLiteral("korvath-calculator " CALC_VERSION "\n");
    const QString noDisplay = "korvath-calculator: no display to show the window on: run it from a desktop session "
                              "(DISPLAY or WAYLAND_DISPLAY unset or unreachable).\n";
    const QStringList noServer{"DISPLAY", "WAYLAND_DISPLAY"};
    QTest::newRow("--version") << QStringList{"--version"} << noServer << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << noServer << 0 << version << "";
    QTest::newRow("--help") << QStringList{"--help"} << noServer << 0
                            << "Usage: korvath-calculator [options]\n"
                               "       korvath-calculator spell|skill|damage|battle|creatures [options]\n"
                               "Without arguments, korvath-calculator opens its window;\n"
                               "with a command, it answers in the terminal.\n"
                               "\n"
                               "Options:\n"
                               "  -h, --help         Show this help.\n"
                               "  -v, --version      Show the program's name and version.\n"
                               "  --language <code>  The language to answer in: en, ru, pl, de, fr or zh; the\n"
                               "                     environment's when left out.\n"
                               "\n"
                               "Commands:\n"
                               "  spell      The effect of a spell cast by a hero.\n"
                               "  skill      The bonus of a secondary-skill specialist.\n"
                               "  damage     The damage of one stack of creatures against another.\n"
                               "  battle     One strike in battle, with heroes, spells, luck and abilities.\n"
                               "  creatures  The game's creatures and their figures, as CSV.\n"
                               "\n"
                               "'korvath-calculator COMMAND --help' lists the command's options.\n"
                            << "";
    QTest::newRow("a command's help")
        << QStringList{"damage", "--help"} << noServer << 0
        << "Usage: korvath-calculator damage [options]\n"
           "A stack's damage to another and the creatures it kills, as on the Damage page.\n"
           "\n"
           "Options:\n"
           "  --attacker <name>    The attacking creature by name, which gives --attack,\n"
           "                       --min and --max; a number given wins over the creature's.\n"
           "                       'korvath-calculator creatures' lists the names.\n"
           "  --defender <name>    The defending creature by name, which gives --defense\n"
           "                       and --hp; a number given wins over the creature's.\n"
           "  --attack <n>         The attack skill of the attacking creatures, 1 to 99; 1\n"
           "                       when left out.\n"
           "  --min <n>            The minimum damage of one attacking creature, 1 to 999;\n"
           "                       1 when left out.\n"
           "  --max <n>            The maximum damage of one attacking creature, 1 to 999;\n"
           "                       1 when left out.\n"
           "  --quantity <n>       The number of creatures in the attacking stack, 1 to\n"
           "                       9999; 1 when left out.\n"
           "  --defense <n>        The defense skill of the defending creatures, 1 to 99; 1\n"
           "                       when left out.\n"
           "  --hp <n>             The hit points of one defending creature, 1 to 9999; 1\n"
           "                       when left out.\n"
           "  --format <csv|text>  csv: a header, then a row of numbers for each answer;\n"
           "                       text: the answer's lines. Text for a single question and\n"
           "                       csv for a table when left out.\n"
           "  --explain            After the answer, its working: each factor with where it\n"
           "                       came from, each product, and the value held before it is\n"
           "                       truncated. For a single question.\n"
           "  --language <code>    The language to answer in: en, ru, pl, de, fr or zh; the\n"
           "                       environment's when left out.\n"
           "  -h, --help           Show this help.\n"
           "\n"
           "Any number may be a range a..b, such as 1..20. The answer is then a table with\n"
           "a row for each combination, the last range on the command line varying fastest;\n"
           "a table holds at most 1000000 rows.\n"
           "Exit status: 0 for an answer, 1 for bad input, 2 for a prompt (a missing or\n"
           "inconsistent choice). A single question prints its prompt to standard error; a\n"
           "table gives it in the row it belongs to.\n"
        << "";
    QTest::newRow("unknown option") << QStringList{"--colour"} << noServer << 1 << ""
                                    << "korvath-calculator: unknown option '--colour'; see 'korvath-calculator "
                                       "--help'.\n";
    QTest::newRow("misspelt option") << QStringList{"--verison"} << noServer << 1 << ""
                                     << "korvath-calculator: unknown option '--verison'; did you mean '--version'?\n";
    QTest::newRow("an end of options, then nothing") << QStringList{"--"} << noServer << 1 << ""
                                                     << "korvath-calculator: nothing to do; try --help.\n";
    QTest::newRow("unknown command") << QStringList{"fireball"} << noServer << 1 << ""
                                     << "korvath-calculator: 'fireball' is not a command; choose spell, skill, "
                                        "damage, battle or creatures.\n";
    QTest::newRow("misspelt command") << QStringList{"damgae", "--hp", "3"} << noServer << 1 << ""
                                      << "korvath-calculator: 'damgae' is not a command; did you mean 'damage'?\n";
    QTest::newRow("a command after an option") << QStringList{"--version", "spell"} << noServer << 1 << ""
                                               << "korvath-calculator: unexpected argument 'spell'.\n";
    QTest::newRow("no X display") << QStringList{} << noServer + QStringList{"QT_QPA_PLATFORM=xcb"} << 1 << ""
                                  << noDisplay;
    QTest::newRow("no Wayland compositor")
        << QStringList{} << noServer + QStringList{"QT_QPA_PLATFORM=wayland", "XDG_RUNTIME_DIR=" + QDir::tempPath()}
        << 1 << "" << noDisplay;
}

// One question, as the page's result box or message box would answer it.
void TestCommandLine::Questions_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("the documented fireball")
        << QStringList{"spell", "--spell", "Fireball", "--fire", "Expert", "--orb", "fire", "--power", "5"} << 0
        << "165 HP\n"
        << "";
    QTest::newRow("names in any case: magic arrow takes the best school")
        << QStringList{"spell", "--spell", "magic arrow", "--water", "advanced", "--fire", "EXPERT"} << 0 << "40 HP\n"
        << "";
    QTest::newRow("a part of one name, and blanks about a name")
        << QStringList{"spell", "--spell", "ball", "--fire", " expe ", "--orb", "fire ", "--power", "5"} << 0
        << "165 HP\n"
        << "";
    QTest::newRow("orbs joined by commas and blanks")
        << QStringList{"spell", "--spell", "Fireball", "--orb", "water, fire"} << 0 << "37 HP\n"
        << "";
    QTest::newRow("orbs joined by commas")
        << QStringList{"spell", "--spell", "Fireball", "--orb", "water,fire"} << 0 << "37 HP\n"
        << "";
    QTest::newRow("option=value") << QStringList{"spell", "--spell=Ice Bolt", "--water=Basic", "--power=3"} << 0
                                  << "70 HP\n"
                                  << "";
    QTest::newRow("spell specialist against a level-2 target")
        << QStringList{"spell", "--spell", "Lightning Bolt", "--spell-specialist", "2", "--level", "10"} << 0
        << "40 HP\n"
        << "";
    QTest::newRow("sorcery specialist: 149.5 shows 149")
        << QStringList{"spell",   "--spell", "Fireball", "--sorcery", "Expert", "--sorcery-specialist",
                       "--level", "20",      "--power",  "10"}
        << 0 << "149 HP\n"
        << "";
    QTest::newRow("summoning") << QStringList{"spell",   "--spell", "Summon Water Elemental", "--water", "Advanced",
                                              "--power", "10"}
                               << 0 << "30 elementals\n"
                               << "";
    QTest::newRow("no spell is a prompt") << QStringList{"spell", "--fire", "Expert"} << 2 << ""
                                          << "Please select the spell.\n";
    QTest::newRow("estates") << QStringList{"skill", "--skill", "Estates", "--skill-level", "Expert"} << 0
                             << "Your hero will add 525 gold to your treasury every day.\n"
                             << "";
    QTest::newRow("offense at level 5") << QStringList{"skill",    "--skill", "offense", "--skill-level",
                                                       "Advanced", "--level", "5"}
                                        << 0 << "Overall skill effect is 25%.\n"
                                        << "";
    QTest::newRow("a skill without its level is a prompt") << QStringList{"skill", "--skill", "Archery"} << 2 << ""
                                                           << "Please choose the skill and its current level.\n";
    QTest::newRow("first aid is a prompt")
        << QStringList{"skill", "--skill", "First Aid", "--skill-level", "Basic"} << 2 << ""
        << "The effect of First Aid cannot be calculated: the skill has no base values.\n";
    QTest::newRow("damage at start") << QStringList{"damage"} << 0
                                     << "The attacking stack will cause 1 damage, killing 1 enemy creatures.\n"
                                     << "";
    QTest::newRow("damage range gives three values")
        << QStringList{"damage",     "--attack", "10",        "--min", "2",    "--max", "4",
                       "--quantity", "10",       "--defense", "5",     "--hp", "10"}
        << 0
        << "Minimum damage: the attacking stack will cause 25 damage, killing 2 enemy creatures;\n"
           "\n"
           "Average damage: the attacking stack will cause 37 damage, killing 3 enemy creatures;\n"
           "\n"
           "Maximum damage: the attacking stack will cause 50 damage, killing 5 enemy creatures.\n"
        << "";
    QTest::newRow("minimum above maximum is a prompt") << QStringList{"damage", "--min", "5", "--max", "3"} << 2 << ""
                                                       << "Minimum damage must be lower than the maximum damage.\n";
    QTest::newRow("the working after the answer")
        << QStringList{"skill", "--skill", "Intelligence", "--skill-level", "Expert", "--level", "3", "--explain"} << 0
        << "Overall skill effect is 114%.\n"
           "\n"
           "Skill: Intelligence at Expert, base 100%\n"
           "Specialist at level 3: 100 × (1 + 0.05 × 3)\n"
           "  1 + 0.05 × 3 = 1.15, held as 1.1499999999999999\n"
           "  100 × 1.1499999999999999 = 114.99999999999999 → 114\n"
        << "";
    QTest::newRow("a prompt has no working")
        << QStringList{"damage", "--min", "5", "--max", "3", "--explain"} << 2 << ""
        << "Minimum damage must be lower than the maximum damage.\n";
    QTest::newRow("creatures with blanks about them, and by a part")
        << QStringList{"damage", "--attacker", " Archangel ", "--defender", "black drag", "--quantity", "10"} << 0
        << "The attacking stack will cause 625 damage, killing 2 enemy creatures.\n"
        << "";
    QTest::newRow("ten Archangels against Black Dragons")
        << QStringList{"damage", "--attacker", "Archangel", "--defender", "Black Dragon", "--quantity", "10"} << 0
        << "The attacking stack will cause 625 damage, killing 2 enemy creatures.\n"
        << "";
    // Attack 42 against defense 25: 50 × 1.85 = 92.5; two hundred hit points are not one creature.
    QTest::newRow("creatures in any case, a number given wins over the creature's")
        << QStringList{"damage", "--attacker=archangel", "--attack=42", "--defender=BLACK DRAGON", "--hp=200"} << 0
        << "The attacking stack will cause 92 damage, killing 0 enemy creatures.\n"
        << "";
    // Attack 4 against defense 1: 20 × 1.15 = 23 at the least and 69 at the most, every Peasant of one hit point.
    QTest::newRow("a creature's damage range")
        << QStringList{"damage", "--attacker", "Pikeman", "--quantity", "20", "--defender", "Peasant"} << 0
        << "Minimum damage: the attacking stack will cause 23 damage, killing 23 enemy creatures;\n"
           "\n"
           "Average damage: the attacking stack will cause 46 damage, killing 46 enemy creatures;\n"
           "\n"
           "Maximum damage: the attacking stack will cause 69 damage, killing 69 enemy creatures.\n"
        << "";
    // Attack 30 against defense 25: 10 × 50 × 1.25 = 625, two of the three dragons. The one left answers with 40 to
    // 50 less 5 × 2.5 %: 35 and 43.75 shown whole.
    QTest::newRow("ten Archangels strike three Black Dragons")
        << QStringList{"battle",     "--attacker",   "Archangel",   "--quantity", "10",
                       "--defender", "Black Dragon", "--defenders", "3"}
        << 0
        << "Strike: 625 damage, killing 2 enemy creatures.\n"
           "Retaliation: 35 to 43 damage, 39 on average, killing 0 of your creatures.\n"
        << "";
    // A stack's size left out: the enemy's takes the whole strike, and the retaliation, or its kills, need the size.
    QTest::newRow("the enemy stack's size left out")
        << QStringList{"battle", "--attacker", "Archangel", "--quantity", "10", "--defender", "Devil"} << 0
        << "Strike: 975 damage, killing 6 enemy creatures.\n"
           "Retaliation: --defenders gives the number of creatures in the enemy stack, which it takes.\n"
        << "";
    QTest::newRow("your stack's size left out")
        << QStringList{"battle", "--attacker", "Crusader", "--defender", "Pikeman", "--defenders", "30"} << 0
        << "Strike: 9 to 13 damage, 11 on average, killing 0 to 1 enemy creature, 1 on average.\n"
           "Retaliation: 23 to 72 damage, 46 on average.\n"
           "Its kills, and a second strike after it: --quantity gives the number of creatures in your stack, which "
           "they take.\n"
        << "";
    // The odds, the stack it takes and the fight, as CSV for scripts: worked by hand, 2 Pikemen's nine rolls
    // against Peasants, and 87 Pikemen for 100 Peasants for certain, 44 for even.
    QTest::newRow("the odds as csv")
        << QStringList{"battle",  "--attacker",  "Pikeman", "--quantity", "2",        "--defender",
                       "Peasant", "--defenders", "100",     "--odds",     "--format", "csv"}
        << 0
        << "section,kills,probability,at_least\n"
           "strike,0,0.000000000000,1.000000000000\nstrike,1,0.000000000000,1.000000000000\n"
           "strike,2,0.111111111111,1.000000000000\nstrike,3,0.222222222222,0.888888888889\n"
           "strike,4,0.333333333333,0.666666666667\nstrike,5,0.222222222222,0.333333333333\n"
           "strike,6,0.111111111111,0.111111111111\n"
           "retaliation,0,0.000000000000,1.000000000000\nretaliation,1,0.000000000000,1.000000000000\n"
           "retaliation,2,1.000000000000,1.000000000000\n"
        << "";
    QTest::newRow("the stack it takes as csv")
        << QStringList{"battle",      "--attacker", "Pikeman",  "--defender", "Peasant",
                       "--defenders", "100",        "--needed", "--format",   "csv"}
        << 0 << "quantity_certain,quantity_even\n87,44\n"
        << "";
    QTest::newRow("a prompt instead of csv")
        << QStringList{"battle",     "--rules", "hota",        "--attacker", "Fangarm", "--quantity", "5",
                       "--defender", "Peasant", "--defenders", "4",          "--fight", "--format",   "csv"}
        << 2 << ""
        << "A fight to the end does not follow Hypnotize, which turns a stack to the other side.\n";
    QTest::newRow("the stack it takes needs the enemy's")
        << QStringList{"battle", "--attacker", "Pikeman", "--defender", "Peasant", "--needed"} << 1 << ""
        << "korvath-calculator: --needed needs --defenders as well.\n";
    QTest::newRow("a fight needs both stacks")
        << QStringList{"battle", "--attacker", "Pikeman", "--defender", "Peasant", "--defenders", "5", "--fight"} << 1
        << ""
        << "korvath-calculator: --fight needs --quantity as well.\n";
    QTest::newRow("the odds of one question")
        << QStringList{"battle",     "--attacker", "Pikeman",     "--quantity", "1..3",
                       "--defender", "Peasant",    "--defenders", "5",          "--odds"}
        << 1 << ""
        << "korvath-calculator: --odds answers one question; the range --quantity 1..3 asks for a table.\n";
    QTest::newRow("a shot is not answered")
        << QStringList{"battle", "--attacker", "Marksman", "--quantity",  "20", "--ranged",
                       "--far",  "--defender", "Pikeman",  "--defenders", "30"}
        << 0
        << "Strike: 21 to 31 damage, 26 on average, killing 2 to 3 enemy creatures, 2 on average.\n"
           "Second strike: 21 to 31 damage, 26 on average, killing 4 to 6 enemy creatures in all, 5 on average.\n"
           "No retaliation: a shot is not answered.\n"
        << "";
    QTest::newRow("a spell strike, Protection and magic resistance")
        << QStringList{"battle", "--spell",     "fireball", "--spell-damage", "165",     "--defender",
                       "dwarf",  "--defenders", "20",       "--protection",   "advanced"}
        << 0
        << "Strike: 82 damage, killing 4 enemy creatures.\n"
           "Magic resistance: a 20 % chance that Dwarf takes no damage.\n"
        << "";
    QTest::newRow("an immune target is a note")
        << QStringList{"battle", "--spell", "Fireball", "--spell-damage", "500", "--defender", "Black Dragon"} << 0
        << "Immune: Black Dragon takes no damage from Fireball.\n"
        << "";
    QTest::newRow("a battle without its target is a prompt")
        << QStringList{"battle", "--attacker", "Pikeman"} << 2 << ""
        << "Please select the enemy's creature.\n";
    QTest::newRow("under Horn of the Abyss, a lucky strike doubles its whole damage")
        << QStringList{"battle", "--rules", "hota",       "--attacker", "Haspid",      "--quantity",
                       "10",     "--lucky", "--defender", "Angel",      "--defenders", "20"}
        << 0
        << "Strike: 870 to 1594 damage, 1232 on average, killing 4 to 7 enemy creatures, 6 on average.\n"
           "Retaliation: 650 to 800 damage, 700 on average, killing 2 of your creatures.\n"
        << "";
    QTest::newRow("Horn of the Abyss's creatures of one town")
        << QStringList{"creatures", "--rules", "hota", "--town", "factory"} << 0
        << "name,town,level,attack,defense,min_damage,max_damage,hp\n"
           "Halfling,Factory,1,4,2,1,3,4\n"
           "Halfling Grenadier,Factory,1+,5,2,2,3,4\n"
           "Mechanic,Factory,2,6,5,3,4,14\n"
           "Engineer,Factory,2+,7,5,3,5,16\n"
           "Armadillo,Factory,3,5,10,3,5,25\n"
           "Bellwether Armadillo,Factory,3+,6,11,3,5,25\n"
           "Automaton,Factory,4,12,10,7,7,30\n"
           "Sentinel Automaton,Factory,4+,12,10,9,9,30\n"
           "Sandworm,Factory,5,13,12,12,16,50\n"
           "Olgoi-Khorkhoi,Factory,5+,15,12,12,16,60\n"
           "Gunslinger,Factory,6,17,12,14,24,45\n"
           "Bounty Hunter,Factory,6+,18,14,14,24,45\n"
           "Couatl,Factory,7,17,17,25,45,160\n"
           "Crimson Couatl,Factory,7+,21,21,25,45,200\n"
           "Dreadnought,Factory,7,18,20,40,50,200\n"
           "Juggernaut,Factory,7+,23,23,40,50,300\n"
        << "";
    QTest::newRow("the creatures of one town") << QStringList{"creatures", "--town", "castle"} << 0
                                               << "name,town,level,attack,defense,min_damage,max_damage,hp\n"
                                                  "Pikeman,Castle,1,4,5,1,3,10\n"
                                                  "Halberdier,Castle,1+,6,5,2,3,10\n"
                                                  "Archer,Castle,2,6,3,2,3,10\n"
                                                  "Marksman,Castle,2+,6,3,2,3,10\n"
                                                  "Griffin,Castle,3,8,8,3,6,25\n"
                                                  "Royal Griffin,Castle,3+,9,9,3,6,25\n"
                                                  "Swordsman,Castle,4,10,12,6,9,35\n"
                                                  "Crusader,Castle,4+,12,12,7,10,35\n"
                                                  "Monk,Castle,5,12,7,10,12,30\n"
                                                  "Zealot,Castle,5+,12,10,10,12,30\n"
                                                  "Cavalier,Castle,6,15,15,15,25,100\n"
                                                  "Champion,Castle,6+,16,16,20,25,100\n"
                                                  "Angel,Castle,7,20,20,50,50,200\n"
                                                  "Archangel,Castle,7+,30,30,50,50,250\n"
                                               << "";
    QTest::newRow("one question as csv") << QStringList{"skill", "--skill",  "Archery", "--skill-level",
                                                        "Basic", "--format", "csv"}
                                         << 0 << "effect,unit,prompt\n10,%,\n"
                                         << "";
    QTest::newRow("one prompt as csv") << QStringList{"damage", "--min", "4", "--max", "3", "--format", "CSV"} << 2
                                       << "min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,"
                                          "prompt\n"
                                          ",,,,,,Minimum damage must be lower than the maximum damage.\n"
                                       << "";
}

// Ranges: one row for each combination, as CSV or as the lines, the last range on the command line fastest.
void TestCommandLine::Tables_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    QTest::newRow("spell power 1 to 3") << QStringList{"spell",  "--spell", "Fireball", "--fire",
                                                       "Expert", "--power", "1..3"}
                                        << 0 << "power,effect,unit,prompt\n1,70,HP,\n2,80,HP,\n3,90,HP,\n"
                                        << "";
    QTest::newRow("a range of one number is still a table")
        << QStringList{"spell", "--spell", "Cure", "--power", "3..3"} << 0 << "power,effect,unit,prompt\n3,25,HP,\n"
        << "";
    QTest::newRow("gold by hero level") << QStringList{"skill", "--skill", "Estates", "--skill-level",
                                                       "Basic", "--level", "3..4"}
                                        << 0 << "level,effect,unit,prompt\n3,143,gold,\n4,150,gold,\n"
                                        << "";
    QTest::newRow("two ranges, the hit points fastest")
        << QStringList{"damage", "--min", "3", "--max", "3", "--quantity", "1..2", "--hp", "1..2"} << 0
        << "quantity,hp,min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
           "1,1,3,3,3,3,3,3,\n"
           "1,2,3,1,3,1,3,1,\n"
           "2,1,6,6,6,6,6,6,\n"
           "2,2,6,3,6,3,6,3,\n"
        << "";
    QTest::newRow("two ranges, the quantity fastest")
        << QStringList{"damage", "--hp", "1..2", "--min", "3", "--max", "3", "--quantity", "1..2"} << 0
        << "hp,quantity,min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
           "1,1,3,3,3,3,3,3,\n"
           "1,2,6,6,6,6,6,6,\n"
           "2,1,3,1,3,1,3,1,\n"
           "2,2,6,3,6,3,6,3,\n"
        << "";
    QTest::newRow("minimum, average and maximum")
        << QStringList{"damage",     "--attack", "10",        "--min", "2",    "--max", "4",
                       "--quantity", "10",       "--defense", "5",     "--hp", "9..10"}
        << 0
        << "hp,min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
           "9,25,2,37,4,50,5,\n"
           "10,25,2,37,3,50,5,\n"
        << "";
    QTest::newRow("prompts fill their rows") << QStringList{"damage", "--min", "1..3", "--max", "2"} << 2
                                             << "min,min_damage,min_kills,average_damage,average_kills,max_damage,"
                                                "max_kills,prompt\n"
                                                "1,1,1,1,1,2,2,\n"
                                                "2,2,2,2,2,2,2,\n"
                                                "3,,,,,,,Minimum damage must be lower than the maximum damage.\n"
                                             << "";
    const QString battleHeader = "min_damage,average_damage,max_damage,min_kills,average_kills,max_kills,"
                                 "death_blow_min_damage,death_blow_average_damage,death_blow_max_damage,"
                                 "death_blow_min_kills,death_blow_average_kills,death_blow_max_kills,"
                                 "retaliation_min_damage,retaliation_average_damage,retaliation_max_damage,"
                                 "retaliation_min_kills,retaliation_average_kills,retaliation_max_kills,"
                                 "second_strike_min_damage,second_strike_average_damage,second_strike_max_damage,"
                                 "second_strike_min_kills,second_strike_average_kills,second_strike_max_kills,prompt\n";
    // One dragon or two are all killed and cannot answer; of three, one is left to.
    QTest::newRow("battle: a single damage fills its three columns")
        << QStringList{"battle",     "--attacker",   "Archangel",   "--quantity", "10",
                       "--defender", "Black Dragon", "--defenders", "1..3"}
        << 0
        << "defenders," + battleHeader +
               "1,625,625,625,1,1,1,,,,,,,,,,,,,,,,,,,\n"
               "2,625,625,625,2,2,2,,,,,,,,,,,,,,,,,,,\n"
               "3,625,625,625,2,2,2,,,,,,,35,39,43,0,0,0,,,,,,,\n"
        << "";
    // Attack 4 and 5 against defense 1: 10 × 1 to 3 × 1.15 and × 1.2.
    QTest::newRow("battle: the column named as the option was typed")
        << QStringList{"battle",     "--attacker", "Pikeman",     "--quantity", "10",
                       "--defender", "Peasant",    "--defenders", "100",        "--attack=4..5"}
        << 0
        << "attack," + battleHeader +
               "4,11,23,34,11,23,34,,,,,,,59,69,80,5,6,8,,,,,,,\n"
               "5,12,24,36,12,24,36,,,,,,,57,68,79,5,6,7,,,,,,,\n"
        << "";
    QTest::newRow("battle: the Death Blow's columns")
        << QStringList{"battle",   "--attacker",  "Dread Knight", "--quantity", "6",  "--defender",
                       "Crusader", "--defenders", "10",           "--format",   "csv"}
        << 0 << battleHeader + "117,175,234,3,5,6,207,310,414,5,8,10,23,36,59,0,0,0,,,,,,,\n"
        << "";
    QTest::newRow("battle: the second strike's columns")
        << QStringList{"battle",     "--attacker", "Crusader",    "--quantity", "8..9",
                       "--defender", "Swordsman",  "--defenders", "12"}
        << 0
        << "quantity," + battleHeader +
               "8,56,68,80,1,1,2,,,,,,,57,78,94,1,2,2,42,51,70,2,3,4,\n"
               "9,63,76,90,1,2,2,,,,,,,57,71,94,1,2,2,49,59,80,3,3,4,\n"
        << "";
    QTest::newRow("battle: an immune target leaves its row empty")
        << QStringList{"battle", "--spell", "Fireball", "--defender", "Black Dragon", "--spell-damage", "500..501"} << 0
        << "spell-damage," + battleHeader + "500,,,,,,,,,,,,,,,,,,,,,,,,,\n501,,,,,,,,,,,,,,,,,,,,,,,,,\n"
        << "";
    QTest::newRow("battle: a prompt in its row")
        << QStringList{"battle",  "--attacker", "Pikeman", "--quantity", "20", "--defender",
                       "Peasant", "--min",      "3..4",    "--max",      "3"}
        << 2
        << "min," + battleHeader +
               "3,69,69,69,69,69,69,,,,,,,,,,,,,,,,,,,\n"
               "4,,,,,,,,,,,,,,,,,,,,,,,,,Minimum damage must be lower than the maximum damage.\n"
        << "";
    QTest::newRow("as text") << QStringList{"spell",  "--spell",  "Summon Fire Elemental",
                                            "--fire", "Expert",   "--power",
                                            "1..2",   "--format", "text"}
                             << 0 << "--power 1\n4 elementals\n--power 2\n8 elementals\n"
                             << "";
    QTest::newRow("as text with prompts")
        << QStringList{"skill", "--skill", "Archery", "--level", "1..2", "--format", "text"} << 2
        << "--level 1\nPlease choose the skill and its current level.\n"
           "--level 2\nPlease choose the skill and its current level.\n"
        << "";
    QTest::newRow("as text, two ranges")
        << QStringList{"damage", "--min", "1..2", "--max", "2", "--quantity", "3..4", "--format", "text"} << 0
        << "--min 1 --quantity 3\n"
           "Minimum damage: the attacking stack will cause 3 damage, killing 3 enemy creatures;\n"
           "\n"
           "Average damage: the attacking stack will cause 4 damage, killing 4 enemy creatures;\n"
           "\n"
           "Maximum damage: the attacking stack will cause 6 damage, killing 6 enemy creatures.\n"
           "--min 1 --quantity 4\n"
           "Minimum damage: the attacking stack will cause 4 damage, killing 4 enemy creatures;\n"
           "\n"
           "Average damage: the attacking stack will cause 6 damage, killing 6 enemy creatures;\n"
           "\n"
           "Maximum damage: the attacking stack will cause 8 damage, killing 8 enemy creatures.\n"
           "--min 2 --quantity 3\n"
           "The attacking stack will cause 6 damage, killing 6 enemy creatures.\n"
           "--min 2 --quantity 4\n"
           "The attacking stack will cause 8 damage, killing 8 enemy creatures.\n"
        << "";
}

// Bad input: one line naming the option and what it takes, status 1, and nothing on standard output.
void TestCommandLine::Faults_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    const auto fault = [](const char *name, const QStringList &arguments, const QString &line) {
        QTest::newRow(name) << arguments << 1 << QString() << "korvath-calculator: " + line + "\n";
    };
    // Horn of the Abyss's creatures, towns and bad luck take its rules, and the Damage page has none of them: its
    // Nix is not taken for a part of the Phoenix.
    fault("a creature of Horn of the Abyss", {"battle", "--attacker", "Nix", "--defender", "Angel"},
          "--attacker: 'Nix' is a creature of Horn of the Abyss; give --rules hota.");
    fault("and on the Damage page", {"damage", "--defender", "sea dog"},
          "--defender: 'sea dog' is a creature of Horn of the Abyss, and this command takes the complete edition's.");
    fault("a town of Horn of the Abyss", {"creatures", "--town", "Factory"},
          "--town: Factory is a town of Horn of the Abyss; give --rules hota.");
    fault("bad luck", {"battle", "--attacker", "Pikeman", "--defender", "Peasant", "--defender-unlucky"},
          "--defender-unlucky: bad luck is Horn of the Abyss's; give --rules hota as well.");
    fault("luck both ways",
          {"battle", "--rules", "hota", "--attacker", "Pikeman", "--lucky", "--unlucky", "--defender", "Peasant"},
          "--lucky and --unlucky exclude each other; choose one.");
    fault("no such rules", {"battle", "--rules", "sod", "--attacker", "Pikeman", "--defender", "Peasant"},
          "--rules: 'sod' is not a choice; choose complete or hota.");
    fault("below the range", {"spell", "--power", "0"},
          "--power: '0' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("above the range", {"damage", "--quantity", "10000"},
          "--quantity: '10000' is not a whole number from 1 to 9999, nor a range a..b of them.");
    fault("target level above 10", {"spell", "--spell-specialist", "11"},
          "--spell-specialist: '11' is not a whole number from 1 to 10, nor a range a..b of them.");
    fault("beyond any int", {"skill", "--level", "99999999999"},
          "--level: '99999999999' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a negative number", {"damage", "--hp=-3"},
          "--hp: '-3' is not a whole number from 1 to 9999, nor a range a..b of them.");
    fault("a sign", {"damage", "--hp", "+3"},
          "--hp: '+3' is not a whole number from 1 to 9999, nor a range a..b of them.");
    fault("a fraction", {"damage", "--attack", "2.5"},
          "--attack: '2.5' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a blank", {"damage", "--attack", " 2"},
          "--attack: ' 2' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a range without its end", {"spell", "--power", "1.."},
          "--power: '1..' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a range of three dots", {"spell", "--power", "1...4"},
          "--power: '1...4' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a range reaching out of the field", {"spell", "--level", "90..100"},
          "--level: '90..100' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a range running backwards", {"damage", "--min", "5..1"},
          "--min: the range '5..1' runs backwards; write 1..5.");
    fault("a misspelt spell", {"spell", "--spell", "Fierball"},
          "--spell: 'Fierball' is not a choice; did you mean 'Fireball'?");
    fault("a misspelling close to two spells", {"spell", "--spell", "summon fir elemental"},
          "--spell: 'summon fir elemental' is not a choice; did you mean 'Summon Air Elemental' or 'Summon Fire "
          "Elemental'?");
    fault("a name far from every spell", {"spell", "--spell", "Haste"},
          "--spell: 'Haste' is not a choice; choose Magic Arrow, Ice Bolt, Lightning Bolt, Chain Lightning, "
          "Fireball, Inferno, Armageddon, Implosion, Destroy Undead, Death Ripple, Fire Wall, Hypnotise, "
          "Summon Air Elemental, Summon Water Elemental, Summon Fire Elemental, Summon Earth Elemental, "
          "Animate Dead, Meteor Shower, Resurrection, Land Mine, Cure or Frost Ring.");
    fault("letters swapped in a level", {"spell", "--fire", "Expret"},
          "--fire: 'Expret' is not a choice; did you mean 'Expert'?");
    fault("the skill page offers no None", {"skill", "--skill-level", "None"},
          "--skill-level: 'None' is not a choice; choose Basic, Advanced or Expert.");
    fault("a misspelt skill", {"skill", "--skill", "Eagel Eye"},
          "--skill: 'Eagel Eye' is not a choice; did you mean 'Eagle Eye'?");
    fault("an orb of no school", {"spell", "--orb", "fire,wter"},
          "--orb: 'wter' is not a choice; did you mean 'water'?");
    fault("an unknown format", {"spell", "--format", "json"}, "--format: 'json' is not a choice; choose csv or text.");
    fault("both specialties", {"spell", "--spell-specialist", "3", "--sorcery-specialist"},
          "--spell-specialist and --sorcery-specialist exclude each other; choose one.");
    fault("a repeated number", {"spell", "--power", "3", "--power=4"}, "--power: given more than once.");
    fault("a repeated flag", {"spell", "--sorcery-specialist", "--sorcery-specialist"},
          "--sorcery-specialist: given more than once.");
    fault("a misspelt option", {"damage", "--quantiy", "3"}, "unknown option '--quantiy'; did you mean '--quantity'?");
    fault("an option of another command", {"skill", "--power", "3"},
          "unknown option '--power'; see 'korvath-calculator skill --help'.");
    fault("a missing value", {"damage", "--hp"}, "Missing value after '--hp'.");
    fault("a value for a flag", {"spell", "--sorcery-specialist=yes"},
          "Unexpected value after '--sorcery-specialist'.");
    fault("an argument that is no option", {"spell", "Fireball"}, "unexpected argument 'Fireball'.");
    fault("a misspelt creature", {"damage", "--attacker", "Archangle"},
          "--attacker: 'Archangle' is not a choice; did you mean 'Archangel'?");
    fault("a name far from every creature", {"damage", "--defender", "Haste"},
          "--defender: 'Haste' is not a choice; 'korvath-calculator creatures' lists them.");
    fault("a part of creatures' names", {"damage", "--attacker", "GOLEM"},
          "--attacker: 'GOLEM' is not a choice; did you mean 'Stone Golem', 'Iron Golem', 'Gold Golem' or "
          "'Diamond Golem'?");
    // Every name that holds it, though one of them is a close misspelling too.
    fault("a part of names, one of them close", {"damage", "--attacker", " Arch "},
          "--attacker: 'Arch' is not a choice; did you mean 'Archer', 'Archangel', 'Arch Mage', 'Arch Devil' or "
          "'Wyvern Monarch'?");

    fault("a part held by too many creatures", {"damage", "--defender", "ent"},
          "--defender: 'ent' is not a choice; 'korvath-calculator creatures' lists them.");
    fault("a part too short to mean a name", {"skill", "--skill", "ar"},
          "--skill: 'ar' is not a choice; choose Armorer, Offense, Logistics, Navigation, Intelligence, Sorcery, "
          "Necromancy, Archery, Eagle Eye, First Aid, Estates, Learning or Resistance.");
    fault("a part of two spells", {"spell", "--spell", "bolt"},
          "--spell: 'bolt' is not a choice; did you mean 'Ice Bolt' or 'Lightning Bolt'?");
    fault("a misspelt town", {"creatures", "--town", "Infenro"},
          "--town: 'Infenro' is not a choice; did you mean 'Inferno'?");
    fault("a name too long to quote whole", {"damage", "--defender", QString(50000, u'ж')},
          "--defender: '" + QString(80, u'ж') + "…' is not a choice; 'korvath-calculator creatures' lists them.");
    fault("a number too long to quote whole", {"battle", "--hexes", QString(200, u'9')},
          "--hexes: '" + QString(80, u'9') + "…' is not a whole number from 0 to 20, nor a range a..b of them.");
    fault("an option too long to quote whole", {"skill", "--" + QString(90, u'x')},
          "unknown option '--" + QString(78, u'x') + "…'; see 'korvath-calculator skill --help'.");
    fault("the creatures take no format", {"creatures", "--format", "text"},
          "unknown option '--format'; see 'korvath-calculator creatures --help'.");
    fault("the working of a table", {"damage", "--min", "3", "--quantity", "1..5", "--explain"},
          "--explain shows the working of a single answer; the range --quantity 1..5 asks for a table.");
    fault("the working as csv", {"spell", "--spell", "Cure", "--explain", "--format", "csv"},
          "--explain writes the working as text; it cannot go with --format csv.");
    fault("a table over the limit", {"damage", "--quantity", "1..1000", "--hp", "1..1001"},
          "the ranges make 1001000 rows; a table holds at most 1000000.");
    fault("the widest table",
          {"damage", "--attack", "1..99", "--min", "1..999", "--max", "1..999", "--quantity", "1..9999", "--defense",
           "1..99", "--hp", "1..9999"},
          "the ranges make 977945161725387801 rows; a table holds at most 1000000."); // 99² × 999² × 9999²
    const QStringList pikemen{"battle", "--attacker", "Pikeman", "--defender", "Peasant"};
    fault("two strikes", pikemen + QStringList{"--melee", "--ranged"},
          "--melee and --ranged exclude each other; choose one.");
    fault("a shot by a creature that cannot shoot", pikemen + QStringList{"--ranged"},
          "--ranged: Pikeman cannot shoot.");
    fault("a spell and a creature strike at once", pikemen + QStringList{"--spell", "Fireball", "--spell-damage", "9"},
          "--spell and --attacker exclude each other; choose one.");
    fault("a spell hand to hand", {"battle", "--spell", "Fireball", "--spell-damage", "9", "--melee"},
          "--spell and --melee exclude each other; choose one.");
    fault("a spell without its damage", {"battle", "--spell", "Fireball", "--defender", "Dwarf"},
          "--spell needs --spell-damage as well.");
    fault("a spell's damage without the spell", pikemen + QStringList{"--spell-damage", "90"},
          "--spell-damage needs --spell as well.");
    fault("Protection from no spell", pikemen + QStringList{"--protection", "Basic"},
          "--protection needs --spell as well.");
    fault("a far shot hand to hand", pikemen + QStringList{"--far"}, "--far needs --ranged as well.");
    fault("two specialties for the attacking hero",
          pikemen + QStringList{"--offense-specialist", "3", "--attacker-armorer-specialist", "5"},
          "--offense-specialist and --attacker-armorer-specialist exclude each other; choose one.");
    fault("two specialties for the defending hero",
          pikemen + QStringList{"--defender-archery-specialist=2", "--defender-armorer-specialist=4"},
          "--defender-archery-specialist and --defender-armorer-specialist exclude each other; choose one.");
    fault("an option and its other spelling", pikemen + QStringList{"--hero-attack=2", "--attacker-hero-attack=2"},
          "--hero-attack and --attacker-hero-attack are one option; give it once.");
    fault("the defending hero's defense without its side", pikemen + QStringList{"--hero-defense=5"},
          "--hero-defense: it names no side; give --attacker-hero-defense or --defender-hero-defense.");
    fault("Armorer without its side", pikemen + QStringList{"--offense=Basic", "--armorer=Basic"},
          "--armorer: it names no side; give --attacker-armorer or --defender-armorer.");
    fault("Bless and Curse on one stack",
          pikemen + QStringList{"--defender-curse", "Basic", "--defender-bless", "None"},
          "--defender-bless and --defender-curse exclude each other; choose one.");
    fault("a misspelt spell level", pikemen + QStringList{"--defender-air-shield", "Expret"},
          "--defender-air-shield: 'Expret' is not a choice; did you mean 'Expert'?");
    fault("a fault names the option as typed", pikemen + QStringList{"--bless", "Expret"},
          "--bless: 'Expret' is not a choice; did you mean 'Expert'?");
    fault("a spell that deals no damage", {"battle", "--spell", "Cure"},
          "--spell: 'Cure' is not a choice; choose Magic Arrow, Ice Bolt, Lightning Bolt, Chain Lightning, Fireball, "
          "Inferno, Armageddon, Implosion, Destroy Undead, Death Ripple, Fire Wall, Meteor Shower, Land Mine or Frost "
          "Ring.");
    fault("a hero level above the range", pikemen + QStringList{"--defender-armorer-specialist", "100"},
          "--defender-armorer-specialist: '100' is not a whole number from 1 to 99, nor a range a..b of them.");
    fault("a fault after a valid range prints no rows", {"damage", "--quantity", "1..5", "--hp", "0"},
          "--hp: '0' is not a whole number from 1 to 9999, nor a range a..b of them.");
}

void TestCommandLine::Answers()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    Run(arguments, environment, exitStatus, output, errors);
}

void TestCommandLine::Questions()
{
    RunRow();
}

void TestCommandLine::Tables()
{
    RunRow();
}

void TestCommandLine::Faults()
{
    RunRow();
}

// The language by --language or by the environment. The catalogs translate few sentences yet: a row checks names,
// numbers and statuses, CSV (whose headings and values stay in English), or a sentence whose translation
// translations/ru.po or zh.po holds.
void TestCommandLine::Languages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("exitStatus");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errors");

    // Ten Archangels against Black Dragons, as in English.
    const QString tenArchangels = "min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
                                  "625,2,625,2,625,2,\n";
    // French for Angel, and in English a part of two names.
    const QString notFrench = "korvath-calculator: --attacker: 'Ange' is not a choice; did you mean 'Angel' or "
                              "'Archangel'?\n";
    // Attack 20 against defense 1: 50 × (1 + 0.05 × 19) = 97.5.
    const QStringList frenchAngel{"damage", "--attacker", "Ange", "--format", "csv"};
    const QString oneAngel = "min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
                             "97,97,97,97,97,97,\n";
    QTest::newRow("--language before the command: French names")
        << QStringList{"--language",  "fr",         "damage", "--attacker", "archange", "--defender",
                       "Dragon noir", "--quantity", "10",     "--format",   "csv"}
        << QStringList{} << 0 << tenArchangels << "";
    QTest::newRow("--language=zh among the options: Chinese names")
        << QStringList{"damage", "--attacker", "大天使", "--language=zh", "--defender",
                       "黑龙",   "--quantity", "10",     "--format",      "csv"}
        << QStringList{} << 0 << tenArchangels << "";
    const QString oneArchangel = "min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
                                 "122,122,122,122,122,122,\n";
    QTest::newRow("a part of one Russian name")
        << QStringList{"damage", "--language", "ru", "--attacker", "архан", "--format", "csv"} << QStringList{} << 0
        << oneArchangel << "";
    QTest::newRow("a Chinese part of one name")
        << QStringList{"damage", "--language", "zh", "--attacker", "大天", "--format", "csv"} << QStringList{} << 0
        << oneArchangel << "";
    QTest::newRow("English names whatever the language")
        << QStringList{"damage",       "--language", "fr", "--attacker", "Archangel", "--defender",
                       "black dragon", "--quantity", "10", "--format",   "csv"}
        << QStringList{} << 0 << tenArchangels << "";
    QTest::newRow("--language en leaves the English answer as it is")
        << QStringList{"--language", "en",    "spell", "--spell", "Fireball", "--fire",
                       "Expert",     "--orb", "fire",  "--power", "5"}
        << QStringList{"LANG=fr_FR.UTF-8"} << 0 << "165 HP\n"
        << "";
    // The heading stays English for scripts; the names are the French edition's.
    QString frenchTower = "name,town,level,attack,defense,min_damage,max_damage,hp\n";
    for (const CreatureRow &creature : Creatures()) {
        if (creature.Home == Town::Tower)
            frenchTower +=
                QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8\n")
                    .arg(Utf8(CreatureName(creature, Language::French)), Utf8(TownName(Town::Tower, Language::French)),
                         QString::fromStdString(LevelText(creature)))
                    .arg(creature.Attack)
                    .arg(creature.Defense)
                    .arg(creature.MinDamage)
                    .arg(creature.MaxDamage)
                    .arg(creature.HitPoints);
    }
    // Where an edition gives things of two kinds one name, the option tells which is meant: Russian Стрелок is the
    // Archer and Archery, Лечение the spell Cure and First Aid; German Luftwesen the creature and the spell.
    QTest::newRow("a name of a creature and a skill, given for a skill")
        << QStringList{"--language",    "ru",        "skill",    "--skill", "Стрелок",
                       "--skill-level", "3 ступени", "--format", "csv"}
        << QStringList{} << 0 << "effect,unit,prompt\n52,%,\n"
        << "";
    QTest::newRow("a name of a spell and a skill, given for a skill")
        << QStringList{"--language",    "ru",        "skill",    "--skill", "лечение",
                       "--skill-level", "1 ступени", "--format", "csv"}
        << QStringList{} << 2
        << "effect,unit,prompt\n,,The effect of First Aid cannot be calculated: the skill has no "
           "base values.\n"
        << "";
    QTest::newRow("a name of a creature and a spell, given for a spell")
        << QStringList{"--language", "de",      "spell", "--spell",  "Luftwesen", "--air",
                       "Expert",     "--power", "5",     "--format", "csv"}
        << QStringList{} << 0 << "effect,unit,prompt\n20,elementals,\n"
        << "";
    QTest::newRow("a French town: French names, the English heading")
        << QStringList{"creatures", "--language", "fr", "--town", "tour"} << QStringList{} << 0 << frenchTower << "";
    QTest::newRow("an English town in French")
        << QStringList{"creatures", "--language", "fr", "--town", "TOWER"} << QStringList{} << 0 << frenchTower << "";
    QTest::newRow("LANGUAGE chooses French") << frenchAngel << QStringList{"LANGUAGE=fr"} << 0 << oneAngel << "";
    QTest::newRow("LC_ALL chooses French") << frenchAngel << QStringList{"LC_ALL=fr_FR.UTF-8"} << 0 << oneAngel << "";
    QTest::newRow("LANG chooses French") << frenchAngel << QStringList{"LANG=fr_FR.UTF-8"} << 0 << oneAngel << "";
    QTest::newRow("LC_ALL=C speaks English over LANGUAGE")
        << frenchAngel << QStringList{"LC_ALL=C", "LANGUAGE=fr"} << 1 << "" << notFrench;
    QTest::newRow("--language en over the environment")
        << QStringList{"--language", "en"} + frenchAngel << QStringList{"LANG=fr_FR.UTF-8"} << 1 << "" << notFrench;
    QTest::newRow("no language: English") << frenchAngel << QStringList{} << 1 << "" << notFrench;
    QTest::newRow("an unknown code") << QStringList{"--language", "xx", "creatures"} << QStringList{} << 1 << ""
                                     << "korvath-calculator: --language: 'xx' is not a language; choose en, ru, pl, "
                                        "de, fr or zh.\n";
    // Told as the catalogs word it, whatever a translator makes of it.
    const Catalog russian = Catalog::Read(Language::Russian, CatalogSource(Language::Russian));
    const Catalog chinese = Catalog::Read(Language::Chinese, CatalogSource(Language::Chinese));
    QTest::newRow("an unknown code, told in the environment's Russian")
        << QStringList{"--language", "xx"} << QStringList{"LANG=ru_RU.UTF-8"} << 1 << ""
        << "korvath-calculator: " +
               Utf8(russian.Find("--language: '%1' is not a language; choose %2."))
                   .arg("xx", Utf8(russian.Find("%1 or %2")).arg("en, ru, pl, de, fr", "zh")) +
               "\n";
    QTest::newRow("a code missing") << QStringList{"creatures", "--language"} << QStringList{} << 1 << ""
                                    << "korvath-calculator: --language needs a language's code: en, ru, pl, de, fr "
                                       "or zh.\n";
    QTest::newRow("--language twice") << QStringList{"--language", "fr", "creatures", "--language=de"} << QStringList{}
                                      << 1 << ""
                                      << "korvath-calculator: --language: given more than once.\n";
    QTest::newRow("after --, not the option")
        << QStringList{"spell", "--", "--language", "fr"} << QStringList{} << 1 << ""
        << "korvath-calculator: unexpected argument '--language'.\n";
    const QString demon = Utf8(NameIn(Language::Chinese, "Demon"));
    QTest::newRow("one Chinese name for two creatures")
        << QStringList{"damage", "--language", "zh", "--attacker", demon} << QStringList{} << 1 << ""
        << "korvath-calculator: " +
               Utf8(chinese.Find("--%1: '%2' names more than one creature: %3 and %4; give the English name."))
                   .arg("attacker", demon, demon + " (" + Utf8(TownName(Town::Inferno, Language::Chinese)) + ")",
                        demon + " (" + Utf8(TownName(Town::Neutral, Language::Chinese)) + ")") +
               "\n";
    const Catalog german = Catalog::Read(Language::German, CatalogSource(Language::German));
    QStringList archNames;
    for (const char *name : {"Archangel", "Arch Mage", "Arch Devil", "Enchanter"})
        archNames << "'" + Utf8(NameIn(Language::German, name)) + "'";
    const QString lastArchName = archNames.takeLast();
    QTest::newRow("a German part of several names, each in German")
        << QStringList{"damage", "--language", "de", "--attacker", "erz"} << QStringList{} << 1 << ""
        << "korvath-calculator: " +
               Utf8(german.Find("--%1: '%2' is not a choice; %3"))
                   .arg("attacker", "erz",
                        Utf8(german.Find("did you mean %1?"))
                            .arg(Utf8(german.Find("%1 or %2")).arg(archNames.join(", "), lastArchName))) +
               "\n";
    // Attack 14 against defense 1: 10 to 15 × 1.65.
    QTest::newRow("the English name tells them apart")
        << QStringList{"damage", "--language", "zh", "--attacker", "Troll", "--format", "csv"} << QStringList{} << 0
        << "min_damage,min_kills,average_damage,average_kills,max_damage,max_kills,prompt\n"
           "16,16,20,20,24,24,\n"
        << "";
}

void TestCommandLine::Languages()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    Run(arguments, QStringList{"DISPLAY", "WAYLAND_DISPLAY"} + environment, exitStatus, output, errors);
}

// "Not cast", the window's word, in English or in the language, is a spell left out; None, a spell cast without its
// school's skill, works as at Basic.
void TestCommandLine::SpellLevelsOnAStack()
{
    const QStringList pikemen{"battle",         "--attacker=Pikeman", "--quantity=10", "--defender=Peasant",
                              "--defenders=50", "--explain"};
    const QStringList fireball{"battle", "--spell=Fireball", "--spell-damage=100", "--defender=Dwarf", "--explain"};
    const QString uncast = Reply(pikemen);
    QCOMPARE(Reply(pikemen + QStringList{"--bless=Not cast"}), uncast);
    QCOMPARE(Reply(pikemen + QStringList{"--defender-stone-skin= not CAST"}), uncast);
    QCOMPARE(Reply(fireball + QStringList{"--protection=Not cast"}), Reply(fireball));
    const QString basic = Reply(pikemen + QStringList{"--bless=Basic"});
    QVERIFY(basic != uncast);
    QCOMPARE(Reply(pikemen + QStringList{"--bless=None"}), basic);
    // A skill at None is no skill; "Not cast" is no level of it.
    QCOMPARE(Reply(pikemen + QStringList{"--offense=None"}), uncast);
    QVERIFY(Reply(pikemen + QStringList{"--offense=Not cast"}).contains("is not a choice"));
    for (const Language language :
         {Language::Russian, Language::Polish, Language::German, Language::French, Language::Chinese}) {
        const QStringList spoken{"--language", Utf8(CodeOf(language))};
        const QString word = Utf8(Catalog::Read(language, CatalogSource(language)).Find("Not cast"));
        QCOMPARE(Reply(spoken + pikemen + QStringList{"--bless=" + word}), Reply(spoken + pikemen));
    }
}

void TestCommandLine::HelpWithinTheTerminal_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("command"); // empty for the program's own help
    for (const std::string_view code : LanguageCodes) {
        for (const QString command : {"", "spell", "skill", "damage", "battle", "creatures"}) {
            const QString language = Utf8(code);
            QTest::addRow("%s %s", qPrintable(language), qPrintable(command.isEmpty() ? "--help" : command))
                << language << (command.isEmpty() ? QStringList{} : QStringList{command});
        }
    }
}

// The program's status, output and errors for the arguments, run without a display, as one text.
QString TestCommandLine::Reply(const QStringList &arguments)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "DISPLAY", "WAYLAND_DISPLAY"})
        variables.remove(QString::fromLatin1(variable));
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(CALC_PROGRAM), arguments);
    if (!program.waitForFinished() || program.exitStatus() != QProcess::NormalExit)
        return QStringLiteral("the program did not end by itself");
    return QString::number(program.exitCode()) + u'\n' + QString::fromUtf8(program.readAllStandardOutput()) +
           QString::fromUtf8(program.readAllStandardError());
}

// Every help, in every language, within 80 columns as a terminal counts them, its lines broken neither inside the
// program's name nor inside an option's; Chinese lists with its own mark, as the window and the page do.
void TestCommandLine::HelpWithinTheTerminal()
{
    QFETCH(QString, language);
    QFETCH(QStringList, command);
    const QString help = Output(QStringList{"--language", language} + command + QStringList{"--help"});
    QVERIFY(!help.isEmpty());
    QString joined;
    for (const QString &line : help.split(u'\n')) {
        QVERIFY2(Columns(line) <= 80, qPrintable(QStringLiteral("%1 columns: %2").arg(Columns(line)).arg(line)));
        joined += line.trimmed();
        // No line begins with a mark that closes what stands before it.
        QVERIFY2(line.trimmed().isEmpty() || !QStringLiteral("，。；：）,.;:)").contains(line.trimmed().left(1)),
                 qPrintable(line));
    }
    // Whole words in Latin letters: a line broken inside one would join into a word the lines do not hold.
    const QString english = Output(command + QStringList{"--help"});
    QStringList words{QStringLiteral("korvath-calculator")};
    for (const QRegularExpressionMatch &option :
         QRegularExpression(QStringLiteral("--[a-z][a-z-]*")).globalMatch(english))
        words << option.captured();
    words.removeDuplicates();
    for (const QString &word : words)
        QVERIFY2(joined.count(word) == help.count(word), qPrintable(word + " is broken across two lines"));
    if (language == u"zh") {
        QString listed = help;
        listed.remove(QStringLiteral("-h, --help")).remove(QStringLiteral("-v, --version"));
        QVERIFY2(!listed.contains(QStringLiteral(", ")), "a list joined by Latin commas");
    }
}

// A row of arguments, exit status, output and errors, run without a display.
void TestCommandLine::RunRow()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitStatus);
    QFETCH(QString, output);
    QFETCH(QString, errors);
    Run(arguments, {"DISPLAY", "WAYLAND_DISPLAY"}, exitStatus, output, errors);
}

void TestCommandLine::Run(const QStringList &arguments, const QStringList &environment, int exitStatus,
                          const QString &output, const QString &errors)
{
    QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
    // The language is the row's alone, not the locale of whoever runs the tests.
    for (const char *variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QString::fromLatin1(variable));
    for (const QString &variable : environment) {
        if (variable.contains(u'='))
            variables.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
        else
            variables.remove(variable);
    }
    QProcess program;
    program.setProcessEnvironment(variables);
    program.start(QStringLiteral(CALC_PROGRAM), arguments);
    QVERIFY(program.waitForFinished());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardError()), errors);
    QCOMPARE(QString::fromLocal8Bit(program.readAllStandardOutput()), output);
    QCOMPARE(program.exitCode(), exitStatus);
}

int main(int argc, char **argv)
{
    // wcwidth counts columns in the character set of the locale.
    std::setlocale(LC_CTYPE, "C.UTF-8");
    QCoreApplication application(argc, argv);
    TestCommandLine test;
    return QTest::qExec(&test, argc, argv);
}
#include "TestCommandLine.moc"
