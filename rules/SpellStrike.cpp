#include "rules/SpellStrike.h"

#include "rules/Creatures.h"
#include "rules/Phrase.h"

#include <algorithm>
#include <string>

namespace {

using R = BattleRequest;

// The damage spells in the Spell Effect page's order, with their levels: a dragon is immune to those of its
// level and below.
struct DamageSpell
{
    std::string_view Name;
    int Level;
};

constexpr DamageSpell DamageSpells[] = {
    {"Magic Arrow", 1}, {"Ice Bolt", 2},      {"Lightning Bolt", 2}, {"Chain Lightning", 4}, {"Fireball", 3},
    {"Inferno", 4},     {"Armageddon", 4},    {"Implosion", 5},      {"Destroy Undead", 3},  {"Death Ripple", 2},
    {"Fire Wall", 2},   {"Meteor Shower", 4}, {"Land Mine", 3},      {"Frost Ring", 3},
};

// Protection from the spell's element by its rank, under each rule set.
constexpr int ProtectionPercent[] = {0, 30, 50, 50};
constexpr int HotaProtectionPercent[] = {0, 50, 75, 75};

const DamageSpell *FindDamageSpell(std::string_view name)
{
    const auto found = std::find_if(std::begin(DamageSpells), std::end(DamageSpells),
                                    [name](const DamageSpell &spell) { return spell.Name == name; });
    return found == std::end(DamageSpells) ? nullptr : found;
}

// The step that says why the target takes nothing from the spell, or nothing when it takes damage; percent is what
// it takes of the spell by its element or kind.
std::string Immunity(const CreatureRow &target, const DamageSpell &spell, bool orb, int percent)
{
    const CreatureAbilities &abilities = target.Abilities;
    if (spell.Name == "Destroy Undead" && !abilities.Undead)
        return Phrase("%1: Destroy Undead harms only the undead", {target.Name});
    if (spell.Name == "Death Ripple" && abilities.Undead)
        return Phrase("%1: Death Ripple does not harm the undead", {target.Name});
    // The Orb of Vulnerability lifts the immunities that are magic's, not an element's.
    if (abilities.SpellImmunity >= spell.Level && !orb) {
        if (abilities.SpellImmunity >= 5)
            return Phrase("%1: immune to every spell", {target.Name});
        return Phrase("%1: immune to spells of level %2 and below",
                      {target.Name, std::to_string(abilities.SpellImmunity)});
    }
    if (percent == 0 && (abilities.Kind != Element::None || !orb))
        return Phrase("%1: immune to %2", {target.Name, spell.Name});
    return {};
}

// damage × (100 − percent) ÷ 100 in whole numbers: the spell's damage taken by the target's own reductions. The
// step's text takes what reduces it, the damage, what is left in percent and the reduced damage.
std::int64_t Reduced(std::int64_t damage, int percent, Working *working, std::string_view text, std::string_view why)
{
    const std::int64_t reduced = damage * (100 - percent) / 100;
    Record(working, [=] {
        return Phrase(text, {why, std::to_string(damage), std::to_string(100 - percent), std::to_string(reduced)});
    });
    return reduced;
}

} // namespace

SpellHit SpellStrikeDamage(const BattleRequest &request, const BattleSide &target, Working *working)
{
    SpellHit hit;
    const DamageSpell *spell = FindDamageSpell(request.Spell);
    if (spell == nullptr) {
        hit.Prompt = ProgramText("Please select the spell.");
        return hit;
    }
    hit.Spell = spell->Name;
    const CreatureRow &creature = *target.Creature;
    const RuleSet rules = RuleSetOf(request.Rules);
    const int percent = SpellDamagePercent(creature, spell->Name, rules);
    const std::string immune = Immunity(creature, *spell, request.OrbOfVulnerability, percent);
    if (!immune.empty()) {
        Record(working, [&] { return immune; });
        hit.Immune = true;
        return hit;
    }
    std::int64_t damage = R::SpellDamageRange.Clamp(request.SpellDamage);
    Record(working, [=] { return Phrase("Spell damage: %1", {std::to_string(damage)}); });
    const CreatureAbilities &abilities = creature.Abilities;
    if (abilities.SpellDamageReduction > 0)
        damage = Reduced(damage, abilities.SpellDamageReduction, working,
                         ProgramText("Reduction (%1): %2 × %3 % = %4, rounded down"), creature.Name);
    // Horn of the Abyss's Firebird takes half of a fire spell, a reduction of its own as a golem's is.
    if (percent == 50)
        damage = Reduced(damage, 50, working, ProgramText("Reduction (%1 against fire): %2 × %3 % = %4, rounded down"),
                         creature.Name);
    const int protection = SpellRank(request.DefProtection);
    const int *protectionPercent = rules == RuleSet::HornOfTheAbyss ? HotaProtectionPercent : ProtectionPercent;
    if (protection > 0)
        damage = Reduced(damage, protectionPercent[protection], working,
                         ProgramText("Reduction (%1 Protection): %2 × %3 % = %4, rounded down"), LevelWord(protection));
    if (percent == 200) {
        Record(working, [=, &creature] {
            return Phrase("%1 takes double from %2: %3 × 2 = %4",
                          {creature.Name, spell->Name, std::to_string(damage), std::to_string(damage * 2)});
        });
        damage *= 2;
    }
    hit.Damage = damage;
    if (abilities.MagicResistance > 0 && !request.OrbOfVulnerability)
        hit.MagicResistance = abilities.MagicResistance;
    return hit;
}

std::vector<std::string_view> DamageSpellNames()
{
    std::vector<std::string_view> names;
    for (const DamageSpell &spell : DamageSpells)
        names.push_back(spell.Name);
    return names;
}
