// The game's names of the spells, the schools and the orbs, in every language: the columns of the Spell Effect
// tables (SpellEffect.cpp), in their order.
#pragma once

#include "rules/GameNames.h"

// The names of the spells, the schools and the orbs in each language, as Russian, Polish, German, French, Chinese,
// then other editions' names; in the order of their tables.
inline constexpr GameName SpellNameRows[] = {
    {"Magic Arrow", {"Волшебная стрела", "Magiczna strzała", "Magischer Pfeil", "Flèche magique", "魔法神箭"}, {"", "Magiczny pocisk", "", "", "魔法箭"}},
    {"Ice Bolt", {"Ледяная молния", "Lodowy pocisk", "Eisstrahl", "Éclair de glace", "霹雳寒冰"}, {"", "", "", "Trait de glace", "冰箭术"}},
    {"Lightning Bolt", {"Молния", "Błyskawica", "Blitzstrahl", "Éclair", "霹雳闪电"}, {"", "Piorun", "", "Foudre", ""}},
    {"Chain Lightning", {"Цепная молния", "Łańcuch piorunów", "Blitzstrahl-Salve", "Chaîne d'éclairs", "连锁闪电"}},
    {"Fireball", {"Огненный шар", "Kula ognia", "Feuerball", "Boule de feu", "连珠火球"}, {"", "", "", "", "火球术"}},
    {"Inferno", {"Инферно", "Inferno", "Inferno", "Hadès", "地狱"}, {"", "", "", "Inferno", ""}},
    {"Armageddon", {"Армагеддон", "Armageddon", "Armageddon", "Armageddon", "末日审判"}, {"", "Armagedon", "", "", ""}},
    {"Implosion", {"Взрыв", "Implozja", "Implosion", "Implosion", "雷鸣爆弹"}},
    {"Destroy Undead", {"Упокоить нежить", "Zniszczenie nieumarłych", "Untote vernichten", "Destruction des morts-vivants", "亡灵杀手"}, {"Уничтожение нежити", "Odesłanie nieumarłych", "Untote zerstören", "", ""}},
    {"Death Ripple", {"Волна смерти", "Fala śmierci", "Kleine Todeswelle", "Onde de mort", "死亡波纹"}, {"", "", "Kl. Todeswelle", "", ""}},
    {"Fire Wall", {"Стена огня", "Ściana ognia", "Feuerwand", "Mur de feu", "烈火魔墙"}, {"Огненная стена", "", "", "", "火墙术"}},
    {"Hypnotise", {"Гипноз", "Hipnoza", "Hypnose", "Hypnose", "蛊惑人心"}, {"", "", "", "Hypnotisme", ""}},
    {"Summon Air Elemental", {"Вызов элементаля воздуха", "Przyzwanie żywiołaka powietrza", "Luftwesen", "Invocation d'élémentaire d'air", "召唤气元素"}, {"", "Żywiołak powietrza", "Luftwesen herbeirufen", "", ""}},
    {"Summon Water Elemental", {"Вызов элементаля воды", "Przyzwanie żywiołaka wody", "Wasserwesen", "Invocation d'élémentaire d'eau", "召唤水元素"}, {"", "Żywiołak wody", "Wasserwesen herbeirufen", "", ""}},
    {"Summon Fire Elemental", {"Вызов элементаля огня", "Przyzwanie żywiołaka ognia", "Feuerwesen", "Invocation d'élémentaire de feu", "召唤火元素"}, {"", "Żywiołak ognia", "Feuerwesen herbeirufen", "", ""}},
    {"Summon Earth Elemental", {"Вызов элементаля земли", "Przyzwanie żywiołaka ziemi", "Erdwesen", "Invocation d'élémentaire de terre", "召唤土元素"}, {"", "Żywiołak ziemi", "Erdwesen herbeirufen", "", ""}},
    {"Animate Dead", {"Поднятие мертвецов", "Ożywienie", "Tote beleben", "Animation des morts", "聚灵奇术"}, {"Поднять нежить", "", "", "", ""}},
    {"Meteor Shower", {"Метеоритный дождь", "Deszcz meteorów", "Meteorregen", "Pluie de météores", "流星火雨"}, {"Камнепад", "Deszcz meteorytów", "", "", ""}},
    {"Resurrection", {"Воскрешение", "Wskrzeszenie", "Auferstehung", "Résurrection", "转世重生"}, {"", "", "", "", "复活术"}},
    {"Land Mine", {"Минное поле", "Pole minowe", "Mine", "Mine", "埋设地雷"}},
    {"Cure", {"Лечение", "Uleczenie", "Heilung", "Guérison", "疗伤"}},
    {"Frost Ring", {"Кольцо холода", "Krąg zimna", "Frostring", "Anneau de givre", "寒冰魔环"}, {"", "Strefa zimna", "", "", ""}},
};

inline constexpr GameName SchoolNameRows[] = {
    {"Water Magic", {"Магия воды", "Magia wody", "Wassermagie", "Magie de l'eau", "水系魔法"}, {"", "", "", "", "水系"}},
    {"Fire Magic", {"Магия огня", "Magia ognia", "Feuermagie", "Magie du feu", "火系魔法"}, {"", "", "", "", "火系"}},
    {"Air Magic", {"Магия воздуха", "Magia powietrza", "Luftmagie", "Magie de l'air", "气系魔法"}, {"", "M. powietrza", "", "", "气系 | 风系魔法"}},
    {"Earth Magic", {"Магия земли", "Magia ziemi", "Erdmagie", "Magie de la terre", "土系魔法"}, {"", "", "", "", "土系"}},
};

inline constexpr GameName OrbNameRows[] = {
    {"Orb of Driving Rain", {"Сфера проливного дождя", "Kula sztormów", "Kugel des prasselnden Regens", "Orbe de pluie battante", "水灵球"}, {"", "", "", "Orbe des pluies diluviennes", ""}},
    {"Orb of Tempestuous Fire", {"Сфера бушующего огня", "Kula płonącego ognia", "Kugel des rasenden Feuers", "Orbe de feu tempétueux", "火灵球"}, {"", "", "", "Orbe du feu tempétueux", ""}},
    {"Orb of Firmament", {"Сфера небесного свода", "Kula firmamentów", "Kugel des Firmaments", "Orbe du firmament", "气灵球"}},
    {"Orb of Silt", {"Сфера илистого озера", "Kula żywiołu ziemi", "Kugel des Schlamms", "Orbe de limon", "土灵球"}, {"", "", "", "Orbe de vase", ""}},
};
