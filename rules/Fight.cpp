#include "rules/Fight.h"

#include "rules/Creatures.h"
#include "rules/Generator.h"
#include "rules/Odds.h"
#include "rules/Phrase.h"
#include "rules/Strike.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace {

constexpr int MostRounds = 100;
// The exact fight follows the chance of each pair of both sides' hit points on a grid of at most this many cells, two
// grids of 8-byte chances, 64 MiB at most, of which it touches only the cells it reaches...
constexpr std::int64_t MostCells = std::int64_t{1} << 22;
// ...doing at most this many products of a cell's chance and a blow's, some 25 ms: a fight that takes more is sampled.
constexpr std::int64_t MostWork = 50'000'000;
// A cell's chance below which the exact fight leaves it out, counting it in the bound.
constexpr double Negligible = 1e-15;
// The fights sampled: enough for each chance to be within 0.7 % in 999 cases of 1000; fewer, but never fewer than a
// quarter of them (within 1.3 %), where the fights are long, so that they take no more than this many blows in all,
// some 80 ms. The fights are counted in blocks, and the blows are the same on every CPU: so is where sampling stops.
constexpr int SampledFights = 1 << 16;
constexpr int LeastSampledFights = SampledFights / 4;
constexpr int SampledBlock = 1024;
constexpr std::int64_t MostSampledBlows = 5'000'000;

// A blow of the fight, with its Death Blow where the striker has one.
struct FightBlow
{
    Blow Normal;
    std::optional<Blow> Doubled;
};

FightBlow MakeBlow(const BattleSide &striker, const BattleSide &target, StrikeSetting setting)
{
    FightBlow blow{PrepareBlow(striker, target, setting, nullptr), std::nullopt};
    if (striker.Creature->Abilities.DeathBlow) {
        setting.DeathBlow = true;
        blow.Doubled = PrepareBlow(striker, target, setting, nullptr);
    }
    return blow;
}

// The fight's sides and blows: yours as the page's strike in the first round, and hand to hand after; the enemy's
// hand to hand, and under Horn of the Abyss its preemptive shot at your opening shot.
struct Fighters
{
    explicit Fighters(const StrikeQuestion &question)
        : Yours(question.Attacker), Enemy(question.Defender), OpensRanged(question.Setting.Way == Reach::Ranged),
          Preempted(ShootsFirst(Enemy, question.Setting)), Accurate(AccurateShotChance(Yours, question.Setting)),
          Ferocious(Yours.Creature->Abilities.Ferocity || Enemy.Creature->Abilities.Ferocity),
          Opening(MakeBlow(Yours, Enemy, question.Setting)),
          YoursHand(MakeBlow(Yours, Enemy, question.Setting.HandToHand())),
          EnemyHand(MakeBlow(Enemy, Yours, question.Setting.HandToHand())),
          EnemyShotBack(MakeBlow(Enemy, Yours, question.Setting.ShotBack()))
    {
    }

    // Whether every course of the fight is a matter of both sides' hit points alone, as the exact fight follows it:
    // not where a strike comes again after it kills, nor where an Accurate Shot kills creatures whole.
    bool ByHitPoints() const { return !Ferocious && Accurate == 0; }

    // The creatures of a side with so many hit points.
    static int Creatures(const BattleSide &side, std::int64_t hp)
    {
        return static_cast<int>((hp + side.HP - 1) / side.HP);
    }

    // One round, each blow struck by strike(yours, blow) in the game's order: the enemy's preemptive shot at your
    // opening shot; yours, the answer, your second; the enemy's, your answer, its second. A shot is not answered; a
    // shooter strikes twice only when it shoots, and under Horn of the Abyss an Ayssid where its strike kills. A
    // strike tells whether it killed, which only Ferocity asks.
    template <typename Strike> void Round(int round, const Strike &strike) const
    {
        const CreatureAbilities &own = Yours.Creature->Abilities, &theirs = Enemy.Creature->Abilities;
        const bool ranged = round == 1 && OpensRanged;
        const FightBlow &first = round == 1 ? Opening : YoursHand;
        if (ranged && Preempted)
            strike(false, EnemyShotBack);
        const bool killed = strike(true, first);
        if (!ranged && !own.NoRetaliation)
            strike(false, EnemyHand);
        if (StrikesTwice(own, ranged) || (own.Ferocity && !ranged && killed))
            strike(true, first);
        const bool theirsKilled = strike(false, EnemyHand);
        if (!theirs.NoRetaliation)
            strike(true, YoursHand);
        if (StrikesTwice(theirs, false) || (theirs.Ferocity && theirsKilled))
            strike(false, EnemyHand);
    }

