// The game's names of the skill levels, in every language: the columns of the levels' table (CalcOutcome.cpp).
#pragma once

#include "rules/GameNames.h"

// The levels' names, each row as CreatureNames.h tells.
inline constexpr GameName LevelNameRows[] = {
    {"core.genrltxt.523",
     "None",
     {"Ничего", "Brak", "Keine", "Aucun", "无"},
     {"Нет | Нет навыка", "", "Kein", "", "-"}},
    {"core.skilllev.0",
     "Basic",
     {"1 ступени", "Podstawowy", "Einfach", "Novice", "初级"},
     {"Базовый | Базовая | Начальный", "Pdst. | poziom podstawowy", "", "Basique | Base", "基础"}},
    {"core.skilllev.1",
     "Advanced",
     {"2 ступени", "Zaawansowany", "Verbessert", "Disciple", "中级"},
     {"Продвинутый | Продвинутая", "Zaawansow. | Zaaw. | poziom zaawansowany", "", "Avancé | Expérimenté", "进阶"}},
    {"core.skilllev.2",
     "Expert",
     {"3 ступени", "Mistrz", "Meisterhaft", "Maître", "高级"},
     {"Эксперт | Экспертный", "Ekspert | Eksp. | Ekspercki | poziom ekspercki | Mistrzowski", "Experte", "", "专家"}},
};
