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
// straight to a double shows one less in thousands of cases (3 × 3415 × 1.4, for one). The step's text takes the
// factor, the damage, the quantity and the product.
double StackDamage(std::string_view text, double factor, int damage, int quantity, Working *working)
{
    const Extended product = Extended::FromDouble(factor) * Extended::FromInteger(damage * quantity);
    const double held = product.ToDouble();
    Record(working, [=] {
        return Phrase(text, {Digits(factor), std::to_string(damage), std::to_string(quantity),
                             HeldValue(product, held) + Truncation(held)});
    });
    return held;
}

// The whole part of damage ÷ hit points. Truncating the damage first changes nothing, since the divisor is a
// whole number, and the integer division is then exact. The step's text takes the damage, the hit points and the
// kills, its form the hit points.
std::string Kills(const PluralText &text, double damage, int hitPoints, Working *working)
{
    const std::int64_t whole = static_cast<std::int64_t>(damage);
    const std::int64_t kills = whole / hitPoints;
    Record(working, [=] {
        return Phrase(text, hitPoints, {std::to_string(whole), std::to_string(hitPoints), std::to_string(kills)});
    });
    return std::to_string(kills);
}

// The line of text with the damage and the kills put in.
std::string DamageLine(std::string_view text, double damage, const std::string &kills)
{
    return Phrase(text, {RenderWhole(damage), kills});
}

// 1 + 0.05 × difference worked out in extended precision and held as a double, before the cap at 4.
double HeldAttackBonus(int difference)
{
    return (One + Point05 * Extended::FromInteger(difference)).ToDouble();
}

} // namespace

double AttackDefenseFactor(int attack, int defense, Working *working)
{
    attack = DamageRequest::AttackRange.Clamp(attack);
    defense = DamageRequest::DefenseRange.Clamp(defense);
    Record(working, [=] {
        return Phrase("Difference: attack %1 − defense %2 = %3",
                      {std::to_string(attack), std::to_string(defense), std::to_string(attack - defense)});
    });
    if (attack >= defense) {
        const double factor = HeldAttackBonus(attack - defense);
        const bool capped = factor > 4.0;
        Record(working, [=] {
            const std::string difference = std::to_string(attack - defense);
            if (capped)
                return Phrase("Factor (cap at 4): 1 + 0.05 × %1 = %2, above 4, so 4",
                              {difference, HeldDecimal(factor)});
            return Phrase("Factor (bonus): 1 + 0.05 × %1 = %2", {difference, HeldDecimal(factor)});
        });
        return capped ? 4.0 : factor;
    }
    const double factor = (One - Point02 * Extended::FromInteger(defense - attack)).ToDouble();
    // The held double is compared with the extended 0.3, but the floor stored is the double 0.3.
    const bool floored = Extended::FromDouble(factor) < Point3;
    Record(working, [=] {
        const std::string difference = std::to_string(defense - attack);
        if (!floored)
            return Phrase("Factor (reduction): 1 − 0.02 × %1 = %2", {difference, HeldDecimal(factor)});
        // At a difference of 35 the held factor is already the floor's double, and says so once.
        return Phrase("Factor (floor at 0.3): 1 − 0.02 × %1 = %2, below 0.3, so %3",
                      {difference, HeldDecimal(factor), factor == 0.3 ? "0.3" : HeldDecimal(0.3)});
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
        const double total = StackDamage(ProgramText("Damage: %1 × (%2 × %3) = %4"), factor, minDmg, quantity, working);
        const std::string kills =
            Kills(ProgramPlural("Kills: %1 ÷ %2 hit point → %3", "Kills: %1 ÷ %2 hit points → %3"), total, hitPoints,
                  working);
        return CalcOutcome::AnswerLine(
            DamageLine("The attacking stack will cause %1 damage, killing %2 enemy creatures.", total, kills));
    }
    const double low =
        StackDamage(ProgramText("Minimum damage: %1 × (%2 × %3) = %4"), factor, minDmg, quantity, working);
    const double high =
        StackDamage(ProgramText("Maximum damage: %1 × (%2 × %3) = %4"), factor, maxDmg, quantity, working);
    const Extended sum = Extended::FromDouble(low) + Extended::FromDouble(high);
    const Extended half = sum / Two;
    const double average = half.ToDouble();
    Record(working, [=] {
        return Phrase("Average damage: (%1 + %2) ÷ 2 = %3",
                      {Digits(low), Digits(high), HeldValue(half, average) + Truncation(average)});
    });
    const std::string lowKills =
        Kills(ProgramPlural("Minimum kills: %1 ÷ %2 hit point → %3", "Minimum kills: %1 ÷ %2 hit points → %3"), low,
              hitPoints, working);
    const std::string averageKills =
        Kills(ProgramPlural("Average kills: %1 ÷ %2 hit point → %3", "Average kills: %1 ÷ %2 hit points → %3"), average,
              hitPoints, working);
    const std::string highKills =
        Kills(ProgramPlural("Maximum kills: %1 ÷ %2 hit point → %3", "Maximum kills: %1 ÷ %2 hit points → %3"), high,
              hitPoints, working);
    // Moved in one by one: a braced list would copy each line.
    std::vector<std::string> lines;
    lines.reserve(5);
    lines.push_back(DamageLine("Minimum damage: the attacking stack will cause %1 damage, killing %2 enemy creatures;",
                               low, lowKills));
    lines.emplace_back();
    lines.push_back(DamageLine("Average damage: the attacking stack will cause %1 damage, killing %2 enemy creatures;",
                               average, averageKills));
    lines.emplace_back();
    lines.push_back(DamageLine("Maximum damage: the attacking stack will cause %1 damage, killing %2 enemy creatures.",
                               high, highKills));
    return CalcOutcome::Answer(std::move(lines));
}
