// The languages the program speaks, and in which the game's names are known: the columns of the names' tables.
#pragma once

#include <cstddef>
#include <string_view>

enum class Language { English, Russian, Polish, German, French, Chinese };

inline constexpr std::size_t LanguageCount = 6;

/// Each language's code, in the order of the enumeration: "en", "ru", "pl", "de", "fr", "zh".
inline constexpr std::string_view LanguageCodes[LanguageCount] = {"en", "ru", "pl", "de", "fr", "zh"};

/// Each language's name as its speakers write it, for a choice of language: "English", "Русский"...
inline constexpr std::string_view LanguageOwnNames[LanguageCount] = {"English", "Русский",  "Polski",
                                                                     "Deutsch", "Français", "中文"};

constexpr std::string_view CodeOf(Language language)
{
    return LanguageCodes[static_cast<std::size_t>(language)];
}
