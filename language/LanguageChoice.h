// Which language the player asked for: by its code, by the environment's locale settings, or by a list of
// preferred languages such as a browser or Windows keeps.
#pragma once

#include "rules/Language.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

/// The language of a code or locale name: "ru", "ru_RU.UTF-8", "de-AT", "zh_CN", "zh-Hans"; none for "C", "POSIX",
/// an empty text or a language the program does not speak.
std::optional<Language> LanguageOfCode(std::string_view code);

/// The language the environment asks for, as gettext reads it: the first known of LANGUAGE's list, unless the
/// locale is C; the locale is the first set of LC_ALL, LC_MESSAGES and LANG. English for anything else.
/// variable gives a variable's value, or null where it is unset.
Language LanguageOfEnvironment(const char *(*variable)(const char *name));

/// The language this process's environment asks for.
Language LanguageOfEnvironment();

/// The first language of the list that the program speaks (a browser's or a Windows user's preferred languages,
/// most preferred first); English when none is.
Language FirstSpoken(std::span<const std::string> preferred);
