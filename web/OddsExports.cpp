// The odds module's C interface, which the page's worker calls: the Battle page's request in, as the page's own
// module reads it, and out the odds of its strike, the stack it takes or a fight to the end. Text crosses as
// web/ModuleText.h says. The answer is in English, which the page's own module translates, a line of it each:
//   line TAB text               a line as the command line writes it: an outcome, a note, or why there is none
//   chart TAB title             a chart, whose rows follow, with the title the command line gives its lines
//   row TAB n TAB chance TAB shown [TAB at least TAB shown]
//                               a number of creatures whose chance is not none: the chance in billionths, the
//                               nearest, which the chart draws, and as the rules write it; for a strike's kills, the
//                               chance of at least that many too
#include "rules/Chance.h"
#include "rules/Fight.h"
#include "rules/Odds.h"
#include "rules/Phrase.h"

#include "web/BattleControls.h"
#include "web/ModuleText.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// How much of the fight is done, 0 to 1, for the page to show.
[[clang::import_module("page"), clang::import_name("FightProgress")]] void FightProgress(double share);

namespace {

void Line(std::u16string &text, std::string_view kind, std::string_view line)
{
    text += Widen(kind) + u'\t' + Widen(line) + u'\n';
}

// Billionths draw finer than a screen shows; a double's shortest digits would cost the module libc++'s tables of them.
void Cell(std::u16string &text, const Chance &chance)
{
    text += u'\t' + Widen(std::to_string(std::llround(chance.Value * 1e9))) + u'\t' + Widen(PercentText(chance));
}

// The rows a chart draws: each number whose chance is not none, as the command line lists them.
void Rows(std::u16string &text, const std::vector<Chance> &exactly, const std::vector<Chance> *atLeast)
{
    for (std::size_t count = 0; count < exactly.size(); ++count) {
        if (exactly[count].None())
            continue;
        text += u"row\t" + Widen(std::to_string(count));
        Cell(text, exactly[count]);
        if (atLeast != nullptr)
            Cell(text, (*atLeast)[count]);
        text += u'\n';
    }
}

// A section of the strike's odds, where the strike has it.
void Section(std::u16string &text, std::string_view title, const KillOdds &odds)
{
    if (odds.Exactly.empty())
        return;
    Line(text, "chart", title);
    Rows(text, odds.Exactly, &odds.AtLeast);
}

} // namespace

/// The odds of the strike: a chart of your creatures killed by a preemptive shot where the enemy shoots first, a chart
/// of the enemy's creatures killed, the chance to destroy the stack, then a chart each for the retaliation and a second
/// strike where the strike has them, then the notes on what it has not.
[[clang::export_name("Odds")]] int AnswerOdds()
{
    const BattleRequest request = ReadRequest(BattleControls);
    const StrikeOdds odds = OddsOfStrike(request);
    std::u16string text;
    if (!odds.Prompt.empty()) {
        Line(text, "line", odds.Prompt);
        return Answer(std::move(text));
    }
    Section(text, ProgramText("Preemptive shot, your creatures killed:"), odds.Preemptive);
    Section(text, ProgramText("Strike, enemy creatures killed:"), odds.Strike);
    if (request.DefQty > 0)
        Line(text, "line", Phrase("The strike destroys the enemy stack: %1", {PercentText(odds.Destroyed)}));
    Section(text, ProgramText("Retaliation, your creatures killed:"), odds.Retaliation);
    Section(text, ProgramText("Second strike, enemy creatures killed by both strikes:"), odds.SecondStrike);
    for (const std::string &note : odds.Notes)
        Line(text, "line", note);
    return Answer(std::move(text));
}

/// The stack it takes, or why no stack of yours is asked for.
[[clang::export_name("Needed")]] int AnswerNeeded()
{
    const CalcOutcome needed = CalculateNeeded(ReadRequest(BattleControls));
    std::u16string text;
    if (needed.IsPrompt())
        Line(text, "line", needed.Prompt);
    for (const std::string &line : needed.Lines)
        Line(text, "line", line);
    return Answer(std::move(text));
}

/// The fight to the end, telling the page how far it is as it goes: each side's chance to win, a chart each of the
/// creatures left, and the bound of a sampled fight.
[[clang::export_name("Fight")]] int AnswerFight()
{
    const FightOdds odds = FightToTheEnd(ReadRequest(BattleControls), [](double share) {
        FightProgress(share);
        return true;
    });
    std::u16string text;
    if (!odds.Prompt.empty()) {
        Line(text, "line", odds.Prompt);
        return Answer(std::move(text));
    }
    for (const std::string &line : OutcomeLines(odds))
        Line(text, "line", line);
    Line(text, "chart", LeftTitle(odds, true));
    Rows(text, odds.YoursLeft, nullptr);
    Line(text, "chart", LeftTitle(odds, false));
    Rows(text, odds.EnemyLeft, nullptr);
    if (const std::string note = SampledNote(odds); !note.empty())
        Line(text, "line", note);
    return Answer(std::move(text));
}
