#include "rules/SpellEffect.h"

#include "rules/Extended.h"
#include "rules/GameNames.h"
#include "rules/Phrase.h"
#include "rules/SpellNames.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

enum class SpellKind { Damage, Summoning, OtherEffect };

// The column of the spell table that the level of the spell's school chooses.
enum Column { Lowest, Advanced, Expert };

struct SpellRow
{
    std::string_view Name;
    MagicSchool School;
    SpellKind Kind;
    int Coefficient;
    std::array<int, 3> Addends; // by Column
};

// In the order the page lists them. Summoning spells take their coefficient from the column instead.
constexpr SpellRow Spells[] = {
    {"Magic Arrow", MagicSchool::Any, SpellKind::Damage, 10, {10, 20, 30}},
    {"Ice Bolt", MagicSchool::Water, SpellKind::Damage, 20, {10, 20, 50}},
    {"Lightning Bolt", MagicSchool::Air, SpellKind::Damage, 25, {10, 20, 50}},
    {"Chain Lightning", MagicSchool::Air, SpellKind::Damage, 40, {25, 50, 100}},
    {"Fireball", MagicSchool::Fire, SpellKind::Damage, 10, {15, 30, 60}},
    {"Inferno", MagicSchool::Fire, SpellKind::Damage, 10, {20, 40, 80}},
    {"Armageddon", MagicSchool::Fire, SpellKind::Damage, 50, {30, 60, 120}},
    {"Implosion", MagicSchool::Earth, SpellKind::Damage, 75, {100, 200, 300}},
    {"Destroy Undead", MagicSchool::Air, SpellKind::Damage, 10, {10, 20, 50}},
    {"Death Ripple", MagicSchool::Earth, SpellKind::Damage, 5, {10, 20, 30}},
    {"Fire Wall", MagicSchool::Fire, SpellKind::Damage, 10, {10, 20, 50}},
    {"Hypnotise", MagicSchool::Air, SpellKind::OtherEffect, 25, {10, 20, 50}},
    {"Summon Air Elemental", MagicSchool::Air, SpellKind::Summoning, 0, {0, 0, 0}},
    {"Summon Water Elemental", MagicSchool::Water, SpellKind::Summoning, 0, {0, 0, 0}},
    {"Summon Fire Elemental", MagicSchool::Fire, SpellKind::Summoning, 0, {0, 0, 0}},
    {"Summon Earth Elemental", MagicSchool::Earth, SpellKind::Summoning, 0, {0, 0, 0}},
    {"Animate Dead", MagicSchool::Earth, SpellKind::OtherEffect, 50, {30, 60, 160}},
    {"Meteor Shower", MagicSchool::Earth, SpellKind::Damage, 25, {25, 50, 100}},
    {"Resurrection", MagicSchool::Earth, SpellKind::OtherEffect, 50, {40, 80, 160}},
    {"Land Mine", MagicSchool::Fire, SpellKind::Damage, 10, {25, 50, 100}},
    {"Cure", MagicSchool::Water, SpellKind::OtherEffect, 5, {10, 20, 30}},
    {"Frost Ring", MagicSchool::Water, SpellKind::Damage, 10, {15, 30, 60}},
};

constexpr std::array<int, 3> SummoningCoefficients = {2, 3, 4};

// The four schools in the order of MagicSchool: each with its level and its orb in the request.
struct SchoolRow
{
    std::string_view Name;
    SkillLevel SpellEffectRequest::*Level;
    std::string_view Orb;
    bool SpellEffectRequest::*HasOrb;
};

constexpr SchoolRow Schools[] = {
    {"Water Magic", &SpellEffectRequest::Water, "Orb of Driving Rain", &SpellEffectRequest::WaterOrb},
    {"Fire Magic", &SpellEffectRequest::Fire, "Orb of Tempestuous Fire", &SpellEffectRequest::FireOrb},
    {"Air Magic", &SpellEffectRequest::Air, "Orb of Firmament", &SpellEffectRequest::AirOrb},
    {"Earth Magic", &SpellEffectRequest::Earth, "Orb of Silt", &SpellEffectRequest::EarthOrb},
};

static_assert(std::size(SpellNameRows) == std::size(Spells));
static_assert(std::size(SchoolNameRows) == std::size(Schools) && std::size(OrbNameRows) == std::size(Schools));

constexpr Extended One = Extended::FromInteger(1);
constexpr Extended Point03 = Extended::Decimal(3, 100);
constexpr Extended Point05 = Extended::Decimal(5, 100);
constexpr Extended Point10 = Extended::Decimal(10, 100);
constexpr Extended Point15 = Extended::Decimal(15, 100);

