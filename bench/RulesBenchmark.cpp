// Times each calculation on a request that takes its longest path, the odds, the stack it takes and fights to the
// end, and the extended type's operations.
#include "bench/RuleRequests.h"
#include "rules/Extended.h"
#include "rules/Fight.h"
#include "rules/Odds.h"

#include <benchmark/benchmark.h>

namespace {

void SpellEffect(benchmark::State &state)
{
    const SpellEffectRequest request = LongestSpell();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateSpellEffect(request));
}
BENCHMARK(SpellEffect);

void SkillEffect(benchmark::State &state)
{
    const SkillEffectRequest request = LongestSkill();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateSkillEffect(request));
}
BENCHMARK(SkillEffect);

void Damage(benchmark::State &state)
{
    const DamageRequest request = LongestDamage();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateDamage(request));
}
BENCHMARK(Damage);

// The battle rule beside the Damage page's.
void BattleStrike(benchmark::State &state)
{
    const BattleRequest request = LongestStrike();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateBattle(request));
}
BENCHMARK(BattleStrike);

void BattleSpellStrike(benchmark::State &state)
{
    const BattleRequest request = LongestSpellStrike();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateBattle(request));
}
BENCHMARK(BattleSpellStrike);

void BattleStrikeHota(benchmark::State &state)
{
    const BattleRequest request = LongestHotaStrike();
    for (auto _ : state)
        benchmark::DoNotOptimize(CalculateBattle(request));
}
BENCHMARK(BattleStrikeHota);

// The odds of the longest strike, and of the same between the largest stacks with a Death Blow each way, the
// slowest found.
void StrikeOdds(benchmark::State &state)
{
    const BattleRequest request = LongestStrike();
    for (auto _ : state)
        benchmark::DoNotOptimize(OddsOfStrike(request));
}
BENCHMARK(StrikeOdds);

void StrikeOddsDreadKnights(benchmark::State &state)
{
    BattleRequest request;
    request.AttCreature = request.DefCreature = "Dread Knight";
    request.AttQty = request.DefQty = 9999;
    for (auto _ : state)
        benchmark::DoNotOptimize(OddsOfStrike(request));
}
BENCHMARK(StrikeOddsDreadKnights)->Unit(benchmark::kMicrosecond);

void TheStackItTakes(benchmark::State &state)
{
    BattleRequest request = LongestStrike();
    request.AttQty = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(StackItTakes(request));
}
BENCHMARK(TheStackItTakes)->Unit(benchmark::kMicrosecond);

void FightExact(benchmark::State &state)
{
    const BattleRequest request = FollowedFight();
    for (auto _ : state)
        benchmark::DoNotOptimize(FightToTheEnd(request));
}
BENCHMARK(FightExact)->Unit(benchmark::kMillisecond);

void FightLongest(benchmark::State &state)
{
    const BattleRequest request = LongestFight();
    for (auto _ : state)
        benchmark::DoNotOptimize(FightToTheEnd(request));
}
BENCHMARK(FightLongest)->Unit(benchmark::kMillisecond)->Iterations(5);

void ExtendedMultiply(benchmark::State &state)
{
    Extended left = Extended::Decimal(3, 100), right = Extended::FromDouble(1.15);
    for (auto _ : state) {
        benchmark::DoNotOptimize(left);
        benchmark::DoNotOptimize(right);
        benchmark::DoNotOptimize(left * right);
    }
}
BENCHMARK(ExtendedMultiply);

void ExtendedAdd(benchmark::State &state)
{
    Extended left = Extended::FromInteger(1), right = Extended::Decimal(-2, 100);
    for (auto _ : state) {
        benchmark::DoNotOptimize(left);
        benchmark::DoNotOptimize(right);
        benchmark::DoNotOptimize(left + right);
    }
}
BENCHMARK(ExtendedAdd);

void ExtendedDivide(benchmark::State &state)
{
    Extended left = Extended::FromInteger(97), right = Extended::FromInteger(7);
    for (auto _ : state) {
        benchmark::DoNotOptimize(left);
        benchmark::DoNotOptimize(right);
        benchmark::DoNotOptimize(left / right);
    }
}
BENCHMARK(ExtendedDivide);

void ExtendedToDouble(benchmark::State &state)
{
    Extended value = Extended::Decimal(1, 3);
    for (auto _ : state) {
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(value.ToDouble());
    }
}
BENCHMARK(ExtendedToDouble);

} // namespace

BENCHMARK_MAIN();
