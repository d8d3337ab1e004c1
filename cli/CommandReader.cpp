#include "cli/CommandReader.h"

#include "cli/Choice.h"
#include "cli/Excerpt.h"
#include "cli/HelpText.h"
#include "cli/LanguageOption.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"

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
    // An option the help does not list is no name to offer.
    QStringList names;
    for (const QCommandLineOption &option : options) {
        if (!(option.flags() & QCommandLineOption::HiddenFromHelp))
            names += option.names();
    }
    const QStringList closest = CloseChoices(unknown, names);
    if (closest.isEmpty())
        return Spoken("unknown option '%1'; see '%2'.").arg(Excerpt(Dashed(unknown)), helpCommand);
    return Spoken("unknown option '%1'; did you mean '%2'?").arg(Excerpt(Dashed(unknown)), Dashed(closest.front()));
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
    CheckSyntax(Parser.parse(arguments));
}

void CommandReader::CheckSyntax(bool parsed)
{
    if (!parsed) {
        Fault = SyntaxFault(Parser, Options,
                            QStringLiteral("%1 %2 --help").arg(QCoreApplication::applicationName(), Command));
        return;
    }
    const QStringList given = Parser.optionNames();
    for (const QCommandLineOption &option : Options) {
        QStringList typed;
        for (const QString &name : given) {
            if (option.names().contains(name))
                typed << name;
        }
        if (typed.size() > 1) {
            Fault = typed.front() == typed.back()
                        ? Spoken("%1: given more than once.").arg(Dashed(typed.front()))
                        : Spoken("%1 and %2 are one option; give it once.").arg(Dashed(typed[0]), Dashed(typed[1]));
            return;
        }
    }
    if (!Parser.positionalArguments().isEmpty())
        Fault = Spoken("unexpected argument '%1'.").arg(Excerpt(Parser.positionalArguments().front()));
}

bool CommandReader::IsSet(const QString &option) const
{
    return Parser.isSet(option);
}

QString CommandReader::Typed(const QString &option) const
{
    for (const QCommandLineOption &known : Options) {
        if (!known.names().contains(option))
            continue;
        for (const QString &name : Parser.optionNames()) {
            if (known.names().contains(name))
                return name;
        }
    }
    return option;
}

void CommandReader::Choice(const QString &option, const QStringList &choices, std::string &field,
                           const QString &listedBy)
{
    if (!Reading() || !Parser.isSet(option))
        return;
    const QString text = Parser.value(option);
    const NameSearch found = SearchChoices(text, choices);
    if (found.Index >= 0)
        field = choices[found.Index].toStdString();
    else
        NotAChoice(Typed(option), text, found.Holding, SpokenNames(choices), listedBy);
}

void CommandReader::Creature(const QString &option, std::string &field, RuleSet rules)
{
    if (!Reading() || !Parser.isSet(option))
        return;
    const QString text = Parser.value(option).trimmed();
    const std::vector<const CreatureRow *> named = CreaturesNamed(text.toStdString(), SpokenLanguage(), rules);
    if (named.size() > 1) {
        QStringList creatures;
        for (const CreatureRow *creature : named) {
            const std::string_view town = TownName(HomeUnder(*creature, rules), SpokenLanguage());
            creatures << QStringLiteral("%1 (%2)").arg(
                SpokenName(creature->Name), QString::fromUtf8(town.data(), static_cast<qsizetype>(town.size())));
        }
        const QString last = creatures.takeLast();
        Fault = Spoken("--%1: '%2' names more than one creature: %3 and %4; give the English name.")
                    .arg(Typed(option), Excerpt(text), Enumerated(creatures), last);
        return;
    }
    // A creature of Horn of the Abyss named whole, under the complete edition's rules, is refused as such before
    // any part of a name is looked for: "Nix" is not a part of "Phoenix".
    if (named.empty() && rules == RuleSet::Complete &&
        !CreaturesNamed(text.toStdString(), SpokenLanguage(), RuleSet::HornOfTheAbyss).empty()) {
        const bool choosesRules = std::any_of(Options.begin(), Options.end(), [](const QCommandLineOption &known) {
            return known.names().contains(QStringLiteral("rules"));
        });
        Fault = choosesRules ? Spoken("--%1: '%2' is a creature of Horn of the Abyss; give --rules hota.")
                                   .arg(Typed(option), Excerpt(text))
                             : Spoken("--%1: '%2' is a creature of Horn of the Abyss, and this command takes the "
                                      "complete edition's.")
                                   .arg(Typed(option), Excerpt(text));
        return;
    }
    // A name whole, or else a part of one name only.
    std::vector<const CreatureRow *> holding;
    if (named.empty() && CanBePart(text))
        holding = CreaturesMatching(text.toStdString(), SpokenLanguage(), rules);
    const std::vector<const CreatureRow *> &found = named.empty() ? holding : named;
    if (found.size() == 1) {
        field = found.front()->Name;
        return;
    }
    QStringList names;
    for (const CreatureRow *creature : holding)
        names << SpokenName(creature->Name);
    NotAChoice(Typed(option), text, FewHolding(names), CreatureNames(rules),
               rules == RuleSet::Complete ? QStringLiteral("creatures") : QStringLiteral("creatures --rules hota"));
}

