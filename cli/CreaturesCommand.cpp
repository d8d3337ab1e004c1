#include "cli/CreaturesCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"

#include <algorithm>
#include <ostream>
#include <string>

int AnswerCreatures(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    // The towns of both rule sets are choices: the complete edition's creatures are Horn of the Abyss's too.
    const QStringList towns = ChoiceTexts(TownNames(RuleSet::HornOfTheAbyss));
    CommandReader reader(
        arguments, QStringLiteral("creatures"),
        Spoken("The game's creatures as CSV, in the game's order: each one's town, level\n"
               "(1+ for an upgrade), attack, defense, damage and hit points."),
        {{QStringLiteral("town"), Spoken("Only the creatures of one town: %1.").arg(JoinChoices(SpokenNames(towns))),
          QStringLiteral("name")},
         {QStringLiteral("rules"),
          Spoken("The creatures of the rules: complete, the complete edition's, as when left out, or hota, those of "
                 "Horn of the Abyss as well, in its towns."),
          QStringLiteral("complete|hota")}},
        CommandKind::Listing);
    std::string town, code(RuleSetCode(RuleSet::Complete));
    reader.Choice(QStringLiteral("town"), towns, town);
    reader.Choice(QStringLiteral("rules"), RuleSetCodes(), code);
    const RuleSet rules = RuleSetOf(code);
    const std::vector<std::string_view> ownTowns = TownNames(rules);
    if (!town.empty() && std::find(ownTowns.begin(), ownTowns.end(), town) == ownTowns.end())
        reader.Refuse(QStringLiteral("town"),
                      Spoken("%1 is a town of Horn of the Abyss; give --rules hota.").arg(SpokenName(town)));
    return reader.List(
        [&town, rules](std::ostream &csv) {
            // No name in any language holds a comma or a quote, so no field needs quoting. The header is read by
            // scripts, and stays as it is.
            std::string table = "name,town,level,attack,defense,min_damage,max_damage,hp\n";
            for (const CreatureRow *creature : CreaturesUnder(rules)) {
                const Town home = HomeUnder(*creature, rules);
                if (!town.empty() && TownName(home) != town)
                    continue;
                table.append(CreatureName(*creature, SpokenLanguage()))
                    .append(",")
                    .append(TownName(home, SpokenLanguage()))
                    .append(",");
                for (const std::string &figure :
                     {LevelText(*creature), std::to_string(creature->Attack), std::to_string(creature->Defense),
                      std::to_string(creature->MinDamage), std::to_string(creature->MaxDamage)})
                    table.append(figure).append(",");
                table.append(std::to_string(creature->HitPoints)).append("\n");
            }
            csv << table;
        },
        out, err);
}
