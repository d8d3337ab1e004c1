#include "cli/SpellCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/SpellEffect.h"

namespace {

// The orbs by their school, in the order of the request's flags.
const QStringList Orbs{QStringLiteral("water"), QStringLiteral("fire"), QStringLiteral("air"), QStringLiteral("earth")};

QList<QCommandLineOption> SpellOptions(const QStringList &spells, const QStringList &levels)
{
    const QString levelChoices = JoinChoices(SpokenNames(levels));
    const auto level = [&levelChoices](std::string_view skill) {
        return Spoken("%1: %2; none chosen when left out.").arg(SpokenName(skill), levelChoices);
    };
    const SpellEffectRequest start;
    return {
        {QStringLiteral("spell"), Spoken("The spell: %1.").arg(JoinChoices(SpokenNames(spells))),
         QStringLiteral("name")},
        {QStringLiteral("water"), level("Water Magic"), QStringLiteral("level")},
        {QStringLiteral("fire"), level("Fire Magic"), QStringLiteral("level")},
        {QStringLiteral("air"), level("Air Magic"), QStringLiteral("level")},
        {QStringLiteral("earth"), level("Earth Magic"), QStringLiteral("level")},
        {QStringLiteral("sorcery"), level("Sorcery"), QStringLiteral("level")},
        {QStringLiteral("orb"),
         Spoken("The orbs the hero has, by school: %1, several joined by commas (fire,water).").arg(JoinChoices(Orbs)),
         QStringLiteral("schools")},
        {QStringLiteral("spell-specialist"),
         Spoken("The hero is a specialist in the spell; the level of the target, %1.")
             .arg(DescribeRange(SpellEffectRequest::SpellSpecTargetLevelRange)),
         QStringLiteral("target")},
        {QStringLiteral("sorcery-specialist"), Spoken("The hero is a specialist in %1.").arg(SpokenName("Sorcery"))},
        {QStringLiteral("level"),
         DescribeNumber(Spoken("The hero's level, %1; %2 when left out."), SpellEffectRequest::HeroLevelRange,
                        start.HeroLevel),
         QStringLiteral("n")},
        {QStringLiteral("power"),
         DescribeNumber(Spoken("The hero's spell power, %1; %2 when left out."), SpellEffectRequest::HeroSPRange,
                        start.HeroSP),
         QStringLiteral("n")},
    };
}

} // namespace

int AnswerSpell(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const QStringList spells = ChoiceTexts(SpellNames());
    const QStringList levels = ChoiceTexts({std::begin(SkillLevelNames), std::end(SkillLevelNames)});
    CommandReader reader(arguments, QStringLiteral("spell"),
                         Spoken("The effect of a spell cast by a hero, as on the Spell Effect page."),
                         SpellOptions(spells, levels));
    SpellEffectRequest request;
    reader.Choice(QStringLiteral("spell"), spells, request.Spell);
    reader.Choice(QStringLiteral("water"), levels, request.Water);
    reader.Choice(QStringLiteral("fire"), levels, request.Fire);
    reader.Choice(QStringLiteral("air"), levels, request.Air);
    reader.Choice(QStringLiteral("earth"), levels, request.Earth);
    reader.Choice(QStringLiteral("sorcery"), levels, request.Sorcery);
    const std::vector<bool> orbs = reader.Choices(QStringLiteral("orb"), Orbs);
    request.WaterOrb = orbs[0];
    request.FireOrb = orbs[1];
    request.AirOrb = orbs[2];
    request.EarthOrb = orbs[3];
    reader.Exclusive(QStringLiteral("spell-specialist"), QStringLiteral("sorcery-specialist"));
    request.SpellSpec = reader.IsSet(QStringLiteral("spell-specialist"));
    reader.Number(QStringLiteral("spell-specialist"), SpellEffectRequest::SpellSpecTargetLevelRange,
                  request.SpellSpecTargetLevel);
    request.SorcerySpec = reader.IsSet(QStringLiteral("sorcery-specialist"));
    reader.Number(QStringLiteral("level"), SpellEffectRequest::HeroLevelRange, request.HeroLevel);
    reader.Number(QStringLiteral("power"), SpellEffectRequest::HeroSPRange, request.HeroSP);
    return reader.Answer([&request](Working *working) { return CalculateSpellEffect(request, working); }, EffectColumns,
                         out, err);
}
