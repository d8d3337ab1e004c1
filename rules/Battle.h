// The damage of one strike in battle, and the creatures it kills, by the complete edition's rule or Horn of the
// Abyss's: a stack of creatures or a hero's damage spell against a stack, with what each side's hero, the spells on
// the stacks, luck and the creatures' own abilities add; then the target's retaliation and a second strike where the
// game has them.
#pragma once

#include "rules/CalcOutcome.h"
#include "rules/Phrase.h"
#include "rules/RuleSet.h"
#include "rules/Working.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

/// The Battle page's inputs, each field named after its control; the defaults are the page's start values. The
/// attacking side's fields start with Att, the defending side's with Def. A creature is a name of the creature
/// table that fights under the request's rules (empty: none chosen); a level is "None", "Basic", "Advanced" or "Expert"
/// (a spell's empty level: not cast). The creature's own attack, defense, damage and hit points are taken where a
/// figure field is 0; a number there wins over them, before heroes and spells add theirs. Numbers are brought into
/// their ranges as the fields would, but for a stack's size of 0, which is a size not given: the enemy's is then big
/// enough to take the whole strike, and yours strikes as one creature.
struct BattleRequest
{
    static constexpr FieldRange QtyRange{1, 9999};
    static constexpr FieldRange HeroSkillRange{0, 99};
    static constexpr FieldRange HeroLevelRange{1, 99};
    static constexpr FieldRange FigureRange{0, 99};
    static constexpr FieldRange DamageFigureRange{0, 999};
    static constexpr FieldRange HPFigureRange{0, 9999};
    static constexpr FieldRange HexesRange{0, 20};
    static constexpr FieldRange SpellDamageRange{1, 99999};

    // The rule set's name, as RuleSetName gives it: "Complete edition" or "Horn of the Abyss"; the complete edition's
    // where it names none.
    std::string Rules{};
    // The strike: "Melee", "Ranged" or "Spell". A spell strike is the attacking hero's damage spell, its damage as
    // the hero casts it; the attacking stack is then not asked for.
    std::string Strike = "Melee";
    bool Far = false;  // a shot beyond 10 hexes
    bool Wall = false; // a shot through the town's wall
    int Hexes = 0;     // the hexes the attacker travelled to strike
    std::string Spell{};
    int SpellDamage = 1;
    bool OrbOfVulnerability = false; // on the attacking hero: the target's resistances do not count

    std::string AttCreature{};
    int AttQty = 1;
    int AttAttack = 0;
    int AttDefense = 0;
    int AttMinDmg = 0;
    int AttMaxDmg = 0;
    int AttHP = 0;
    int AttHeroAttack = 0;
    int AttHeroDefense = 0;
    SkillLevel AttOffense = "None";
    SkillLevel AttArchery = "None";
    SkillLevel AttArmorer = "None";
    std::string AttSpecialty = "None"; // "None", "Offense", "Archery" or "Armorer"
    int AttHeroLevel = 1;
    bool AttLucky = false;
    bool AttUnlucky = false; // bad luck, which only Horn of the Abyss's rules have
    SkillLevel AttBless{};
    SkillLevel AttCurse{};
    SkillLevel AttBloodlust{};
    SkillLevel AttPrecision{};
    SkillLevel AttWeakness{};
    SkillLevel AttStoneSkin{};
    SkillLevel AttPrayer{};
    SkillLevel AttFrenzy{};
    SkillLevel AttDisruptingRay{};
    SkillLevel AttShield{};
    SkillLevel AttAirShield{};

