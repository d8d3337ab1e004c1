// The effect of a spell cast by a hero: damage or strength in hit points, or the number of elementals summoned,
// from the hero's magic schools, Sorcery, orbs, specialty, level and spell power.
#pragma once

#include "rules/CalcOutcome.h"
#include "rules/Working.h"

#include <string>
#include <string_view>
#include <vector>

/// The spell page's inputs, each field named after its control; the defaults are the page's start values.
/// Spell is one of the spell names or empty (any other text is no spell); a level text other than "Advanced" or
/// "Expert" counts as the lowest. The numbers are brought into their ranges as the page's fields would.
struct SpellEffectRequest
{
    static constexpr FieldRange SpellSpecTargetLevelRange{1, 10};
    static constexpr FieldRange HeroLevelRange{1, 99};
    static constexpr FieldRange HeroSPRange{1, 99};

    std::string Spell{};
    SkillLevel Water{};
    SkillLevel Fire{};
    SkillLevel Air{};
    SkillLevel Earth{};
    SkillLevel Sorcery{};
    bool WaterOrb = false;
    bool FireOrb = false;
    bool AirOrb = false;
    bool EarthOrb = false;
    bool SpellSpec = false;
    int SpellSpecTargetLevel = 1;
    bool SorcerySpec = false;
    int HeroLevel = 1;
    int HeroSP = 1;
};

/// The school a spell belongs to; Any is Magic Arrow's, which every school and every orb counts for.
enum class MagicSchool { Water, Fire, Air, Earth, Any };

/// The spell names, in the order the page lists them.
std::vector<std::string_view> SpellNames();

/// "Please select the spell." without a spell; otherwise one line, a whole number and " HP" or " elementals". A
/// result writes its steps into working when one is given.
CalcOutcome CalculateSpellEffect(const SpellEffectRequest &request, Working *working = nullptr);

// The three factors of a damage spell, each held as a double; the levels are brought into their ranges first. Each
// writes how it came about into working when one is given.
double SorceryFactor(const SpellEffectRequest &request, Working *working = nullptr);
double OrbFactor(MagicSchool school, const SpellEffectRequest &request, Working *working = nullptr);
double SpecialtyFactor(int heroLevel, int targetLevel, Working *working = nullptr);
