#include "cli/SkillCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/SkillEffect.h"

int AnswerSkill(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const QStringList skills = ChoiceTexts(SkillNames());
    const QStringList levels = ChoiceTexts(SkLevelNames());
    const SkillEffectRequest start;
    CommandReader reader(arguments, QStringLiteral("skill"),
                         Spoken("The bonus of a secondary-skill specialist, as on the Skill Effect page."),
                         {
                             {QStringLiteral("skill"),
                              Spoken("The skill: %1; none chosen when left out.").arg(JoinChoices(SpokenNames(skills))),
                              QStringLiteral("name")},
                             {QStringLiteral("skill-level"),
                              Spoken("The hero's level in the skill: %1; none chosen when left out.")
                                  .arg(JoinChoices(SpokenNames(levels))),
                              QStringLiteral("level")},
                             {QStringLiteral("level"),
                              DescribeNumber(Spoken("The hero's level, %1; %2 when left out."),
                                             SkillEffectRequest::SkillHeroLvlRange, start.SkillHeroLvl),
                              QStringLiteral("n")},
                         });
    SkillEffectRequest request;
    reader.Choice(QStringLiteral("skill"), skills, request.SkillName);
    reader.Choice(QStringLiteral("skill-level"), levels, request.SkLevel);
    reader.Number(QStringLiteral("level"), SkillEffectRequest::SkillHeroLvlRange, request.SkillHeroLvl);
    return reader.Answer([&request](Working *working) { return CalculateSkillEffect(request, working); }, EffectColumns,
                         out, err);
}
