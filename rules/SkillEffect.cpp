#include "rules/SkillEffect.h"

#include "rules/Extended.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct SkillRow
{
    std::string_view Name;
    std::array<int, 3> BaseEffects; // at "Basic", "Advanced", "Expert"
};

// Percentages, except Estates, which is gold per day. First Aid has no base values and so no row.
constexpr SkillRow Skills[] = {
    {"Armorer", {5, 10, 15}},       {"Offense", {10, 20, 30}},       {"Logistics", {10, 20, 30}},
    {"Navigation", {50, 100, 150}}, {"Intelligence", {25, 50, 100}}, {"Sorcery", {5, 10, 15}},
    {"Necromancy", {10, 20, 30}},   {"Archery", {10, 25, 50}},       {"Eagle Eye", {40, 50, 60}},
    {"Estates", {125, 250, 500}},   {"Learning", {5, 10, 15}},       {"Resistance", {5, 10, 20}},
};

constexpr Extended One = Extended::FromInteger(1);
constexpr Extended Point05 = Extended::Decimal(5, 100);

const SkillRow *FindSkill(std::string_view name)
{
    const auto row = std::find_if(std::begin(Skills), std::end(Skills),
                                  [name](const SkillRow &skill) { return skill.Name == name; });
    return row == std::end(Skills) ? nullptr : row;
}

// The index into BaseEffects, or -1 when no level is chosen.
int LevelIndex(const SkillLevel &level)
{
    if (level == "Basic")
        return 0;
    if (level == "Advanced")
        return 1;
    if (level == "Expert")
        return 2;
    return -1;
}

} // namespace

CalcOutcome CalculateSkillEffect(const SkillEffectRequest &request)
{
    const int level = LevelIndex(request.SkLevel);
    // First Aid is offered but has no base values: a figure made up for it would read as a meaningful percentage.
    if (request.SkillName == "First Aid" && level >= 0)
        return CalcOutcome::Ask("The effect of First Aid cannot be calculated: the skill has no base values.");
    const SkillRow *skill = FindSkill(request.SkillName);
    if (skill == nullptr || level < 0) // a name outside the list is no choice either
        return CalcOutcome::Ask("Please choose the skill and its current level.");

    // The multiplier is rounded to a double, so some values land just below a whole number: 100 × 1.15 shows 114.
    const int heroLevel = SkillEffectRequest::SkillHeroLvlRange.Clamp(request.SkillHeroLvl);
    const double multiplier = (One + Point05 * Extended::FromInteger(heroLevel)).ToDouble();
    // A base of at most 9 bits times a 53-bit double is exact in 64 bits: one rounding, to the double.
    const double value =
        (Extended::FromInteger(skill->BaseEffects[level]) * Extended::FromDouble(multiplier)).ToDouble();
    const std::string whole = RenderWhole(value);
    if (skill->Name == "Estates")
        return CalcOutcome::Answer({"Your hero will add " + whole + " gold to your treasury every day."});
    return CalcOutcome::Answer({"Overall skill effect is " + whole + "%."});
}
