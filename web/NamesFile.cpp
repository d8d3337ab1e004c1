// Writes the names file of a language for the page, as web/PageNames.h describes it, from the native tables:
//   names-file CODE > CODE-names.txt
#include "language/LanguageChoice.h"

#include "rules/GameNames.h"

#include <cstdio>
#include <optional>
#include <span>
#include <string>

int main(int argc, char **argv)
{
    const std::optional<Language> language = argc == 2 ? LanguageOfCode(argv[1]) : std::nullopt;
    if (!language || *language == Language::English) {
        std::fputs("Usage: names-file ru|pl|de|fr|zh\n", stderr);
        return 2;
    }
    const std::size_t column = static_cast<std::size_t>(*language) - 1;
    std::string file;
    for (const std::span<const GameName> table : NameTables())
        for (const GameName &name : table)
            file.append(name.Local[column]).append("\t").append(name.Also[column]).append("\n");
    std::fputs(file.c_str(), stdout);
    return 0;
}