    // Whether every blow deals its one damage: the fight then has one course.
    bool Certain() const
    {
        for (const FightBlow *blow : {&Opening, &YoursHand, &EnemyHand, &EnemyShotBack}) {
            if (blow->Doubled || blow->Normal.Least != blow->Normal.Greatest)
                return false;
        }
        return Accurate == 0;
    }

    const BattleSide &Yours;
    const BattleSide &Enemy;
    bool OpensRanged;
    bool Preempted;
    int Accurate;   // the chance of your opening shot's Accurate Shot
    bool Ferocious; // either side strikes again where it kills
    FightBlow Opening, YoursHand, EnemyHand, EnemyShotBack;
};

// How often each outcome came, and each number of creatures left, with the sums the averages come from.
struct Tally
{
    double YoursWins = 0;
    double EnemyWins = 0;
    double Undecided = 0;
    std::vector<double> YoursLeft;
    std::vector<double> EnemyLeft;
    double LeftOut = 0; // the chance of the cells left out as too small to tell from nothing
    int Fights = 0;     // the fights sampled
};

// A blow's damage: each value, with its chance, worked out once for each number of creatures.
struct Kernel
{
    std::vector<std::int64_t> Damage;
    std::vector<double> Chances;
};

class KernelCache
{
public:
    KernelCache(const FightBlow &blow, int most)
        : Struck(blow), Rolled(blow.Normal.Least, blow.Normal.Greatest), Kernels(static_cast<std::size_t>(most) + 1)
    {
    }

    const Kernel &By(int creatures)
    {
        std::optional<Kernel> &kernel = Kernels[static_cast<std::size_t>(creatures)];
        if (!kernel) {
            const DamageCounts damage =
                BlowDamage(Struck.Normal, Struck.Doubled ? &*Struck.Doubled : nullptr, creatures, Rolled);
            kernel.emplace(Kernel{damage.Damage, damage.Chances});
        }
        return *kernel;
    }

private:
    const FightBlow &Struck;
    Rolls Rolled;
    std::vector<std::optional<Kernel>> Kernels;
};

// The chance of each pair of both sides' hit points, on a grid whose rows are one side's and whose columns the
// other's, with the columns of each row that hold some: a blow goes over the cells that hold chances and no others.
class Grid
{
public:
    // The cells come zeroed from the system, page by page as they are first touched.
    Grid(std::int64_t cells, std::int64_t longest)
        : Cells(static_cast<double *>(std::calloc(static_cast<std::size_t>(cells), sizeof(double))), &std::free),
          Low(static_cast<std::size_t>(longest) + 1, 0), High(static_cast<std::size_t>(longest) + 1, -1)
    {
    }

    void Shape(std::int64_t columns, bool yoursInRows)
    {
        Columns = columns;
        YoursInRows = yoursInRows;
    }

    double *Row(std::int64_t row) { return Cells.get() + row * (Columns + 1); }

    // Widens the row's held columns to first to last.
    void Hold(std::int64_t row, std::int64_t first, std::int64_t last)
    {
        const auto at = static_cast<std::size_t>(row);
        Low[at] = Low[at] > High[at] ? first : std::min(Low[at], first);
        High[at] = std::max(High[at], last);
        FirstRow = std::min(FirstRow, row);
        LastRow = std::max(LastRow, row);
    }

    bool Empty() const { return FirstRow > LastRow; }

    void Clear()
    {
        for (std::int64_t row = FirstRow; row <= LastRow; ++row) {
            const auto at = static_cast<std::size_t>(row);
            if (Low[at] <= High[at])
                std::fill(Row(row) + Low[at], Row(row) + High[at] + 1, 0.0);
            Low[at] = 0;
            High[at] = -1;
        }
        FirstRow = std::numeric_limits<std::int64_t>::max();
        LastRow = -1;
    }

    std::int64_t Columns = 0;
    bool YoursInRows = true;
    std::unique_ptr<double, decltype(&std::free)> Cells{nullptr, &std::free};
    std::vector<std::int64_t> Low, High; // the columns each row holds, none where Low > High
    std::int64_t FirstRow = std::numeric_limits<std::int64_t>::max(), LastRow = -1;
};

