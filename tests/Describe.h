// One text for an outcome, so a table row can state what the user reads in one literal.
#pragma once

#include "rules/CalcOutcome.h"

#include <string>

inline std::string Describe(const CalcOutcome &outcome)
{
    if (outcome.IsPrompt())
        return "prompt: " + outcome.Prompt;
    std::string text;
    for (const std::string &line : outcome.Lines)
        text += line + "\n";
    return text;
}

// The first line the user reads, or the prompt.
inline std::string FirstLine(const CalcOutcome &outcome)
{
    return outcome.IsPrompt() ? "prompt: " + outcome.Prompt : outcome.Lines.front();
}
