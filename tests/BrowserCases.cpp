// The cases of the calculations' tables and of the numeric field, written to standard output as JSON for the page's
// browser tests, so that no case is copied there: each calculation's case as the controls a user sets, named as in
// the window's form, with the text the window shows for it.
#include "rules/Battle.h"
#include "rules/CalcOutcome.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"
#include "rules/Fight.h"
#include "rules/GameNames.h"
#include "rules/Odds.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "tests/DamageCases.h"
#include "tests/Describe.h"
#include "tests/FieldCases.h"
#include "tests/SkillCases.h"
#include "tests/SpellCases.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Members = std::vector<std::pair<std::string_view, std::string>>;

// A JSON string; the texts are UTF-8, which JSON takes as it is but for quotes, backslashes and control characters.
std::string Text(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            quoted += escaped;
        } else {
            quoted += c;
        }
    }
    return quoted + '"';
}

std::string Object(const Members &members)
{
    std::string object = "{";
    for (const auto &[key, value] : members)
        object += (object.size() > 1 ? ", " : "") + Text(key) + ": " + value;
    return object + "}";
}

template <typename Rows, typename Write> std::string Array(const Rows &rows, Write write)
{
    std::string array = "[";
    for (const auto &row : rows)
        array += (array.size() > 1 ? ",\n  " : "\n  ") + write(row);
    return array + "\n]";
}

std::string Flag(bool checked)
{
    return checked ? "true" : "false";
}

// A field's text as the user types it.
std::string Number(int value)
{
    return Text(std::to_string(value));
}

// A text the list does not hold cannot be chosen: for the rules it is no choice, which is the list left alone.
std::string Choice(const std::string &text, const std::vector<std::string_view> &items)
{
    return Text(std::find(items.begin(), items.end(), text) != items.end() ? text : "");
}

std::string Controls(const SpellEffectRequest &request)
{
    const std::vector<std::string_view> levels(std::begin(SkillLevelNames), std::end(SkillLevelNames));
    return Object({
        {"Water", Choice(request.Water, levels)},
        {"Fire", Choice(request.Fire, levels)},
        {"Air", Choice(request.Air, levels)},
        {"Earth", Choice(request.Earth, levels)},
        {"Sorcery", Choice(request.Sorcery, levels)},
        {"WaterOrb", Flag(request.WaterOrb)},
        {"FireOrb", Flag(request.FireOrb)},
        {"AirOrb", Flag(request.AirOrb)},
        {"EarthOrb", Flag(request.EarthOrb)},
        {"SpellSpec", Flag(request.SpellSpec)},
        {"SpellSpecTargetLevel", Number(request.SpellSpecTargetLevel)},
        {"SorcerySpec", Flag(request.SorcerySpec)},
        {"HeroLevel", Number(request.HeroLevel)},
        {"HeroSP", Number(request.HeroSP)},
        {"Spell", Choice(request.Spell, SpellNames())},
    });
}

std::string Controls(const SkillEffectRequest &request)
{
    return Object({
        {"SkillHeroLvl", Number(request.SkillHeroLvl)},
        {"SkillName", Choice(request.SkillName, SkillNames())},
        {"SkLevel", Choice(request.SkLevel, SkLevelNames())},
    });
}

std::string Controls(const DamageRequest &request)
{
    return Object({
        {"Attack", Number(request.Attack)},
        {"MinDmg", Number(request.MinDmg)},
        {"MaxDmg", Number(request.MaxDmg)},
        {"Qty", Number(request.Qty)},
        {"Defense", Number(request.Defense)},
        {"HP", Number(request.HP)},
    });
}

