// Choosing the language, reading a catalog and translating the rules' lines with it, and finding the game's names
// in each language.
#include "language/Catalog.h"
#include "language/LanguageChoice.h"
#include "language/PluralForms.h"

#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

namespace {

TEST(LanguageChoice, Codes)
{
    const std::pair<std::string_view, std::optional<Language>> cases[] = {
        {"ru", Language::Russian},
        {"ru_RU.UTF-8", Language::Russian},
        {"de-AT", Language::German},
        {"PL", Language::Polish},
        {"fr_CA@euro", Language::French},
        {"zh_CN.GB2312", Language::Chinese},
        {"zh-Hans", Language::Chinese},
        {"en_GB", Language::English},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"uk_UA", std::nullopt},
        {"rus", std::nullopt},
    };
    for (const auto &[code, language] : cases)
        EXPECT_EQ(LanguageOfCode(code), language) << code;
}

// The environment as gettext reads it: LANGUAGE's list first, unless the locale is C; then LC_ALL, LC_MESSAGES and
// LANG, the first one set.
TEST(LanguageChoice, Environment)
{
    using Variables = std::map<std::string, std::string>;
    const std::pair<Variables, Language> cases[] = {
        {{}, Language::English},
        {{{"LANG", "de_DE.UTF-8"}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, Language::French},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}, {"LC_ALL", "pl_PL.UTF-8"}}, Language::Polish},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_ALL", ""}}, Language::German},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "uk:ru:en"}}, Language::Russian},
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "ru"}}, Language::English},
        {{{"LC_ALL", "C"}, {"LANG", "ru_RU.UTF-8"}}, Language::English},
        {{{"LANG", "ja_JP.UTF-8"}}, Language::English},
        {{{"LANGUAGE", "zh_CN"}}, Language::Chinese},
    };
    for (const auto &[variables, language] : cases) {
        static const Variables *current = nullptr;
        current = &variables;
        const auto variable = [](const char *name) -> const char * {
            const auto found = current->find(name);
            return found == current->end() ? nullptr : found->second.c_str();
        };
        std::string shown;
        for (const auto &[name, value] : variables)
            shown += name + "=" + value + " ";
        EXPECT_EQ(LanguageOfEnvironment(variable), language) << shown;
    }
}

TEST(LanguageChoice, FirstSpoken)
{
    EXPECT_EQ(FirstSpoken(std::vector<std::string>{"ja", "pl-PL", "ru"}), Language::Polish);
    EXPECT_EQ(FirstSpoken(std::vector<std::string>{"ja", "uk"}), Language::English);
    EXPECT_EQ(FirstSpoken(std::vector<std::string>{}), Language::English);
}

constexpr std::string_view SmallCatalog = R"po(# A translator's comment
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"

msgid "Calculate"
msgstr "Рассчитать"

msgid "A text "
"on two lines"
msgstr "Текст "
"в две строки \"в кавычках\""

#, fuzzy
msgid "Not yet sure"
msgstr "Неточно"

msgid "Left untranslated"
msgstr ""

msgid "%1 HP"
msgstr "%1 ед. урона"

msgid "Immune: %1 takes no damage from %2."
msgstr "Невосприимчивость: %2 не наносит урона существу %1."

msgid "Strike: %1 damage, killing %2 enemy creatures."
msgstr "Удар: урон %1, убито врагов: %2."

msgid "%1 cannot shoot."
msgstr "%1: не стреляет."
)po";

TEST(Catalog, ReadsTexts)
{
    const Catalog catalog = Catalog::Read(Language::Russian, SmallCatalog);
    EXPECT_EQ(catalog.Find("Calculate"), "Рассчитать");
    EXPECT_EQ(catalog.Find("A text on two lines"), "Текст в две строки \"в кавычках\"");
    EXPECT_EQ(catalog.Find("Not yet sure"), "Not yet sure");
    EXPECT_EQ(catalog.Find("Left untranslated"), "Left untranslated");
    EXPECT_EQ(catalog.Find(""), "");
    EXPECT_EQ(catalog.Find("Unknown"), "Unknown");
}

