#include "language/LanguageChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

std::optional<Language> LanguageOfCode(std::string_view code)
{
    // The language is the part before a territory, a script, an encoding or a modifier: ru_RU.UTF-8@euro, zh-Hans.
    const std::string_view language = code.substr(0, std::min(code.find_first_of("_-.@"), code.size()));
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const std::string_view known = LanguageCodes[index];
        if (language.size() == known.size() &&
            std::equal(language.begin(), language.end(), known.begin(),
                       [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }))
            return static_cast<Language>(index);
    }
    return std::nullopt;
}

Language LanguageOfEnvironment(const char *(*variable)(const char *name))
{
    const auto value = [variable](const char *name) {
        const char *text = variable(name);
        return std::string_view(text == nullptr ? "" : text);
    };
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty())
            break;
    }
    if (locale == "C" || locale.starts_with("C.") || locale == "POSIX")
        return Language::English;
    for (std::string_view list = value("LANGUAGE"); !list.empty();) {
        const std::size_t colon = std::min(list.find(':'), list.size());
        if (const std::optional<Language> language = LanguageOfCode(list.substr(0, colon)))
            return *language;
        list.remove_prefix(std::min(colon + 1, list.size()));
    }
    return LanguageOfCode(locale).value_or(Language::English);
}

Language LanguageOfEnvironment()
{
    return LanguageOfEnvironment([](const char *name) -> const char * { return std::getenv(name); });
}

Language FirstSpoken(std::span<const std::string> preferred)
{
    for (const std::string &tag : preferred) {
        if (const std::optional<Language> language = LanguageOfCode(tag))
            return *language;
    }
    return Language::English;
}