// Every course of the fight, hit point by hit point; nothing where it would take more than MostWork.
class ExactFight
{
public:
    ExactFight(const Fighters &fighters, std::int64_t yoursHP, std::int64_t enemyHP)
        : Sides(fighters), YoursHP(yoursHP), EnemyHP(enemyHP), Opening(fighters.Opening, fighters.Yours.Qty),
          YoursHand(fighters.YoursHand, fighters.Yours.Qty), EnemyHand(fighters.EnemyHand, fighters.Enemy.Qty),
          EnemyShotBack(fighters.EnemyShotBack, fighters.Enemy.Qty),
          Current((yoursHP + 1) * (enemyHP + 1), std::max(yoursHP, enemyHP)),
          Next((yoursHP + 1) * (enemyHP + 1), std::max(yoursHP, enemyHP))
    {
        Result.YoursLeft.assign(static_cast<std::size_t>(fighters.Yours.Qty) + 1, 0.0);
        Result.EnemyLeft.assign(static_cast<std::size_t>(fighters.Enemy.Qty) + 1, 0.0);
    }

    std::optional<Tally> Run(const std::function<bool(double)> &progress)
    {
        Current.Shape(EnemyHP, true);
        Current.Row(YoursHP)[EnemyHP] = 1.0;
        Current.Hold(YoursHP, EnemyHP, EnemyHP);
        for (int round = 1; round <= MostRounds && !Current.Empty(); ++round) {
            if (progress && !progress(static_cast<double>(round - 1) / MostRounds))
                return std::nullopt;
            // The exact fight follows no Ferocity, the one thing that asks what a strike killed.
            Sides.Round(round, [this](bool yours, const FightBlow &blow) {
                Strike(yours, blow);
                return false;
            });
            if (Work > MostWork)
                return std::nullopt;
        }
        for (std::int64_t row = Current.FirstRow; row <= Current.LastRow; ++row) {
            const auto at = static_cast<std::size_t>(row);
            for (std::int64_t column = Current.Low[at]; column <= Current.High[at]; ++column) {
                const double chance = Current.Row(row)[column];
                const std::int64_t yours = Current.YoursInRows ? row : column;
                const std::int64_t enemy = Current.YoursInRows ? column : row;
                Result.Undecided += chance;
                Result.YoursLeft[static_cast<std::size_t>(Fighters::Creatures(Sides.Yours, yours))] += chance;
                Result.EnemyLeft[static_cast<std::size_t>(Fighters::Creatures(Sides.Enemy, enemy))] += chance;
            }
        }
        return Result;
    }

private:
    KernelCache &CacheOf(const FightBlow &blow)
    {
        return &blow == &Sides.Opening     ? Opening
               : &blow == &Sides.YoursHand ? YoursHand
               : &blow == &Sides.EnemyHand ? EnemyHand
                                           : EnemyShotBack;
    }

    // A blow of one side's stack at the other's, each cell's by the striker's creatures there: the grid is turned,
    // where it must be, so that its rows are the striker's, and each row's chances move along it by the row's blow. A
    // stack it destroys ends the fight.
    void Strike(bool yours, const FightBlow &blow)
    {
        if (Work > MostWork)
            return;
        if (Current.YoursInRows != yours)
            Turn();
        KernelCache &kernels = CacheOf(blow);
        const BattleSide &striker = yours ? Sides.Yours : Sides.Enemy;
        Next.Shape(Current.Columns, Current.YoursInRows);
        for (std::int64_t row = Current.FirstRow; row <= Current.LastRow; ++row) {
            const auto at = static_cast<std::size_t>(row);
            if (Current.Low[at] > Current.High[at])
                continue;
            const Kernel &kernel = kernels.By(Fighters::Creatures(striker, row));
            double *from = Current.Row(row);
            double *to = Next.Row(row);
            const std::int64_t low = Current.Low[at], high = Current.High[at];
            for (std::int64_t column = low; column <= high; ++column) {
                if (from[column] < Negligible) {
                    Result.LeftOut += from[column];
                    from[column] = 0;
                }
            }
            Work += static_cast<std::int64_t>(kernel.Damage.size()) * (high - low + 1);
            // Each damage in turn over the whole row, which the compiler turns into vector instructions: the columns
            // it takes to 0 or below are the striker's win.
            double won = 0;
            for (std::size_t k = 0; k < kernel.Damage.size(); ++k) {
                const std::int64_t damage = kernel.Damage[k];
                const double chance = kernel.Chances[k];
                const std::int64_t standing = std::clamp(damage + 1, low, high + 1);
                for (std::int64_t column = low; column < standing; ++column)
                    won += from[column] * chance;
                double *shifted = to - damage;
                for (std::int64_t column = standing; column <= high; ++column)
                    shifted[column] += from[column] * chance;
            }
            const std::int64_t first = std::max<std::int64_t>(1, low - kernel.Damage.back());
            const std::int64_t last = high - kernel.Damage.front();
            if (first <= last)
                Next.Hold(row, first, last);
            if (won > 0)
                Won(yours, row, won);
        }
        Current.Clear();
        std::swap(Current, Next);
    }

