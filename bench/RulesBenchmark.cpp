// Times each calculation on a request that takes its longest path, and the extended type's operations.
#include "bench/RuleRequests.h"
#include "rules/Extended.h"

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
