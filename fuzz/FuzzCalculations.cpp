// The four calculations with any request: any int in every number, any text in every name (a name from the page's
// lists as often as not, so the answers are reached). Beyond no sanitizer report: a request answers as the same
// request brought into the fields' ranges does, a prompt comes exactly where a choice is missing or inconsistent,
// and every answer has its shape: one line "N HP" or "N elementals", the skill's sentence, damage lines whose
// kills are whole creatures within the damage and whose minimum, average and maximum are in order; a battle's
// sections likewise in order, its kills never more than the stack struck.
#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <span>
#include <vector>
#include <string>
#include <string_view>

namespace {

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "FuzzCalculations: %s\n", what);
        std::abort();
    }
}

constexpr std::string_view SpellNames[] = {
    "Magic Arrow",
    "Ice Bolt",
    "Lightning Bolt",
    "Chain Lightning",
    "Fireball",
    "Inferno",
    "Armageddon",
    "Implosion",
    "Destroy Undead",
    "Death Ripple",
    "Fire Wall",
    "Hypnotise",
    "Summon Air Elemental",
    "Summon Water Elemental",
    "Summon Fire Elemental",
    "Summon Earth Elemental",
    "Animate Dead",
    "Meteor Shower",
    "Resurrection",
    "Land Mine",
    "Cure",
    "Frost Ring",
};
constexpr std::string_view SkillNames[] = {
    "Armorer", "Offense",   "Logistics", "Navigation", "Intelligence", "Sorcery",   "Necromancy",
    "Archery", "Eagle Eye", "Estates",   "Learning",   "Resistance",   "First Aid",
};
constexpr std::string_view LevelNames[] = {"None", "Basic", "Advanced", "Expert"};

template <std::size_t Size> bool Lists(const std::string_view (&list)[Size], std::string_view name)
{
    return std::find(std::begin(list), std::end(list), name) != std::end(list);
}

template <std::size_t Size> std::string AnyText(FuzzedDataProvider &provider, const std::string_view (&list)[Size])
{
    if (provider.ConsumeBool())
        return std::string(provider.PickValueInArray(list));
    return provider.ConsumeRandomLengthString(40);
}

