#include "cli/CommandLine.h"

#include "cli/BattleCommand.h"
#include "cli/Choice.h"
#include "cli/HelpText.h"
#include "cli/CommandReader.h"
#include "cli/CreaturesCommand.h"
#include "cli/DamageCommand.h"
#include "cli/LanguageOption.h"
#include "cli/SkillCommand.h"
#include "cli/SpellCommand.h"
#include "language/CatalogTranslator.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdlib>
#include <ostream>
#include <vector>

namespace {

using Command = int (*)(const QStringList &arguments, std::ostream &out, std::ostream &err);

struct CommandRow
{
    QString Name;
    QString Summary;
    Command Answer;
};

// Made when asked for, so that the summaries are in the language installed.
std::vector<CommandRow> Commands()
{
    return {
        {QStringLiteral("spell"), Spoken("The effect of a spell cast by a hero."), AnswerSpell},
        {QStringLiteral("skill"), Spoken("The bonus of a secondary-skill specialist."), AnswerSkill},
        {QStringLiteral("damage"), Spoken("The damage of one stack of creatures against another."), AnswerDamage},
        {QStringLiteral("battle"), Spoken("One strike in battle, with heroes, spells, luck and abilities."),
         AnswerBattle},
        {QStringLiteral("creatures"), Spoken("The game's creatures and their figures, as CSV."), AnswerCreatures},
    };
}

QStringList CommandNames()
{
    QStringList names;
    for (const CommandRow &command : Commands())
        names.append(command.Name);
    return names;
}

int Fail(std::ostream &err, const QString &fault)
{
    err << (QCoreApplication::applicationName() + QStringLiteral(": ") + fault).toStdString() << '\n';
    return EXIT_FAILURE;
}

// The first argument names a command: it answers the rest.
int AnswerCommand(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const QStringList names = CommandNames();
    const QString &name = arguments.at(1);
    const qsizetype index = FindChoice(name, names);
    if (index < 0)
        return Fail(err, Spoken("'%1' is not a command; %2").arg(name, SuggestChoice(name, names)));
    return Commands()[index].Answer(QStringList{arguments.front()} + arguments.mid(2), out, err);
}

QString Help(const QCommandLineParser &parser, const QList<QCommandLineOption> &options)
{
    const QString program = QCoreApplication::applicationName();
    // Laid out as Qt's own help, but within the columns a terminal gives each script, and with the commands.
    QString help =
        HelpParagraph(Spoken("Usage: %1 [options]\n       %1 %2 [options]").arg(program, CommandNames().join(u'|'))) +
        HelpParagraph(parser.applicationDescription()) + u'\n' +
        QCoreApplication::translate("QCommandLineParser", "Options:") + u'\n' + OptionsHelp(options);
    help += u'\n' + Spoken("Commands:") + u'\n';
    QList<std::pair<QString, QString>> commands;
    for (const CommandRow &command : Commands())
        commands.append({command.Name, command.Summary});
    help += HelpRows(commands, 11);
    return help + u'\n' + HelpParagraph(Spoken("'%1 COMMAND --help' lists the command's options.").arg(program));
}

} // namespace

int AnswerCommandLine(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    if (arguments.size() > 1 && !arguments.at(1).startsWith(u'-'))
        return AnswerCommand(arguments, out, err);

    const QString program = QCoreApplication::applicationName();
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        Spoken("Without arguments, %1 opens its window;\nwith a command, it answers in the terminal.").arg(program));
    // Built here rather than with addHelpOption(), which also offers Qt's own options that are refused here.
    const QList<QCommandLineOption> options{
        {{QStringLiteral("h"), QStringLiteral("help")}, Spoken("Show this help.")},
        {{QStringLiteral("v"), QStringLiteral("version")}, Spoken("Show the program's name and version.")},
        // Taken out of the arguments before they come here (LanguageOption): listed for the help only.
        LanguageHelpOption(),
    };
    parser.addOptions(options);
    if (!parser.parse(arguments))
        return Fail(err, SyntaxFault(parser, options, program + QStringLiteral(" --help")));
    if (!parser.positionalArguments().isEmpty())
        return Fail(err, Spoken("unexpected argument '%1'.").arg(parser.positionalArguments().front()));
    if (parser.isSet(options[0])) {
        out << Help(parser, options).toStdString();
        return EXIT_SUCCESS;
    }
    if (parser.isSet(options[1])) {
        out << (program + u' ' + QCoreApplication::applicationVersion()).toStdString() << '\n';
        return EXIT_SUCCESS;
    }
    return Fail(err, Spoken("nothing to do; try --help."));
}