// The Battle page's controls; the figure fields, which it leaves out, are the creatures' own (0).
std::string Controls(const BattleRequest &request)
{
    const std::vector<std::string_view> skills(std::begin(SkillLevelNames), std::end(SkillLevelNames));
    const std::vector<std::string_view> spells = SkLevelNames();
    // The rules first, which the page reads its creatures under.
    const RuleSet rules = RuleSetOf(request.Rules);
    const auto creature = [rules](const std::string &name) {
        return Text(FindCreature(name, Language::English, rules) != nullptr ? name : "");
    };
    return Object({
        {"Rules", Text(std::string(RuleSetName(rules)))},
        {"Strike", Choice(request.Strike, StrikeNames())},
        {"Far", Flag(request.Far)},
        {"Wall", Flag(request.Wall)},
        {"Hexes", Number(request.Hexes)},
        {"Spell", Choice(request.Spell, DamageSpellNames())},
        {"SpellDamage", Number(request.SpellDamage)},
        {"OrbOfVulnerability", Flag(request.OrbOfVulnerability)},
        {"DefProtection", Choice(request.DefProtection, spells)},
        {"AttCreature", creature(request.AttCreature)},
        {"AttQty", Number(request.AttQty)},
        {"AttHeroAttack", Number(request.AttHeroAttack)},
        {"AttHeroDefense", Number(request.AttHeroDefense)},
        {"AttOffense", Choice(request.AttOffense, skills)},
        {"AttArchery", Choice(request.AttArchery, skills)},
        {"AttArmorer", Choice(request.AttArmorer, skills)},
        {"AttSpecialty", Choice(request.AttSpecialty, SpecialtyNames())},
        {"AttHeroLevel", Number(request.AttHeroLevel)},
        {"AttLucky", Flag(request.AttLucky)},
        {"AttUnlucky", Flag(request.AttUnlucky)},
        {"AttBless", Choice(request.AttBless, spells)},
        {"AttCurse", Choice(request.AttCurse, spells)},
        {"AttBloodlust", Choice(request.AttBloodlust, spells)},
        {"AttPrecision", Choice(request.AttPrecision, spells)},
        {"AttWeakness", Choice(request.AttWeakness, spells)},
        {"AttStoneSkin", Choice(request.AttStoneSkin, spells)},
        {"AttPrayer", Choice(request.AttPrayer, spells)},
        {"AttFrenzy", Choice(request.AttFrenzy, spells)},
        {"AttDisruptingRay", Choice(request.AttDisruptingRay, spells)},
        {"AttShield", Choice(request.AttShield, spells)},
        {"AttAirShield", Choice(request.AttAirShield, spells)},
        {"DefCreature", creature(request.DefCreature)},
        {"DefQty", Number(request.DefQty)},
        {"DefHeroAttack", Number(request.DefHeroAttack)},
        {"DefHeroDefense", Number(request.DefHeroDefense)},
        {"DefOffense", Choice(request.DefOffense, skills)},
        {"DefArchery", Choice(request.DefArchery, skills)},
        {"DefArmorer", Choice(request.DefArmorer, skills)},
        {"DefSpecialty", Choice(request.DefSpecialty, SpecialtyNames())},
        {"DefHeroLevel", Number(request.DefHeroLevel)},
        {"DefLucky", Flag(request.DefLucky)},
        {"DefUnlucky", Flag(request.DefUnlucky)},
        {"DefPetrified", Flag(request.DefPetrified)},
        {"DefBless", Choice(request.DefBless, spells)},
        {"DefCurse", Choice(request.DefCurse, spells)},
        {"DefBloodlust", Choice(request.DefBloodlust, spells)},
        {"DefPrecision", Choice(request.DefPrecision, spells)},
        {"DefWeakness", Choice(request.DefWeakness, spells)},
        {"DefStoneSkin", Choice(request.DefStoneSkin, spells)},
        {"DefPrayer", Choice(request.DefPrayer, spells)},
        {"DefFrenzy", Choice(request.DefFrenzy, spells)},
        {"DefDisruptingRay", Choice(request.DefDisruptingRay, spells)},
        {"DefShield", Choice(request.DefShield, spells)},
        {"DefAirShield", Choice(request.DefAirShield, spells)},
    });
}

CalcOutcome Calculate(const SpellEffectRequest &request, Working *working)
{
    return CalculateSpellEffect(request, working);
}

CalcOutcome Calculate(const SkillEffectRequest &request, Working *working)
{
    return CalculateSkillEffect(request, working);
}

CalcOutcome Calculate(const DamageRequest &request, Working *working)
{
    return CalculateDamage(request, working);
}

CalcOutcome Calculate(const BattleRequest &request, Working *working)
{
    return CalculateBattle(request, working);
}

// The working the page shows under a result: its steps, a line each; a prompt has none.
template <typename Request> std::string WorkingOf(const Request &request)
{
    Working working;
    Calculate(request, &working);
    std::string text;
    for (const std::string &step : working.Steps)
        text += (text.empty() ? "" : "\n") + step;
    return Text(text);
}

// Expected is the outcome in one text: "prompt: " and the message, or each line followed by a line break.
template <typename Case> std::string Calculation(const Case &row)
{
    return Object({{"name", Text(row.Name)},
                   {"controls", Controls(row.Request)},
                   {"expected", Text(row.Expected)},
                   {"working", WorkingOf(row.Request)}});
}

