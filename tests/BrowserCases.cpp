// The cases of the calculations' tables and of the numeric field, written to standard output as JSON for the page's
// browser tests, so that no case is copied there: each calculation's case as the controls a user sets, named as in
// the window's form, with the text the window shows for it.
#include "rules/CalcOutcome.h"
#include "rules/Damage.h"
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

} // namespace

int main()
{
    std::cout << Object({
                     {"spell", Array(SpellCases, Calculation<SpellCase>)},
                     {"skill", Array(SkillCases, Calculation<SkillCase>)},
                     {"damage", Array(DamageCases, Calculation<DamageCase>)},
                     {"singleDamage", Array(SingleCases, SingleValue)},
                     {"fieldLeaving", Array(FieldLeavingCases, Leaving)},
                     {"fieldSteps", Array(FieldStepCases, Step)},
                     {"fieldEdits", Array(FieldEditCases, Edit)},
                 })
              << '\n';
    return 0;
}
