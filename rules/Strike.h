// One stack's strike at another by the complete edition's rule or Horn of the Abyss's: the attack and defense each side
// holds, a creature's damage, and the multipliers of the bonuses and reductions, worked out once for any number of
// striking creatures and any roll of their damage. The Battle page's answer, the odds of a strike and a fight to the
// end all strike through it.
#pragma once

#include "rules/Battle.h"
#include "rules/BattleArithmetic.h"
#include "rules/RuleSet.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Generator;
struct CreatureAbilities;
struct CreatureRow;

/// 0 for "None" or nothing chosen, 1 to 3 for Basic to Expert.
int SkillRank(const SkillLevel &level);
/// A spell on a stack: 0 when not cast; cast without its school's skill ("None"), it works as at Basic.
int SpellRank(const SkillLevel &level);
/// "none", "Basic", "Advanced", "Expert" for a rank.
std::string_view LevelWord(int rank);

/// One side of the battle as the request gives it, the numbers in their ranges and the levels as ranks.
struct BattleSide
{
    const CreatureRow *Creature = nullptr;
    bool Yours = false; // your stack, or the enemy's: the steps say which
    int Qty = 1;        // 0 where the request leaves the stack's size out
    int Attack = 0;
    int Defense = 0;
    int MinDmg = 0;
    int MaxDmg = 0;
    int HP = 1;
    int HeroAttack = 0;
    int HeroDefense = 0;
    int Offense = 0;
    int Archery = 0;
    int Armorer = 0;
    std::string_view Specialty;
    int HeroLevel = 1;
    bool Lucky = false;
    bool Unlucky = false;
    int Bless = 0;
    int Curse = 0;
    int Bloodlust = 0;
    int Precision = 0;
    int Weakness = 0;
    int StoneSkin = 0;
    int Prayer = 0;
    int Frenzy = 0;
    int DisruptingRay = 0;
    int Shield = 0;
    int AirShield = 0;
};

enum class Reach { Melee, Ranged };

/// What a strike brings beyond its two stacks.
struct StrikeSetting
{
    RuleSet Rules = RuleSet::Complete;
    Reach Way = Reach::Melee;
    int Hexes = 0;
    bool Far = false;
    bool Wall = false;
    bool Petrified = false; // the target
    bool DeathBlow = false; // this is the strike that deals the death blow

    /// The setting of a blow hand to hand where the striker stands, as a retaliation is: under the same rules.
    StrikeSetting HandToHand() const { return {.Rules = Rules}; }
    /// The setting of a shot back at the shooter, as a preemptive shot is: from as far, and from inside the walls.
    StrikeSetting ShotBack() const { return {.Rules = Rules, .Way = Reach::Ranged, .Far = Far}; }
};

/// A strike as a request asks for it: its two sides and what it brings, or the prompt for what is missing or cannot
/// be (no creature, a shot by a creature that cannot shoot, Bless with Curse on a stack, a damage range upside down).
/// A spell strike has its defender alone.
struct StrikeQuestion
{
    std::string Prompt;
    bool Spell = false;
    BattleSide Attacker;
    BattleSide Defender;
    StrikeSetting Setting;
};

StrikeQuestion ReadStrike(const BattleRequest &request);

/// A stack's blow worked out once: the least and greatest damage one of its creatures rolls, and the product of the
/// strike's multipliers.
struct Blow
{
    int Least = 0;
    int Greatest = 0;
    Product Multiplied;
};

/// The blow of striker at target, its steps written into working when one is given.
Blow PrepareBlow(const BattleSide &striker, const BattleSide &target, const StrikeSetting &setting, Working *working);

/// Horn of the Abyss's Sea Dog: each creature's percentage chance that its shot kills one more of the target, 3 %, and
/// 2 % beyond 10 hexes; none through a wall, where the shot does not hit true.
int AccurateShotChance(const BattleSide &shooter, const StrikeSetting &setting);

/// The most creatures an Accurate Shot of qty shooters kills: their number × the chance ÷ 100, rounded up.
constexpr int MostAccurateKills(int qty, int chance)
{
    return (qty * chance + 99) / 100;
}

/// Whether a creature strikes twice, shooting or hand to hand as it strikes: a shooter that shoots twice strikes once
/// hand to hand.
bool StrikesTwice(const CreatureAbilities &abilities, bool ranged);

/// Why the target does not answer the attacker's strike, whatever the strike deals: a shot, an attacker that strikes
/// without retaliation, a petrified target. Empty where it answers.
std::string NoAnswerNote(const BattleSide &attacker, const StrikeSetting &setting);

/// Whether the striker's blow leaves its target hypnotized, unable to answer: Horn of the Abyss's Fangarms do so to a
/// target of at most 20 + 25 hit points for each of them, after the blow, left.
bool Hypnotized(const BattleSide &striker, int strikers, std::int64_t targetHPLeft);

/// The notes of Hypnotize: that every strike of the attacker's Fangarms leaves the enemy stack unable to answer, or
/// that those that leave it so few hit points do.
std::string HypnotizedNote(const BattleSide &attacker);
std::string HypnotizeNote(int strikers);

/// The note of Ferocity, whose second strike needs a kill: none where no strike kills, some where not every one does;
/// empty where every one does.
std::string FerocityNote(bool anyKills, bool everyOneKills);

/// Whether the shooter's shot at the target is answered first by a preemptive shot: Horn of the Abyss's Gunslingers
/// and Bounty Hunters shoot first at a shooter that shoots them, where no enemy stands beside them.
bool ShootsFirst(const BattleSide &target, const StrikeSetting &setting);

/// The note that a side's luck is lowered by its target: Devils and Arch Devils lower their enemy's luck by 1,
/// Horn of the Abyss's Arch Devils by 2, so a lucky strike at them, or by their enemy at them, takes so much more
/// luck. Empty where there is none.
std::string LuckNote(const BattleSide &lucky, const BattleSide &devils, RuleSet rules);

/// The creatures of a stack of qty that roll their damage: each of them up to 10, ten above.
constexpr int RollingCreatures(int qty)
{
    return qty < 10 ? qty : 10;
}

/// The damage of a stack of qty whose rolling creatures rolled a sum of rolled, before the multipliers: the sum
/// itself up to 10 creatures, and above 10 the sum × qty ÷ 10, rounded down.
constexpr std::int64_t StackBase(std::int64_t rolled, int qty)
{
    return qty <= 10 ? rolled : rolled * qty / 10;
}

/// A blow by a stack of qty as the game rolls it: its Death Blow one time in five where it has one, each rolling
/// creature's damage between the blow's least and greatest, the stack's base, then the blow's multipliers.
std::int64_t RolledDamage(Generator &generator, const Blow &blow, const std::optional<Blow> &deathBlow, int qty);

/// The creatures that damage kills of a stack of qty with hp each, the top one at full health; qty 0 is a stack of
/// a size not given, big enough to take the whole damage.
constexpr std::int64_t Killed(std::int64_t damage, int hp, int qty)
{
    const std::int64_t kills = damage / hp;
    return qty > 0 && kills > qty ? qty : kills;
}
