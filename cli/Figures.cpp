#include "cli/Figures.h"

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

} // namespace

const AnswerColumns EffectColumns{{"effect", "unit"}, FillEffect};

const AnswerColumns DamageColumns{
    {"min_damage", "min_kills", "average_damage", "average_kills", "max_damage", "max_kills"}, FillDamage};