// The single-value rows state only their numbers, which the rules' tests compare; the page must show the rules' line.
std::string SingleValue(const SingleCase &row)
{
    return Object({{"name", Text(row.Name)},
                   {"controls", Controls(row.Request)},
                   {"expected", Text(Describe(CalculateDamage(row.Request)))},
                   {"working", WorkingOf(row.Request)}});
}

// The Battle page's cases: each control that changes an answer is set in one of them, both sides' at once and at
// different levels, so that a control read into the wrong field shows in the lines or the working; then the prompts,
// the notes, and numbers outside the fields' ranges. The page must show what the rules answer.
struct BattlePageCase
{
    const char *Name;
    BattleRequest Request;
};

const BattlePageCase BattlePageCases[] = {
    {"nothing chosen", {}},
    {"a spell strike asks for the enemy's creature alone", {.Strike = "Spell", .Spell = "Fireball"}},
    {"a spell strike without its spell", {.Strike = "Spell", .DefCreature = "Pikeman"}},
    {"Bless and Curse on one stack",
     {.AttCreature = "Pikeman", .DefCreature = "Pikeman", .DefBless = "Basic", .DefCurse = "Advanced"}},
    {"a shot by a creature that cannot shoot",
     {.Strike = "Ranged", .AttCreature = "Pikeman", .DefCreature = "Pikeman"}},
    {"both heroes, their skills and the spells on both stacks, hand to hand",
     {.AttCreature = "Crusader",
      .AttQty = 30,
      .AttHeroAttack = 7,
      .AttHeroDefense = 4,
      .AttOffense = "Advanced",
      .AttArmorer = "Basic",
      .AttSpecialty = "Offense",
      .AttHeroLevel = 12,
      .AttLucky = true,
      .AttBless = "Expert",
      .AttBloodlust = "Advanced",
      .AttWeakness = "Basic",
      .AttStoneSkin = "Advanced",
      .AttPrayer = "Expert",
      .AttDisruptingRay = "Basic",
      .AttShield = "Advanced",
      .DefCreature = "Gold Dragon",
      .DefQty = 20,
      .DefHeroAttack = 6,
      .DefHeroDefense = 9,
      .DefOffense = "Expert",
      .DefArmorer = "Advanced",
      .DefSpecialty = "Armorer",
      .DefHeroLevel = 20,
      .DefLucky = true,
      .DefCurse = "Advanced",
      .DefBloodlust = "Expert",
      .DefWeakness = "Advanced",
      .DefStoneSkin = "Basic",
      .DefPrayer = "Basic",
      .DefDisruptingRay = "Expert",
      .DefShield = "Expert"}},
    {"two shots from beyond 10 hexes through the wall, by an Archery specialist",
     {.Strike = "Ranged",
      .Far = true,
      .Wall = true,
      .AttCreature = "Grand Elf",
      .AttQty = 50,
      .AttArchery = "Expert",
      .AttSpecialty = "Archery",
      .AttHeroLevel = 30,
      .AttCurse = "Basic",
      .AttPrecision = "Advanced",
      .DefCreature = "Behemoth",
      .DefQty = 5,
      .DefAirShield = "Advanced"}},
    {"a shooter hand to hand, frenzied, against a frenzied stack",
     {.AttCreature = "Marksman",
      .AttQty = 40,
      .AttFrenzy = "Advanced",
      .DefCreature = "Wolf Raider",
      .DefQty = 30,
      .DefFrenzy = "Basic"}},
    {"a charge of 9 hexes", {.Hexes = 9, .AttCreature = "Champion", .AttQty = 5, .DefCreature = "Gold Dragon"}},
    {"a charge at creatures it does not count against",
     {.Hexes = 9, .AttCreature = "Champion", .AttQty = 5, .DefCreature = "Halberdier", .DefQty = 50}},
    {"a Death Blow that leaves nobody to answer",
     {.AttCreature = "Dread Knight", .AttQty = 100, .DefCreature = "Peasant", .DefQty = 10}},
    {"a petrified target",
     {.AttCreature = "Cavalier", .AttQty = 3, .DefCreature = "Pikeman", .DefQty = 40, .DefPetrified = true}},
    {"a spell with Protection on a stack that resists magic",
     {.Strike = "Spell",
      .Spell = "Fireball",
      .SpellDamage = 300,
      .DefCreature = "Dwarf",
      .DefQty = 40,
      .DefProtection = "Advanced"}},
    {"the Orb of Vulnerability lifts an immunity; the name in any case",
     {.Strike = "Spell",
      .Spell = "Implosion",
      .SpellDamage = 1200,
      .OrbOfVulnerability = true,
      .DefCreature = "black dragon",
      .DefQty = 3}},
    {"immune without the orb",
     {.Strike = "Spell", .Spell = "Implosion", .SpellDamage = 1200, .DefCreature = "Black Dragon"}},
    {"Horn of the Abyss: lucky Haspids strike Nix Warriors, whose answer is unlucky",
     {.Rules = "Horn of the Abyss",
      .AttCreature = "Haspid",
      .AttQty = 10,
      .AttLucky = true,
      .DefCreature = "Nix Warrior",
      .DefQty = 12,
      .DefUnlucky = true}},
    {"Horn of the Abyss: the Sea Dogs' Accurate Shot",
     {.Rules = "Horn of the Abyss",
      .Strike = "Ranged",
      .AttCreature = "Sea Dog",
      .AttQty = 60,
      .DefCreature = "Pikeman",
      .DefQty = 100}},
    {"Horn of the Abyss: the Gunslingers shoot first",
     {.Rules = "Horn of the Abyss",
      .Strike = "Ranged",
      .AttCreature = "Archer",
      .AttQty = 20,
      .DefCreature = "Gunslinger",
      .DefQty = 5}},
    {"Horn of the Abyss: a Fireball at Firebirds under Protection",
     {.Rules = "Horn of the Abyss",
      .Strike = "Spell",
      .Spell = "Fireball",
      .SpellDamage = 301,
      .DefCreature = "Firebird",
      .DefQty = 4,
      .DefProtection = "Advanced"}},
    {"numbers beyond the fields' ranges",
     {.Hexes = 25,
      .AttCreature = "Champion",
      .AttQty = 12000,
      .AttHeroAttack = 150,
      .AttOffense = "Basic",
      .AttSpecialty = "Offense",
      .AttHeroLevel = 0,
      .DefCreature = "Azure Dragon",
      .DefQty = 10000,
      .DefHeroDefense = -3,
      .DefArmorer = "Basic",
      .DefSpecialty = "Armorer",
      .DefHeroLevel = 100}},
};

