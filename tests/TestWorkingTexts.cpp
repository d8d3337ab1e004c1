// Every line of the rules' working and answers is one of the program's texts with its parts put in, so that a
// catalog translates it whole. The texts are the ones scripts/catalog.py lists (CTest writes them to the file
// CALC_PROGRAM_TEXTS names); each is translated by marking its words, and a line translated is checked for words
// left unmarked.
#include "language/Catalog.h"

#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "rules/Working.h"

#include "tests/DamageCases.h"
#include "tests/SkillCases.h"
#include "tests/SpellCases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// The text with its words between ⟦ and ⟧, its placeholders outside them: "%1 + %2 (hero)" is "%1⟦ + ⟧%2⟦ (hero)⟧".
std::string Marked(const std::string &text)
{
    std::string marked;
    bool open = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool placeholder = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        if (placeholder == open) {
            marked += open ? "⟧" : "⟦";
            open = !open;
        }
        marked += text[at];
        if (placeholder)
            marked += text[++at];
    }
    return open ? marked + "⟧" : marked;
}

std::string Quoted(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text)
        quoted += c == '"' || c == '\\' ? std::string("\\") + c : std::string(1, c);
    return quoted + "\"";
}

// A catalog of every text of the program, each translated as Marked gives it.
Catalog MarkedCatalog()
{
    const char *path = std::getenv("CALC_PROGRAM_TEXTS");
    EXPECT_NE(path, nullptr) << "CALC_PROGRAM_TEXTS names no file of the program's texts";
    std::ifstream texts(path != nullptr ? path : "");
    std::string po, text;
    while (std::getline(texts, text))
        po += "msgid " + Quoted(text) + "\nmsgstr " + Quoted(Marked(text)) + "\n\n";
    EXPECT_FALSE(po.empty()) << "no texts read from " << (path != nullptr ? path : "");
    // Chinese, whose names of the game hold no Latin letter either.
    return Catalog::Read(Language::Chinese, po);
}

// The runs of a translated line that are no text's words: its parts as translated.
std::vector<std::string> Unmarked(const std::string &translated)
{
    std::vector<std::string> left;
    std::size_t at = 0;
    for (std::size_t open = translated.find("⟦"); open != std::string::npos; open = translated.find("⟦", at)) {
        if (open > at)
            left.push_back(translated.substr(at, open - at));
        at = translated.find("⟧", open);
        at = at == std::string::npos ? translated.size() : at + std::string("⟧").size();
    }
    if (at < translated.size())
        left.push_back(translated.substr(at));
    return left;
}

