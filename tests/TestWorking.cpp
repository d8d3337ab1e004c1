#include "rules/Damage.h"
#include "rules/Extended.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "rules/Working.h"

#include "tests/DamageCases.h"
#include "tests/SkillCases.h"
#include "tests/SpellCases.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

std::string Joined(const Working &working)
{
    std::string text;
    for (const std::string &step : working.Steps)
        text += step + "\n";
    return text;
}

struct DigitsCase
{
    const char *Name;
    Extended Value;
    const char *Expected;
};

const DigitsCase DigitsCases[] = {
    {"zero", Extended::FromInteger(0), "0"},
    {"a whole number", Extended::FromInteger(39956004), "39956004"},
    {"a binary fraction ends", Extended::FromDouble(1.5), "1.5"},
    {"0.58 as a double lies below it", Extended::FromDouble(0.58), "0.57999999999999996"},
    {"1.15 as a double lies below it", Extended::FromDouble(1.15), "1.1499999999999999"},
    {"0.0001 keeps its leading zeros", Extended::FromDouble(0.0001), "0.0001"},
    {"negative", Extended::FromDouble(-0.96), "-0.95999999999999996"},
    {"beyond 17 digits a whole number is rounded", Extended::FromDouble(1180591620717411303424.0),
     "1180591620717411300000"},
    {"a tie rounds to the even digit below", Extended::Decimal(20000000000000001, 2), "10000000000000000"},
    {"a tie rounds to the even digit above", Extended::Decimal(20000000000000003, 2), "10000000000000002"},
    {"nines carry into a new digit", Extended::Decimal(199999999999999999, 2), "100000000000000000"},
    {"an extended value 2^-49 below 23", Extended::FromInteger(20) * Extended::FromDouble(1.15), "22.999999999999998"},
};

TEST(Working, Digits)
{
    for (const DigitsCase &row : DigitsCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(Digits(row.Value), row.Expected);
    }
    EXPECT_EQ(HeldDecimal(0.58), "0.58, held as 0.57999999999999996");
    EXPECT_EQ(HeldDecimal(1.5), "1.5");
    EXPECT_EQ(HeldValue(Extended::FromInteger(20) * Extended::FromDouble(1.15), 23.0),
              "22.999999999999998, held as 23");
    EXPECT_EQ(Truncation(28.999999999999996), " → 28");
    EXPECT_EQ(Truncation(165.0), "");
}

// Cases written out in full: the rounding steps that decide the answers, each as a player reads it.
struct WorkingCase
{
    const char *Name;
    CalcOutcome (*Calculate)(Working *working);
    const char *Expected;
};

