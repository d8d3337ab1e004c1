// The bonus of a secondary-skill specialist: the skill's base effect raised by 5 per cent per hero level, as a
// percentage, or as gold per day for Estates.
#pragma once

#include "rules/CalcOutcome.h"
#include "rules/Working.h"

#include <string>
#include <string_view>
#include <vector>

/// The skill page's inputs, each field named after its control; the defaults are the page's start values.
/// SkillName is one of the page's 13 skill names or empty, SkLevel "Basic", "Advanced", "Expert" or empty; any other
/// text counts as nothing chosen. SkillHeroLvl is brought into its range as the page's field would.
struct SkillEffectRequest
{
    static constexpr FieldRange SkillHeroLvlRange{1, 99};

    int SkillHeroLvl = 1;
    std::string SkillName{};
    SkillLevel SkLevel{};
};

/// The skill names, in the order the page lists them.
std::vector<std::string_view> SkillNames();

/// The levels the page offers: "Basic", "Advanced", "Expert".
std::vector<std::string_view> SkLevelNames();

/// A prompt while the skill or its level is missing, or for a skill without base values; otherwise one line. A
/// result writes its steps into working when one is given.
CalcOutcome CalculateSkillEffect(const SkillEffectRequest &request, Working *working = nullptr);
