#include "rules/SpellEffect.h"

#include "rules/Extended.h"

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

Column ChooseColumn(MagicSchool school, const SpellEffectRequest &request)
{
    switch (school) {
    case MagicSchool::Water:
        return ColumnOf(request.Water);
    case MagicSchool::Fire:
        return ColumnOf(request.Fire);
    case MagicSchool::Air:
        return ColumnOf(request.Air);
    case MagicSchool::Earth:
        return ColumnOf(request.Earth);
    case MagicSchool::Any:
        break;
    }
    // Magic Arrow takes the best of the four schools; Sorcery does not count.
    return std::max({ColumnOf(request.Water), ColumnOf(request.Air), ColumnOf(request.Earth), ColumnOf(request.Fire)});
}

} // namespace

std::vector<std::string_view> SpellNames()
{
    std::vector<std::string_view> names;
    for (const SpellRow &spell : Spells)
        names.push_back(spell.Name);
    return names;
}

double SorceryFactor(const SpellEffectRequest &request)
{
    Extended perLevel; // the bonus of the Sorcery level
    if (request.Sorcery == "Basic")
        perLevel = Point05;
    else if (request.Sorcery == "Advanced")
        perLevel = Point10;
    else if (request.Sorcery == "Expert")
        perLevel = Point15;
    else
        return 1.0;
    Extended specialist = One;
    // k is rounded to a double before use; kept extended it turns 468 into 469.
    if (request.SorcerySpec) {
        const int heroLevel = SpellEffectRequest::HeroLevelRange.Clamp(request.HeroLevel);
        specialist = Extended::FromDouble((One + Point05 * Extended::FromInteger(heroLevel)).ToDouble());
    }
    return (One + perLevel * specialist).ToDouble();
}

double OrbFactor(MagicSchool school, const SpellEffectRequest &request)
{
    const bool ownOrb =
        (school == MagicSchool::Water && request.WaterOrb) || (school == MagicSchool::Fire && request.FireOrb) ||
        (school == MagicSchool::Air && request.AirOrb) || (school == MagicSchool::Earth && request.EarthOrb);
    const bool anyOrb = request.WaterOrb || request.FireOrb || request.AirOrb || request.EarthOrb;
    return ownOrb || (school == MagicSchool::Any && anyOrb) ? 1.5 : 1.0;
}

double SpecialtyFactor(int heroLevel, int targetLevel)
{
    // The target level is a divisor: below 1 it would divide by zero or turn the bonus into a loss.
    const Extended ratio = Extended::FromInteger(SpellEffectRequest::HeroLevelRange.Clamp(heroLevel)) /
                           Extended::FromInteger(SpellEffectRequest::SpellSpecTargetLevelRange.Clamp(targetLevel));
    return (One + Point03 * ratio).ToDouble();
}

CalcOutcome CalculateSpellEffect(const SpellEffectRequest &request)
{
    const SpellRow *spell = FindSpell(request.Spell);
    if (spell == nullptr) // no spell chosen: the list offers nothing but the table's names, and no other is a spell
        return CalcOutcome::Ask("Please select the spell.");

    const Column column = ChooseColumn(spell->School, request);
    const int heroSP = SpellEffectRequest::HeroSPRange.Clamp(request.HeroSP);
    if (spell->Kind == SpellKind::Summoning) {
        const int elementals = SummoningCoefficients[column] * heroSP;
        return CalcOutcome::Answer({std::to_string(elementals) + " elementals"});
    }

    const int base = spell->Coefficient * heroSP + spell->Addends[column];
    double sorcery = 1.0, specialty = 1.0, orb = 1.0;
    // Other-effect spells keep all three factors at 1: their specialty factor is computed for damage spells only.
    if (spell->Kind == SpellKind::Damage) {
        sorcery = SorceryFactor(request);
        orb = OrbFactor(spell->School, request);
        if (request.SpellSpec)
            specialty = SpecialtyFactor(request.HeroLevel, request.SpellSpecTargetLevel);
    }
    // Each product is rounded to extended precision; only the last one is rounded to a double, and that
    // double is truncated, so a product just below a whole number that rounds up to it shows the whole number.
    const Extended value = Extended::FromInteger(base) * Extended::FromDouble(sorcery) *
                           Extended::FromDouble(specialty) * Extended::FromDouble(orb);
    return CalcOutcome::Answer({RenderWhole(value.ToDouble()) + " HP"});
}