const WorkingCase WorkingCases[] = {
    {"the documented fireball",
     [](Working *working) {
         return CalculateSpellEffect({.Spell = "Fireball", .Fire = "Expert", .FireOrb = true, .HeroSP = 5}, working);
     },
     "Spell: Fireball (Fire Magic, damage)\n"
     "Column: Expert (Fire Magic: Expert)\n"
     "Base: 10 × 5 spell power + 60 = 110\n"
     "Sorcery factor, no Sorcery: 1\n"
     "Specialty factor, not a specialist in the spell: 1\n"
     "Orb factor, Orb of Tempestuous Fire: 1.5\n"
     "Product: 110 × 1 × 1 × 1.5 = 165\n"},
    {"Sorcery factor 1.15 held just below: 114",
     [](Working *working) {
         return CalculateSpellEffect({.Spell = "Magic Arrow", .Earth = "Expert", .Sorcery = "Expert", .HeroSP = 7},
                                     working);
     },
     "Spell: Magic Arrow (every school, damage)\n"
     "Column: Expert (the best school, Earth Magic: Expert)\n"
     "Base: 10 × 7 spell power + 30 = 100\n"
     "Sorcery factor, Expert Sorcery: 1 + 0.15 = 1.15, held as 1.1499999999999999\n"
     "Specialty factor, not a specialist in the spell: 1\n"
     "Orb factor, no orb: 1\n"
     "Product: 100 × 1.1499999999999999 × 1 × 1 = 114.99999999999999 → 114\n"},
    {"the extended product rounds up to the double 23",
     [](Working *working) { return CalculateSpellEffect({.Spell = "Magic Arrow", .Sorcery = "Expert"}, working); },
     "Spell: Magic Arrow (every school, damage)\n"
     "Column: lowest (no school at Advanced or Expert)\n"
     "Base: 10 × 1 spell power + 10 = 20\n"
     "Sorcery factor, Expert Sorcery: 1 + 0.15 = 1.15, held as 1.1499999999999999\n"
     "Specialty factor, not a specialist in the spell: 1\n"
     "Orb factor, no orb: 1\n"
     "Product: 20 × 1.1499999999999999 × 1 × 1 = 22.999999999999998, held as 23\n"},
    {"k rounded to a double: 468, not 469",
     [](Working *working) {
         return CalculateSpellEffect(
             {.Spell = "Implosion", .Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = 3, .HeroSP = 4}, working);
     },
     "Spell: Implosion (Earth Magic, damage)\n"
     "Column: lowest (Earth Magic: not chosen)\n"
     "Base: 75 × 4 spell power + 100 = 400\n"
     "Sorcery factor, Expert Sorcery, Sorcery specialist at level 3: 1 + 0.15 × (1 + 0.05 × 3)\n"
     "  1 + 0.05 × 3 = 1.15, held as 1.1499999999999999\n"
     "  1 + 0.15 × 1.1499999999999999 = 1.1724999999999999\n"
     "Specialty factor, not a specialist in the spell: 1\n"
     "Orb factor, no Orb of Silt: 1\n"
     "Product: 400 × 1.1724999999999999 × 1 × 1 = 468.99999999999995, held as 468.99999999999994 → 468\n"},
    {"all three factors",
     [](Working *working) {
         return CalculateSpellEffect({.Spell = "Implosion",
                                      .Earth = "Expert",
                                      .Sorcery = "Advanced",
                                      .EarthOrb = true,
                                      .SpellSpec = true,
                                      .SpellSpecTargetLevel = 4,
                                      .HeroLevel = 12,
                                      .HeroSP = 10},
                                     working);
     },
     "Spell: Implosion (Earth Magic, damage)\n"
     "Column: Expert (Earth Magic: Expert)\n"
     "Base: 75 × 10 spell power + 300 = 1050\n"
     "Sorcery factor, Advanced Sorcery: 1 + 0.1 = 1.1, held as 1.1000000000000001\n"
     "Specialty factor, specialist in the spell at level 12, target at level 4: 1 + 0.03 × (12 ÷ 4) = 1.09, held "
     "as 1.0900000000000001\n"
     "Orb factor, Orb of Silt: 1.5\n"
     "Product: 1050 × 1.1000000000000001 × 1.0900000000000001 × 1.5 = 1888.4250000000003, held as "
     "1888.4250000000002 → 1888\n"},
    {"a spell of other effect takes no factor",
     [](Working *working) {
         return CalculateSpellEffect({.Spell = "Cure", .Water = "Basic", .Sorcery = "Expert", .WaterOrb = true},
                                     working);
     },
     "Spell: Cure (Water Magic, other effect); the Sorcery, specialty and orb factors are for damage spells only\n"
     "Column: lowest (Water Magic: Basic)\n"
     "Base: 5 × 1 spell power + 10 = 15\n"},
    {"summoning: the column's coefficient and the spell power",
     [](Working *working) {
         return CalculateSpellEffect({.Spell = "Summon Fire Elemental", .Fire = "Expert", .HeroSP = 7}, working);
     },
     "Spell: Summon Fire Elemental (Fire Magic, summoning)\n"
     "Column: Expert (Fire Magic: Expert)\n"
     "Elementals: 4 × 7 spell power = 28\n"},
    {"Intelligence 100 × 1.15 held just below: 114",
     [](Working *working) {
         return CalculateSkillEffect({.SkillHeroLvl = 3, .SkillName = "Intelligence", .SkLevel = "Expert"}, working);
     },
     "Skill: Intelligence at Expert, base 100%\n"
     "Specialist at level 3: 100 × (1 + 0.05 × 3)\n"
     "  1 + 0.05 × 3 = 1.15, held as 1.1499999999999999\n"
     "  100 × 1.1499999999999999 = 114.99999999999999 → 114\n"},
    {"Estates: the product rounds to a whole 525",
     [](Working *working) { return CalculateSkillEffect({.SkillName = "Estates", .SkLevel = "Expert"}, working); },
     "Skill: Estates at Expert, base 500 gold a day\n"
     "Specialist at level 1: 500 × (1 + 0.05 × 1)\n"
     "  1 + 0.05 × 1 = 1.05\n"
     "  500 × 1.05 = 525.00000000000002, held as 525\n"},
    {"the factor below 0.58: 28, not 29",
     [](Working *working) {
         return CalculateDamage({.Attack = 1, .MinDmg = 5, .MaxDmg = 5, .Qty = 10, .Defense = 22}, working);
     },
     "Difference: attack 1 − defense 22 = -21\n"
     "Factor (reduction): 1 − 0.02 × 21 = 0.58, held as 0.57999999999999996\n"
     "Damage: 0.57999999999999996 × (5 × 10) = 28.999999999999998, held as 28.999999999999996 → 28\n"
     "Kills: 28 ÷ 1 hit point → 28\n"},
    {"the stack of 3415: two roundings make 14343",
     [](Working *working) {
         return CalculateDamage({.Attack = 9, .MinDmg = 3, .MaxDmg = 3, .Qty = 3415, .Defense = 1}, working);
     },
     "Difference: attack 9 − defense 1 = 8\n"
     "Factor (bonus): 1 + 0.05 × 8 = 1.4, held as 1.3999999999999999\n"
     "Damage: 1.3999999999999999 × (3 × 3415) = 14342.999999999999, held as 14343\n"
     "Kills: 14343 ÷ 1 hit point → 14343\n"},
    {"a damage range: minimum, maximum, then their average",
     [](Working *working) {
         return CalculateDamage({.Attack = 10, .MinDmg = 2, .MaxDmg = 4, .Qty = 10, .Defense = 5, .HP = 10}, working);
     },
     "Difference: attack 10 − defense 5 = 5\n"
     "Factor (bonus): 1 + 0.05 × 5 = 1.25\n"
     "Minimum damage: 1.25 × (2 × 10) = 25\n"
     "Maximum damage: 1.25 × (4 × 10) = 50\n"
     "Average damage: (25 + 50) ÷ 2 = 37.5 → 37\n"
     "Minimum kills: 25 ÷ 10 hit points → 2\n"
     "Average kills: 37 ÷ 10 hit points → 3\n"
     "Maximum kills: 50 ÷ 10 hit points → 5\n"},
    {"the cap", [](Working *working) { return CalculateDamage({.Attack = 99, .Qty = 100, .Defense = 1}, working); },
     "Difference: attack 99 − defense 1 = 98\n"
     "Factor (cap at 4): 1 + 0.05 × 98 = 5.9, held as 5.9000000000000004, above 4, so 4\n"
     "Damage: 4 × (1 × 100) = 400\n"
     "Kills: 400 ÷ 1 hit point → 400\n"},
    {"the floor", [](Working *working) { return CalculateDamage({.Attack = 1, .Qty = 100, .Defense = 99}, working); },
     "Difference: attack 1 − defense 99 = -98\n"
     "Factor (floor at 0.3): 1 − 0.02 × 98 = -0.96, held as -0.95999999999999996, below 0.3, so 0.3, held as "
     "0.29999999999999999\n"
     "Damage: 0.29999999999999999 × (1 × 100) = 29.999999999999999, held as 30\n"
     "Kills: 30 ÷ 1 hit point → 30\n"},
    {"exactly at the floor the held factor is already the floor",
     [](Working *working) { return CalculateDamage({.Attack = 1, .Qty = 10, .Defense = 36}, working); },
     "Difference: attack 1 − defense 36 = -35\n"
     "Factor (floor at 0.3): 1 − 0.02 × 35 = 0.3, held as 0.29999999999999999, below 0.3, so 0.3\n"
     "Damage: 0.29999999999999999 × (1 × 10) = 2.9999999999999999, held as 3\n"
     "Kills: 3 ÷ 1 hit point → 3\n"},
};