    // The grid turned: its rows become its columns.
    void Turn()
    {
        Next.Shape(Current.YoursInRows ? YoursHP : EnemyHP, !Current.YoursInRows);
        for (std::int64_t row = Current.FirstRow; row <= Current.LastRow; ++row) {
            const auto at = static_cast<std::size_t>(row);
            const double *from = Current.Row(row);
            for (std::int64_t column = Current.Low[at]; column <= Current.High[at]; ++column) {
                if (from[column] != 0) {
                    Next.Row(column)[row] = from[column];
                    Next.Hold(column, row, row);
                }
            }
        }
        if (!Current.Empty())
            Work += (Current.LastRow - Current.FirstRow + 1) * 4;
        Current.Clear();
        std::swap(Current, Next);
    }

    void Won(bool yours, std::int64_t hp, double chance)
    {
        (yours ? Result.YoursWins : Result.EnemyWins) += chance;
        const int left = Fighters::Creatures(yours ? Sides.Yours : Sides.Enemy, hp);
        (yours ? Result.YoursLeft : Result.EnemyLeft)[static_cast<std::size_t>(left)] += chance;
        (yours ? Result.EnemyLeft : Result.YoursLeft)[0] += chance;
    }

    const Fighters &Sides;
    std::int64_t YoursHP, EnemyHP;
    KernelCache Opening, YoursHand, EnemyHand, EnemyShotBack;
    Grid Current, Next;
    Tally Result;
    std::int64_t Work = 0;
};

// Many fights, each rolled as the game rolls a blow: each rolling creature its damage, a Death Blow one blow in five.
// Where no blow has anything to roll, one fight is every fight.
std::optional<Tally> SampledFight(const Fighters &sides, const std::function<bool(double)> &progress, int fights)
{
    Tally tally;
    tally.YoursLeft.assign(static_cast<std::size_t>(sides.Yours.Qty) + 1, 0.0);
    tally.EnemyLeft.assign(static_cast<std::size_t>(sides.Enemy.Qty) + 1, 0.0);
    Generator generator;
    // The chance of at least each number killed by an Accurate Shot of so many shooters, each worked out once.
    std::map<int, std::vector<double>> accurate;
    const auto accurateKills = [&](int shooters) {
        std::vector<double> &atLeast = accurate[shooters];
        if (atLeast.empty())
            atLeast = AccurateAtLeast(shooters, sides.Accurate);
        // The most for which the draw falls within the chance of at least so many.
        const double draw = generator.Unit();
        std::int64_t kills = 0;
        while (static_cast<std::size_t>(kills + 1) < atLeast.size() &&
               draw < atLeast[static_cast<std::size_t>(kills) + 1])
            ++kills;
        return kills;
    };
    std::int64_t blows = 0;
    for (int fight = 0; fight < fights; ++fight) {
        if (fight % SampledBlock == 0 && fight >= LeastSampledFights && blows > MostSampledBlows)
            break;
        if (progress && fight % SampledBlock == 0 && !progress(static_cast<double>(fight) / fights))
            return std::nullopt;
        std::int64_t yours = std::int64_t{sides.Yours.Qty} * sides.Yours.HP;
        std::int64_t enemy = std::int64_t{sides.Enemy.Qty} * sides.Enemy.HP;
        // A blow, which tells whether it killed any of the stack it struck.
        const auto strike = [&](bool mine, const FightBlow &blow) {
            if (yours <= 0 || enemy <= 0)
                return false;
            ++blows;
            const BattleSide &striker = mine ? sides.Yours : sides.Enemy, &target = mine ? sides.Enemy : sides.Yours;
            std::int64_t &struckHP = mine ? enemy : yours;
            const int creatures = Fighters::Creatures(striker, mine ? yours : enemy);
            // What the blow killed matters to Ferocity alone.
            const int before = sides.Ferocious ? Fighters::Creatures(target, struckHP) : 0;
            struckHP -= RolledDamage(generator, blow.Normal, blow.Doubled, creatures);
            if (&blow == &sides.Opening && sides.Accurate > 0 && struckHP > 0) {
                // Each kill takes the top creature, and the one below stands at full health.
                const std::int64_t left = Fighters::Creatures(target, struckHP) - accurateKills(creatures);
                struckHP = std::max<std::int64_t>(0, left) * target.HP;
            }
            return struckHP <= 0 || (sides.Ferocious && Fighters::Creatures(target, struckHP) < before);
        };
        for (int round = 1; round <= MostRounds && yours > 0 && enemy > 0; ++round)
            sides.Round(round, strike);
        const int yoursLeft = yours > 0 ? Fighters::Creatures(sides.Yours, yours) : 0;
        const int enemyLeft = enemy > 0 ? Fighters::Creatures(sides.Enemy, enemy) : 0;
        (enemy <= 0 ? tally.YoursWins : yours <= 0 ? tally.EnemyWins : tally.Undecided) += 1;
        tally.YoursLeft[static_cast<std::size_t>(yoursLeft)] += 1;
        tally.EnemyLeft[static_cast<std::size_t>(enemyLeft)] += 1;
        ++tally.Fights;
    }
    return tally;
}