const SpellRow *FindSpell(std::string_view name)
{
    const auto row = std::find_if(std::begin(Spells), std::end(Spells),
                                  [name](const SpellRow &spell) { return spell.Name == name; });
    return row == std::end(Spells) ? nullptr : row;
}

Column ColumnOf(const SkillLevel &level)
{
    if (level == "Expert")
        return Expert;
    if (level == "Advanced")
        return Advanced;
    return Lowest; // "None", "Basic" and no choice share it
}

bool Chosen(const SkillLevel &level)
{
    return std::find(std::begin(SkillLevelNames), std::end(SkillLevelNames), level) != std::end(SkillLevelNames);
}

// "Spell: Fireball (Fire Magic, damage)"
std::string DescribeSpell(const SpellRow &spell)
{
    const std::string school = spell.School == MagicSchool::Any
                                   ? Phrase("every school", {})
                                   : std::string(Schools[static_cast<int>(spell.School)].Name);
    if (spell.Kind == SpellKind::Damage)
        return Phrase("Spell: %1 (%2, damage)", {spell.Name, school});
    if (spell.Kind == SpellKind::Summoning)
        return Phrase("Spell: %1 (%2, summoning)", {spell.Name, school});
    return Phrase("Spell: %1 (%2, other effect); the Sorcery, specialty and orb factors are for damage spells only",
                  {spell.Name, school});
}

Column ChooseColumn(MagicSchool school, const SpellEffectRequest &request, Working *working)
{
    if (school != MagicSchool::Any) {
        const SchoolRow &row = Schools[static_cast<int>(school)];
        const Column column = ColumnOf(request.*row.Level);
        Record(working, [=, &request] {
            const SkillLevel &level = request.*row.Level;
            if (!Chosen(level)) // no level, or a text that is none, counts the same
                return Phrase("Column: lowest (%1: not chosen)", {row.Name});
            if (column == Lowest)
                return Phrase("Column: lowest (%1: %2)", {row.Name, level});
            return Phrase("Column: %1 (%2: %1)", {level, row.Name}); // the level names its column
        });
        return column;
    }
    // Magic Arrow takes the best of the four schools; Sorcery does not count.
    const SchoolRow *best = &Schools[0];
    for (const SchoolRow &row : Schools) {
        if (ColumnOf(request.*row.Level) > ColumnOf(request.*best->Level))
            best = &row;
    }
    const Column column = ColumnOf(request.*best->Level);
    Record(working, [=, &request] {
        if (column == Lowest)
            return Phrase("Column: lowest (no school at Advanced or Expert)", {});
        return Phrase("Column: %1 (the best school, %2: %1)", {request.*best->Level, best->Name});
    });
    return column;
}

} // namespace

std::vector<std::string_view> SpellNames()
{
    std::vector<std::string_view> names;
    for (const SpellRow &spell : Spells)
        names.push_back(spell.Name);
    return names;
}

double SorceryFactor(const SpellEffectRequest &request, Working *working)
{
    Extended perLevel; // the bonus of the Sorcery level
    std::string_view perLevelText;
    if (request.Sorcery == "Basic") {
        perLevel = Point05;
        perLevelText = "0.05";
    } else if (request.Sorcery == "Advanced") {
        perLevel = Point10;
        perLevelText = "0.1";
    } else if (request.Sorcery == "Expert") {
        perLevel = Point15;
        perLevelText = "0.15";
    } else {
        Record(working, [] { return Phrase("Sorcery factor, no Sorcery: 1", {}); });
        return 1.0;
    }
    if (!request.SorcerySpec) {
        const double factor = (One + perLevel).ToDouble();
        Record(working, [=, &request] {
            return Phrase("Sorcery factor, %1 Sorcery: 1 + %2 = %3",
                          {request.Sorcery, perLevelText, HeldDecimal(factor)});
        });
        return factor;
    }
    // k is rounded to a double before use; kept extended it turns 468 into 469.
    const int heroLevel = SpellEffectRequest::HeroLevelRange.Clamp(request.HeroLevel);
    const double specialist = (One + Point05 * Extended::FromInteger(heroLevel)).ToDouble();
    const double factor = (One + perLevel * Extended::FromDouble(specialist)).ToDouble();
    Record(working, [=, &request] {
        return Phrase("Sorcery factor, %1 Sorcery, Sorcery specialist at level %2: 1 + %3 × (1 + 0.05 × %2)",
                      {request.Sorcery, std::to_string(heroLevel), perLevelText});
    });
    Record(working, [=] { return "  1 + 0.05 × " + std::to_string(heroLevel) + " = " + HeldDecimal(specialist); });
    Record(working, [=] {
        return "  1 + " + std::string(perLevelText) + " × " + Digits(specialist) + " = " + HeldDecimal(factor);
    });
    return factor;
}