TEST(Working, WrittenOut)
{
    for (const WorkingCase &row : WorkingCases) {
        SCOPED_TRACE(row.Name);
        Working working;
        const CalcOutcome outcome = row.Calculate(&working);
        EXPECT_EQ(Joined(working), row.Expected);
        EXPECT_EQ(outcome.Lines, row.Calculate(nullptr).Lines) << "asking for the working changed the answer";
    }
}

// The numbers of a text in order, as written: "-0.96", "1.1499999999999999", "28".
std::vector<std::string> NumbersIn(std::string_view text)
{
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    std::vector<std::string> numbers;
    for (std::size_t at = 0; at < text.size();) {
        if (!digit(text[at])) {
            ++at;
            continue;
        }
        std::size_t start = at > 0 && text[at - 1] == '-' ? at - 1 : at;
        while (at < text.size() &&
               (digit(text[at]) || (text[at] == '.' && at + 1 < text.size() && digit(text[at + 1]))))
            ++at;
        numbers.emplace_back(text.substr(start, at - start));
    }
    return numbers;
}

Extended Read(const std::string &number)
{
    return Extended::FromDouble(std::strtod(number.c_str(), nullptr));
}

// The step whose text after its indent starts with label.
std::string StepOf(const Working &working, std::string_view label)
{
    for (const std::string &step : working.Steps) {
        if (step.find_first_not_of(' ') == step.find(label))
            return step;
    }
    ADD_FAILURE() << "no step " << label;
    return {};
}

