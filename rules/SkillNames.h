// The game's names of the secondary skills, in every language: the columns of the Skill Effect table
// (SkillEffect.cpp), in its order.
#pragma once

#include "rules/GameNames.h"

// The skills' names in each language, as Russian, Polish, German, French, Chinese, then other editions' names.
inline constexpr GameName SkillNameRows[] = {
    {"Armorer", {"Доспехи", "Płatnerstwo", "Schmied", "Armure", "防御术"}, {"", "", "Schmieden | Waffenschmied", "Défense | Armurier", ""}},
    {"Offense", {"Нападение", "Atak", "Offensive", "Attaque", "进攻术"}, {"", "", "", "Offensive", ""}},
    {"Logistics", {"Логистика", "Logistyka", "Logistik", "Ravitaillement", "后勤学"}, {"", "", "", "Logistique", "后勤术"}},
    {"Navigation", {"Навигация", "Nawigacja", "Navigation", "Navigation", "航海术"}},
    {"Intelligence", {"Интеллект", "Inteligencja", "Intelligenz", "Intelligence", "智力"}},
    {"Sorcery", {"Волшебство", "Talent magiczny", "Zauberei", "Sorcellerie", "魔力"}, {"", "T. magiczny", "", "Sorcelerie", ""}},
    {"Necromancy", {"Некромантия", "Nekromancja", "Nekromantie", "Nécromancie", "招魂术"}},
    {"Archery", {"Стрельба", "Łucznictwo", "Bogenschießen", "Tir à l'arc", "箭术"}, {"", "", "", "Archerie", ""}},
    {"Eagle Eye", {"Орлиный глаз", "Sokoli wzrok", "Adlerauge", "Œil d'aigle", "鹰眼术"}, {"Орлиный взор", "", "", "", ""}},
    {"First Aid", {"Первая помощь", "Pierwsza pomoc", "Erste Hilfe", "Premiers soins", "急救术"}, {"", "Pierw. pomoc", "", "", ""}},
    {"Estates", {"Поместья", "Finanse", "Grundbesitz", "Domaines", "理财术"}, {"Казначей", "", "", "Finances | Propriétés", ""}},
    {"Learning", {"Обучение", "Nauka", "Lernen", "Érudition", "学习能力"}, {"", "", "", "Apprentissage", ""}},
    {"Resistance", {"Сопротивление", "Odporność", "Resistenz", "Résistance", "抵抗力"}},
};
