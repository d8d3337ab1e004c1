// The Battle page's choices, as its lists offer them and its request names them: a file of their own, whose words the
// page shows as it opens, apart from the answers' texts, which it fetches when the Battle page is first opened.
#include "rules/Battle.h"

#include "rules/BattleNames.h"
#include "rules/Phrase.h"

#include <iterator>

namespace {

constexpr std::string_view Strikes[] = {ProgramText("Melee"), ProgramText("Ranged"), ProgramText("Spell")};
constexpr std::string_view Specialties[] = {"None", "Offense", "Archery", "Armorer"};
constexpr std::string_view StackSpells[] = {"Bless",          "Curse",      "Bloodlust", "Precision",
                                            "Weakness",       "Stone Skin", "Prayer",    "Frenzy",
                                            "Disrupting Ray", "Shield",     "Air Shield"};
static_assert(std::size(StackSpellNameRows) == std::size(StackSpells));

} // namespace

std::vector<std::string_view> RuleSetNames()
{
    return {RuleSetName(RuleSet::Complete), RuleSetName(RuleSet::HornOfTheAbyss)};
}

std::vector<std::string_view> StrikeNames()
{
    return {std::begin(Strikes), std::end(Strikes)};
}

std::vector<std::string_view> SpecialtyNames()
{
    return {std::begin(Specialties), std::end(Specialties)};
}

std::vector<std::string_view> StackSpellNames()
{
    return {std::begin(StackSpells), std::end(StackSpells)};
}

std::vector<std::string_view> StackSpellLevelNames()
{
    return {ProgramText("Not cast"), "Basic", "Advanced", "Expert"};
}
