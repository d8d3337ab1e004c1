#include "rules/Odds.h"

#include "rules/Creatures.h"
#include "rules/Generator.h"
#include "rules/Phrase.h"
#include "rules/SpellStrike.h"
#include "rules/Strike.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>

namespace {

using Wide = WideUnsigned;

constexpr int MostCreatures = 9999;

// Each damage a blow by qty creatures deals, lowest first, with its rolls counted weight times each: the damage grows
// with the sum rolled, so the sums that deal one damage stand together.
void AddDamage(const Blow &blow, int qty, const std::vector<Wide> &rolls, Wide weight, DamageCounts &damage)
{
    damage.Damage.reserve(rolls.size());
    damage.Count.reserve(rolls.size());
    const int rolling = RollingCreatures(qty);
    const std::int64_t lowest = std::int64_t{rolling} * blow.Least;
    for (std::size_t at = 0; at < rolls.size(); ++at) {
        const std::int64_t dealt = blow.Multiplied.Damage(StackBase(lowest + static_cast<std::int64_t>(at), qty));
        if (damage.Damage.empty() || damage.Damage.back() != dealt) {
            damage.Damage.push_back(dealt);
            damage.Count.push_back(0);
        }
        damage.Count.back() += rolls[at] * weight;
        damage.Total += rolls[at] * weight;
    }
}

// Two blows' damage in one, lowest first.
DamageCounts Merged(const DamageCounts &first, const DamageCounts &second)
{
    DamageCounts merged;
    merged.Total = first.Total + second.Total;
    std::size_t a = 0, b = 0;
    while (a < first.Damage.size() || b < second.Damage.size()) {
        const bool fromFirst =
            b == second.Damage.size() || (a < first.Damage.size() && first.Damage[a] <= second.Damage[b]);
        const std::int64_t dealt = fromFirst ? first.Damage[a] : second.Damage[b];
        const Wide count = fromFirst ? first.Count[a++] : second.Count[b++];
        if (merged.Damage.empty() || merged.Damage.back() != dealt) {
            merged.Damage.push_back(dealt);
            merged.Count.push_back(0);
        }
        merged.Count.back() += count;
    }
    return merged;
}

// The chances of each number killed from the counts of rolls that kill each, out of total.
KillOdds ExactKills(const std::vector<Wide> &counts, Wide total)
{
    KillOdds odds;
    Wide atLeast = total;
    for (const Wide count : counts) {
        odds.Exactly.push_back(Chance::Of(count, total));
        odds.AtLeast.push_back(Chance::Of(atLeast, total));
        atLeast -= count;
    }
    return odds;
}

// A sum of chances that carries the rounding of each addition (Neumaier's summation): within a few units in the last
// place of the exact sum of its terms, however many there are. Its terms are never negative.
class ChanceSum
{
public:
    void Add(double term)
    {
        const double sum = Total + term;
        Carry += Total >= term ? (Total - sum) + term : (term - sum) + Total;
        Total = sum;
    }
    double Value() const { return Total + Carry; }

private:
    double Total = 0;
    double Carry = 0;
};

// Adds chance to the sum of the number of kills, the sums growing to hold it.
void AddKills(std::vector<ChanceSum> &sums, std::int64_t kills, double chance)
{
    if (sums.size() <= static_cast<std::size_t>(kills))
        sums.resize(static_cast<std::size_t>(kills) + 1);
    sums[static_cast<std::size_t>(kills)].Add(chance);
}

// The chances of a mixture, each a binary64 sum of products, none where nothing reached it; a chance is certain where
// no other number was reached.
KillOdds MixedKills(const std::vector<ChanceSum> &sums)
{
    KillOdds odds;
    std::size_t reached = 0, first = sums.size();
    for (std::size_t kills = 0; kills < sums.size(); ++kills) {
        if (sums[kills].Value() > 0) {
            ++reached;
            first = std::min(first, kills);
        }
    }
    ChanceSum atLeast;
    std::vector<double> above(sums.size());
    for (std::size_t kills = sums.size(); kills-- > 0;) {
        atLeast.Add(sums[kills].Value());
        above[kills] = atLeast.Value();
    }
    for (std::size_t kills = 0; kills < sums.size(); ++kills) {
        const double chance = sums[kills].Value();
        odds.Exactly.push_back(Chance::Mixed(chance, reached == 1 && chance > 0));
        odds.AtLeast.push_back(Chance::Mixed(above[kills], kills <= first));
    }
    return odds;
}

// The blows of the Battle page's question, yours and the enemy's answer, each with a Death Blow where the creature has
// one, and their damage worked out once for each number of creatures.
class Strikes
{
public:
    Strikes(const StrikeQuestion &question, Working *working)
        : Question(question), Attacker(question.Attacker), Defender(question.Defender),
          Struck(PrepareBlow(Attacker, Defender, question.Setting, working)),
          Doubled(DeathBlowOf(Attacker, Defender, question.Setting)),
          // The answer is hand to hand, where the enemy stands.
          Reply(PrepareBlow(Defender, Attacker, question.Setting.HandToHand(), nullptr)),
          DoubledReply(DeathBlowOf(Defender, Attacker, question.Setting.HandToHand())),
          StrikeRolls(Struck.Least, Struck.Greatest), ReplyRolls(Reply.Least, Reply.Greatest)
    {
    }

