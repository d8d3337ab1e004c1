#include "cli/Figures.h"

#include <algorithm>
#include <cctype>

namespace {

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// The whole numbers in the line, in order, each appended to numbers.
void WholeNumbers(std::string_view line, std::vector<std::string_view> &numbers)
{
    for (std::size_t i = 0; i < line.size();) {
        if (!IsDigit(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && IsDigit(line[end]))
            ++end;
        numbers.push_back(line.substr(i, end - i));
        i = end;
    }
}

// "165 HP" → 165, HP; "Overall skill effect is 25%." → 25, %; "Your hero will add 525 gold to ..." → 525, gold.
void FillEffect(const std::vector<std::string> &lines, std::string &row)
{
    const std::string_view line = lines.front();
    std::size_t start = 0;
    while (start < line.size() && !IsDigit(line[start]))
        ++start;
    std::size_t end = start;
    while (end < line.size() && IsDigit(line[end]))
        ++end;
    std::size_t unit = end < line.size() && line[end] == ' ' ? end + 1 : end;
    std::size_t unitEnd = std::min(line.find(' ', unit), line.size());
    if (unitEnd > unit && line[unitEnd - 1] == '.')
        --unitEnd;
    row.append(",").append(line.substr(start, end - start)).append(",").append(line.substr(unit, unitEnd - unit));
}

// One line holds damage and kills; five lines hold them for the minimum, the average and the maximum.
void FillDamage(const std::vector<std::string> &lines, std::string &row)
{
    std::vector<std::string_view> numbers;
    for (const std::string &line : lines)
        WholeNumbers(line, numbers);
    const std::size_t repeats = numbers.size() == 2 ? 3 : 1;
    for (std::size_t i = 0; i < repeats; ++i) {
        for (const std::string_view number : numbers)
            row.append(",").append(number);
    }
}

// The sections of a battle answer, in the order of their columns. A note line may hold numbers too, so a section is
// known by its name at the start of the line: "Death Blow (one strike in five): ..." is one.
constexpr std::string_view BattleSections[] = {"Strike", "Death Blow", "Retaliation", "Second strike"};

bool StartsSection(std::string_view line, std::string_view section)
{
    if (!line.starts_with(section))
        return false;
    const std::string_view rest = line.substr(section.size());
    return rest.starts_with(": ") || rest.starts_with(" (");
}

// "23 to 28 damage, 25 on average, killing 1 to 3 enemy creatures, 2 on average." holds the least, the greatest and
// the average of damage, then of kills; "23 to 28 damage, 25 on average, killing 2 enemy creatures." one number of
// kills; "625 damage, killing 2 enemy creatures." one damage and its kills; "23 to 28 damage, 25 on average." and
// "625 damage." damage alone. Each appends the least, average and greatest damage, then the kills likewise, empty
// where the line has none.
void AppendSection(std::string_view line, std::string &row)
{
    std::vector<std::string_view> numbers;
    WholeNumbers(line.substr(line.find(": ") + 2), numbers);
    const std::string_view none;
    switch (numbers.size()) {
    case 1:
        numbers = {numbers[0], numbers[0], numbers[0], none, none, none};
        break;
    case 2:
        numbers = {numbers[0], numbers[0], numbers[0], numbers[1], numbers[1], numbers[1]};
        break;
    case 3:
        numbers = {numbers[0], numbers[1], numbers[2], none, none, none};
        break;
    case 4:
        numbers = {numbers[0], numbers[1], numbers[2], numbers[3], numbers[3], numbers[3]};
        break;
    case 6:
        break;
    default:
        row.append(6, ',');
        return;
    }
    for (const std::size_t i : {0, 2, 1, 3, 5, 4})
        row.append(",").append(numbers[i]);
}

void FillBattle(const std::vector<std::string> &lines, std::string &row)
{
    for (const std::string_view section : BattleSections) {
        const auto line = std::find_if(lines.begin(), lines.end(),
                                       [section](const std::string &text) { return StartsSection(text, section); });
        if (line == lines.end())
            row.append(6, ',');
        else
            AppendSection(*line, row);
    }
}

} // namespace

const AnswerColumns EffectColumns{{"effect", "unit"}, FillEffect};

const AnswerColumns DamageColumns{
    {"min_damage", "min_kills", "average_damage", "average_kills", "max_damage", "max_kills"}, FillDamage};

const AnswerColumns BattleColumns{{"min_damage",
                                   "average_damage",
                                   "max_damage",
                                   "min_kills",
                                   "average_kills",
                                   "max_kills",
                                   "death_blow_min_damage",
                                   "death_blow_average_damage",
                                   "death_blow_max_damage",
                                   "death_blow_min_kills",
                                   "death_blow_average_kills",
                                   "death_blow_max_kills",
                                   "retaliation_min_damage",
                                   "retaliation_average_damage",
                                   "retaliation_max_damage",
                                   "retaliation_min_kills",
                                   "retaliation_average_kills",
                                   "retaliation_max_kills",
                                   "second_strike_min_damage",
                                   "second_strike_average_damage",
                                   "second_strike_max_damage",
                                   "second_strike_min_kills",
                                   "second_strike_average_kills",
                                   "second_strike_max_kills"},
                                  FillBattle};
