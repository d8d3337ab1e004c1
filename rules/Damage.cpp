#include "rules/Damage.h"

#include "rules/Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr Extended One = Extended::FromInteger(1);
constexpr Extended Two = Extended::FromInteger(2);
constexpr Extended Point02 = Extended::Decimal(2, 100);
constexpr Extended Point05 = Extended::Decimal(5, 100);
constexpr Extended Point3 = Extended::Decimal(3, 10);

// f × (damage × Qty), rounded twice: to extended precision, then to a double. Rounding the exact product
// straight to a double shows one less in thousands of cases (3 × 3415 × 1.4, for one).
double StackDamage(double factor, int damage, int quantity)
{
    return (Extended::FromDouble(factor) * Extended::FromInteger(damage * quantity)).ToDouble();
}

// The whole part of damage ÷ hit points. Truncating the damage first changes nothing, since the divisor is a
// whole number, and the integer division is then exact.
std::string Kills(double damage, int hitPoints)
{
    return std::to_string(static_cast<std::int64_t>(damage) / hitPoints);
}

// lead + damage + " damage, killing " + kills + " enemy creatures" + end
std::string DamageLine(std::string_view lead, double damage, int hitPoints, std::string_view end)
{
    return std::string(lead) + RenderWhole(damage) + " damage, killing " + Kills(damage, hitPoints) +
           " enemy creatures" + std::string(end);
}

} // namespace

double AttackDefenseFactor(int attack, int defense)
{
    attack = DamageRequest::AttackRange.Clamp(attack);
    defense = DamageRequest::DefenseRange.Clamp(defense);
    if (attack >= defense) {
        const double factor = (One + Point05 * Extended::FromInteger(attack - defense)).ToDouble();
        return factor > 4.0 ? 4.0 : factor;
    }
    const double factor = (One - Point02 * Extended::FromInteger(defense - attack)).ToDouble();
    // The held double is compared with the extended 0.3, but the floor stored is the double 0.3.
    return Extended::FromDouble(factor) < Point3 ? 0.3 : factor;
}

CalcOutcome CalculateDamage(const DamageRequest &request)
{
    // Within the ranges the products stay below 10^7 and no divisor is 0.
    const int minDmg = DamageRequest::MinDmgRange.Clamp(request.MinDmg);
    const int maxDmg = DamageRequest::MaxDmgRange.Clamp(request.MaxDmg);
    const int quantity = DamageRequest::QtyRange.Clamp(request.Qty);
    const int hitPoints = DamageRequest::HPRange.Clamp(request.HP);
    if (minDmg > maxDmg)
        return CalcOutcome::Ask("Minimum damage must be lower than the maximum damage.");

    const double factor = AttackDefenseFactor(request.Attack, request.Defense);
    if (minDmg == maxDmg) {
        const double total = StackDamage(factor, minDmg, quantity);
        return CalcOutcome::Answer({DamageLine("The attacking stack will cause ", total, hitPoints, ".")});
    }
    const double low = StackDamage(factor, minDmg, quantity);
    const double high = StackDamage(factor, maxDmg, quantity);
    const double average = ((Extended::FromDouble(low) + Extended::FromDouble(high)) / Two).ToDouble();
    return CalcOutcome::Answer({
        DamageLine("Minimum damage: the attacking stack will cause ", low, hitPoints, ";"),
        "",
        DamageLine("Average damage: the attacking stack will cause ", average, hitPoints, ";"),
        "",
        DamageLine("Maximum damage: the attacking stack will cause ", high, hitPoints, "."),
    });
}
