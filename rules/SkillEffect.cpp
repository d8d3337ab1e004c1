#include "rules/SkillEffect.h"

#include "rules/Extended.h"
#include "rules/GameNames.h"
#include "rules/Phrase.h"
#include "rules/SkillNames.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace {

struct SkillRow
{
    std::string_view Name;
    std::optional<std::array<int, 3>> BaseEffects; // by the index into SkLevels
};

// In the order the page lists them. Percentages, except Estates, which is gold per day. First Aid is offered but
// has no base values.
constexpr SkillRow Skills[] = {
    {"Armorer", {{5, 10, 15}}},       {"Offense", {{10, 20, 30}}},       {"Logistics", {{10, 20, 30}}},
    {"Navigation", {{50, 100, 150}}}, {"Intelligence", {{25, 50, 100}}}, {"Sorcery", {{5, 10, 15}}},
    {"Necromancy", {{10, 20, 30}}},   {"Archery", {{10, 25, 50}}},       {"Eagle Eye", {{40, 50, 60}}},
    {"First Aid", std::nullopt},      {"Estates", {{125, 250, 500}}},    {"Learning", {{5, 10, 15}}},
    {"Resistance", {{5, 10, 20}}},
};

static_assert(std::size(SkillNameRows) == std::size(Skills));

// The levels the page offers; "None" is not one of them.
constexpr std::string_view SkLevels[] = {"Basic", "Advanced", "Expert"};

constexpr Extended One = Extended::FromInteger(1);
constexpr Extended Point05 = Extended::Decimal(5, 100);

const SkillRow *FindSkill(std::string_view name)
{
    const auto row = std::find_if(std::begin(Skills), std::end(Skills),
                                  [name](const SkillRow &skill) { return skill.Name == name; });
    return row == std::end(Skills) ? nullptr : row;
}

// The index into SkLevels, or -1 when no level is chosen.
int LevelIndex(const SkillLevel &level)
{
    const auto found = std::find(std::begin(SkLevels), std::end(SkLevels), level);
    return found == std::end(SkLevels) ? -1 : static_cast<int>(found - std::begin(SkLevels));
}

} // namespace

std::vector<std::string_view> SkillNames()
{
    std::vector<std::string_view> names;
    for (const SkillRow &skill : Skills)
        names.push_back(skill.Name);
    return names;
}

std::vector<std::string_view> SkLevelNames()
{
    return {std::begin(SkLevels), std::end(SkLevels)};
}

CalcOutcome CalculateSkillEffect(const SkillEffectRequest &request, Working *working)
{
    const int level = LevelIndex(request.SkLevel);
    const SkillRow *skill = FindSkill(request.SkillName);
    if (skill == nullptr || level < 0) // a name outside the list is no choice either
        return CalcOutcome::Ask("Please choose the skill and its current level.");
    // First Aid is offered but has no base values: a figure made up for it would read as a meaningful percentage.
    if (!skill->BaseEffects)
        return CalcOutcome::Ask("The effect of First Aid cannot be calculated: the skill has no base values.");

    const bool estates = skill->Name == "Estates";
    const int base = (*skill->BaseEffects)[level];
    const int heroLevel = SkillEffectRequest::SkillHeroLvlRange.Clamp(request.SkillHeroLvl);
    Record(working, [=, &request] {
        if (estates)
            return Phrase("Skill: %1 at %2, base %3 gold a day", {skill->Name, request.SkLevel, std::to_string(base)});
        return Phrase("Skill: %1 at %2, base %3%", {skill->Name, request.SkLevel, std::to_string(base)});
    });
    Record(working, [=] {
        return Phrase("Specialist at level %1: %2 × (1 + 0.05 × %1)",
                      {std::to_string(heroLevel), std::to_string(base)});
    });
    // The multiplier is rounded to a double, so some values land just below a whole number: 100 × 1.15 shows 114.
    const double multiplier = (One + Point05 * Extended::FromInteger(heroLevel)).ToDouble();
    Record(working, [=] { return "  1 + 0.05 × " + std::to_string(heroLevel) + " = " + HeldDecimal(multiplier); });
    // A base of at most 9 bits times a 53-bit double is exact in 64 bits: one rounding, to the double.
    const Extended product = Extended::FromInteger(base) * Extended::FromDouble(multiplier);
    const double value = product.ToDouble();
    Record(working, [=] {
        return "  " + std::to_string(base) + " × " + Digits(multiplier) + " = " + HeldValue(product, value) +
               Truncation(value);
    });
    const std::string whole = RenderWhole(value);
    if (estates)
        return CalcOutcome::AnswerLine(Phrase("Your hero will add %1 gold to your treasury every day.", {whole}));
    return CalcOutcome::AnswerLine(Phrase("Overall skill effect is %1%.", {whole}));
}