    const DamageCounts &StrikeBy(int qty) { return Cached(Strikes_, qty, Struck, Doubled, StrikeRolls); }
    const DamageCounts &AnswerBy(int qty) { return Cached(Answers, qty, Reply, DoubledReply, ReplyRolls); }

    const StrikeQuestion &Question;
    const BattleSide &Attacker;
    const BattleSide &Defender;
    Blow Struck;
    std::optional<Blow> Doubled;
    Blow Reply;
    std::optional<Blow> DoubledReply;

private:
    static std::optional<Blow> DeathBlowOf(const BattleSide &striker, const BattleSide &target, StrikeSetting setting)
    {
        if (!striker.Creature->Abilities.DeathBlow)
            return std::nullopt;
        setting.DeathBlow = true;
        return PrepareBlow(striker, target, setting, nullptr);
    }

    static const DamageCounts &Cached(std::map<int, DamageCounts> &cache, int qty, const Blow &blow,
                                      const std::optional<Blow> &doubled, Rolls &rolls)
    {
        const auto found = cache.find(qty);
        if (found != cache.end())
            return found->second;
        return cache.emplace(qty, BlowDamage(blow, doubled ? &*doubled : nullptr, qty, rolls)).first->second;
    }

    Rolls StrikeRolls, ReplyRolls;
    std::map<int, DamageCounts> Strikes_, Answers;
};

// How the roll's distribution is formed, for the working.
void RecordRoll(Working *working, const Blow &blow, bool deathBlow, int qty)
{
    Record(working, [=, &blow] {
        const int rolling = RollingCreatures(qty);
        const std::string each = std::to_string(blow.Least), most = std::to_string(blow.Greatest);
        Wide rolls = 1;
        for (int creature = 0; creature < rolling; ++creature)
            rolls *= static_cast<Wide>(blow.Greatest - blow.Least + 1);
        if (blow.Least == blow.Greatest)
            return Phrase(
                ProgramPlural("Roll: %1 creature deals %2, one roll", "Roll: %1 creatures deal %2 each, one roll"),
                rolling, {std::to_string(rolling), each});
        if (qty <= 10)
            return Phrase(ProgramPlural("Roll: %1 creature rolls %2 to %3: %4 rolls, each as likely",
                                        "Roll: %1 creatures roll %2 to %3 each: %4 rolls, each as likely"),
                          rolling, {std::to_string(rolling), each, most, WideDigits(rolls)});
        return Phrase("Roll: 10 of the %1 creatures roll %2 to %3 each: %4 rolls, each as likely; the stack deals "
                      "their sum × %1 ÷ 10, rounded down",
                      {std::to_string(qty), each, most, WideDigits(rolls)});
    });
    if (deathBlow)
        Record(working, [] { return Phrase("Death Blow: one strike in five, each roll dealing double", {}); });
}

// Each number killed with the sums of rolls that kill it, for the working.
void RecordKills(Working *working, const DamageCounts &damage, int hp, int qty)
{
    if (working == nullptr)
        return;
    std::size_t at = 0;
    while (at < damage.Damage.size()) {
        const std::int64_t kills = Killed(damage.Damage[at], hp, qty);
        std::size_t end = at;
        Wide count = 0;
        while (end < damage.Damage.size() && Killed(damage.Damage[end], hp, qty) == kills)
            count += damage.Count[end++];
        const Chance chance = Chance::Of(count, damage.Total);
        const std::string low = std::to_string(damage.Damage[at]), high = std::to_string(damage.Damage[end - 1]);
        working->Steps.push_back(
            low == high
                ? Phrase("  %1 killed: %2 damage, %3", {std::to_string(kills), low, PercentText(chance)})
                : Phrase("  %1 killed: %2 to %3 damage, %4", {std::to_string(kills), low, high, PercentText(chance)}));
        at = end;
    }
}

// The kills of each damage, counted by the rolls that deal it.
std::vector<Wide> KillCounts(const DamageCounts &damage, int hp, int qty)
{
    std::vector<Wide> counts;
    for (std::size_t at = 0; at < damage.Damage.size(); ++at) {
        const auto kills = static_cast<std::size_t>(Killed(damage.Damage[at], hp, qty));
        if (counts.size() <= kills)
            counts.resize(kills + 1, 0);
        counts[kills] += damage.Count[at];
    }
    return counts;
}

double ShareOf(Wide count, Wide total)
{
    return static_cast<double>(count) / static_cast<double>(total);
}

// One way the first strike can go, with its chance: the creatures that strike, those a preemptive shot leaves, its
// damage, and the enemy's creatures that damage kills.
struct Outcome
{
    int Striking;
    std::int64_t Damage;
    std::int64_t Kills;
    double Chance;
};

// The values a blow's damage takes at most: its rolling creatures' sums, twice as many with a Death Blow.
std::int64_t DamageValues(const Blow &blow, bool deathBlow)
{
    return (std::int64_t{blow.Greatest - blow.Least} * 10 + 1) * (deathBlow ? 2 : 1);
}

// Whether every course of the retaliation and the second strike would take too long to follow, some 50 ms: each of
// the strike's outcomes with each of the answer's, and each of those with each second strike.
bool TooMuchToFollow(const Strikes &strikes, std::size_t outcomes, bool again)
{
    constexpr std::int64_t MostWork = 10'000'000;
    const std::int64_t answers = DamageValues(strikes.Reply, strikes.DoubledReply.has_value());
    const std::int64_t seconds =
        again ? std::min<std::int64_t>(answers, strikes.Attacker.Qty + 1) * DamageValues(strikes.Struck, false) : 1;
    return static_cast<double>(outcomes) * static_cast<double>(answers) * static_cast<double>(seconds) >
           static_cast<double>(MostWork);
}

// What decides the courses after the strike, as FollowingOdds finds it.
struct FollowingRule
{
    bool Answers;
    bool Again;
    bool Ferocious;
    std::function<bool(const Outcome &)> Hypnotized;
};

// The chances of the numbers counted, of n.
KillOdds SampledKills(const std::vector<int> &counts, int n)
{
    KillOdds odds;
    int atLeast = n;
    for (const int count : counts) {
        odds.Exactly.push_back(Chance::Mixed(static_cast<double>(count) / n, false));
        odds.AtLeast.push_back(Chance::Mixed(static_cast<double>(atLeast) / n, false));
        atLeast -= count;
    }
    return odds;
}

// The retaliation and the second strike sampled, where following every course of them would take too long: many
// strikes, each drawn from the strike's exact odds, then its answer and a second strike rolled as the game rolls
// them. Each chance is then within 3.29 × 0.5 ÷ √n of the exact in 999 cases of 1000, and a note says so.
void SampleFollowing(const Strikes &strikes, const std::vector<Outcome> &first, const FollowingRule &rule,
                     StrikeOdds &odds)
{
    constexpr int Samples = 1 << 16;
    const BattleSide &attacker = strikes.Attacker, &defender = strikes.Defender;
    Generator generator;
    std::vector<double> upTo; // the chance of each outcome or one before it
    double sum = 0;
    for (const Outcome &outcome : first)
        upTo.push_back(sum += outcome.Chance);
    const auto count = [](std::vector<int> &counts, std::int64_t kills) {
        if (counts.size() <= static_cast<std::size_t>(kills))
            counts.resize(static_cast<std::size_t>(kills) + 1, 0);
        ++counts[static_cast<std::size_t>(kills)];
    };
    std::vector<int> answered, inAll;
    for (int sample = 0; sample < Samples; ++sample) {
        const auto at = std::upper_bound(upTo.begin(), upTo.end() - 1, generator.Unit() * sum) - upTo.begin();
        const Outcome &outcome = first[static_cast<std::size_t>(at)];
        const bool destroyed = defender.Qty > 0 && outcome.Kills == defender.Qty;
        std::int64_t lost = 0;
        bool spellbound = false;
        if (rule.Answers && !destroyed && !rule.Hypnotized(outcome)) {
            const int left = static_cast<int>(defender.Qty - outcome.Kills);
            const std::int64_t reply = RolledDamage(generator, strikes.Reply, strikes.DoubledReply, left);
            lost = Killed(reply, attacker.HP, attacker.Qty);
            spellbound = Hypnotized(defender, left, std::int64_t{outcome.Striking} * attacker.HP - reply);
        }
        if (rule.Answers)
            count(answered, lost);
        if (!rule.Again)
            continue;
        const int left = static_cast<int>(outcome.Striking - lost);
        std::int64_t total = outcome.Kills;
        if (!destroyed && left > 0 && !spellbound && !(rule.Ferocious && outcome.Kills == 0))
            total = Killed(outcome.Damage + RolledDamage(generator, strikes.Struck, strikes.Doubled, left), defender.HP,
                           defender.Qty);
        count(inAll, total);
    }
    if (rule.Answers)
        odds.Retaliation = SampledKills(answered, Samples);
    if (rule.Again)
        odds.SecondStrike = SampledKills(inAll, Samples);
    odds.Notes.push_back(Phrase(
        "Too many courses to follow each in time: the retaliation and the second strike "
        "sampled from %1 strikes, each chance within %2 of the exact, in 999 cases of 1000.",
        {std::to_string(Samples), PercentText(Chance::Mixed(Within999 * 0.5 / std::sqrt(double{Samples}), false))}));
}

// The retaliation and the second strike: each first strike's outcome, with what is left to answer it, then what is
// left to strike again.
void FollowingOdds(Strikes &strikes, const std::vector<Outcome> &first, StrikeOdds &odds)
{
    const BattleSide &attacker = strikes.Attacker, &defender = strikes.Defender;
    const CreatureAbilities &own = attacker.Creature->Abilities;
    const bool ranged = strikes.Question.Setting.Way == Reach::Ranged;
    bool answers = false;
    if (std::string silence = NoAnswerNote(attacker, strikes.Question.Setting); !silence.empty())
        odds.Notes.push_back(std::move(silence));
    else
        answers = !odds.Destroyed.Certain;
    if (answers && defender.Qty == 0) {
        odds.Notes.emplace_back(EnemySizeNotGiven);
        return;
    }
    if (answers && attacker.Qty == 0) {
        odds.Notes.emplace_back(YourSizeNotGiven);
        return;
    }
    // Horn of the Abyss's Fangarms leave a target weak enough unable to answer.
    const auto hypnotized = [&](const Outcome &outcome) {
        return Hypnotized(attacker, outcome.Striking, std::int64_t{defender.Qty} * defender.HP - outcome.Damage);
    };
    if (answers && std::all_of(first.begin(), first.end(), [&](const Outcome &outcome) {
            return outcome.Kills == defender.Qty || hypnotized(outcome);
        })) {
        answers = false;
        odds.Notes.push_back(HypnotizedNote(attacker));
    } else if (answers && std::any_of(first.begin(), first.end(), hypnotized)) {
        odds.Notes.push_back(HypnotizeNote(first.back().Striking));
    }
    // A shooter that shoots twice strikes once hand to hand; Horn of the Abyss's Ayssid strikes again where its strike
    // kills.
    const bool twice = StrikesTwice(own, ranged);
    const bool ferocious = own.Ferocity && !ranged && !twice;
    const auto killing = [](const Outcome &o) { return o.Kills > 0; };
    const bool ferociousKills = ferocious && std::any_of(first.begin(), first.end(), killing);
    if (std::string note =
            ferocious ? FerocityNote(ferociousKills, std::all_of(first.begin(), first.end(), killing)) : std::string();
        !note.empty())
        odds.Notes.push_back(std::move(note));
    const bool again = twice || ferociousKills;
    if (TooMuchToFollow(strikes, first.size(), again)) {
        SampleFollowing(strikes, first, {answers, again, ferocious, hypnotized}, odds);
        return;
    }
    std::vector<ChanceSum> answered, inAll;
    // What the answer kills, with whether the answer of Fangarms hypnotizes yours, each with its chance: none where
    // there is no answer.
    struct Loss
    {
        std::int64_t Lost;
        bool Spellbound;
        ChanceSum Chance;
    };
    std::vector<Loss> losses;
    std::vector<std::pair<std::int64_t, double>> totals; // the kills of both strikes
    const bool spellbinds = defender.Creature->Abilities.Hypnotizes;
    for (const Outcome &outcome : first) {
        const std::int64_t dealt = outcome.Damage, killed = outcome.Kills;
        const bool destroyed = defender.Qty > 0 && killed == defender.Qty;
        losses.assign(1, {0, false, {}});
        losses.front().Chance.Add(outcome.Chance);
        if (answers && !destroyed && !hypnotized(outcome)) {
            losses.clear();
            const int left = static_cast<int>(defender.Qty - killed);
            const DamageCounts &reply = strikes.AnswerBy(left);
            for (std::size_t r = 0; r < reply.Damage.size(); ++r) {
                const double both = outcome.Chance * reply.Chances[r];
                const std::int64_t lost = Killed(reply.Damage[r], attacker.HP, attacker.Qty);
                const bool spellbound =
                    spellbinds &&
                    Hypnotized(defender, left, std::int64_t{outcome.Striking} * attacker.HP - reply.Damage[r]);
                if (losses.empty() || losses.back().Lost != lost || losses.back().Spellbound != spellbound)
                    losses.push_back({lost, spellbound, {}});
                losses.back().Chance.Add(both);
            }
        }
        for (const Loss &loss : losses) {
            const double chance = loss.Chance.Value();
            if (answers)
                AddKills(answered, loss.Lost, chance);
            if (!again)
                continue;
            const int left = static_cast<int>(outcome.Striking - loss.Lost);
            totals.clear();
            if (destroyed || left <= 0 || loss.Spellbound || (ferocious && killed == 0)) {
                totals.emplace_back(killed, chance);
            } else {
                const DamageCounts &second = strikes.StrikeBy(left);
                for (std::size_t d = 0; d < second.Damage.size(); ++d)
                    totals.emplace_back(Killed(dealt + second.Damage[d], defender.HP, defender.Qty),
                                        chance * second.Chances[d]);
            }
            for (const auto &[kills, part] : totals)
                AddKills(inAll, kills, part);
        }
    }
    if (answers)
        odds.Retaliation = MixedKills(answered);
    if (again)
        odds.SecondStrike = MixedKills(inAll);
}

StrikeOdds SpellOdds(const BattleRequest &request, const BattleSide &target, Working *working)
{
    StrikeOdds odds;
    const SpellHit hit = SpellStrikeDamage(request, target, working);
    if (!hit.Prompt.empty()) {
        odds.Prompt = hit.Prompt;
        return odds;
    }
    // The damage is certain but where magic resistance leaves the target unharmed, a chance in hundreds.
    const std::int64_t kills = hit.Immune ? 0 : Killed(hit.Damage, target.HP, target.Qty);
    std::vector<Wide> counts(static_cast<std::size_t>(kills) + 1, 0);
    counts[static_cast<std::size_t>(kills)] += static_cast<Wide>(100 - hit.MagicResistance);
    counts[0] += static_cast<Wide>(hit.MagicResistance);
    odds.Strike = ExactKills(counts, 100);
    odds.Destroyed = target.Qty > 0 && kills == target.Qty ? odds.Strike.Exactly.back() : Chance::Of(0, 1);
    if (hit.Immune)
        odds.Notes.push_back(Phrase("Immune: %1 takes no damage from %2.", {target.Creature->Name, hit.Spell}));
    return odds;
}

} // namespace