void CommandReader::NotAChoice(const QString &option, const QString &text, const QStringList &holding,
                               const QStringList &choices, const QString &listedBy)
{
    const QString listed = listedBy.isEmpty()
                               ? QString()
                               : Spoken("'%1 %2' lists them.").arg(QCoreApplication::applicationName(), listedBy);
    Fault = Spoken("--%1: '%2' is not a choice; %3")
                .arg(option, Excerpt(text.trimmed()), SuggestChoice(text.trimmed(), choices, listed, holding));
}

std::vector<bool> CommandReader::Choices(const QString &option, const QStringList &choices)
{
    std::vector<bool> chosen(choices.size());
    if (!Reading() || !Parser.isSet(option))
        return chosen;
    for (const QString &text : Parser.value(option).split(u',')) {
        const NameSearch found = SearchChoices(text, choices);
        if (found.Index < 0) {
            NotAChoice(Typed(option), text, found.Holding, choices, {});
            return chosen;
        }
        chosen[found.Index] = true;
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
        Fault = Spoken("--%1: %2").arg(Typed(option), fault);
        return;
    }
    field = numbers->First;
    // Any range, 3..3 as well, asks for a table: a script's ranges give the same form whatever their length. Its
    // column and its rows name the option as typed.
    if (Parser.value(option).contains(QStringLiteral("..")))
        Axes.push_back({Typed(option), numbers->First, numbers->Last, &field});
}

void CommandReader::Exclusive(const QString &first, const QString &second)
{
    if (Reading() && Parser.isSet(first) && Parser.isSet(second))
        Fault = Spoken("--%1 and --%2 exclude each other; choose one.").arg(Typed(first), Typed(second));
}

void CommandReader::Needs(const QString &option, const QString &needed)
{
    if (Reading() && Parser.isSet(option) && !Parser.isSet(needed))
        Fault = Spoken("--%1 needs --%2 as well.").arg(Typed(option), needed);
}

void CommandReader::Refuse(const QString &option, const QString &why)
{
    if (Reading() && Parser.isSet(option))
        Fault = Spoken("--%1: %2").arg(Typed(option), why);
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

int CommandReader::AnswerOne(const QString &question, const Calculation &calculate,
                             const std::function<std::string(std::ostream &)> &csv, std::ostream &out,
                             std::ostream &err)
{
    std::string format = "text";
    Choice(FormatOption.names().front(), Formats, format);
    const bool explain = Parser.isSet(ExplainOption);
    if (Reading() && !Axes.empty())
        Fault = Spoken("--%1 answers one question; the range --%2 %3 asks for a table.")
                    .arg(question, Axes.front().Option, Parser.value(Axes.front().Option));
    else if (Reading() && explain && format == "csv")
        Fault = Spoken("--explain writes the working as text; it cannot go with --format csv.");
    if (const std::optional<int> status = FaultOrHelp(out, err))
        return *status;
    if (format == "text")
        return WriteAnswers({}, AnswerFormat::Text, explain, calculate, {}, out, err);
    if (const std::string prompt = csv(out); !prompt.empty()) {
        err << Spoken(prompt).toStdString() << '\n';
        return 2;
    }
    return 0;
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
    const QString help = HelpText(Spoken("Usage: %1 %2 [options]").arg(QCoreApplication::applicationName(), Command),
                                  Parser.applicationDescription(), Options);
    const QString notes =
        Kind == CommandKind::Listing
            ? Spoken("Exit status: 0 for the table, 1 for bad input.")
            : Spoken("Any number may be a range a..b, such as 1..20. The answer is then a table with\n"
                     "a row for each combination, the last range on the command line varying fastest;\n"
                     "a table holds at most %1 rows.\n"
                     "Exit status: 0 for an answer, 1 for bad input, 2 for a prompt (a missing or\n"
                     "inconsistent choice). A single question prints its prompt to standard error; a\n"
                     "table gives it in the row it belongs to.")
                  .arg(MaxTableRows);
    return help + u'\n' + WrapText(notes, HelpColumns).join(u'\n') + u'\n';
}
