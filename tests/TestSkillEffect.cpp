#include "rules/SkillEffect.h"

#include "tests/Describe.h"

#include <gtest/gtest.h>

namespace {

struct SkillCase
{
    const char *Name;
    SkillEffectRequest Request;
    const char *Expected;
};

const SkillCase SkillCases[] = {
    {"nothing chosen", {}, "prompt: Please choose the skill and its current level."},
    {"skill without level", {.SkillName = "Archery"}, "prompt: Please choose the skill and its current level."},
    {"level without skill", {.SkLevel = "Expert"}, "prompt: Please choose the skill and its current level."},
    {"none is not a level",
     {.SkillName = "Archery", .SkLevel = "None"},
     "prompt: Please choose the skill and its current level."},
    {"first aid has no base values",
     {.SkillName = "First Aid", .SkLevel = "Basic"},
     "prompt: The effect of First Aid cannot be calculated: the skill has no base values."},
    {"estates expert level 1",
     {.SkillName = "Estates", .SkLevel = "Expert"},
     "Your hero will add 525 gold to your treasury every day.\n"},
    {"estates basic level 4",
     {.SkillHeroLvl = 4, .SkillName = "Estates", .SkLevel = "Basic"},
     "Your hero will add 150 gold to your treasury every day.\n"},
    {"archery basic 10.5 truncates", {.SkillName = "Archery", .SkLevel = "Basic"}, "Overall skill effect is 10%.\n"},
    {"offense advanced level 5",
     {.SkillHeroLvl = 5, .SkillName = "Offense", .SkLevel = "Advanced"},
     "Overall skill effect is 25%.\n"},
    {"intelligence advanced level 10",
     {.SkillHeroLvl = 10, .SkillName = "Intelligence", .SkLevel = "Advanced"},
     "Overall skill effect is 75%.\n"},
    {"navigation is not capped",
     {.SkillHeroLvl = 99, .SkillName = "Navigation", .SkLevel = "Expert"},
     "Overall skill effect is 892%.\n"},
    {"resistance expert column",
     {.SkillHeroLvl = 20, .SkillName = "Resistance", .SkLevel = "Expert"},
     "Overall skill effect is 40%.\n"},
    // The multiplier is the double nearest (20 + level) / 20; these lie just below a whole number.
    {"1.15 held just below: 114",
     {.SkillHeroLvl = 3, .SkillName = "Intelligence", .SkLevel = "Expert"},
     "Overall skill effect is 114%.\n"},
    {"5.1 held just below: 254",
     {.SkillHeroLvl = 82, .SkillName = "Archery", .SkLevel = "Expert"},
     "Overall skill effect is 254%.\n"},
};

TEST(SkillEffect, Outcomes)
{
    for (const SkillCase &row : SkillCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Describe(CalculateSkillEffect(row.Request)), row.Expected);
    }
}

} // namespace