// The whole number of a line that is exactly prefix, number, suffix; the number written as RenderWhole writes a
// value that is not negative: digits without a leading zero.
std::optional<std::int64_t> NumberBetween(std::string_view line, std::string_view prefix, std::string_view suffix)
{
    if (!line.starts_with(prefix) || !line.ends_with(suffix) || line.size() < prefix.size() + suffix.size())
        return std::nullopt;
    const std::string_view digits = line.substr(prefix.size(), line.size() - prefix.size() - suffix.size());
    if (digits.empty() || (digits.size() > 1 && digits[0] == '0') || digits.size() > 18 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    std::int64_t value = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

bool SameOutcome(const CalcOutcome &a, const CalcOutcome &b)
{
    return a.Prompt == b.Prompt && a.Lines == b.Lines;
}

// Asked with its working, a calculation answers the same; a result has steps and a prompt none.
bool WorkedAlike(const CalcOutcome &outcome, const CalcOutcome &worked, const Working &working)
{
    return SameOutcome(outcome, worked) && working.Steps.empty() == outcome.IsPrompt();
}

bool IsOneLine(const CalcOutcome &outcome)
{
    return !outcome.IsPrompt() && outcome.Lines.size() == 1;
}

void CheckSpell(FuzzedDataProvider &provider)
{
    SpellEffectRequest request{
        .Spell = AnyText(provider, SpellNames),
        .Water = AnyText(provider, LevelNames),
        .Fire = AnyText(provider, LevelNames),
        .Air = AnyText(provider, LevelNames),
        .Earth = AnyText(provider, LevelNames),
        .Sorcery = AnyText(provider, LevelNames),
        .WaterOrb = provider.ConsumeBool(),
        .FireOrb = provider.ConsumeBool(),
        .AirOrb = provider.ConsumeBool(),
        .EarthOrb = provider.ConsumeBool(),
        .SpellSpec = provider.ConsumeBool(),
        .SpellSpecTargetLevel = provider.ConsumeIntegral<int>(),
        .SorcerySpec = provider.ConsumeBool(),
        .HeroLevel = provider.ConsumeIntegral<int>(),
        .HeroSP = provider.ConsumeIntegral<int>(),
    };
    const CalcOutcome outcome = CalculateSpellEffect(request);

    SpellEffectRequest inRange = request;
    inRange.SpellSpecTargetLevel = SpellEffectRequest::SpellSpecTargetLevelRange.Clamp(request.SpellSpecTargetLevel);
    inRange.HeroLevel = SpellEffectRequest::HeroLevelRange.Clamp(request.HeroLevel);
    inRange.HeroSP = SpellEffectRequest::HeroSPRange.Clamp(request.HeroSP);
    Working working;
    Require(WorkedAlike(outcome, CalculateSpellEffect(inRange, &working), working),
            "spell: answers unlike the request in range, or its working unlike its answer");

    if (!Lists(SpellNames, request.Spell)) {
        Require(outcome.Prompt == "Please select the spell." && outcome.Lines.empty(), "spell: no prompt for no spell");
        return;
    }
    Require(IsOneLine(outcome), "spell: not one line");
    const bool summons = request.Spell.starts_with("Summon ");
    const std::optional<std::int64_t> number =
        NumberBetween(outcome.Lines.front(), "", summons ? " elementals" : " HP");
    Require(number && *number >= 1, "spell: not a positive whole number of HP or elementals");
}

void CheckSkill(FuzzedDataProvider &provider)
{
    const SkillEffectRequest request{
        .SkillHeroLvl = provider.ConsumeIntegral<int>(),
        .SkillName = AnyText(provider, SkillNames),
        .SkLevel = AnyText(provider, LevelNames),
    };
    const CalcOutcome outcome = CalculateSkillEffect(request);

    SkillEffectRequest inRange = request;
    inRange.SkillHeroLvl = SkillEffectRequest::SkillHeroLvlRange.Clamp(request.SkillHeroLvl);
    Working working;
    Require(WorkedAlike(outcome, CalculateSkillEffect(inRange, &working), working),
            "skill: answers unlike the request in range, or its working unlike its answer");

    const bool levelChosen = Lists(LevelNames, request.SkLevel) && request.SkLevel != "None";
    if (!Lists(SkillNames, request.SkillName) || !levelChosen) {
        Require(outcome.Prompt == "Please choose the skill and its current level." && outcome.Lines.empty(),
                "skill: no prompt for a missing choice");
        return;
    }
    if (request.SkillName == "First Aid") {
        Require(outcome.Prompt == "The effect of First Aid cannot be calculated: the skill has no base values." &&
                    outcome.Lines.empty(),
                "skill: no prompt for First Aid");
        return;
    }
    Require(IsOneLine(outcome), "skill: not one line");
    const std::optional<std::int64_t> number =
        request.SkillName == "Estates"
            ? NumberBetween(outcome.Lines.front(), "Your hero will add ", " gold to your treasury every day.")
            : NumberBetween(outcome.Lines.front(), "Overall skill effect is ", "%.");
    Require(number && *number >= 1, "skill: not the skill's sentence with a positive whole number");
}

struct DamageFigures
{
    std::int64_t Damage;
    std::int64_t Kills;
};

// "<lead>N damage, killing K enemy creatures<end>", with K whole creatures of hitPoints each within N.
DamageFigures ReadDamageLine(std::string_view line, std::string_view lead, std::string_view end, int hitPoints)
{
    const std::string_view middle = " damage, killing ";
    const std::size_t split = line.find(middle);
    Require(split != std::string_view::npos, "damage: a line without its damage and kills");
    const std::optional<std::int64_t> damage = NumberBetween(line.substr(0, split), lead, "");
    const std::optional<std::int64_t> kills =
        NumberBetween(line.substr(split), middle, std::string(" enemy creatures") + std::string(end));
    Require(damage && kills, "damage: a line of another shape");
    Require(*kills <= *damage && *kills * hitPoints <= *damage && *damage < (*kills + 1) * hitPoints,
            "damage: the kills are not the whole creatures within the damage");
    return {*damage, *kills};
}

void CheckDamage(FuzzedDataProvider &provider)
{
    const DamageRequest request{
        .Attack = provider.ConsumeIntegral<int>(),
        .MinDmg = provider.ConsumeIntegral<int>(),
        .MaxDmg = provider.ConsumeIntegral<int>(),
        .Qty = provider.ConsumeIntegral<int>(),
        .Defense = provider.ConsumeIntegral<int>(),
        .HP = provider.ConsumeIntegral<int>(),
    };
    const CalcOutcome outcome = CalculateDamage(request);

    const DamageRequest inRange{
        .Attack = DamageRequest::AttackRange.Clamp(request.Attack),
        .MinDmg = DamageRequest::MinDmgRange.Clamp(request.MinDmg),
        .MaxDmg = DamageRequest::MaxDmgRange.Clamp(request.MaxDmg),
        .Qty = DamageRequest::QtyRange.Clamp(request.Qty),
        .Defense = DamageRequest::DefenseRange.Clamp(request.Defense),
        .HP = DamageRequest::HPRange.Clamp(request.HP),
    };
    Working working;
    Require(WorkedAlike(outcome, CalculateDamage(inRange, &working), working),
            "damage: answers unlike the request in range, or its working unlike its answer");

    if (inRange.MinDmg > inRange.MaxDmg) {
        Require(outcome.Prompt == "Minimum damage must be lower than the maximum damage." && outcome.Lines.empty(),
                "damage: no prompt for a minimum above the maximum");
        return;
    }
    Require(!outcome.IsPrompt(), "damage: a prompt for a consistent request");
    if (inRange.MinDmg == inRange.MaxDmg) {
        Require(outcome.Lines.size() == 1, "damage: a single damage value is not one line");
        ReadDamageLine(outcome.Lines[0], "The attacking stack will cause ", ".", inRange.HP);
        return;
    }
    Require(outcome.Lines.size() == 5 && outcome.Lines[1].empty() && outcome.Lines[3].empty(),
            "damage: a range is not three lines apart");
    const DamageFigures low =
        ReadDamageLine(outcome.Lines[0], "Minimum damage: the attacking stack will cause ", ";", inRange.HP);
    const DamageFigures average =
        ReadDamageLine(outcome.Lines[2], "Average damage: the attacking stack will cause ", ";", inRange.HP);
    const DamageFigures high =
        ReadDamageLine(outcome.Lines[4], "Maximum damage: the attacking stack will cause ", ".", inRange.HP);
    Require(low.Damage <= average.Damage && average.Damage <= high.Damage && low.Kills <= average.Kills &&
                average.Kills <= high.Kills,
            "damage: minimum, average and maximum out of order");
}

// A creature of the table, or now and then any text.
std::string AnyCreature(FuzzedDataProvider &provider)
{
    const std::span<const CreatureRow> creatures = Creatures();
    if (provider.ConsumeIntegralInRange(0, 15) == 0)
        return provider.ConsumeRandomLengthString(20);
    return std::string(creatures[provider.ConsumeIntegralInRange<std::size_t>(0, creatures.size() - 1)].Name);
}

std::string AnyLevel(FuzzedDataProvider &provider)
{
    return provider.ConsumeBool() ? std::string() : AnyText(provider, LevelNames);
}

// "Name: L to G damage, A on average, killing KL to KG <whose>, KA on average." or "Name: D damage, killing K ...":
// the least, average and greatest damage and kills in order.
void CheckSection(std::string_view line, std::int64_t stack)
{
    std::vector<std::int64_t> numbers;
    for (std::size_t at = line.find(": "); at < line.size();) {
        const char *first = line.data() + at;
        std::int64_t number = 0;
        const auto [end, fault] = std::from_chars(first, line.data() + line.size(), number);
        if (fault == std::errc()) {
            numbers.push_back(number);
            at += static_cast<std::size_t>(end - first);
        } else {
            ++at;
        }
    }
    // One damage and one number killed; a range of damage that kills one number, or one damage whose kills in all
    // range (a second strike's, which counts the first's); a range of both.
    Require(numbers.size() == 2 || numbers.size() == 4 || numbers.size() == 6, "battle: a section of another shape");
    const bool damageRanges = line.find(" to ") < line.find(" damage");
    std::int64_t most = numbers[1];
    if (numbers.size() == 4 && damageRanges) {
        Require(numbers[0] <= numbers[2] && numbers[2] <= numbers[1], "battle: damage out of order");
        most = numbers[3];
    } else if (numbers.size() == 4) {
        Require(numbers[1] <= numbers[3] && numbers[3] <= numbers[2], "battle: kills out of order");
        most = numbers[2];
    } else if (numbers.size() == 6) {
        Require(numbers[0] <= numbers[2] && numbers[2] <= numbers[1], "battle: damage out of order");
        Require(numbers[3] <= numbers[5] && numbers[5] <= numbers[4], "battle: kills out of order");
        most = numbers[4];
    }
    Require(most <= stack, "battle: more killed than there were");
}

void CheckBattle(FuzzedDataProvider &provider)
{
    BattleRequest request;
    constexpr std::string_view Rules[] = {"Complete edition", "Horn of the Abyss"};
    request.Rules = AnyText(provider, Rules);
    constexpr std::string_view Strikes[] = {"Melee", "Ranged", "Spell"};
    request.Strike = AnyText(provider, Strikes);
    request.Far = provider.ConsumeBool();
    request.Wall = provider.ConsumeBool();
    request.Hexes = provider.ConsumeIntegral<int>();
    request.Spell = AnyText(provider, SpellNames);
    request.SpellDamage = provider.ConsumeIntegral<int>();
    request.OrbOfVulnerability = provider.ConsumeBool();
    constexpr std::string_view Specialties[] = {"None", "Offense", "Archery", "Armorer"};
    for (const BattleSideFields *side : {&AttackerFields, &DefenderFields}) {
        request.*side->Creature = AnyCreature(provider);
        for (int BattleRequest::*number : {side->Qty, side->Attack, side->Defense, side->MinDmg, side->MaxDmg, side->HP,
                                           side->HeroAttack, side->HeroDefense, side->HeroLevel})
            request.*number = provider.ConsumeBool() ? 0 : provider.ConsumeIntegral<int>();
        for (SkillLevel BattleRequest::*level : {side->Offense, side->Archery, side->Armorer})
            request.*level = AnyLevel(provider);
        for (SkillLevel BattleRequest::*spell : side->Spells)
            request.*spell = AnyLevel(provider);
        request.*side->Specialty = AnyText(provider, Specialties);
        request.*side->Lucky = provider.ConsumeBool();
        request.*side->Unlucky = provider.ConsumeBool();
    }
    request.DefProtection = AnyLevel(provider);
    request.DefPetrified = provider.ConsumeBool();

    Working working;
    const CalcOutcome outcome = CalculateBattle(request);
    Require(WorkedAlike(outcome, CalculateBattle(request, &working), working), "battle: its working unlike its answer");
    if (outcome.IsPrompt())
        return;
    // A stack's size of 0 is one not given, which takes the whole strike.
    const auto size = [](int qty) {
        return qty == 0 ? std::numeric_limits<std::int64_t>::max() : BattleRequest::QtyRange.Clamp(qty);
    };
    const std::int64_t defenders = size(request.DefQty), attackers = size(request.AttQty);
    for (const std::string &line : outcome.Lines) {
        // A section's line has kills; a line that only names what it needs, or why there is none, has none.
        if (line.find("killing") == std::string::npos)
            continue;
        if (line.starts_with("Strike: ") || line.starts_with("Death Blow") || line.starts_with("Second strike: "))
            CheckSection(line, defenders);
        else if (line.starts_with("Retaliation: ") || line.starts_with("Preemptive shot: "))
            CheckSection(line, attackers);
    }
}

} // namespace

// FuzzedDataProvider takes the numbers and choices from the end of the bytes and the free texts from the front, each
// ended by a backslash and one more character.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    switch (provider.ConsumeIntegralInRange(0, 3)) {
    case 0:
        CheckSpell(provider);
        break;
    case 1:
        CheckSkill(provider);
        break;
    case 2:
        CheckDamage(provider);
        break;
    default:
        CheckBattle(provider);
        break;
    }
    return 0;
}