// The request the page hands the rules: a creature typed in any case is chosen, and so named as the table has it.
BattleRequest Chosen(BattleRequest request)
{
    for (std::string BattleRequest::*creature : {&BattleRequest::AttCreature, &BattleRequest::DefCreature}) {
        if (const CreatureRow *row = FindCreature(request.*creature, Language::English, RuleSetOf(request.Rules)))
            request.*creature = std::string(row->Name);
    }
    return request;
}

// As the page shows it, from the controls as typed: the prompt, or the lines and their working.
std::string Battle(const BattlePageCase &row)
{
    const BattleRequest chosen = Chosen(row.Request);
    return Object({{"name", Text(row.Name)},
                   {"controls", Controls(row.Request)},
                   {"expected", Text(Describe(CalculateBattle(chosen)))},
                   {"working", WorkingOf(chosen)}});
}

// The odds view's cases: an exact strike with its retaliation, a second strike, a Death Blow, a shot, a spell, a
// petrified target, a stack no stack of yours destroys, fights followed course by course and fights sampled, and a
// preemptive shot. Each
// question's lines are the command line's, a prompt as a line: the view shows the same figures, and a prompt in its
// question's place.
const BattlePageCase OddsCases[] = {
    {"Black Dragons strike Archangels",
     {.AttCreature = "Black Dragon", .AttQty = 20, .DefCreature = "Archangel", .DefQty = 8}},
    {"Crusaders strike twice, and the fight is followed course by course",
     {.AttCreature = "Crusader", .AttQty = 10, .DefCreature = "Pikeman", .DefQty = 40}},
    {"a Death Blow one strike in five",
     {.AttCreature = "Dread Knight", .AttQty = 5, .AttBless = "Basic", .DefCreature = "Swordsman", .DefQty = 20}},
    {"two shots, not answered",
     {.Strike = "Ranged", .AttCreature = "Grand Elf", .AttQty = 50, .DefCreature = "Behemoth", .DefQty = 5}},
    {"a spell that magic resistance may leave unharmed",
     {.Strike = "Spell", .Spell = "Fireball", .SpellDamage = 300, .DefCreature = "Dwarf", .DefQty = 40}},
    {"a petrified target",
     {.AttCreature = "Cavalier", .AttQty = 3, .DefCreature = "Pikeman", .DefQty = 40, .DefPetrified = true}},
    {"no stack of Peasants destroys Azure Dragons",
     {.AttCreature = "Peasant", .AttQty = 9999, .DefCreature = "Azure Dragon", .DefQty = 9999}},
    {"a long fight, sampled", {.AttCreature = "Zombie", .AttQty = 9999, .DefCreature = "Zombie", .DefQty = 9999}},
    {"Horn of the Abyss: the Gunslingers shoot first",
     {.Rules = "Horn of the Abyss",
      .Strike = "Ranged",
      .AttCreature = "Archer",
      .AttQty = 20,
      .DefCreature = "Gunslinger",
      .DefQty = 5}},
};

