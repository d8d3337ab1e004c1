// What every calculation returns (a prompt, or the lines for a page's result box), the skill-level texts the
// pages hand in, and the way a real number is shown as a whole number.
#pragma once

#include <string>
#include <utility>
#include <vector>

/// The text of a chosen skill level: "None", "Basic", "Advanced", "Expert", or empty when nothing is chosen.
using SkillLevel = std::string;

/// Either a prompt for a message box (a missing or inconsistent input), or result lines; an empty line is a line.
struct CalcOutcome
{
    std::string Prompt;
    std::vector<std::string> Lines;

    static CalcOutcome Ask(std::string prompt) { return {std::move(prompt), {}}; }
    static CalcOutcome Answer(std::vector<std::string> lines) { return {{}, std::move(lines)}; }
    bool IsPrompt() const { return !Prompt.empty(); }
};

/// The value truncated toward zero and written in decimal digits, "-" only when negative: 149.5 gives "149".
std::string RenderWhole(double value);
