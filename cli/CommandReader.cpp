#include "cli/CommandReader.h"

#include "cli/Choice.h"
#include "cli/HelpText.h"
#include "cli/LanguageOption.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"

#include <QCoreApplication>

#include <algorithm>
#include <ostream>

namespace {

const QStringList Formats{QStringLiteral("csv"), QStringLiteral("text")};

} // namespace

QString Dashed(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString SyntaxFault(const QCommandLineParser &parser, const QList<QCommandLineOption> &options,
                    const QString &helpCommand)
{
    if (parser.unknownOptionNames().isEmpty())
        return parser.errorText();
    const QString unknown = parser.unknownOptionNames().front();
    QStringList names;
    for (const QCommandLineOption &option : options)
        names += option.names();
    const QStringList closest = CloseChoices(unknown, names);
    if (closest.isEmpty())
        return Spoken("unknown option '%1'; see '%2'.").arg(Dashed(unknown), helpCommand);
    return Spoken("unknown option '%1'; did you mean '%2'?").arg(Dashed(unknown), Dashed(closest.front()));
}

CommandReader::CommandReader(const QStringList &arguments, const QString &command, const QString &summary,
                             const QList<QCommandLineOption> &options, CommandKind kind)
    : Command(command), Kind(kind),
      FormatOption(QStringLiteral("format"),
                   Spoken("csv: a header, then a row of numbers for each answer; text: the answer's lines. "
                          "Text for a single question and csv for a table when left out."),
                   Formats.join(u'|')),
      ExplainOption(QStringLiteral("explain"),
                    Spoken("After the answer, its working: each factor with where it came from, each "
                           "product, and the value held before it is truncated. For a single question.")),
      HelpOption({QStringLiteral("h"), QStringLiteral("help")}, Spoken("Show this help."))
{
    // "-power" is read as "--power", rather than as the letters p, o, w, e and r.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setApplicationDescription(summary);
    QList<QCommandLineOption> all = options;
    if (kind == CommandKind::Calculation)
        all << FormatOption << ExplainOption;
    // Taken out of the arguments before they come here (LanguageOption): listed for the help only.
    all << LanguageHelpOption() << HelpOption;
    Parser.addOptions(all);
    Options = all;
    CheckSyntax(Parser.parse(arguments), all);
}

void CommandReader::CheckSyntax(bool parsed, const QList<QCommandLineOption> &options)
{
    if (!parsed) {
        Fault = SyntaxFault(Parser, options,
                            QStringLiteral("%1 %2 --help").arg(QCoreApplication::applicationName(), Command));
        return;
    }
    const QStringList given = Parser.optionNames();
    for (const QCommandLineOption &option : options) {
        const auto times = std::count_if(given.begin(), given.end(),
                                         [&option](const QString &name) { return option.names().contains(name); });
        if (times > 1) {
            Fault = Spoken("%1: given more than once.").arg(Dashed(option.names().back()));
            return;
        }
    }
    if (!Parser.positionalArguments().isEmpty())
        Fault = Spoken("unexpected argument '%1'.").arg(Parser.positionalArguments().front());
}

bool CommandReader::IsSet(const QString &option) const
{
    return Parser.isSet(option);
}

void CommandReader::Choice(const QString &option, const QStringList &choices, std::string &field,
                           const QString &listedBy)
{
    if (!Reading() || !Parser.isSet(option))
        return;
    const QString text = Parser.value(option);
    // A name of the game in the language or in English; the English is what the rules take.
    std::vector<std::string> english;
    for (const QString &choice : choices)
        english.push_back(choice.toStdString());
    const std::vector<std::string_view> names(english.begin(), english.end());
    const std::string_view named = EnglishNameAmong(names, SpokenLanguage(), text.toStdString());
    qsizetype index = FindChoice(QString::fromUtf8(named.data(), static_cast<qsizetype>(named.size())), choices);
    if (index < 0)
        index = FindChoice(text, choices);
    if (index >= 0) {
        field = choices[index].toStdString();
        return;
    }
    NotAChoice(option, text, SpokenNames(choices), listedBy);
}

void CommandReader::Creature(const QString &option, std::string &field)
{
    if (!Reading() || !Parser.isSet(option))
        return;
    const QString text = Parser.value(option);
    const std::vector<const CreatureRow *> named = CreaturesNamed(text.toStdString(), SpokenLanguage());
    if (named.size() == 1) {
        field = named.front()->Name;
        return;
    }
    if (named.empty()) {
        NotAChoice(option, text, CreatureNames(), QStringLiteral("creatures"));
        return;
    }
    QStringList creatures;
    for (const CreatureRow *creature : named) {
        const std::string_view town = TownName(creature->Home, SpokenLanguage());
        creatures << QStringLiteral("%1 (%2)").arg(SpokenName(creature->Name),
                                                   QString::fromUtf8(town.data(), static_cast<qsizetype>(town.size())));
    }
    const QString last = creatures.takeLast();
    Fault = Spoken("--%1: '%2' names more than one creature: %3 and %4; give the English name.")
                .arg(option, text, Enumerated(creatures), last);
}

void CommandReader::NotAChoice(const QString &option, const QString &text, const QStringList &choices,
                               const QString &listedBy)
{
    const QString listed = listedBy.isEmpty()
                               ? QString()
                               : Spoken("'%1 %2' lists them.").arg(QCoreApplication::applicationName(), listedBy);
    Fault = Spoken("--%1: '%2' is not a choice; %3").arg(option, text, SuggestChoice(text, choices, listed));
}

std::vector<bool> CommandReader::Choices(const QString &option, const QStringList &choices)
{
    std::vector<bool> chosen(choices.size());
    if (!Reading() || !Parser.isSet(option))
        return chosen;
    for (const QString &text : Parser.value(option).split(u',')) {
        const qsizetype index = FindChoice(text, choices);
        if (index < 0) {
            Fault = Spoken("--%1: '%2' is not a choice; %3").arg(option, text, SuggestChoice(text, choices));
            return chosen;
        }
        chosen[index] = true;
    }
    return chosen;
}

void CommandReader::Number(const QString &option, FieldRange range, int &field)
{
    if (!Reading() || !Parser.isSet(option))
        return;
    QString fault;
    const std::optional<NumberRange> numbers = ReadNumberRange(Parser.value(option), range, fault);
    if (!numbers) {
        Fault = Spoken("--%1: %2").arg(option, fault);
        return;
    }
    field = numbers->First;
    // Any range, 3..3 as well, asks for a table: a script's ranges give the same form whatever their length.
    if (Parser.value(option).contains(QStringLiteral("..")))
        Axes.push_back({option, numbers->First, numbers->Last, &field});
}

void CommandReader::Exclusive(const QString &first, const QString &second)
{
    if (Reading() && Parser.isSet(first) && Parser.isSet(second))
        Fault = Spoken("--%1 and --%2 exclude each other; choose one.").arg(first, second);
}

void CommandReader::Needs(const QString &option, const QString &needed)
{
    if (Reading() && Parser.isSet(option) && !Parser.isSet(needed))
        Fault = Spoken("--%1 needs --%2 as well.").arg(option, needed);
}

void CommandReader::Refuse(const QString &option, const QString &why)
{
    if (Reading() && Parser.isSet(option))
        Fault = Spoken("--%1: %2").arg(option, why);
}

int CommandReader::Answer(const Calculation &calculate, const AnswerColumns &columns, std::ostream &out,
                          std::ostream &err)
{
    std::string format = Axes.empty() ? "text" : "csv";
    Choice(FormatOption.names().front(), Formats, format);
    const bool explain = Parser.isSet(ExplainOption);
    if (Reading() && explain) {
        // The working is of one answer, in words: a table has many, and CSV holds numbers.
        if (!Axes.empty())
            Fault = Spoken("--explain shows the working of a single answer; the range --%1 %2 asks for a table.")
                        .arg(Axes.front().Option, Parser.value(Axes.front().Option));
        else if (format == "csv")
            Fault = Spoken("--explain writes the working as text; it cannot go with --format csv.");
    }
    if (Reading()) {
        // The table's rows follow the order of the options on the command line.
        const QStringList given = Parser.optionNames();
        std::stable_sort(Axes.begin(), Axes.end(), [&given](const Axis &a, const Axis &b) {
            return given.indexOf(a.Option) < given.indexOf(b.Option);
        });
        if (CountRows(Axes) > MaxTableRows)
            Fault = Spoken("the ranges make %1 rows; a table holds at most %2.").arg(CountRows(Axes)).arg(MaxTableRows);
    }
    if (const std::optional<int> status = FaultOrHelp(out, err))
        return *status;
    return WriteAnswers(Axes, format == "csv" ? AnswerFormat::Csv : AnswerFormat::Text, explain, calculate, columns,
                        out, err);
}

int CommandReader::List(const std::function<void(std::ostream &out)> &list, std::ostream &out, std::ostream &err)
{
    if (const std::optional<int> status = FaultOrHelp(out, err))
        return *status;
    list(out);
    return 0;
}

std::optional<int> CommandReader::FaultOrHelp(std::ostream &out, std::ostream &err) const
{
    if (!Fault.isEmpty()) {
        err << (QCoreApplication::applicationName() + QStringLiteral(": ") + Fault).toStdString() << '\n';
        return 1;
    }
    if (Parser.isSet(HelpOption)) {
        out << Help().toStdString();
        return 0;
    }
    return std::nullopt;
}

QString CommandReader::Help() const
{
    // Laid out as Qt's own help, but within the columns a terminal gives each script, and naming the command.
    const QString help =
        HelpParagraph(Spoken("Usage: %1 %2 [options]").arg(QCoreApplication::applicationName(), Command)) +
        HelpParagraph(Parser.applicationDescription()) + u'\n' +
        QCoreApplication::translate("QCommandLineParser", "Options:") + u'\n' + OptionsHelp(Options);
    if (Kind == CommandKind::Listing)
        return help + u'\n' + HelpParagraph(Spoken("Exit status: 0 for the table, 1 for bad input."));
    return help + u'\n' +
           HelpParagraph(Spoken("Any number may be a range a..b, such as 1..20. The answer is then a table with\n"
                                "a row for each combination, the last range on the command line varying fastest;\n"
                                "a table holds at most %1 rows.\n"
                                "Exit status: 0 for an answer, 1 for bad input, 2 for a prompt (a missing or\n"
                                "inconsistent choice). A single question prints its prompt to standard error; a\n"
                                "table gives it in the row it belongs to.")
                             .arg(MaxTableRows));
}
