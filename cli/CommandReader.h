// One command's options as typed in a terminal: Qt's parser reads their syntax, then each value is checked against
// the rules' ranges and lists and put into the request. The first fault found is the whole answer.
#pragma once

#include "cli/Answers.h"
#include "cli/Figures.h"
#include "rules/CalcOutcome.h"
#include "rules/RuleSet.h"

#include <QCommandLineParser>
#include <QStringList>

#include <functional>
#include <optional>
#include <iosfwd>
#include <string>
#include <vector>

/// The fault in arguments that Qt's parser refused: an unknown option, with the known ones it may have meant or
/// else where the help is (helpCommand), or Qt's own words for a missing or unexpected value.
QString SyntaxFault(const QCommandLineParser &parser, const QList<QCommandLineOption> &options,
                    const QString &helpCommand);

/// "-h" or "--power", as the option would be typed.
QString Dashed(const QString &name);

/// A command that asks a page's question, with --format and --explain, or one that lists a table of the game.
enum class CommandKind { Calculation, Listing };

/// Reads one command's options. An option's names after its first long one are other spellings of it, which work as
/// it does: its help tells them, and the list of options leaves them out. A fault names an option as it was typed.
class CommandReader
{
public:
    /// Parses arguments (the program, then the command's options) against options and --help, and for a
    /// calculation --format and --explain as well. summary opens the command's help.
    CommandReader(const QStringList &arguments, const QString &command, const QString &summary,
                  const QList<QCommandLineOption> &options, CommandKind kind = CommandKind::Calculation);

    bool IsSet(const QString &option) const;
    /// The choice the option names, spelt as the list spells it; field is left alone when the option is absent. A
    /// part of one name only is taken for it, as SearchChoices takes it. A name that is none gets the ones it may mean,
    /// or else all of them, or where they are listed when listedBy names it.
    /// A name of the game in the language installed is taken too, and the choices are offered in it.
    void Choice(const QString &option, const QStringList &choices, std::string &field, const QString &listedBy = {});
    /// The creature under the rules the option names, in English or in the language installed, into field, or the one
    /// creature whose names hold it; a name that an edition gives two creatures is refused with both, and a part of a
    /// few names with each of them. A creature of Horn of the Abyss named under the complete edition's rules is
    /// refused with the option that chooses Horn of the Abyss's.
    void Creature(const QString &option, std::string &field, RuleSet rules = RuleSet::Complete);
    /// Which of the choices the option names, several joined by commas, each as Choice takes it; none when the option
    /// is absent.
    std::vector<bool> Choices(const QString &option, const QStringList &choices);
    /// A number into field, or a range a..b that makes field an axis of a table.
    void Number(const QString &option, FieldRange range, int &field);
    /// Two options that a window's page lets be chosen only one at a time.
    void Exclusive(const QString &first, const QString &second);
    /// An option that means nothing without another, such as a spell's damage without the spell.
    void Needs(const QString &option, const QString &needed);
    /// An option given where the other options make it impossible, such as a shot by a creature that cannot shoot:
    /// refused with why, as bad input, rather than left to the rules' prompt.
    void Refuse(const QString &option, const QString &why);

    /// Prints the help, the fault, or the answers of calculate (over the axes' values), the working too when
    /// --explain asks for it; gives the exit status.
    int Answer(const Calculation &calculate, const AnswerColumns &columns, std::ostream &out, std::ostream &err);
    /// Prints the help, the fault, or the answer of one question: in text its lines, and its working with --explain; as
    /// CSV what csv writes from the request, or else the prompt csv gives, writing nothing. A range is refused: the
    /// question is answered for one request. Gives the exit status.
    int AnswerOne(const QString &question, const Calculation &calculate,
                  const std::function<std::string(std::ostream &)> &csv, std::ostream &out, std::ostream &err);
    /// Prints the help, the fault, or what list writes; gives the exit status.
    int List(const std::function<void(std::ostream &out)> &list, std::ostream &out, std::ostream &err);

private:
    bool Reading() const { return Fault.isEmpty() && !Parser.isSet(HelpOption); }
    /// The name the option was given by, as typed; the name itself when it was not given.
    QString Typed(const QString &option) const;
    void CheckSyntax(bool parsed);
    void NotAChoice(const QString &option, const QString &text, const QStringList &holding, const QStringList &choices,
                    const QString &listedBy);
    /// The fault or the help when there is one to print, with its status; nothing when the command may answer.
    std::optional<int> FaultOrHelp(std::ostream &out, std::ostream &err) const;
    QString Help() const;

    QString Command;
    CommandKind Kind;
    QCommandLineOption FormatOption;
    QCommandLineOption ExplainOption;
    QCommandLineOption HelpOption;
    QCommandLineParser Parser;
    QList<QCommandLineOption> Options;
    QString Fault;
    std::vector<Axis> Axes;
};
