// The game's names of the skill levels, in every language: the columns of the levels' table (CalcOutcome.cpp).
#pragma once

#include "rules/GameNames.h"

// The levels' names in each language, as Russian, Polish, German, French, Chinese, then other editions' names.
inline constexpr GameName LevelNameRows[] = {
    {"None", {"Нет", "Brak", "Keine", "Aucun", "无"}, {"Нет навыка", "", "Kein", "", "-"}},
    {"Basic", {"Базовый", "Podstawowy", "Einfach", "Novice", "初级"}, {"Базовая | Начальный", "Pdst. | poziom podstawowy", "einfach", "Basique | Base", "基础"}},
    {"Advanced", {"Продвинутый", "Zaawansowany", "Verbessert", "Disciple", "中级"}, {"Продвинутая", "Zaawansow. | Zaaw. | poziom zaawansowany", "verbessert", "Avancé | Expérimenté", "进阶"}},
    {"Expert", {"Эксперт", "Ekspert", "Meisterhaft", "Maître", "高级"}, {"", "Eksp. | Ekspercki | poziom ekspercki | Mistrzowski", "meisterhaft | Experte", "Expert", "专家"}},
};