std::vector<double> AccurateKills(int shooters, int chance, std::int64_t most)
{
    const double hit = chance / 100.0, miss = 1 - hit;
    double none = 1, power = miss;
    for (int exponent = shooters; exponent > 0; exponent >>= 1, power *= power) {
        if (exponent & 1)
            none *= power;
    }
    std::vector<double> chances;
    double each = none, below = 0;
    for (std::int64_t kills = 0; kills < most; ++kills) {
        chances.push_back(each);
        below += each;
        each *= static_cast<double>(shooters - kills) / static_cast<double>(kills + 1) * (hit / miss);
    }
    chances.push_back(1 - below);
    return chances;
}

std::vector<double> AccurateAtLeast(int shooters, int chance)
{
    std::vector<double> atLeast = AccurateKills(shooters, chance, MostAccurateKills(shooters, chance));
    for (std::size_t kills = atLeast.size() - 1; kills-- > 0;)
        atLeast[kills] += atLeast[kills + 1];
    return atLeast;
}

Rolls::Rolls(int least, int greatest) : Least(least), Greatest(greatest)
{
}

const std::vector<Wide> &Rolls::Of(int rolling)
{
    std::vector<Wide> &counts = Counts[static_cast<std::size_t>(rolling)];
    if (!counts.empty())
        return counts;
    // One creature's roll convolved with those of one creature fewer, by a window sliding over their sums.
    static const std::vector<Wide> none{1};
    const std::vector<Wide> &fewer = rolling == 1 ? none : Of(rolling - 1);
    const auto width = static_cast<std::size_t>(Greatest - Least + 1);
    counts.assign(fewer.size() + width - 1, 0);
    Wide window = 0;
    for (std::size_t sum = 0; sum < counts.size(); ++sum) {
        if (sum < fewer.size())
            window += fewer[sum];
        if (sum >= width)
            window -= fewer[sum - width];
        counts[sum] = window;
    }
    return counts;
}

