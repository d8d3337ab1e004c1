// The game's names of the spells cast on a stack and of the battle's artifact, in every language: the columns of
// the battle's tables (Battle.cpp), in their order.
#pragma once

#include "rules/GameNames.h"

// Their names, and the Orb of Vulnerability's, in each language as Russian, Polish, German, French, Chinese, then
// other editions' names.
inline constexpr GameName StackSpellNameRows[] = {
    {"Bless", {"Благословение", "Błogosławieństwo", "Segen", "Bénédiction", "圣灵佑佐"}, {"", "", "", "", "祝福术 | 圣灵佐佑"}},
    {"Curse", {"Проклятье", "Klątwa", "Fluch", "Malédiction", "恶咒附身"}, {"Проклятие", "", "", "", "诅咒术"}},
    {"Bloodlust", {"Жажда крови", "Żądza krwi", "Blutdurst", "Soif de sang", "嗜血奇术"}, {"", "", "", "", "嗜血"}},
    {"Precision", {"Точность", "Precyzja", "Präzision", "Précision", "百发百中"}, {"", "", "", "", "瞄准"}},
    {"Weakness", {"Слабость", "Osłabienie", "Schwäche", "Faiblesse", "虚弱无力"}, {"", "", "", "", "虚弱术"}},
    {"Stone Skin", {"Каменная кожа", "Kamienna skóra", "Steinhaut", "Peau de pierre", "护体石肤"}, {"", "", "", "", "石肤术"}},
    {"Prayer", {"Молитва", "Modlitwa", "Gebet", "Prière", "祈祷"}, {"", "Modlitwa mocy", "", "", ""}},
    {"Frenzy", {"Бешенство", "Szał", "Wahnsinn", "Frénésie", "孤注一掷"}},
    {"Disrupting Ray", {"Разрушающий луч", "Promień osłabienia", "Zertrümmern", "Rayon perturbateur", "毁灭之光"}, {"", "Rozpraszający promień", "", "", ""}},
    {"Shield", {"Щит", "Tarcza", "Schild", "Bouclier", "护体神盾"}},
    {"Air Shield", {"Воздушный щит", "Tarcza powietrza", "Luftschild", "Bouclier d'air", "大气神盾"}},
};

inline constexpr GameName BattleArtifactNameRows[] = {
    {"Orb of Vulnerability", {"Сфера уязвимости", "Kula osłabienia", "Kugel der Verwundbarkeit", "Orbe de vulnérabilité", "毁灭之球"}},
};