// English that no text translated: a run with a Latin letter that is not a name of the game, which the edition may
// leave in English (Chinese has no name for the level None).
std::vector<std::string> LeftInEnglish(const std::string &translated)
{
    std::vector<std::string> english;
    for (const std::string &run : Unmarked(translated)) {
        const bool letters = std::any_of(run.begin(), run.end(),
                                         [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
        if (letters && EnglishNameOf(Language::English, run) != run)
            english.push_back(run);
    }
    return english;
}

class WorkingTexts : public testing::Test
{
protected:
    static void SetUpTestSuite() { Texts = new Catalog(MarkedCatalog()); }
    static void TearDownTestSuite() { delete Texts; }

    // Each step of the working and each line of the answer or its prompt translated whole.
    static void ExpectWhole(const std::function<CalcOutcome(Working *)> &calculate, const std::string &what)
    {
        Working working;
        const CalcOutcome outcome = calculate(&working);
        std::vector<std::string> lines = working.Steps;
        lines.insert(lines.end(), outcome.Lines.begin(), outcome.Lines.end());
        if (outcome.IsPrompt())
            lines.push_back(outcome.Prompt);
        ASSERT_FALSE(lines.empty()) << what;
        for (const std::string &line : lines) {
            const std::string translated = Texts->Translate(line);
            EXPECT_EQ(LeftInEnglish(translated), std::vector<std::string>{})
                << what << "\n  " << line << "\n  " << translated;
        }
    }

    static inline const Catalog *Texts = nullptr;
};

// The marks themselves: words no text translates show, numbers and the game's names do not.
TEST_F(WorkingTexts, MarksShowWordsLeftInEnglish)
{
    EXPECT_EQ(Marked("%1 + %2 (hero)"), "%1⟦ + ⟧%2⟦ (hero)⟧");
    EXPECT_EQ(Marked("Spell damage: %1"), "⟦Spell damage: ⟧%1");
    EXPECT_EQ(LeftInEnglish("⟦Column: lowest (⟧Fire Magic⟦: ⟧None⟦)⟧"), std::vector<std::string>{});
    EXPECT_EQ(LeftInEnglish("⟦Spell damage: ⟧25, held as 24"), std::vector<std::string>{"25, held as 24"});
    EXPECT_EQ(LeftInEnglish(Texts->Translate("Not a line of the program")),
              std::vector<std::string>{"Not a line of the program"});
    EXPECT_EQ(LeftInEnglish(Texts->Translate("Spell damage: 25")), std::vector<std::string>{});
}

TEST_F(WorkingTexts, EverySpellAtEachLevel)
{
    for (const std::string_view spell : SpellNames()) {
        for (const SkillLevel level : {"", "None", "Basic", "Advanced", "Expert"}) {
            const SpellEffectRequest requests[] = {
                {.Spell = std::string(spell), .Water = level, .Fire = level, .Air = level, .Earth = level, .HeroSP = 7},
                {.Spell = std::string(spell),
                 .Fire = level,
                 .Sorcery = level,
                 .FireOrb = true,
                 .SpellSpec = true,
                 .SpellSpecTargetLevel = 3,
                 .SorcerySpec = true,
                 .HeroLevel = 13,
                 .HeroSP = 9},
                {.Spell = std::string(spell), .Air = level, .Sorcery = level, .WaterOrb = true, .HeroSP = 1},
            };
            for (const SpellEffectRequest &request : requests)
                ExpectWhole([&](Working *working) { return CalculateSpellEffect(request, working); },
                            std::string(spell) + " at " + level);
        }
    }
    for (const SpellCase &spellCase : SpellCases)
        ExpectWhole([&](Working *working) { return CalculateSpellEffect(spellCase.Request, working); }, spellCase.Name);
}

TEST_F(WorkingTexts, EverySkillAtEachLevel)
{
    for (const std::string_view skill : SkillNames()) {
        for (const SkillLevel level : {"", "None", "Basic", "Advanced", "Expert"}) {
            for (const int heroLevel : {1, 3, 20}) {
                const SkillEffectRequest request{
                    .SkillHeroLvl = heroLevel, .SkillName = std::string(skill), .SkLevel = level};
                ExpectWhole([&](Working *working) { return CalculateSkillEffect(request, working); },
                            std::string(skill) + " at " + level);
            }
        }
    }
    for (const SkillCase &skillCase : SkillCases)
        ExpectWhole([&](Working *working) { return CalculateSkillEffect(skillCase.Request, working); }, skillCase.Name);
}

TEST_F(WorkingTexts, DamageSweep)
{
    for (const int attack : {0, 3, 10, 40, 99}) {
        for (const int defense : {0, 10, 45}) {
            for (const auto [least, greatest, hp] : {std::array{3, 3, 1}, std::array{2, 7, 10}, std::array{5, 4, 3}}) {
                const DamageRequest request{
                    .Attack = attack, .MinDmg = least, .MaxDmg = greatest, .Qty = 17, .Defense = defense, .HP = hp};
                ExpectWhole([&](Working *working) { return CalculateDamage(request, working); },
                            "attack " + std::to_string(attack) + ", defense " + std::to_string(defense));
            }
        }
    }
    for (const DamageCase &damageCase : DamageCases)
        ExpectWhole([&](Working *working) { return CalculateDamage(damageCase.Request, working); }, damageCase.Name);
}

BattleRequest Strike(std::string attacker, int quantity, std::string defender, int defenders)
{
    BattleRequest request;
    request.AttCreature = std::move(attacker);
    request.AttQty = quantity;
    request.DefCreature = std::move(defender);
    request.DefQty = defenders;
    return request;
}

// Pairs whose abilities write steps of their own: a Death Blow, two strikes, jousting, defence ignored, hatred,
// opposite elements, a shooter, a stack destroyed, one that strikes without retaliation.
const std::pair<const char *, const char *> Pairs[] = {
    {"Dread Knight", "Pikeman"},  {"Crusader", "Minotaur"},     {"Champion", "Pikeman"},
    {"Behemoth", "Gold Golem"},   {"Angel", "Devil"},           {"Air Elemental", "Earth Elemental"},
    {"Grand Elf", "Goblin"},      {"Marksman", "Black Dragon"}, {"Azure Dragon", "Peasant"},
    {"Vampire Lord", "Pit Lord"}, {"Peasant", "Azure Dragon"},  {"Fire Elemental", "Water Elemental"},
};

TEST_F(WorkingTexts, BattleStrikes)
{
    for (const auto &[attacker, defender] : Pairs) {
        ASSERT_NE(FindCreature(attacker), nullptr) << attacker;
        ASSERT_NE(FindCreature(defender), nullptr) << defender;
        for (const char *strike : {"Melee", "Ranged"}) {
            for (const int defenders : {1, 30, 9999}) {
                BattleRequest plain = Strike(attacker, 12, defender, defenders);
                plain.Strike = strike;
                plain.Hexes = 4;
                ExpectWhole([&](Working *working) { return CalculateBattle(plain, working); },
                            std::string(attacker) + " at " + defender + ", " + strike);
            }
        }
    }
    // Each spell on a stack, each skill and specialty, luck and the strike's setting, on both sides.
    const std::vector<SkillLevel BattleRequest::*> spells[] = {
        {&BattleRequest::AttBless, &BattleRequest::AttBloodlust, &BattleRequest::AttWeakness,
         &BattleRequest::AttStoneSkin, &BattleRequest::AttPrayer, &BattleRequest::AttDisruptingRay,
         &BattleRequest::AttShield, &BattleRequest::AttAirShield, &BattleRequest::DefCurse,
         &BattleRequest::DefPrecision, &BattleRequest::DefFrenzy, &BattleRequest::DefStoneSkin,
         &BattleRequest::DefPrayer, &BattleRequest::DefDisruptingRay, &BattleRequest::DefShield,
         &BattleRequest::DefAirShield},
        {&BattleRequest::AttCurse, &BattleRequest::AttPrecision, &BattleRequest::AttFrenzy, &BattleRequest::DefBless,
         &BattleRequest::DefBloodlust, &BattleRequest::DefWeakness},
    };
    for (const auto &[attacker, defender] : {Pairs[1], Pairs[6], Pairs[7]}) {
        for (const SkillLevel level : {"None", "Basic", "Advanced", "Expert"}) {
            for (const auto &set : spells) {
                for (const char *strike : {"Melee", "Ranged"}) {
                    BattleRequest request = Strike(attacker, 20, defender, 40);
                    request.Strike = strike;
                    for (SkillLevel BattleRequest::*spell : set)
                        request.*spell = level;
                    request.AttOffense = request.AttArchery = request.DefArmorer = level;
                    request.DefOffense = request.AttArmorer = level;
                    request.AttSpecialty = strike == std::string("Melee") ? "Offense" : "Archery";
                    request.DefSpecialty = "Armorer";
                    request.AttHeroLevel = request.DefHeroLevel = 9;
                    request.AttHeroAttack = request.DefHeroDefense = 4;
                    request.AttLucky = request.DefLucky = true;
                    request.Far = request.Wall = request.DefPetrified = level == std::string("Expert");
                    ExpectWhole([&](Working *working) { return CalculateBattle(request, working); },
                                std::string(attacker) + " at " + defender + ", " + strike + ", spells at " + level);
                }
            }
        }
    }
}

TEST_F(WorkingTexts, BattleSpellStrikes)
{
    const char *targets[] = {"Pikeman", "Black Dragon", "Skeleton",        "Gold Golem",      "Fire Elemental",
                             "Dwarf",   "Green Dragon", "Water Elemental", "Magic Elemental", "Efreet Sultan"};
    for (const std::string_view spell : DamageSpellNames()) {
        for (const char *target : targets) {
            ASSERT_NE(FindCreature(target), nullptr) << target;
            for (const bool orb : {false, true}) {
                BattleRequest request = Strike("", 1, target, 3);
                request.Strike = "Spell";
                request.Spell = std::string(spell);
                request.SpellDamage = 150;
                request.OrbOfVulnerability = orb;
                request.DefProtection = orb ? "Advanced" : "None";
                ExpectWhole([&](Working *working) { return CalculateBattle(request, working); },
                            std::string(spell) + " at " + target);
            }
        }
    }
}

TEST_F(WorkingTexts, BattlePrompts)
{
    BattleRequest blessedAndCursed = Strike("Pikeman", 1, "Pikeman", 1);
    blessedAndCursed.AttBless = blessedAndCursed.AttCurse = "Basic";
    BattleRequest spellNone = Strike("", 1, "Pikeman", 1);
    spellNone.Strike = "Spell";
    BattleRequest pikemanShoots = Strike("Pikeman", 1, "Pikeman", 1);
    pikemanShoots.Strike = "Ranged";
    for (const BattleRequest &request :
         {Strike("", 1, "Pikeman", 1), Strike("Pikeman", 1, "", 1), blessedAndCursed, spellNone, pikemanShoots})
        ExpectWhole([&](Working *working) { return CalculateBattle(request, working); }, "a prompt");
}

} // namespace
