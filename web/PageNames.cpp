#include "web/PageNames.h"

#include "rules/BattleNames.h"
#include "rules/CreatureNames.h"
#include "rules/GameNames.h"
#include "rules/LevelNames.h"
#include "rules/SkillNames.h"
#include "rules/SpellNames.h"

#include <array>
#include <span>
#include <string_view>
#include <utility>

namespace {

// A table's English column, taken when the module is compiled: the other columns' texts are then never in it.
template <std::size_t Size> constexpr std::array<GameName, Size> EnglishOf(const GameName (&names)[Size])
{
    std::array<GameName, Size> english{};
    for (std::size_t index = 0; index < Size; ++index)
        english[index].English = names[index].English;
    return english;
}

constinit auto Creatures = EnglishOf(CreatureNameRows);
constinit auto Towns = EnglishOf(TownNameRows);
constinit auto Spells = EnglishOf(SpellNameRows);
constinit auto Schools = EnglishOf(SchoolNameRows);
constinit auto Orbs = EnglishOf(OrbNameRows);
constinit auto Skills = EnglishOf(SkillNameRows);
constinit auto StackSpells = EnglishOf(StackSpellNameRows);
constinit auto BattleArtifacts = EnglishOf(BattleArtifactNameRows);
constinit auto Levels = EnglishOf(LevelNameRows);

// In the order of NameTables(), the file's.
const std::array<std::span<GameName>, NameTableCount> Tables = {Creatures,   Spells,          Schools, Orbs, Skills,
                                                                StackSpells, BattleArtifacts, Levels,  Towns};

// The file read last, which the tables' names point into.
std::string Read;

void KeepEnglishOnly()
{
    for (const std::span<GameName> table : Tables)
        for (GameName &name : table) {
            GameName english{};
            english.English = name.English;
            name = english;
        }
}

} // namespace

bool UseNames(Language language, std::string file)
{
    KeepEnglishOnly();
    Read = std::move(file);
    if (language == Language::English)
        return true;
    const std::size_t column = static_cast<std::size_t>(language) - 1;
    std::string_view rest = Read;
    for (const std::span<GameName> table : Tables)
        for (GameName &name : table) {
            const std::size_t end = rest.find('\n');
            const std::size_t tab = rest.substr(0, end).find('\t');
            if (end == std::string_view::npos || tab == std::string_view::npos) {
                KeepEnglishOnly();
                return false;
            }
            name.Local[column] = rest.substr(0, tab);
            name.Also[column] = rest.substr(tab + 1, end - tab - 1);
            rest.remove_prefix(end + 1);
        }
    if (!rest.empty())
        KeepEnglishOnly();
    return rest.empty();
}

std::span<const GameName> CreatureNameTable()
{
    return Creatures;
}

std::span<const GameName> TownNameTable()
{
    return Towns;
}

std::span<const GameName> SpellNameTable()
{
    return Spells;
}

std::span<const GameName> SchoolNameTable()
{
    return Schools;
}

std::span<const GameName> OrbNameTable()
{
    return Orbs;
}

std::span<const GameName> SkillNameTable()
{
    return Skills;
}

std::span<const GameName> StackSpellNameTable()
{
    return StackSpells;
}

std::span<const GameName> BattleArtifactNameTable()
{
    return BattleArtifacts;
}

std::span<const GameName> LevelNameTable()
{
    return Levels;
}
