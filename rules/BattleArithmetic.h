// The arithmetic of a strike's damage, in one place: the rule's decimals, multiplied exactly and truncated once,
// and the one quirk of the game's own arithmetic that its public sources document.
//
// Every percentage of the rule, the specialists' shares included, is a whole number of ten-thousandths (0.025,
// 0.05 × 0.25 = 0.0125), so a strike's damage is a fraction whose product of a few factors fits 128-bit integers:
// no rounding can drift on any CPU, and a product that comes out whole stays whole (5 Black Dragons at 5 points of
// defense above their attack deal 200 × 0.875 = 175).
//
// The quirk: against a hero with Armorer, a damage that comes out exactly whole loses 1. The mechanics pages give it
// as the game's ("100 Peasants against Basic Armorer deal 94", where 100 × 0.95 = 95, and 99 deal 94.05 → 94, as
// usual), for the damage taken "by creatures from a hero with Armorer": the game holds Armorer's percentage a hair
// above its decimal, so its bracket lies a hair below. Armorer's specialist shares that bracket, so it counts too. No
// source gives the quirk to any other factor. Horn of the Abyss runs on the game's own arithmetic, so the quirk holds
// under its rules too.
//
// Where the sources leave the arithmetic open, the choice made is here too, each with the other way it could go.
#pragma once

#include <array>
#include <cstdint>
#include <string>

/// An unsigned integer of 128 bits, wide enough for the product of a strike's factors and its base.
__extension__ typedef unsigned __int128 WideUnsigned;

/// The value in decimal digits.
std::string WideDigits(WideUnsigned value);

/// A share of the rule in ten-thousandths: 0.025 is 250, 1 is 10000.
using Share = std::int64_t;
inline constexpr Share WholeShare = 10000;

/// The share as the decimal it is, with no trailing zeros: 250 is "0.025", 12500 is "1.25", 40000 is "4".
std::string ShareText(Share share);

/// A cut of a percentage of a figure keeps the rest, rounded down: the Behemoths' cut of the defense is documented
/// so. The Nix's cut of the attack and the Halfling Grenadier's of the defense are given no rounding by any source,
/// and take the same: 70 % of an attack of 15 keeps 10 (the other way, 15 less 30 % of it rounded down, keeps 11).
constexpr int KeptAfterCut(int figure, int cut)
{
    return figure * (100 - cut) / 100;
}

/// Horn of the Abyss's luck, which acts on the whole damage where the complete edition's adds 1 to the bracket of
/// bonuses: good luck doubles it, bad luck halves it.
enum class WholeLuck { None, Good, Bad };

/// The damage a strike of Horn of the Abyss's luck deals, from the damage rounded down without it. No source says
/// whether the doubling comes before the rounding or after; it comes after, so that a lucky strike deals exactly twice
/// the same strike without luck (the other way would round twice the held product, 1 more where its fraction is a
/// half or above). Bad luck halves the rounded damage, rounded down, the same either way.
constexpr std::int64_t AfterLuck(std::int64_t whole, WholeLuck luck)
{
    return luck == WholeLuck::Good ? whole * 2 : luck == WholeLuck::Bad ? whole / 2 : whole;
}

/// The multipliers of one strike in the rule's order: the bracket of its bonuses added together, then what each
/// reduction leaves; whether Armorer's bracket is among them; and the luck that acts on the whole damage.
struct Multipliers
{
    std::array<Share, 10> Values{};
    std::size_t Count = 0;
    bool Armorer = false;
    WholeLuck Luck = WholeLuck::None;

    void Add(Share value) { Values[Count++] = value; }
    const Share *begin() const { return Values.data(); }
    const Share *end() const { return Values.data() + Count; }
};

/// The multipliers' product as a fraction in lowest terms, made once for a strike and applied to any base.
class Product
{
public:
    explicit Product(const Multipliers &multipliers);

    /// What a base (the creatures' damage rolled) deals: base × the product, truncated; 1 less where Armorer is a
    /// multiplier and that comes out exactly whole; then the whole damage's luck. The base is a whole number, or a
    /// half where it is the midpoint of two.
    std::int64_t Damage(std::int64_t base) const { return AfterLuck(Held(base, 1), Factors.Luck); }
    std::int64_t HalfDamage(std::int64_t twiceBase) const { return AfterLuck(Held(twiceBase, 2), Factors.Luck); }

    /// How Damage works out a base: "99 × 0.95 = 94.05 → 94", "100 × 1 × 0.95 = 95", "10 × 1.5 = 15, doubled by
    /// luck: 30".
    std::string Step(std::int64_t base) const;
    /// How HalfDamage works out the midpoint of two bases: "(4.375 + 14.875) ÷ 2 = 9.625 → 9".
    std::string HalfStep(std::int64_t least, std::int64_t greatest) const;
    /// Where the quirk decided the damage of a base (twice the base for a midpoint): "Armorer: an exact 95 loses 1
    /// → 94"; otherwise nothing.
    std::string Quirk(std::int64_t base) const { return QuirkOf(base, 1); }
    std::string HalfQuirk(std::int64_t twiceBase) const { return QuirkOf(twiceBase, 2); }

private:
    // The damage truncated, before the whole damage's luck.
    std::int64_t Held(std::int64_t numerator, std::int64_t denominator) const;
    // The text of the whole damage's luck after the steps before it.
    std::string WithLuck(std::string steps, std::int64_t whole) const;
    std::string QuirkOf(std::int64_t numerator, std::int64_t denominator) const;
    // base × the product, exactly, as a decimal: every denominator of the rule is a product of 2s and 5s.
    std::string Value(std::int64_t numerator, std::int64_t denominator) const;

    Multipliers Factors;
    WideUnsigned Numerator = 1;
    WideUnsigned Denominator = 1;
};