DamageCounts BlowDamage(const Blow &blow, const Blow *deathBlow, int qty, Rolls &rolls)
{
    const std::vector<Wide> &counts = rolls.Of(RollingCreatures(qty));
    DamageCounts damage;
    AddDamage(blow, qty, counts, deathBlow != nullptr ? 4 : 1, damage);
    if (deathBlow != nullptr) {
        DamageCounts doubled;
        AddDamage(*deathBlow, qty, counts, 1, doubled);
        damage = Merged(damage, doubled);
    }
    damage.Chances.reserve(damage.Count.size());
    for (const Wide count : damage.Count)
        damage.Chances.push_back(ShareOf(count, damage.Total));
    return damage;
}

DamageCounts BlowDamage(const Blow &blow, const Blow *deathBlow, int qty)
{
    Rolls rolls(blow.Least, blow.Greatest);
    return BlowDamage(blow, deathBlow, qty, rolls);
}

StrikeOdds OddsOfStrike(const BattleRequest &request, Working *working)
{
    const StrikeQuestion question = ReadStrike(request);
    StrikeOdds odds;
    if (!question.Prompt.empty()) {
        odds.Prompt = question.Prompt;
        return odds;
    }
    if (question.Spell)
        return SpellOdds(request, question.Defender, working);
    Strikes strikes(question, working);
    const BattleSide &attacker = question.Attacker, &defender = question.Defender;
    const int striking = attacker.Qty > 0 ? attacker.Qty : 1;
    const bool preempted = ShootsFirst(defender, question.Setting);
    const int accurate = AccurateShotChance(attacker, question.Setting);
    std::vector<Outcome> outcomes;
    if (!preempted && accurate == 0) {
        // One distribution, exact.
        RecordRoll(working, strikes.Struck, strikes.Doubled.has_value(), striking);
        const DamageCounts &first = strikes.StrikeBy(striking);
        RecordKills(working, first, defender.HP, defender.Qty);
        const std::vector<Wide> kills = KillCounts(first, defender.HP, defender.Qty);
        odds.Strike = ExactKills(kills, first.Total);
        odds.Destroyed = defender.Qty > 0 && kills.size() == static_cast<std::size_t>(defender.Qty) + 1
                             ? odds.Strike.Exactly.back()
                             : Chance::Of(0, first.Total);
        for (std::size_t at = 0; at < first.Damage.size(); ++at)
            outcomes.push_back(
                {striking, first.Damage[at], Killed(first.Damage[at], defender.HP, defender.Qty), first.Chances[at]});
        FollowingOdds(strikes, outcomes, odds);
        return odds;
    }
    // Horn of the Abyss's preemptive shot comes first, with the whole enemy stack, and its losses leave fewer of yours
    // to shoot; an Accurate Shot's kills add to the strike's. The strike's chances are then a mixture.
    std::vector<std::pair<int, double>> shooting{{striking, 1.0}};
    if (preempted) {
        if (defender.Qty == 0 || attacker.Qty == 0) {
            odds.Notes.emplace_back(defender.Qty == 0 ? EnemySizeNotGivenFirst : YourSizeNotGivenFirst);
            return odds;
        }
        const Blow shot = PrepareBlow(defender, attacker, question.Setting.ShotBack(), nullptr);
        RecordRoll(working, shot, false, defender.Qty);
        const DamageCounts losses = BlowDamage(shot, nullptr, defender.Qty);
        RecordKills(working, losses, attacker.HP, attacker.Qty);
        const std::vector<Wide> lost = KillCounts(losses, attacker.HP, attacker.Qty);
        odds.Preemptive = ExactKills(lost, losses.Total);
        shooting.clear();
        for (std::size_t count = 0; count < lost.size(); ++count) {
            if (lost[count] != 0)
                shooting.emplace_back(striking - static_cast<int>(count), ShareOf(lost[count], losses.Total));
        }
    }
    std::vector<ChanceSum> killed;
    const auto add = [&killed](std::int64_t kills, double chance) { AddKills(killed, kills, chance); };
    for (const auto &[shooters, chance] : shooting) {
        if (shooters == 0) {
            outcomes.push_back({0, 0, 0, chance});
            add(0, chance);
            continue;
        }
        RecordRoll(working, strikes.Struck, strikes.Doubled.has_value(), shooters);
        const DamageCounts &first = strikes.StrikeBy(shooters);
        for (std::size_t at = 0; at < first.Damage.size(); ++at) {
            const std::int64_t kills = Killed(first.Damage[at], defender.HP, defender.Qty);
            const double both = chance * first.Chances[at];
            outcomes.push_back({shooters, first.Damage[at], kills, both});
            if (accurate == 0) {
                add(kills, both);
                continue;
            }
            // The shot's own kills first; each shooter's chance then takes one more from the top of those left.
            const std::int64_t most = MostAccurateKills(shooters, accurate);
            const std::vector<double> extra =
                AccurateKills(shooters, accurate, defender.Qty > 0 ? std::min(most, defender.Qty - kills) : most);
            for (std::size_t more = 0; more < extra.size(); ++more)
                add(kills + static_cast<std::int64_t>(more), both * extra[more]);
        }
    }
    if (accurate > 0)
        Record(working, [&] {
            return Phrase("Accurate Shot: each of the %1 creatures kills one more with a chance of %2 %, at most %3 "
                          "more",
                          {std::to_string(striking), std::to_string(accurate),
                           std::to_string(MostAccurateKills(striking, accurate))});
        });
    odds.Strike = MixedKills(killed);
    const bool destroys = defender.Qty > 0 && killed.size() == static_cast<std::size_t>(defender.Qty) + 1;
    odds.Destroyed = destroys ? odds.Strike.Exactly.back() : Chance::Mixed(0, false);
    FollowingOdds(strikes, outcomes, odds);
    return odds;
}