// The value a step holds: the double after ", held as", or else the value after " = ".
std::string HeldIn(const std::string &step)
{
    const std::size_t held = step.find(", held as ");
    return NumbersIn(step.substr(held != std::string::npos ? held : step.find(" = "))).front();
}

// "label: a × b × c = …", "label: f × (d × q) = …" or "  a × b = …", multiplied again as the rules multiply,
// from the numbers the step shows: each product rounded to extended precision, a bracket being a whole-number
// product, and the last rounded to a double. The double must be the one the step says is held.
double Product(const std::string &step)
{
    const std::size_t label = step.find(": ");
    const std::size_t start = label != std::string::npos ? label + 2 : step.find_first_not_of(' ');
    const std::string left = step.substr(start, step.find(" = ") - start);
    const std::size_t bracket = left.find('(');
    const std::vector<std::string> factors = NumbersIn(std::string_view(left).substr(0, bracket));
    Extended product = Read(factors.front());
    for (std::size_t i = 1; i < factors.size(); ++i)
        product = product * Read(factors[i]);
    if (bracket != std::string::npos) {
        const std::vector<std::string> whole = NumbersIn(std::string_view(left).substr(bracket));
        product = product * Extended::FromInteger(std::stoll(whole.at(0)) * std::stoll(whole.at(1)));
    }
    EXPECT_EQ(HeldIn(step), Digits(product.ToDouble())) << step;
    return product.ToDouble();
}