// A line the rules wrote is its text's translation with its parts put in: numbers as they are, names as the
// edition prints them, and in the order the translation wants them.
TEST(Catalog, TranslatesLinesWhole)
{
    const Catalog catalog = Catalog::Read(Language::Russian, SmallCatalog);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Calculate", "Рассчитать"},
        {"165 HP", "165 ед. урона"},
        {"Immune: Black Dragon takes no damage from Fireball.",
         "Невосприимчивость: Огненный шар не наносит урона существу Черный дракон."},
        {"Strike: 17 damage, killing 0 enemy creatures.", "Удар: урон 17, убито врагов: 0."},
        {"Pikeman cannot shoot.", "Копейщик: не стреляет."},
        {"Fireball", "Огненный шар"},
        {"No such line.", "No such line."},
        {" HP", " HP"}, // a placeholder stands for something
        {"", ""},
    };
    for (const auto &[english, russian] : cases)
        EXPECT_EQ(catalog.Translate(english), russian) << english;
    EXPECT_EQ(Catalog().Translate("Pikeman cannot shoot."), "Pikeman cannot shoot.");
}

constexpr std::string_view WorkingCatalog = R"po(
msgid "Your stack's attack: %1 = %2"
msgstr "Атака вашего отряда: %1 = %2"

msgid "%1 + %2 (hero)"
msgstr "%1 + %2 (герой)"

msgid "%1 + %2 (Bloodlust)"
msgstr "%1 + %2 (Жажда крови)"

msgid "%1 + %2 (Prayer)"
msgstr "%1 + %2 (Молитва)"
)po";

// A step of the working is a sum of pieces, each its own text taking the sum before it: the first reading of the
// line's " + " would leave the pieces before it in English, so the one that translates each piece is taken.
TEST(Catalog, TranslatesAStepOfTheWorkingWhole)
{
    BattleRequest request;
    request.AttCreature = request.DefCreature = "Pikeman";
    request.AttHeroAttack = 2;
    request.AttBloodlust = "Advanced";
    request.AttPrayer = "Basic";
    Working working;
    CalculateBattle(request, &working);
    const auto step = std::find_if(working.Steps.begin(), working.Steps.end(),
                                   [](const std::string &line) { return line.starts_with("Your stack's attack"); });
    ASSERT_NE(step, working.Steps.end());
    EXPECT_EQ(*step, "Your stack's attack: 4 + 2 (hero) + 6 (Bloodlust) + 2 (Prayer) = 14");
    EXPECT_EQ(Catalog::Read(Language::Russian, WorkingCatalog).Translate(*step),
              "Атака вашего отряда: 4 + 2 (герой) + 6 (Жажда крови) + 2 (Молитва) = 14");
    // Where a piece has no translation, the line is translated as far as the first reading goes.
    EXPECT_EQ(Catalog::Read(Language::Russian, WorkingCatalog).Translate("Your stack's attack: 4 + 2 (luck) = 6"),
              "Атака вашего отряда: 4 + 2 (luck) = 6");
}

TEST(PluralForms, TheLanguagesRules)
{
    const PluralForms russian = PluralForms::Read(
        "nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    const PluralForms polish =
        PluralForms::Read("nplurals=3; plural=(n==1 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);");
    const PluralForms french = PluralForms::Read("nplurals=2; plural=(n > 1);");
    ASSERT_EQ(russian.Count(), 3);
    ASSERT_EQ(french.Count(), 2);
    const struct
    {
        std::int64_t N;
        int Russian, Polish, French;
    } rows[] = {{0, 2, 2, 0},   {1, 0, 0, 0},   {2, 1, 1, 1},    {4, 1, 1, 1},   {5, 2, 2, 1},
                {11, 2, 2, 1},  {12, 2, 2, 1},  {21, 0, 2, 1},   {22, 1, 1, 1},  {25, 2, 2, 1},
                {111, 2, 2, 1}, {112, 2, 2, 1}, {1001, 0, 2, 1}, {1022, 1, 1, 1}};
    for (const auto &row : rows) {
        EXPECT_EQ(russian.FormOf(row.N), row.Russian) << row.N;
        EXPECT_EQ(polish.FormOf(row.N), row.Polish) << row.N;
        EXPECT_EQ(french.FormOf(row.N), row.French) << row.N;
    }
    // A rule that does not read, or gives a form it has not, is one form for every count.
    for (const char *broken : {"nplurals=2; plural=(n != 1;", "nplurals=2; plural=n+5;", "plural=(n != 1);",
                               "nplurals=2; plural=n / 0;", "nplurals=x; plural=0;"}) {
        EXPECT_EQ(PluralForms::Read(broken).Count(), 1) << broken;
        EXPECT_EQ(PluralForms::Read(broken).FormOf(7), 0) << broken;
    }
}

constexpr std::string_view PluralCatalog = R"po(
msgid ""
msgstr ""
"Plural-Forms: nplurals=3; plural=(n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2);\n"

msgid "Strike: %1 damage, killing %2 enemy creature."
msgid_plural "Strike: %1 damage, killing %2 enemy creatures."
msgstr[0] "Удар: урон %1, убито %2 вражеское существо."
msgstr[1] "Удар: урон %1, убито %2 вражеских существа."
msgstr[2] "Удар: урон %1, убито %2 вражеских существ."

msgid "Strike: %1 to %2 damage, killing %3 to %4 enemy creature, %5 on average."
msgid_plural "Strike: %1 to %2 damage, killing %3 to %4 enemy creatures, %5 on average."
msgstr[0] "Удар: урон от %1 до %2; убито от %3 до %4 вражеского существа, в среднем %5."
msgstr[1] "Удар: урон от %1 до %2; убито от %3 до %4 вражеских существ, в среднем %5."
msgstr[2] "Удар: урон от %1 до %2; убито от %3 до %4 вражеских существ, в среднем %5."

msgid "Half: %1 form."
msgid_plural "Half: %1 forms."
msgstr[0] "Половина: %1 форма."
msgstr[1] ""
msgstr[2] "Половина: %1 форм."
)po";