std::string Lines(const CalcOutcome &outcome)
{
    const std::vector<std::string> lines = outcome.IsPrompt() ? std::vector{outcome.Prompt} : outcome.Lines;
    return Array(lines, Text);
}

std::string Odds(const BattlePageCase &row)
{
    const BattleRequest chosen = Chosen(row.Request);
    return Object({{"name", Text(row.Name)},
                   {"controls", Controls(row.Request)},
                   {"odds", Lines(CalculateOdds(chosen))},
                   {"needed", Lines(CalculateNeeded(chosen))},
                   {"fight", Lines(CalculateFight(chosen))}});
}

std::string Leaving(const FieldLeavingCase &row)
{
    return Object({{"name", Text(row.Name)},
                   {"typed", Text(row.Typed)},
                   {"shown", Text(row.Shown)},
                   {"value", std::to_string(row.Value)}});
}

std::string Step(const FieldStepCase &row)
{
    return Object(
        {{"name", Text(row.Name)}, {"typed", Text(row.Typed)}, {"how", Text(row.How)}, {"shown", Text(row.Shown)}});
}

std::string Edit(const FieldEditCase &row)
{
    return Object({{"name", Text(row.Name)},
                   {"before", Text(row.Before)},
                   {"selectionStart", std::to_string(row.SelectionStart)},
                   {"selectionLength", std::to_string(row.SelectionLength)},
                   {"how", Text(row.How)},
                   {"inserted", Text(row.Inserted)},
                   {"after", Text(row.After)},
                   {"cursor", std::to_string(row.Cursor)},
                   {"value", std::to_string(row.Value)}});
}

// For each language but English, the game's names as its edition shows them, from the native tables, which the page
// reads from a file of its own: each name of every table, as [English, shown]; and each other name a creature has
// in that language, as [other name, the creature's English name].
std::string Names()
{
    Members languages;
    for (std::size_t index = 1; index < LanguageCount; ++index) {
        const auto language = static_cast<Language>(index);
        std::vector<std::pair<std::string_view, std::string_view>> shown;
        std::vector<std::pair<std::string_view, std::string_view>> others;
        for (const std::span<const GameName> table : NameTables())
            for (const GameName &name : table)
                shown.emplace_back(name.English, NameIn(language, name.English));
        for (const GameName &name : CreatureNameTable())
            for (const std::string_view other : AlsoNames(name, language)) {
                const CreatureRow *found = FindCreature(other, language);
                others.emplace_back(other, found != nullptr ? found->Name : "");
            }
        const auto pair = [](const auto &row) { return "[" + Text(row.first) + ", " + Text(row.second) + "]"; };
        languages.emplace_back(LanguageCodes[index],
                               Object({{"shown", Array(shown, pair)}, {"others", Array(others, pair)}}));
    }
    return Object(languages);
}

} // namespace

int main()
{
    std::cout << Object({
                     {"spell", Array(SpellCases, Calculation<SpellCase>)},
                     {"skill", Array(SkillCases, Calculation<SkillCase>)},
                     {"damage", Array(DamageCases, Calculation<DamageCase>)},
                     {"singleDamage", Array(SingleCases, SingleValue)},
                     {"battle", Array(BattlePageCases, Battle)},
                     {"odds", Array(OddsCases, Odds)},
                     {"fieldLeaving", Array(FieldLeavingCases, Leaving)},
                     {"fieldSteps", Array(FieldStepCases, Step)},
                     {"fieldEdits", Array(FieldEditCases, Edit)},
                     {"digitFieldEdits", Array(DigitFieldEditCases, Edit)},
                     {"names", Names()},
                 })
              << '\n';
    return 0;
}
