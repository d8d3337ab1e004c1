// The game's names of the spells cast on a stack and of the battle's artifact, in every language: the columns of
// the battle's tables (Battle.cpp), in their order.
#pragma once

#include "rules/GameNames.h"

// Their names, and the Orb of Vulnerability's, each row as CreatureNames.h tells.
inline constexpr GameName StackSpellNameRows[] = {
    {"spell.core.bless.name",
     "Bless",
     {"Благословение", "Błogosławieństwo", "Segen", "Bénédiction", "圣灵佑佐"},
     {"", "", "", "", "祝福术 | 圣灵佐佑"}},
    {"spell.core.curse.name",
     "Curse",
     {"Проклятие", "Klątwa", "Fluch", "Malédiction", "恶咒附身"},
     {"Проклятье", "", "", "", "诅咒术"}},
    {"spell.core.bloodlust.name",
     "Bloodlust",
     {"Жажда крови", "Żądza krwi", "Blutdurst", "Furie Sanguinaire", "嗜血奇术"},
     {"", "", "", "Soif de sang", "嗜血"}},
    {"spell.core.precision.name",
     "Precision",
     {"Меткость", "Precyzja", "Präzision", "Précision", "百发百中"},
     {"Точность", "", "", "", "瞄准"}},
    {"spell.core.weakness.name",
     "Weakness",
     {"Слабость", "Osłabienie", "Schwäche", "Faiblesse", "虚弱无力"},
     {"", "", "", "", "虚弱术"}},
    {"spell.core.stoneSkin.name",
     "Stone Skin",
     {"Каменная кожа", "Kamienna skóra", "Steinhaut", "Carapace", "护体石肤"},
     {"", "", "", "Peau de pierre", "石肤术"}},
    {"spell.core.prayer.name",
     "Prayer",
     {"Молитва", "Modlitwa", "Gebet", "Faveur Divine", "祈祷"},
     {"", "Modlitwa mocy", "", "Prière", ""}},
    {"spell.core.frenzy.name",
     "Frenzy",
     {"Бешенство", "Szał", "Wahnsinn", "Foudre de Guerre", "孤注一掷"},
     {"", "", "", "Frénésie", ""}},
    {"spell.core.disruptingRay.name",
     "Disrupting Ray",
     {"Разрушительный луч", "Promień osłabienia", "Zertrümmern", "Confusion", "毁灭之光"},
     {"Разрушающий луч", "Rozpraszający promień", "", "Rayon perturbateur", ""}},
    {"spell.core.shield.name", "Shield", {"Щит", "Tarcza", "Schild", "Bouclier", "护体神盾"}},
    {"spell.core.airShield.name",
     "Air Shield",
     {"Воздушный щит", "Tarcza powietrza", "Luftschild", "Bouclier du Vent", "大气神盾"},
     {"", "", "", "Bouclier d'air", ""}},
};

inline constexpr GameName BattleArtifactNameRows[] = {
    {"artifact.core.orbOfVulnerability.name",
     "Orb of Vulnerability",
     {"Сфера уязвимости", "Kula osłabienia", "Kugel der Verwundbarkeit", "Globe de Vulnérabilité", "毁灭之球"},
     {"", "", "", "Orbe de vulnérabilité", ""}},
};