// A text with plural forms takes the form its count asks for, the count being the number before the place where the
// English forms differ: the greatest of a range, not the average after it. A text missing a form stays English.
TEST(Catalog, PluralForms)
{
    const Catalog catalog = Catalog::Read(Language::Russian, PluralCatalog);
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Strike: 50 damage, killing 1 enemy creature.", "Удар: урон 50, убито 1 вражеское существо."},
        {"Strike: 50 damage, killing 3 enemy creatures.", "Удар: урон 50, убито 3 вражеских существа."},
        {"Strike: 50 damage, killing 11 enemy creatures.", "Удар: урон 50, убито 11 вражеских существ."},
        {"Strike: 50 damage, killing 21 enemy creatures.", "Удар: урон 50, убито 21 вражеское существо."},
        {"Strike: 5 to 9 damage, killing 0 to 1 enemy creature, 2 on average.",
         "Удар: урон от 5 до 9; убито от 0 до 1 вражеского существа, в среднем 2."},
        {"Strike: 5 to 9 damage, killing 2 to 5 enemy creatures, 1 on average.",
         "Удар: урон от 5 до 9; убито от 2 до 5 вражеских существ, в среднем 1."},
        {"Half: 2 forms.", "Half: 2 forms."},
    };
    for (const auto &[english, russian] : cases)
        EXPECT_EQ(catalog.Translate(english), russian) << english;
}

TEST(Catalog, Placeholders)
{
    EXPECT_EQ(Placeholders("%2 of %1, 50 % and %1%."), (std::vector<int>{2, 1, 1}));
    EXPECT_TRUE(Placeholders("100 %").empty());
}

TEST(GameNames, FoldedAsTheLanguagesWrite)
{
    EXPECT_EQ(Folded("ARCHANGEL"), "archangel");
    EXPECT_EQ(Folded("АРХАНГЕЛ Ёж"), "архангел еж");
    EXPECT_EQ(Folded("ŻÓŁW ĄĆĘŃŚŹ"), "żółw ąćęńśź");
    EXPECT_EQ(Folded("ÄÖÜ ÉÈÊ Œ"), "äöü éèê œ");
    EXPECT_EQ(Folded("大天使"), "大天使");
}

TEST(GameNames, NamesInEachLanguage)
{
    EXPECT_EQ(NameIn(Language::English, "Archangel"), "Archangel");
    for (std::size_t index = 1; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        const std::string_view archangel = NameIn(language, "Archangel");
        EXPECT_NE(archangel, "Archangel") << CodeOf(language);
        EXPECT_EQ(EnglishNameOf(language, archangel), "Archangel") << CodeOf(language);
        EXPECT_EQ(EnglishNameOf(language, "archangel"), "Archangel") << CodeOf(language);
        EXPECT_EQ(FindCreature(Folded(archangel), language), FindCreature("Archangel")) << CodeOf(language);
    }
    EXPECT_EQ(NameIn(Language::Russian, "Not a name"), "Not a name");
    EXPECT_EQ(EnglishNameOf(Language::Russian, "Не имя"), "");
}

