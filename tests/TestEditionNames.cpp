// Every name the program shows in each language against its edition's own text, kept beside the tables in
// rules/editions/ under the keys the tables carry, and Horn of the Abyss's things against its own; the older and
// other editions' names still finding their things; and the labels speaking the editions' words.
#include "tests/EditionTexts.h"

#include "language/Catalog.h"
#include "language/CatalogSources.h"

#include "rules/Creatures.h"
#include "rules/GameNames.h"
#include "rules/RuleSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

namespace {

struct EditionLine
{
    std::string_view Text;  // as the edition's file holds it
    std::string_view Shown; // the name the program shows instead, where it does
};

// A file of rules/editions/: after its comments, a line for each key, its text and maybe the name shown instead and
// why, apart by tabs.
std::map<std::string_view, EditionLine> ReadEdition(std::string_view file)
{
    std::map<std::string_view, EditionLine> lines;
    std::string_view rest = EditionText(file);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view line = rest.substr(0, end);
        rest.remove_prefix(std::min(end + 1, rest.size()));
        if (line.empty() || line.front() == '#')
            continue;
        std::vector<std::string_view> fields;
        for (std::string_view left = line;;) {
            const std::size_t tab = left.find('\t');
            fields.push_back(left.substr(0, tab));
            if (tab == std::string_view::npos)
                break;
            left.remove_prefix(tab + 1);
        }
        EXPECT_TRUE(fields.size() == 2 || fields.size() == 4) << file << ": " << line;
        EXPECT_TRUE(lines.emplace(fields[0], EditionLine{fields[1], fields.size() > 2 ? fields[2] : ""}).second)
            << file << " holds " << fields[0] << " twice";
    }
    return lines;
}

Language LanguageAt(std::size_t index)
{
    return static_cast<Language>(index);
}

// The towns Horn of the Abyss brings.
constexpr Town HotaTowns[] = {Town::Cove, Town::Factory, Town::Bulwark};

// The rules that bring the thing a row of the table names: Horn of the Abyss's for its towns and creatures, whose
// names are its own text's, the complete edition's for everything else.
RuleSet RulesOf(std::span<const GameName> table, const GameName &row)
{
    const auto index = static_cast<std::size_t>(&row - table.data());
    if (table.data() == CreatureNameTable().data())
        return Creatures()[index].Rules;
    const bool hotas =
        table.data() == TownNameTable().data() &&
        std::find(std::begin(HotaTowns), std::end(HotaTowns), static_cast<Town>(index)) != std::end(HotaTowns);
    return hotas ? RuleSet::HornOfTheAbyss : RuleSet::Complete;
}

// Horn of the Abyss ships its own text in English and Russian alone (rules/editions/hota-en.txt, hota-ru.txt): in
// the other languages its things show their English.
bool HotaShipsText(Language language)
{
    return language == Language::English || language == Language::Russian;
}

// The game's words for a hero's and a creature's figures, under their keys in every edition, and the labels that
// name them.
struct Word
{
    std::string_view Key;
    std::vector<std::string_view> Labels;
};

const Word Words[] = {
    {"core.priskill.0", {"Attack:", "Hero's Attack:"}}, {"core.priskill.1", {"Defense:", "Hero's Defense:"}},
    {"core.priskill.2", {"Enter hero's Spell Power:"}}, {"core.genrltxt.199", {"Min Damage:", "Max Damage:"}},
    {"core.help.439.hover", {"Hit Points:"}},
};

// The labels that name a skill or a school: each holds its name as the language's edition prints it.
const std::pair<std::string_view, std::string_view> NamedLabels[] = {
    {"Water Magic:", "Water Magic"}, {"Fire Magic:", "Fire Magic"}, {"Air Magic:", "Air Magic"},
    {"Earth Magic:", "Earth Magic"}, {"Sorcery:", "Sorcery"},       {"Offense:", "Offense"},
    {"Archery:", "Archery"},         {"Armorer:", "Armorer"},
};

