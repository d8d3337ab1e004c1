#include "cli/CreaturesCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"

#include <ostream>
#include <string>

int AnswerCreatures(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const QStringList towns = ChoiceTexts(TownNames());
    CommandReader reader(
        arguments, QStringLiteral("creatures"),
        Spoken("The game's creatures as CSV, in the game's order: each one's town, level\n"
               "(1+ for an upgrade), attack, defense, damage and hit points."),
        {{QStringLiteral("town"), Spoken("Only the creatures of one town: %1.").arg(JoinChoices(SpokenNames(towns))),
          QStringLiteral("name")}},
        CommandKind::Listing);
    std::string town;
    reader.Choice(QStringLiteral("town"), towns, town);
    return reader.List(
        [&town](std::ostream &csv) {
            // No name in any language holds a comma or a quote, so no field needs quoting. The header is read by
            // scripts, and stays as it is.
            std::string table = "name,town,level,attack,defense,min_damage,max_damage,hp\n";
            for (const CreatureRow &creature : Creatures()) {
                if (!town.empty() && TownName(creature.Home) != town)
                    continue;
                table.append(CreatureName(creature, SpokenLanguage()))
                    .append(",")
                    .append(TownName(creature.Home, SpokenLanguage()))
                    .append(",");
                for (const std::string &figure :
                     {LevelText(creature), std::to_string(creature.Attack), std::to_string(creature.Defense),
                      std::to_string(creature.MinDamage), std::to_string(creature.MaxDamage)})
                    table.append(figure).append(",");
                table.append(std::to_string(creature.HitPoints)).append("\n");
            }
            csv << table;
        },
        out, err);
}