double Average(const std::vector<Chance> &left)
{
    double sum = 0;
    for (std::size_t creatures = 0; creatures < left.size(); ++creatures)
        sum += static_cast<double>(creatures) * left[creatures].Value;
    return sum;
}

// The deviation of the creatures left over the fights, from their chances.
double Deviation(const std::vector<Chance> &left, double average)
{
    double sum = 0;
    for (std::size_t creatures = 0; creatures < left.size(); ++creatures)
        sum += std::pow(static_cast<double>(creatures) - average, 2) * left[creatures].Value;
    return std::sqrt(sum);
}

} // namespace

std::string TenthsText(double value)
{
    const auto tenths = static_cast<std::int64_t>(std::llround(value * 10));
    return Phrase("%1.%2", {std::to_string(tenths / 10), std::to_string(tenths % 10)});
}

FightOdds FightToTheEnd(const BattleRequest &request, const std::function<bool(double)> &progress)
{
    FightOdds odds;
    const StrikeQuestion question = ReadStrike(request);
    if (!question.Prompt.empty())
        odds.Prompt = question.Prompt;
    else if (question.Spell)
        odds.Prompt = ProgramText("A fight to the end is between two stacks: a spell strike is not one.");
    else if (question.Attacker.Qty == 0 || question.Defender.Qty == 0)
        odds.Prompt = ProgramText("A fight to the end needs the number of creatures in both stacks.");
    else if (question.Setting.Petrified)
        odds.Prompt = ProgramText("A fight to the end takes no petrified stack.");
    else if (question.Attacker.Creature->Abilities.Hypnotizes || question.Defender.Creature->Abilities.Hypnotizes)
        // A hypnotized stack fights for the Fangarms' side for a while: no longer a fight of two stacks.
        odds.Prompt = ProgramText("A fight to the end does not follow Hypnotize, which turns a stack to the other "
                                  "side.");
    if (!odds.Prompt.empty())
        return odds;
    const Fighters sides(question);
    const std::int64_t yoursHP = std::int64_t{sides.Yours.Qty} * sides.Yours.HP;
    const std::int64_t enemyHP = std::int64_t{sides.Enemy.Qty} * sides.Enemy.HP;
    std::optional<Tally> tally;
    bool stopped = false;
    // The exact fight where its grid fits, and stops it where it would take too long.
    const auto exactProgress = [&](double share) {
        stopped = progress && !progress(share / 2);
        return !stopped;
    };
    if (sides.Certain())
        tally = SampledFight(sides, {}, 1);
    else if (sides.ByHitPoints() && (yoursHP + 1) * (enemyHP + 1) <= MostCells)
        tally = ExactFight(sides, yoursHP, enemyHP).Run(exactProgress);
    if (!tally && !stopped) {
        tally = SampledFight(
            sides, [&](double share) { return !progress || progress(0.5 + share / 2); }, SampledFights);
        if (tally) {
            odds.Sampled = tally->Fights;
            for (double *count : {&tally->YoursWins, &tally->EnemyWins, &tally->Undecided})
                *count /= tally->Fights;
            for (std::vector<double> *left : {&tally->YoursLeft, &tally->EnemyLeft})
                for (double &count : *left)
                    count /= tally->Fights;
        }
    }
    if (!tally) {
        odds.Prompt = ProgramText("The fight was stopped.");
        return odds;
    }
    // The exact fight knows for certain what nothing else could be; sampled fights know nothing for certain.
    const bool exact = odds.Sampled == 0;
    const double all = tally->YoursWins + tally->EnemyWins + tally->Undecided;
    const auto outcome = [&](double chance) { return Chance::Mixed(chance, exact && chance > 0 && chance == all); };
    odds.YoursWins = outcome(tally->YoursWins);
    odds.EnemyWins = outcome(tally->EnemyWins);
    odds.Undecided = outcome(tally->Undecided);
    for (const auto &[counts, chances] :
         {std::pair{&tally->YoursLeft, &odds.YoursLeft}, std::pair{&tally->EnemyLeft, &odds.EnemyLeft}}) {
        const auto reached = std::count_if(counts->begin(), counts->end(), [](double c) { return c > 0; });
        for (const double chance : *counts)
            chances->push_back(Chance::Mixed(chance, exact && reached == 1 && chance > 0));
    }
    odds.YoursLeftAverage = Average(odds.YoursLeft);
    odds.EnemyLeftAverage = Average(odds.EnemyLeft);
    if (exact) {
        odds.Bound = tally->LeftOut;
    } else {
        // The widest a chance's sampling spreads is at one half; an average's, by its deviation.
        odds.Bound = Within999 * 0.5 / std::sqrt(static_cast<double>(odds.Sampled));
        odds.AverageBound = Within999 *
                            std::max(Deviation(odds.YoursLeft, odds.YoursLeftAverage),
                                     Deviation(odds.EnemyLeft, odds.EnemyLeftAverage)) /
                            std::sqrt(static_cast<double>(odds.Sampled));
    }
    return odds;
}