namespace {

// A section's lines: its title, then each number killed that can be, with its chance and that of at least it.
void SectionLines(std::string_view title, const KillOdds &odds, std::vector<std::string> &lines)
{
    if (odds.Exactly.empty())
        return;
    lines.emplace_back(Phrase(title, {}));
    for (std::size_t kills = 0; kills < odds.Exactly.size(); ++kills) {
        if (odds.Exactly[kills].None())
            continue;
        lines.push_back(Phrase("  %1: %2, at least %1: %3", {std::to_string(kills), PercentText(odds.Exactly[kills]),
                                                             PercentText(odds.AtLeast[kills])}));
    }
}

} // namespace

CalcOutcome CalculateOdds(const BattleRequest &request, Working *working)
{
    const StrikeOdds odds = OddsOfStrike(request, working);
    if (!odds.Prompt.empty())
        return CalcOutcome::Ask(odds.Prompt);
    std::vector<std::string> lines;
    SectionLines(ProgramText("Preemptive shot, your creatures killed:"), odds.Preemptive, lines);
    SectionLines(ProgramText("Strike, enemy creatures killed:"), odds.Strike, lines);
    if (request.DefQty > 0)
        lines.push_back(Phrase("The strike destroys the enemy stack: %1", {PercentText(odds.Destroyed)}));
    SectionLines(ProgramText("Retaliation, your creatures killed:"), odds.Retaliation, lines);
    SectionLines(ProgramText("Second strike, enemy creatures killed by both strikes:"), odds.SecondStrike, lines);
    lines.insert(lines.end(), odds.Notes.begin(), odds.Notes.end());
    return CalcOutcome::Answer(std::move(lines));
}