// "label: (a + b) ÷ 2 = …" worked out again.
double Average(const Working &working, std::string_view label)
{
    const std::string step = StepOf(working, label);
    const std::vector<std::string> numbers = NumbersIn(step);
    const double average = ((Read(numbers.at(0)) + Read(numbers.at(1))) / Extended::FromInteger(2)).ToDouble();
    EXPECT_EQ(HeldIn(step), Digits(average)) << step;
    return average;
}

// "label: damage ÷ hit points → kills", the whole creatures checked.
std::string Kills(const Working &working, std::string_view label)
{
    const std::vector<std::string> numbers = NumbersIn(StepOf(working, label));
    EXPECT_EQ(std::stoll(numbers.at(0)) / std::stoll(numbers.at(1)), std::stoll(numbers.at(2)));
    return numbers.at(2);
}

// The answer's numbers in the order it shows them.
std::vector<std::string> Shown(const CalcOutcome &outcome)
{
    std::vector<std::string> shown;
    for (const std::string &line : outcome.Lines) {
        for (const std::string &number : NumbersIn(line))
            shown.push_back(number);
    }
    return shown;
}

// A prompt has no working; a result's working ends with the number the answer shows last.
bool EndsAsShown(const CalcOutcome &outcome, const Working &working)
{
    if (outcome.IsPrompt()) {
        EXPECT_TRUE(working.Steps.empty()) << "a prompt has no working";
        return false;
    }
    EXPECT_FALSE(working.Steps.empty());
    EXPECT_EQ(NumbersIn(working.Steps.back()).back(), Shown(outcome).back());
    return !working.Steps.empty();
}

// Over every case of the rules' tables: the numbers the working's products show give the answer again when they
// are multiplied as the rules multiply, so they are the factors the rules used.
TEST(Working, AgreesWithEveryAnswer)
{
    for (const SpellCase &row : SpellCases) {
        SCOPED_TRACE(row.Name);
        Working working;
        const CalcOutcome outcome = CalculateSpellEffect(row.Request, &working);
        if (EndsAsShown(outcome, working) && working.Steps.back().starts_with("Product: ")) {
            EXPECT_EQ(RenderWhole(Product(working.Steps.back())), Shown(outcome).front());
        }
    }
    for (const SkillCase &row : SkillCases) {
        SCOPED_TRACE(row.Name);
        Working working;
        const CalcOutcome outcome = CalculateSkillEffect(row.Request, &working);
        if (EndsAsShown(outcome, working)) {
            EXPECT_EQ(RenderWhole(Product(working.Steps.back())), Shown(outcome).front());
        }
    }
    const auto checkDamage = [](const char *name, const DamageRequest &request) {
        SCOPED_TRACE(name);
        Working working;
        const CalcOutcome outcome = CalculateDamage(request, &working);
        if (!EndsAsShown(outcome, working))
            return;
        const std::vector<std::string> shown = Shown(outcome);
        if (shown.size() == 2) {
            EXPECT_EQ(RenderWhole(Product(StepOf(working, "Damage: "))), shown[0]);
            EXPECT_EQ(Kills(working, "Kills: "), shown[1]);
            return;
        }
        EXPECT_EQ(RenderWhole(Product(StepOf(working, "Minimum damage: "))), shown.at(0));
        EXPECT_EQ(Kills(working, "Minimum kills: "), shown.at(1));
        EXPECT_EQ(RenderWhole(Average(working, "Average damage: ")), shown.at(2));
        EXPECT_EQ(Kills(working, "Average kills: "), shown.at(3));
        EXPECT_EQ(RenderWhole(Product(StepOf(working, "Maximum damage: "))), shown.at(4));
        EXPECT_EQ(Kills(working, "Maximum kills: "), shown.at(5));
    };
    for (const DamageCase &row : DamageCases)
        checkDamage(row.Name, row.Request);
    for (const SingleCase &row : SingleCases)
        checkDamage(row.Name, row.Request);
}

} // namespace
