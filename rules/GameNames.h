// The game's own names in each language its editions were sold in: the names of creatures, spells, schools, skills,
// their levels, artifacts and towns. They are facts of each edition, not translations: each table sits beside the
// table it names, in its order.
#pragma once

#include "rules/Language.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

/// One name of the game in every language, and in each the names that other editions or translations in wide use
/// give it, separated by "|": they find it too, but are not shown. Each edition's text names it under the same key,
/// but where a language's name is taken from another of its edition's texts (LocalKey): rules/editions/ holds those
/// texts.
struct GameName
{
    std::string_view Key; // as "creatures.core.pikeman.name.singular"
    std::string_view English;
    std::array<std::string_view, LanguageCount - 1> Local; // Russian, Polish, German, French, Chinese
    std::array<std::string_view, LanguageCount - 1> Also = {};
    std::array<std::string_view, LanguageCount - 1> LocalKey = {};

    /// The name in language; the English where that edition's is not known.
    constexpr std::string_view In(Language language) const
    {
        const std::string_view local =
            language == Language::English ? English : Local[static_cast<std::size_t>(language) - 1];
        return local.empty() ? English : local;
    }
    constexpr std::string_view AlsoIn(Language language) const
    {
        return language == Language::English ? std::string_view{} : Also[static_cast<std::size_t>(language) - 1];
    }
    /// The key of the name in language's edition.
    constexpr std::string_view KeyIn(Language language) const
    {
        const std::string_view local =
            language == Language::English ? std::string_view{} : LocalKey[static_cast<std::size_t>(language) - 1];
        return local.empty() ? Key : local;
    }
};

/// The names of each kind, each table in the order of the rules' own.
std::span<const GameName> CreatureNameTable();
std::span<const GameName> TownNameTable();
std::span<const GameName> SpellNameTable();      // the spells of the Spell Effect page
std::span<const GameName> SchoolNameTable();     // the four schools of magic
std::span<const GameName> OrbNameTable();        // the orb of each school
std::span<const GameName> SkillNameTable();      // the skills of the Skill Effect page
std::span<const GameName> StackSpellNameTable(); // the spells cast on a stack in battle
std::span<const GameName> BattleArtifactNameTable();
std::span<const GameName> LevelNameTable(); // None, Basic, Advanced, Expert

/// Every table above, the towns last: where a town and a thing of another kind share their English name (Inferno),
/// a name looked up by its English is the other's, and a town's is asked for as a town's (TownName).
inline constexpr std::size_t NameTableCount = 9;
std::array<std::span<const GameName>, NameTableCount> NameTables();

/// The game's name whose English edition prints it so, exactly; nullptr where none does.
const GameName *GameNameOf(std::string_view english);

/// The name the game gives the English name in language; the English name itself when the game has none for it.
std::string_view NameIn(Language language, std::string_view english);

/// Whether the text is a name of the game as the English edition prints it, exactly.
bool IsGameName(std::string_view english);

/// The English name of a name of the game in language, or in English, in any case; empty when the text is no name.
/// Where an edition gives two things one name, the first of them in the tables' order.
std::string_view EnglishNameOf(Language language, std::string_view name);

/// Of the English names given, the one that text names in language: in any case its name there or its English, or
/// else one of the names other editions give it; empty when it names none of them. Where an edition gives things of
/// two kinds one name (Russian Стрелок, the Archer and Archery), the choices tell which is meant.
std::string_view EnglishNameAmong(std::span<const std::string_view> english, Language language, std::string_view text);

/// Whether text lies anywhere within the name in language, in its English or in another edition's name, in any
/// case: "архан" holds in Archangel for a Russian player.
bool NameHolds(const GameName &name, Language language, std::string_view text);

/// Each of the names other editions give the name in language, as its Also column lists them.
std::vector<std::string_view> AlsoNames(const GameName &name, Language language);

/// Whether folded, a text as Folded gives it, is one of the names other editions give the name in language.
bool IsAlsoName(const GameName &name, Language language, std::string_view folded);

/// The text in lower case, Latin, Polish, German, French and Cyrillic letters alike, ё as е: what names are
/// compared in.
std::string Folded(std::string_view text);