    std::string DefCreature{};
    int DefQty = 1;
    int DefAttack = 0;
    int DefDefense = 0;
    int DefMinDmg = 0;
    int DefMaxDmg = 0;
    int DefHP = 0;
    int DefHeroAttack = 0;
    int DefHeroDefense = 0;
    SkillLevel DefOffense = "None";
    SkillLevel DefArchery = "None";
    SkillLevel DefArmorer = "None";
    std::string DefSpecialty = "None";
    int DefHeroLevel = 1;
    bool DefLucky = false; // its retaliation is a lucky strike
    bool DefUnlucky = false;
    SkillLevel DefBless{};
    SkillLevel DefCurse{};
    SkillLevel DefBloodlust{};
    SkillLevel DefPrecision{};
    SkillLevel DefWeakness{};
    SkillLevel DefStoneSkin{};
    SkillLevel DefPrayer{};
    SkillLevel DefFrenzy{};
    SkillLevel DefDisruptingRay{};
    SkillLevel DefShield{};
    SkillLevel DefAirShield{};
    SkillLevel DefProtection{}; // Protection from the attacking spell's element
    bool DefPetrified = false;

    // Two requests are the same question where every field is: the window answers a question once.
    bool operator==(const BattleRequest &) const = default;
};

/// Where one side's fields are in the request, so that either side is read or filled by the same code.
struct BattleSideFields
{
    std::string BattleRequest::*Creature;
    int BattleRequest::*Qty;
    int BattleRequest::*Attack;
    int BattleRequest::*Defense;
    int BattleRequest::*MinDmg;
    int BattleRequest::*MaxDmg;
    int BattleRequest::*HP;
    int BattleRequest::*HeroAttack;
    int BattleRequest::*HeroDefense;
    SkillLevel BattleRequest::*Offense;
    SkillLevel BattleRequest::*Archery;
    SkillLevel BattleRequest::*Armorer;
    std::string BattleRequest::*Specialty;
    int BattleRequest::*HeroLevel;
    bool BattleRequest::*Lucky;
    bool BattleRequest::*Unlucky;
    std::array<SkillLevel BattleRequest::*, 11> Spells; // in StackSpellNames' order
};

/// The attacking side's fields (Att...) and the defending side's (Def...).
extern const BattleSideFields AttackerFields;
extern const BattleSideFields DefenderFields;

/// "Melee", "Ranged", "Spell".
std::vector<std::string_view> StrikeNames();
/// "None", "Offense", "Archery", "Armorer".
std::vector<std::string_view> SpecialtyNames();
/// The spells a stack may have on it, as the request's fields name them: "Bless" ... "Air Shield".
std::vector<std::string_view> StackSpellNames();
/// The levels a spell on a stack is chosen at: "Not cast", then "Basic", "Advanced", "Expert". Any text but a level
/// is not cast; "None" works as "Basic", as a spell cast without its school's skill does.
std::vector<std::string_view> StackSpellLevelNames();
/// The damage spells a hero may strike with, in the Spell Effect page's order.
std::vector<std::string_view> DamageSpellNames();

/// The lines that stand where the answer needs a stack's size the request does not give: the enemy's, for the
/// retaliation and what follows it; yours, for the retaliation's kills and what follows them.
inline constexpr std::string_view EnemySizeNotGiven =
    ProgramText("Retaliation: it takes the number of creatures in the enemy stack.");
inline constexpr std::string_view YourSizeNotGiven =
    ProgramText("Its kills, and a second strike after it, take the number of creatures in your stack.");
/// The same where the enemy's preemptive shot comes first: its own size, for the shot; yours, for its kills and your
/// shot after them.
inline constexpr std::string_view EnemySizeNotGivenFirst =
    ProgramText("Preemptive shot: it takes the number of creatures in the enemy stack.");
inline constexpr std::string_view YourSizeNotGivenFirst =
    ProgramText("Its kills, and your shot after them, take the number of creatures in your stack.");

/// The choice of rule sets, by their names: "Complete edition", "Horn of the Abyss".
std::vector<std::string_view> RuleSetNames();

/// A prompt for a missing creature or spell, or an impossible strike (a shot by a creature that cannot shoot);
/// otherwise the strike's lines, each section a line that starts with its name: "Preemptive shot: ", "Strike: ",
/// "Death Blow: ", "Accurate Shot: ", "Retaliation: ", "Second strike: ", then notes. Each section holds the least,
/// average and greatest damage and kills. A result writes its steps into working when one is given.
CalcOutcome CalculateBattle(const BattleRequest &request, Working *working = nullptr);