// Whether the text holds the name, in any case.
bool Holds(std::string_view text, std::string_view name)
{
    return Folded(text).find(Folded(name)) != std::string::npos;
}

// The English names of a table, which a choice among them is made from.
std::vector<std::string_view> EnglishOf(std::span<const GameName> table)
{
    std::vector<std::string_view> english;
    for (const GameName &row : table)
        english.push_back(row.English);
    return english;
}

// The row of the table that shows the name in language, if any does.
const GameName *ShownBy(std::span<const GameName> table, Language language, std::string_view name)
{
    const auto found = std::find_if(table.begin(), table.end(),
                                    [&](const GameName &row) { return Folded(row.In(language)) == Folded(name); });
    return found == table.end() ? nullptr : &*found;
}

// Whether the name, in language, finds the row of the table as the program finds things by name: a creature as its
// lists and the terminal find one under the rules that bring it, anything else as a choice among the table's names.
// A name that another row of the table shows finds that one instead, as the player of that edition means it.
void ExpectFinds(std::span<const GameName> table, const GameName &row, Language language, std::string_view name)
{
    const GameName *shown = ShownBy(table, language, name);
    const GameName *meant = shown != nullptr ? shown : &row;
    if (table.data() == CreatureNameTable().data()) {
        const std::vector<const CreatureRow *> named = CreaturesNamed(name, language, RulesOf(table, row));
        const bool found = std::any_of(named.begin(), named.end(),
                                       [&](const CreatureRow *creature) { return creature->Name == meant->English; });
        EXPECT_TRUE(found) << name << " in " << CodeOf(language) << " is not found as " << meant->English;
    } else {
        EXPECT_EQ(EnglishNameAmong(EnglishOf(table), language, name), meant->English)
            << name << " in " << CodeOf(language);
    }
}

// Whether the row shows, in language, the text of the edition's file under its key, or the name the file gives
// instead.
void ExpectShows(const std::map<std::string_view, EditionLine> &edition, std::string_view file, const GameName &row,
                 Language language)
{
    const std::string_view key = row.KeyIn(language);
    const auto line = edition.find(key);
    if (line == edition.end()) {
        ADD_FAILURE() << "rules/editions/" << file << ".txt has no " << key;
        return;
    }
    const EditionLine &text = line->second;
    EXPECT_EQ(row.In(language), text.Shown.empty() ? text.Text : text.Shown) << file << ": " << key;
    EXPECT_NE(text.Shown, text.Text) << file << ": " << key << " shows the edition's own text";
}

TEST(EditionNames, EveryNameShownIsTheEditions)
{
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const Language language = LanguageAt(index);
        const std::string_view code = CodeOf(language);
        const std::string hotaFile = "hota-" + std::string(code);
        const std::map<std::string_view, EditionLine> edition = ReadEdition(code);
        const std::map<std::string_view, EditionLine> hota = ReadEdition(hotaFile);
        EXPECT_EQ(hota.empty(), !HotaShipsText(language)) << hotaFile;
        std::set<std::string_view> used;
        std::set<std::string_view> hotaUsed;
        for (const std::span<const GameName> table : NameTables()) {
            for (const GameName &row : table) {
                if (RulesOf(table, row) == RuleSet::Complete) {
                    used.insert(row.KeyIn(language));
                    ExpectShows(edition, code, row, language);
                } else if (!HotaShipsText(language)) {
                    EXPECT_EQ(row.Local[index - 1], "") << code << ": " << row.English << " has a name of its own";
                } else if (language == Language::Russian && !hota.contains(row.Key)) {
                    // Its Russian text has none of Bulwark, which came later.
                    EXPECT_EQ(row.Local[index - 1], "") << code << ": " << row.English << " is no name of its text";
                } else {
                    hotaUsed.insert(row.KeyIn(language));
                    ExpectShows(hota, hotaFile, row, language);
                }
            }
        }
        for (const Word &word : Words)
            used.insert(word.Key);
        for (const auto &[key, text] : edition)
            EXPECT_TRUE(used.contains(key)) << code << ": " << key << " names nothing the program shows";
        for (const auto &[key, text] : hota)
            EXPECT_TRUE(hotaUsed.contains(key)) << hotaFile << ": " << key << " names nothing the program shows";
    }
}

