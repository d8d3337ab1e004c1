// The rules a battle is fought under: the complete edition's, or those of Horn of the Abyss, the add-on most players
// play today, which brings towns and creatures of its own and changes a few of the rule's figures.
#pragma once

#include "rules/Phrase.h"

#include <array>
#include <string_view>

enum class RuleSet { Complete, HornOfTheAbyss };

inline constexpr std::array<RuleSet, 2> RuleSets = {RuleSet::Complete, RuleSet::HornOfTheAbyss};

/// "Complete edition", "Horn of the Abyss": the choice's names, which a request holds.
constexpr std::string_view RuleSetName(RuleSet rules)
{
    return rules == RuleSet::Complete ? ProgramText("Complete edition") : ProgramText("Horn of the Abyss");
}

/// "complete", "hota": as the command line and the page's address write them.
constexpr std::string_view RuleSetCode(RuleSet rules)
{
    return rules == RuleSet::Complete ? "complete" : "hota";
}

/// The rule set a request's text names, by its name or its code; the complete edition's for any other text, as for
/// a request that names none.
constexpr RuleSet RuleSetOf(std::string_view text)
{
    const bool hota = text == RuleSetName(RuleSet::HornOfTheAbyss) || text == RuleSetCode(RuleSet::HornOfTheAbyss);
    return hota ? RuleSet::HornOfTheAbyss : RuleSet::Complete;
}