// The town Inferno and the spell share their English name, which names the spell; the town is asked for as a town.
TEST(GameNames, TownAndSpellOfOneEnglishName)
{
    const auto inferno = [](std::span<const GameName> table) {
        return *std::find_if(table.begin(), table.end(), [](const GameName &row) { return row.English == "Inferno"; });
    };
    for (const Language language : {Language::French, Language::Chinese}) {
        ASSERT_NE(inferno(SpellNameTable()).In(language), inferno(TownNameTable()).In(language));
        EXPECT_EQ(NameIn(language, "Inferno"), inferno(SpellNameTable()).In(language)) << CodeOf(language);
        EXPECT_EQ(TownName(Town::Inferno, language), inferno(TownNameTable()).In(language)) << CodeOf(language);
    }
}

// Every name of a table is the name of one thing in its language, under the rules that bring it, but where an
// edition gives two creatures one name; a name that is another edition's finds its creature too.
TEST(GameNames, CreaturesByTheirNames)
{
    EXPECT_EQ(FindCreature("Копейщик", Language::Russian), FindCreature("Pikeman"));
    EXPECT_EQ(FindCreature("Копейщик", Language::Polish), nullptr);
    for (std::size_t index = 0; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        for (const RuleSet rules : RuleSets) {
            for (const CreatureRow *creature : CreaturesUnder(rules)) {
                const std::vector<const CreatureRow *> named =
                    CreaturesNamed(CreatureName(*creature, language), language, rules);
                ASSERT_FALSE(named.empty()) << creature->Name;
                EXPECT_NE(std::find(named.begin(), named.end(), creature), named.end()) << creature->Name;
                EXPECT_LE(named.size(), 2U) << creature->Name << " in " << CodeOf(language);
            }
        }
    }
    const std::vector<const CreatureRow *> demons = CreaturesNamed("恶鬼", Language::Chinese);
    EXPECT_EQ(demons, (std::vector<const CreatureRow *>{FindCreature("Demon"), FindCreature("Troll")}));
    // Horn of the Abyss's Russian text names its Gunslinger as today's Russian edition names the Archer: both under
    // its rules, the Archer alone under the complete edition's.
    const CreatureRow *gunslinger = CreatureByName("Gunslinger", RuleSet::HornOfTheAbyss);
    ASSERT_NE(gunslinger, nullptr);
    EXPECT_EQ(CreaturesNamed("стрелок", Language::Russian, RuleSet::HornOfTheAbyss),
              (std::vector<const CreatureRow *>{FindCreature("Archer"), gunslinger}));
    EXPECT_EQ(CreaturesNamed("Стрелок", Language::Russian), (std::vector<const CreatureRow *>{FindCreature("Archer")}));
}

// Other editions' names are taken apart at each "|", without the blanks about it; English has none.
TEST(GameNames, OtherEditionsNames)
{
    const GameName &archer = CreatureNameTable()[2];
    ASSERT_EQ(archer.English, "Archer");
    EXPECT_EQ(AlsoNames(archer, Language::Russian), (std::vector<std::string_view>{"Арбалетчик", "Лучник"}));
    EXPECT_EQ(AlsoNames(archer, Language::German), (std::vector<std::string_view>{}));
    EXPECT_EQ(AlsoNames(archer, Language::English), (std::vector<std::string_view>{}));
    const GameName &neutral = TownNameTable().back();
    EXPECT_EQ(AlsoNames(neutral, Language::Polish),
              (std::vector<std::string_view>{"Neutralne", "Neutralny", "Jednostki neutralne"}));
}

TEST(GameNames, PartsOfNames)
{
    const auto names = [](std::string_view text, Language language) {
        std::vector<std::string_view> found;
        for (const CreatureRow *creature : CreaturesMatching(text, language))
            found.push_back(creature->Name);
        return found;
    };
    EXPECT_EQ(names("архан", Language::Russian), (std::vector<std::string_view>{"Archangel"}));
    EXPECT_EQ(names("ARCHAN", Language::Russian), (std::vector<std::string_view>{"Archangel"}));
    EXPECT_EQ(names("архан", Language::English), (std::vector<std::string_view>{}));
    EXPECT_EQ(names("erzeng", Language::German), (std::vector<std::string_view>{"Archangel"}));
}

} // namespace