double OrbFactor(MagicSchool school, const SpellEffectRequest &request, Working *working)
{
    // The orb that counts: the school's own, or for Magic Arrow any one.
    const SchoolRow *counted = nullptr;
    for (const SchoolRow &row : Schools) {
        const bool ownSchool = school == MagicSchool::Any || school == static_cast<MagicSchool>(&row - Schools);
        if (counted == nullptr && ownSchool && request.*row.HasOrb)
            counted = &row;
    }
    const double factor = counted != nullptr ? 1.5 : 1.0;
    Record(working, [=] {
        if (counted != nullptr)
            return Phrase("Orb factor, %1: 1.5", {counted->Orb});
        if (school == MagicSchool::Any)
            return Phrase("Orb factor, no orb: 1", {});
        return Phrase("Orb factor, no %1: 1", {Schools[static_cast<int>(school)].Orb});
    });
    return factor;
}

double SpecialtyFactor(int heroLevel, int targetLevel, Working *working)
{
    // The target level is a divisor: below 1 it would divide by zero or turn the bonus into a loss.
    heroLevel = SpellEffectRequest::HeroLevelRange.Clamp(heroLevel);
    targetLevel = SpellEffectRequest::SpellSpecTargetLevelRange.Clamp(targetLevel);
    const Extended ratio = Extended::FromInteger(heroLevel) / Extended::FromInteger(targetLevel);
    const double factor = (One + Point03 * ratio).ToDouble();
    Record(working, [=] {
        return Phrase(
            "Specialty factor, specialist in the spell at level %1, target at level %2: 1 + 0.03 × (%1 ÷ %2) = %3",
            {std::to_string(heroLevel), std::to_string(targetLevel), HeldDecimal(factor)});
    });
    return factor;
}

CalcOutcome CalculateSpellEffect(const SpellEffectRequest &request, Working *working)
{
    const SpellRow *spell = FindSpell(request.Spell);
    if (spell == nullptr) // no spell chosen: the list offers nothing but the table's names, and no other is a spell
        return CalcOutcome::Ask("Please select the spell.");

    Record(working, [=] { return DescribeSpell(*spell); });
    const Column column = ChooseColumn(spell->School, request, working);
    const int heroSP = SpellEffectRequest::HeroSPRange.Clamp(request.HeroSP);
    if (spell->Kind == SpellKind::Summoning) {
        const int coefficient = SummoningCoefficients[column];
        const int elementals = coefficient * heroSP;
        Record(working, [=] {
            return Phrase("Elementals: %1 × %2 spell power = %3",
                          {std::to_string(coefficient), std::to_string(heroSP), std::to_string(elementals)});
        });
        return CalcOutcome::AnswerLine(Phrase("%1 elementals", {std::to_string(elementals)}));
    }

    const int base = spell->Coefficient * heroSP + spell->Addends[column];
    Record(working, [=] {
        return Phrase("Base: %1 × %2 spell power + %3 = %4",
                      {std::to_string(spell->Coefficient), std::to_string(heroSP),
                       std::to_string(spell->Addends[column]), std::to_string(base)});
    });
    // Other-effect spells take none of the three factors: their specialty factor is computed for damage spells only.
    if (spell->Kind == SpellKind::OtherEffect)
        return CalcOutcome::AnswerLine(Phrase("%1 HP", {std::to_string(base)}));

    const double sorcery = SorceryFactor(request, working);
    double specialty = 1.0;
    if (request.SpellSpec)
        specialty = SpecialtyFactor(request.HeroLevel, request.SpellSpecTargetLevel, working);
    else
        Record(working, [] { return Phrase("Specialty factor, not a specialist in the spell: 1", {}); });
    const double orb = OrbFactor(spell->School, request, working);
    // Each product is rounded to extended precision; only the last one is rounded to a double, and that
    // double is truncated, so a product just below a whole number that rounds up to it shows the whole number.
    const Extended product = Extended::FromInteger(base) * Extended::FromDouble(sorcery) *
                             Extended::FromDouble(specialty) * Extended::FromDouble(orb);
    const double value = product.ToDouble();
    Record(working, [=] {
        return Phrase("Product: %1 × %2 × %3 × %4 = %5", {std::to_string(base), Digits(sorcery), Digits(specialty),
                                                          Digits(orb), HeldValue(product, value) + Truncation(value)});
    });
    return CalcOutcome::AnswerLine(Phrase("%1 HP", {RenderWhole(value)}));
}