// The names of the Russian edition sold before today's still find what they named, where today's edition gives the
// name to nothing else.
TEST(EditionNames, OlderRussianNamesFindTheirThings)
{
    const std::map<std::string_view, EditionLine> older = ReadEdition("ru-older");
    ASSERT_FALSE(older.empty());
    std::size_t found = 0;
    for (const std::span<const GameName> table : NameTables()) {
        for (const GameName &row : table) {
            const auto line = older.find(row.Key);
            if (line == older.end())
                continue;
            ++found;
            ExpectFinds(table, row, Language::Russian, line->second.Text);
        }
    }
    EXPECT_EQ(found, older.size()) << "a key of the older edition's names is no row's";
}

// Every name another edition or translation gives a thing, which the tables keep beside the one shown, finds it.
TEST(EditionNames, OtherNamesFindTheirThings)
{
    for (std::size_t index = 1; index < LanguageCount; ++index) {
        const Language language = LanguageAt(index);
        for (const std::span<const GameName> table : NameTables()) {
            for (const GameName &row : table) {
                for (const std::string_view also : AlsoNames(row, language))
                    ExpectFinds(table, row, language, also);
            }
        }
    }
}

// A label that names a figure holds the edition's word for it, and one that names a skill or a school its name.
TEST(EditionNames, LabelsSpeakTheEditionsWords)
{
    for (std::size_t index = 1; index < LanguageCount; ++index) {
        const Language language = LanguageAt(index);
        const std::map<std::string_view, EditionLine> edition = ReadEdition(CodeOf(language));
        const Catalog texts = Catalog::Read(language, CatalogSource(language));
        for (const Word &word : Words) {
            const auto line = edition.find(word.Key);
            ASSERT_NE(line, edition.end()) << CodeOf(language) << ": " << word.Key;
            for (const std::string_view label : word.Labels)
                EXPECT_TRUE(Holds(texts.Find(label), line->second.Text))
                    << CodeOf(language) << ": " << label << " is " << texts.Find(label) << ", without "
                    << line->second.Text;
        }
        for (const auto &[label, name] : NamedLabels)
            EXPECT_TRUE(Holds(texts.Find(label), NameIn(language, name)))
                << CodeOf(language) << ": " << label << " is " << texts.Find(label) << ", without "
                << NameIn(language, name);
    }
}

// Where an edition's name of a skill is its word for a hero's figure (Russian Атака for Offense and for Attack,
// Защита for Armorer and for Defense), the skill's label says that it is the skill, as the edition does.
TEST(EditionNames, SkillLabelsToldFromTheFigures)
{
    const std::pair<std::string_view, std::string_view> pairs[] = {{"Offense", "core.priskill.0"},
                                                                   {"Armorer", "core.priskill.1"}};
    for (std::size_t index = 1; index < LanguageCount; ++index) {
        const Language language = LanguageAt(index);
        const std::map<std::string_view, EditionLine> edition = ReadEdition(CodeOf(language));
        const Catalog texts = Catalog::Read(language, CatalogSource(language));
        for (const auto &[skill, figure] : pairs) {
            if (Folded(NameIn(language, skill)) != Folded(edition.at(figure).Text))
                continue;
            std::string label(texts.Find(std::string(skill) + ":"));
            std::erase_if(label, [](char c) { return c == ':' || c == ' '; });
            EXPECT_NE(Folded(label), Folded(NameIn(language, skill))) << CodeOf(language) << ": " << skill;
        }
    }
}

} // namespace
