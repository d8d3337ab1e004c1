#include "rules/Damage.h"

#include "rules/Extended.h"
#include "rules/Phrase.h"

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
double StackDamage(std::string_view which, double factor, int damage, int quantity, Working *working)
{
    const Extended product = Extended::FromDouble(factor) * Extended::FromInteger(damage * quantity);
    const double held = product.ToDouble();
    Record(working, [=] {
        return std::string(which) + ": " + Digits(factor) + " × (" + std::to_string(damage) + " × " +
               std::to_string(quantity) + ") = " + HeldValue(product, held) + Truncation(held);
    });
    return held;
}

// The whole part of damage ÷ hit points. Truncating the damage first changes nothing, since the divisor is a
// whole number, and the integer division is then exact.
std::string Kills(std::string_view which, double damage, int hitPoints, Working *working)
{
    const std::int64_t whole = static_cast<std::int64_t>(damage);
    const std::int64_t kills = whole / hitPoints;
    Record(working, [=] {
        return std::string(which) + ": " + std::to_string(whole) + " ÷ " + std::to_string(hitPoints) +
               (hitPoints == 1 ? " hit point → " : " hit points → ") + std::to_string(kills);
    });
    return std::to_string(kills);
}

// The line of text with the damage and the kills put in.
std::string DamageLine(std::string_view text, double damage, const std::string &kills)
{
    return Phrase(text, {RenderWhole(damage), kills});
}

} // namespace

double HeldAttackBonus(int difference)
{
    return (One + Point05 * Extended::FromInteger(difference)).ToDouble();
}

double AttackDefenseFactor(int attack, int defense, Working *working)
{
    attack = DamageRequest::AttackRange.Clamp(attack);
    defense = DamageRequest::DefenseRange.Clamp(defense);
    Record(working, [=] {
        return "Difference: attack " + std::to_string(attack) + " − defense " + std::to_string(defense) + " = " +
               std::to_string(attack - defense);
    });
    if (attack >= defense) {
        const double factor = HeldAttackBonus(attack - defense);
        const bool capped = factor > 4.0;
        Record(working, [=] {
            const std::string formula = "1 + 0.05 × " + std::to_string(attack - defense) + " = " + HeldDecimal(factor);
            return capped ? "Factor (cap at 4): " + formula + ", above 4, so 4" : "Factor (bonus): " + formula;
        });
        return capped ? 4.0 : factor;
    }
    const double factor = (One - Point02 * Extended::FromInteger(defense - attack)).ToDouble();
    // The held double is compared with the extended 0.3, but the floor stored is the double 0.3.
    const bool floored = Extended::FromDouble(factor) < Point3;
    Record(working, [=] {
        const std::string formula = "1 − 0.02 × " + std::to_string(defense - attack) + " = " + HeldDecimal(factor);
        if (!floored)
            return "Factor (reduction): " + formula;
        // At a difference of 35 the held factor is already the floor's double, and says so once.
        return "Factor (floor at 0.3): " + formula + ", below 0.3, so " + (factor == 0.3 ? "0.3" : HeldDecimal(0.3));
    });
    return floored ? 0.3 : factor;
}

CalcOutcome CalculateDamage(const DamageRequest &request, Working *working)
{
    // Within the ranges the products stay below 10^7 and no divisor is 0.
    const int minDmg = DamageRequest::MinDmgRange.Clamp(request.MinDmg);
    const int maxDmg = DamageRequest::MaxDmgRange.Clamp(request.MaxDmg);
    const int quantity = DamageRequest::QtyRange.Clamp(request.Qty);
    const int hitPoints = DamageRequest::HPRange.Clamp(request.HP);
    if (minDmg > maxDmg)
        return CalcOutcome::Ask("Minimum damage must be lower than the maximum damage.");

    const double factor = AttackDefenseFactor(request.Attack, request.Defense, working);
    if (minDmg == maxDmg) {
        const double total = StackDamage("Damage", factor, minDmg, quantity, working);
        const std::string kills = Kills("Kills", total, hitPoints, working);
        return CalcOutcome::Answer({DamageLine("The attacking stack will cause %1 damage, killing %2 enemy creatures.", total, kills)});
    }
    const double low = StackDamage("Minimum damage", factor, minDmg, quantity, working);
    const double high = StackDamage("Maximum damage", factor, maxDmg, quantity, working);
    const Extended sum = Extended::FromDouble(low) + Extended::FromDouble(high);
    const Extended half = sum / Two;
    const double average = half.ToDouble();
    Record(working, [=] {
        return "Average damage: (" + Digits(low) + " + " + Digits(high) + ") ÷ 2 = " + HeldValue(half, average) +
               Truncation(average);
    });
    const std::string lowKills = Kills("Minimum kills", low, hitPoints, working);
    const std::string averageKills = Kills("Average kills", average, hitPoints, working);
    const std::string highKills = Kills("Maximum kills", high, hitPoints, working);
    return CalcOutcome::Answer({
        DamageLine("Minimum damage: the attacking stack will cause %1 damage, killing %2 enemy creatures;", low,
                   lowKills),
        "",
        DamageLine("Average damage: the attacking stack will cause %1 damage, killing %2 enemy creatures;", average,
                   averageKills),
        "",
        DamageLine("Maximum damage: the attacking stack will cause %1 damage, killing %2 enemy creatures.", high,
                   highKills),
    });
}
