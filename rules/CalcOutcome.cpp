#include "rules/CalcOutcome.h"

#include "rules/DecimalText.h"
#include "rules/GameNames.h"

#include <cmath>

namespace {

// The levels' names in each language, as Russian, Polish, German, French, Chinese, then other editions' names.
constexpr GameName LevelNameRows[] = {
    {"None", {"Нет", "Brak", "Keine", "Aucun", "无"}, {"Нет навыка", "", "Kein", "", "-"}},
    {"Basic", {"Базовый", "Podstawowy", "Einfach", "Novice", "初级"}, {"Базовая | Начальный", "Pdst. | poziom podstawowy", "einfach", "Basique | Base", "基础"}},
    {"Advanced", {"Продвинутый", "Zaawansowany", "Verbessert", "Disciple", "中级"}, {"Продвинутая", "Zaawansow. | Zaaw. | poziom zaawansowany", "verbessert", "Avancé | Expérimenté", "进阶"}},
    {"Expert", {"Эксперт", "Ekspert", "Meisterhaft", "Maître", "高级"}, {"", "Eksp. | Ekspercki | poziom ekspercki | Mistrzowski", "meisterhaft | Experte", "Expert", "专家"}},
};
static_assert(std::size(LevelNameRows) == std::size(SkillLevelNames));

} // namespace

std::span<const GameName> LevelNameTable()
{
    return LevelNameRows;
}

std::string RenderWhole(double value)
{
    if (std::isnan(value))
        return "nan";
    if (std::isinf(value))
        return value < 0 ? "-inf" : "inf";
    return WholeDigits(value);
}
