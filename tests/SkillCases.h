// The skill calculation's cases, worked out by hand: the rules' tests check the calculation against them, and the
// command line's tests check that the terminal gives the same answers.
#pragma once

#include "rules/SkillEffect.h"

#include <climits>

struct SkillCase
{
    const char *Name;
    SkillEffectRequest Request;
    const char *Expected;
};

inline const SkillCase SkillCases[] = {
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
    // Texts outside the lists, and hero levels outside the field's range, which are brought into it.
    {"a name outside the list is no choice",
     {.SkillName = "Diplomacy", .SkLevel = "Expert"},
     "prompt: Please choose the skill and its current level."},
    {"names are compared exactly",
     {.SkillName = "estates", .SkLevel = "Expert"},
     "prompt: Please choose the skill and its current level."},
    {"hero level 0 is 1",
     {.SkillHeroLvl = 0, .SkillName = "Archery", .SkLevel = "Basic"},
     "Overall skill effect is 10%.\n"},
    {"hero level at the smallest int is 1",
     {.SkillHeroLvl = INT_MIN, .SkillName = "Estates", .SkLevel = "Expert"},
     "Your hero will add 525 gold to your treasury every day.\n"},
    {"hero level at the largest int is 99",
     {.SkillHeroLvl = INT_MAX, .SkillName = "Navigation", .SkLevel = "Expert"},
     "Overall skill effect is 892%.\n"},
};