StackNeeded StackItTakes(const BattleRequest &request, Working *working)
{
    StackNeeded needed;
    const StrikeQuestion question = ReadStrike(request);
    if (!question.Prompt.empty()) {
        needed.Prompt = question.Prompt;
        return needed;
    }
    if (question.Spell) {
        needed.Prompt = ProgramText("A spell strikes alone: no stack of yours deals it.");
        return needed;
    }
    const BattleSide &defender = question.Defender;
    if (defender.Qty == 0) {
        needed.Prompt = ProgramText("The stack it takes needs the number of creatures in the enemy stack.");
        return needed;
    }
    Strikes strikes(question, working);
    const BattleSide &attacker = question.Attacker;
    const std::int64_t whole = std::int64_t{defender.Qty} * defender.HP;
    // Horn of the Abyss's preemptive shot comes first, whatever your stack: the most it kills of qty are not there to
    // strike; and an Accurate Shot's kills add to the strike's.
    const std::optional<DamageCounts> preemptive =
        ShootsFirst(defender, question.Setting)
            ? std::optional{BlowDamage(PrepareBlow(defender, attacker, question.Setting.ShotBack(), nullptr), nullptr,
                                       defender.Qty)}
            : std::nullopt;
    const int accurate = AccurateShotChance(attacker, question.Setting);
    const auto mostLost = [&](int qty) {
        return preemptive ? static_cast<int>(Killed(preemptive->Damage.back(), attacker.HP, qty)) : 0;
    };
    // Both grow with the stack: the least damage, and the share of the rolls that reach the stack's hit points.
    const auto least = [&](int qty) {
        const int left = qty - mostLost(qty);
        return left > 0 ? strikes.Struck.Multiplied.Damage(std::int64_t{left} * strikes.Struck.Least) : 0;
    };
    const auto exactlyReaching = [&](int qty) {
        const DamageCounts &damage = strikes.StrikeBy(qty);
        Wide count = 0;
        for (std::size_t at = 0; at < damage.Damage.size(); ++at) {
            if (damage.Damage[at] >= whole)
                count += damage.Count[at];
        }
        return Chance::Of(count, damage.Total);
    };
    // The chance that an Accurate Shot by left shooters kills at least each number, worked out once for each left.
    std::map<int, std::vector<double>> atLeastMore;
    const auto accurateAtLeast = [&](int left, std::int64_t need) {
        const std::int64_t most = MostAccurateKills(left, accurate);
        if (need > most)
            return 0.0;
        std::vector<double> &above = atLeastMore[left];
        if (above.empty())
            above = AccurateAtLeast(left, accurate);
        return above[static_cast<std::size_t>(need)];
    };
    // The chance as a mixture, over the preemptive shot's damage and the Accurate Shot's kills.
    const auto mixedReaching = [&](int qty) {
        const DamageCounts once{{0}, {1}, 1, {1.0}};
        const DamageCounts &shots = preemptive ? *preemptive : once;
        double chance = 0;
        for (std::size_t at = 0; at < shots.Damage.size(); ++at) {
            const int left = qty - static_cast<int>(Killed(shots.Damage[at], attacker.HP, qty));
            if (left == 0)
                continue;
            const DamageCounts &damage = strikes.StrikeBy(left);
            for (std::size_t d = 0; d < damage.Damage.size(); ++d) {
                const std::int64_t need = defender.Qty - Killed(damage.Damage[d], defender.HP, defender.Qty);
                const double more = need == 0 ? 1 : accurate > 0 ? accurateAtLeast(left, need) : 0;
                chance += shots.Chances[at] * damage.Chances[d] * more;
            }
        }
        return Chance::Mixed(chance, false);
    };
    const bool mixed = preemptive || accurate > 0;
    const auto reaching = [&](int qty) { return mixed ? mixedReaching(qty) : exactlyReaching(qty); };
    const auto certain = [&](int qty) { return least(qty) >= whole; };
    const auto even = [&](int qty) {
        const Chance chance = reaching(qty);
        return mixed ? chance.Value >= 0.5 : chance.Count * 2 >= chance.Total;
    };
    // The least stack for which holds(stack), by halving, or 0 where even the most creatures do not do it.
    const auto leastFor = [](int most, const auto &holds) {
        if (most == 0 || !holds(most))
            return 0;
        int low = 1, high = most;
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (holds(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    needed.Certain = leastFor(MostCreatures, certain);
    needed.Even = leastFor(needed.Certain != 0 ? needed.Certain : MostCreatures, even);
    Record(working, [&] {
        return Phrase(ProgramPlural("The enemy stack: %1 creature of %2 hit points, %3 in all",
                                    "The enemy stack: %1 creatures of %2 hit points, %3 in all"),
                      defender.Qty, {std::to_string(defender.Qty), std::to_string(defender.HP), std::to_string(whole)});
    });
    if (preemptive && needed.Certain != 0)
        Record(working, [&] {
            return Phrase("Preemptive shot: it kills at most %1 of %2 creatures before they strike",
                          {std::to_string(mostLost(needed.Certain)), std::to_string(needed.Certain)});
        });
    // Each answer and the stack one smaller, which falls short.
    for (const int qty : {needed.Certain - 1, needed.Certain}) {
        if (qty >= 1)
            Record(working, [&, qty] {
                return Phrase(ProgramPlural("%1 creature deals at least %2", "%1 creatures deal at least %2"), qty,
                              {std::to_string(qty), std::to_string(least(qty))});
            });
    }
    for (const int qty : {needed.Even - 1, needed.Even}) {
        if (qty >= 1)
            Record(working, [&, qty] {
                return Phrase(
                    ProgramPlural("%1 creature reaches %2 hit points: %3", "%1 creatures reach %2 hit points: %3"), qty,
                    {std::to_string(qty), std::to_string(whole), PercentText(reaching(qty))});
            });
    }
    return needed;
}

CalcOutcome CalculateNeeded(const BattleRequest &request, Working *working)
{
    const StackNeeded needed = StackItTakes(request, working);
    if (!needed.Prompt.empty())
        return CalcOutcome::Ask(needed.Prompt);
    std::vector<std::string> lines;
    if (needed.Certain != 0)
        lines.push_back(Phrase(ProgramPlural("Destroys the enemy stack for certain: %1 creature.",
                                             "Destroys the enemy stack for certain: %1 creatures."),
                               needed.Certain, {std::to_string(needed.Certain)}));
    else
        lines.push_back(Phrase("No stack of up to %1 creatures destroys the enemy stack for certain.",
                               {std::to_string(MostCreatures)}));
    if (needed.Even != 0)
        lines.push_back(Phrase(ProgramPlural("Destroys it with a chance of at least 50 %: %1 creature.",
                                             "Destroys it with a chance of at least 50 %: %1 creatures."),
                               needed.Even, {std::to_string(needed.Even)}));
    else
        lines.push_back(
            Phrase("No stack of up to %1 creatures destroys the enemy stack with a chance of at least 50 %.",
                   {std::to_string(MostCreatures)}));
    return CalcOutcome::Answer(std::move(lines));
}
