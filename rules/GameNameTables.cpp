// The tables of the game's names with every language's column, as the native programs carry them. The page's module
// defines these functions itself, over the English names and the one language's names it fetches, and so links no
// object of this file.
#include "rules/BattleNames.h"
#include "rules/CreatureNames.h"
#include "rules/GameNames.h"
#include "rules/LevelNames.h"
#include "rules/SkillNames.h"
#include "rules/SpellNames.h"

std::span<const GameName> CreatureNameTable()
{
    return CreatureNameRows;
}

std::span<const GameName> TownNameTable()
{
    return TownNameRows;
}

std::span<const GameName> SpellNameTable()
{
    return SpellNameRows;
}

std::span<const GameName> SchoolNameTable()
{
    return SchoolNameRows;
}

std::span<const GameName> OrbNameTable()
{
    return OrbNameRows;
}

std::span<const GameName> SkillNameTable()
{
    return SkillNameRows;
}

std::span<const GameName> StackSpellNameTable()
{
    return StackSpellNameRows;
}

std::span<const GameName> BattleArtifactNameTable()
{
    return BattleArtifactNameRows;
}

std::span<const GameName> LevelNameTable()
{
    return LevelNameRows;
}
