// What every calculation returns (a prompt, or the lines for a page's result box), the skill-level texts and the
// number ranges the pages hand in, and the way a real number is shown as a whole number.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The text of a chosen skill level: "None", "Basic", "Advanced", "Expert", or empty when nothing is chosen.
using SkillLevel = std::string;

/// The level texts the spell page's lists offer, lowest first.
inline constexpr std::string_view SkillLevelNames[] = {"None", "Basic", "Advanced", "Expert"};

/// Either a prompt for a message box (a missing or inconsistent input), or result lines; an empty line is a line.
struct CalcOutcome
{
    std::string Prompt;
    std::vector<std::string> Lines;

    static CalcOutcome Ask(std::string prompt) { return {std::move(prompt), {}}; }
    static CalcOutcome Answer(std::vector<std::string> lines) { return {{}, std::move(lines)}; }
    /// A result of one line, moved in: a braced list would copy it.
    static CalcOutcome AnswerLine(std::string line)
    {
        CalcOutcome outcome;
        outcome.Lines.push_back(std::move(line));
        return outcome;
    }
    bool IsPrompt() const { return !Prompt.empty(); }
};

/// The whole numbers a page's numeric field holds. A request outside them is brought into them as the field does
/// when it is left: to the nearest bound.
struct FieldRange
{
    int Minimum;
    int Maximum;

    constexpr int Clamp(int value) const { return std::clamp(value, Minimum, Maximum); }
    constexpr bool Contains(int value) const { return Minimum <= value && value <= Maximum; }
};

/// The value truncated toward zero and written in decimal digits, "-" only when negative: 149.5 gives "149". Every
/// finite value is written whole, however large; NaN and the infinities as "nan", "inf" and "-inf".
std::string RenderWhole(double value);
