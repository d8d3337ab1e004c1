#include "rules/GameNames.h"

#include "rules/Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// Lower case for the letters the names are written in. In Latin Extended-A the capitals are the even code points,
// but for the runs from Ĺ to Ň and from Ź to Ž, where they are the odd ones.
char32_t Lower(char32_t point)
{
    if ((point >= U'A' && point <= U'Z') || (point >= 0xC0 && point <= 0xDE && point != 0xD7))
        return point + 0x20;
    if (point >= 0x100 && point <= 0x17E && point != 0x130 && point != 0x131 && point != 0x138) {
        const bool oddCapitals = (point >= 0x139 && point <= 0x148) || point >= 0x179;
        return (point % 2 == 1) == oddCapitals ? point + 1 : point;
    }
    if (point == 0x178)
        return 0xFF;
    if (point >= 0x410 && point <= 0x42F)
        return point + 0x20;
    if (point >= 0x400 && point <= 0x40F)
        point += 0x50;
    return point == 0x451 ? 0x435 : point; // ё is written е as often as not
}

bool FoldedHolds(std::string_view name, const std::string &foldedText)
{
    return Folded(name).find(foldedText) != std::string::npos;
}

bool FoldedEquals(std::string_view name, std::string_view foldedText)
{
    return Folded(name) == foldedText;
}

// Each of the names in also, separated by "|" and the blanks about it.
template <typename Visit> bool AnyAlso(std::string_view also, const Visit &visit)
{
    while (!also.empty()) {
        const std::size_t bar = std::min(also.find('|'), also.size());
        std::string_view one = also.substr(0, bar);
        while (!one.empty() && one.front() == ' ')
            one.remove_prefix(1);
        while (!one.empty() && one.back() == ' ')
            one.remove_suffix(1);
        if (!one.empty() && visit(one))
            return true;
        also.remove_prefix(std::min(bar + 1, also.size()));
    }
    return false;
}

template <typename Visit> const GameName *FindName(const Visit &visit)
{
    for (const std::span<const GameName> table : NameTables()) {
        const auto found = std::find_if(table.begin(), table.end(), visit);
        if (found != table.end())
            return &*found;
    }
    return nullptr;
}

} // namespace

std::array<std::span<const GameName>, NameTableCount> NameTables()
{
    return {CreatureNameTable(),   SpellNameTable(),          SchoolNameTable(), OrbNameTable(), SkillNameTable(),
            StackSpellNameTable(), BattleArtifactNameTable(), LevelNameTable(),  TownNameTable()};
}

std::string Folded(std::string_view text)
{
    std::string folded;
    folded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();)
        AppendUtf8(folded, Lower(NextCodePoint(text, at)));
    return folded;
}

const GameName *GameNameOf(std::string_view english)
{
    return FindName([english](const GameName &row) { return row.English == english; });
}

std::string_view NameIn(Language language, std::string_view english)
{
    const GameName *name = GameNameOf(english);
    return name == nullptr ? english : name->In(language);
}

bool IsGameName(std::string_view english)
{
    return GameNameOf(english) != nullptr;
}

std::string_view EnglishNameOf(Language language, std::string_view text)
{
    const std::string folded = Folded(text);
    const auto named = [&](const GameName &row) {
        return FoldedEquals(row.English, folded) || FoldedEquals(row.In(language), folded);
    };
    // A shown name wins over another edition's: one edition's name for one thing may be another's for another.
    const GameName *name = FindName(named);
    if (name == nullptr)
        name = FindName([&](const GameName &row) { return IsAlsoName(row, language, folded); });
    return name == nullptr ? std::string_view{} : name->English;
}

std::string_view EnglishNameAmong(std::span<const std::string_view> english, Language language, std::string_view text)
{
    const std::string folded = Folded(text);
    const auto among = [&](const auto &names) {
        const GameName *name = FindName([&](const GameName &row) {
            return std::find(english.begin(), english.end(), row.English) != english.end() && names(row);
        });
        return name == nullptr ? std::string_view{} : name->English;
    };
    const std::string_view shown = among([&](const GameName &row) {
        return FoldedEquals(row.English, folded) || FoldedEquals(row.In(language), folded);
    });
    return shown.empty() ? among([&](const GameName &row) { return IsAlsoName(row, language, folded); }) : shown;
}

std::vector<std::string_view> AlsoNames(const GameName &name, Language language)
{
    std::vector<std::string_view> names;
    AnyAlso(name.AlsoIn(language), [&names](std::string_view also) {
        names.push_back(also);
        return false;
    });
    return names;
}

bool IsAlsoName(const GameName &name, Language language, std::string_view folded)
{
    return AnyAlso(name.AlsoIn(language), [&](std::string_view also) { return FoldedEquals(also, folded); });
}

bool NameHolds(const GameName &name, Language language, std::string_view text)
{
    const std::string folded = Folded(text);
    if (FoldedHolds(name.English, folded) || FoldedHolds(name.In(language), folded))
        return true;
    return AnyAlso(name.AlsoIn(language), [&](std::string_view also) { return FoldedHolds(also, folded); });
}