std::array<std::string, 3> OutcomeLines(const FightOdds &odds)
{
    return {Phrase("Your stack wins: %1", {PercentText(odds.YoursWins)}),
            Phrase("The enemy stack wins: %1", {PercentText(odds.EnemyWins)}),
            Phrase("Both stand after 100 rounds: %1", {PercentText(odds.Undecided)})};
}

std::string LeftTitle(const FightOdds &odds, bool yours)
{
    return yours ? Phrase("Your creatures left, %1 on average:", {TenthsText(odds.YoursLeftAverage)})
                 : Phrase("Enemy creatures left, %1 on average:", {TenthsText(odds.EnemyLeftAverage)});
}

std::string SampledNote(const FightOdds &odds)
{
    if (odds.Sampled == 0)
        return {};
    return Phrase(
        "Sampled from %1 fights: each chance within %2 of the fight's, and each average within %3, in 999 "
        "cases of 1000.",
        {std::to_string(odds.Sampled), PercentText(Chance::Mixed(odds.Bound, false)), TenthsText(odds.AverageBound)});
}

namespace {

void LeftLines(std::string title, const std::vector<Chance> &left, std::vector<std::string> &lines)
{
    lines.push_back(std::move(title));
    for (std::size_t creatures = 0; creatures < left.size(); ++creatures) {
        if (!left[creatures].None())
            lines.push_back(Phrase("  %1: %2", {std::to_string(creatures), PercentText(left[creatures])}));
    }
}

} // namespace

CalcOutcome CalculateFight(const BattleRequest &request, Working *working)
{
    const FightOdds odds = FightToTheEnd(request);
    if (!odds.Prompt.empty())
        return CalcOutcome::Ask(odds.Prompt);
    Record(working, [&] {
        if (odds.Sampled == 0)
            return Phrase("Every course of the fight followed, hit point by hit point", {});
        return Phrase("Too many courses to follow each in time: %1 fights sampled, each rolled as the game rolls",
                      {std::to_string(odds.Sampled)});
    });
    const std::array<std::string, 3> outcome = OutcomeLines(odds);
    std::vector<std::string> lines(outcome.begin(), outcome.end());
    LeftLines(LeftTitle(odds, true), odds.YoursLeft, lines);
    LeftLines(LeftTitle(odds, false), odds.EnemyLeft, lines);
    if (std::string note = SampledNote(odds); !note.empty())
        lines.push_back(std::move(note));
    return CalcOutcome::Answer(std::move(lines));
}
