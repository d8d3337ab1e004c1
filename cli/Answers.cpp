#include "cli/Answers.h"

#include "language/CatalogTranslator.h"

#include <ostream>
#include <string>

namespace {

// The texts in a row (units and prompts) hold no comma, quote or line break, so no field needs quoting.
void WriteCsvHeader(const std::vector<std::string> &options, const AnswerColumns &columns, std::ostream &out)
{
    std::string header;
    for (const std::string &option : options)
        header.append(option).append(",");
    for (const std::string_view name : columns.Names)
        header.append(name).append(",");
    header.append("prompt\n");
    out << header;
}

void AppendCsvRow(const std::vector<Axis> &axes, const AnswerColumns &columns, const CalcOutcome &outcome,
                  std::string &row)
{
    // Every field is written after a comma, and the first comma dropped at the end.
    for (const Axis &axis : axes)
        row.append(",").append(std::to_string(*axis.Field));
    if (outcome.IsPrompt())
        row.append(columns.Names.size(), ',');
    else
        columns.Fill(outcome.Lines, row);
    row.append(",").append(outcome.Prompt).append("\n");
    row.erase(0, 1);
}

// "--quantity 3 --hp 7", then the lines or the prompt, in the language installed.
void AppendTextRow(const std::vector<Axis> &axes, const std::vector<std::string> &options, const CalcOutcome &outcome,
                   std::string &row)
{
    for (std::size_t i = 0; i < axes.size(); ++i)
        row.append(i == 0 ? "--" : " --").append(options[i]).append(" ").append(std::to_string(*axes[i].Field));
    row.append("\n");
    if (outcome.IsPrompt())
        row.append(Spoken(outcome.Prompt).toStdString()).append("\n");
    for (const std::string &line : outcome.Lines)
        row.append(Spoken(line).toStdString()).append("\n");
}

// Moves the fields to the next combination, the last axis fastest; false after the last one.
bool NextCombination(const std::vector<Axis> &axes)
{
    for (auto axis = axes.rbegin(); axis != axes.rend(); ++axis) {
        if (*axis->Field < axis->Last) {
            ++*axis->Field;
            return true;
        }
        *axis->Field = axis->First;
    }
    return false;
}

} // namespace

std::uint64_t CountRows(const std::vector<Axis> &axes)
{
    std::uint64_t rows = 1;
    for (const Axis &axis : axes)
        rows *= static_cast<std::uint64_t>(axis.Last - axis.First + 1);
    return rows;
}

int WriteAnswers(const std::vector<Axis> &axes, AnswerFormat format, bool explain, const Calculation &calculate,
                 const AnswerColumns &columns, std::ostream &out, std::ostream &err)
{
    if (axes.empty() && format == AnswerFormat::Text) {
        Working working;
        const CalcOutcome outcome = calculate(explain ? &working : nullptr);
        if (outcome.IsPrompt()) {
            err << Spoken(outcome.Prompt).toStdString() << '\n';
            return 2;
        }
        for (const std::string &line : outcome.Lines)
            out << Spoken(line).toStdString() << '\n';
        if (explain) {
            out << '\n';
            for (const std::string &step : working.Steps)
                out << Spoken(step).toStdString() << '\n';
        }
        return 0;
    }

    std::vector<std::string> options;
    for (const Axis &axis : axes) {
        options.push_back(axis.Option.toStdString());
        *axis.Field = axis.First;
    }
    if (format == AnswerFormat::Csv)
        WriteCsvHeader(options, columns, out);
    bool anyPrompt = false;
    std::string row;
    do {
        const CalcOutcome outcome = calculate(nullptr);
        anyPrompt = anyPrompt || outcome.IsPrompt();
        row.clear();
        if (format == AnswerFormat::Csv)
            AppendCsvRow(axes, columns, outcome, row);
        else
            AppendTextRow(axes, options, outcome, row);
        out << row;
    } while (NextCombination(axes));
    return anyPrompt ? 2 : 0;
}
