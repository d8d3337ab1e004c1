#include "cli/DamageCommand.h"

#include "cli/Choice.h"
#include "cli/CommandReader.h"
#include "cli/NumberRange.h"
#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"
#include "rules/Damage.h"

namespace {

// One option for each of the page's fields, in the page's order. Help is its text for DescribeNumber.
struct DamageField
{
    const char *Option;
    QString Help;
    FieldRange Range;
    int DamageRequest::*Field;
};

// Made when asked for, so that the help is in the language installed.
std::vector<DamageField> DamageFields()
{
    return {
        {"attack", Spoken("The attack skill of the attacking creatures, %1; %2 when left out."),
         DamageRequest::AttackRange, &DamageRequest::Attack},
        {"min", Spoken("The minimum damage of one attacking creature, %1; %2 when left out."),
         DamageRequest::MinDmgRange, &DamageRequest::MinDmg},
        {"max", Spoken("The maximum damage of one attacking creature, %1; %2 when left out."),
         DamageRequest::MaxDmgRange, &DamageRequest::MaxDmg},
        {"quantity", Spoken("The number of creatures in the attacking stack, %1; %2 when left out."),
         DamageRequest::QtyRange, &DamageRequest::Qty},
        {"defense", Spoken("The defense skill of the defending creatures, %1; %2 when left out."),
         DamageRequest::DefenseRange, &DamageRequest::Defense},
        {"hp", Spoken("The hit points of one defending creature, %1; %2 when left out."), DamageRequest::HPRange,
         &DamageRequest::HP},
    };
}

} // namespace

int AnswerDamage(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const DamageRequest start;
    QList<QCommandLineOption> options{
        {QStringLiteral("attacker"),
         Spoken("The attacking creature by name, which gives --attack, --min and --max; a number given "
                "wins over the creature's. 'korvath-calculator creatures' lists the names."),
         QStringLiteral("name")},
        {QStringLiteral("defender"),
         Spoken("The defending creature by name, which gives --defense and --hp; a number given wins over "
                "the creature's."),
         QStringLiteral("name")},
    };
    const std::vector<DamageField> fields = DamageFields();
    for (const DamageField &field : fields)
        options.append({QString::fromLatin1(field.Option), DescribeNumber(field.Help, field.Range, start.*field.Field),
                        QStringLiteral("n")});
    CommandReader reader(arguments, QStringLiteral("damage"),
                         Spoken("A stack's damage to another and the creatures it kills, as on the Damage page."),
                         options);

    // The creatures first, so that the numbers given afterwards win over theirs.
    std::string attacker, defender;
    reader.Creature(QStringLiteral("attacker"), attacker);
    reader.Creature(QStringLiteral("defender"), defender);
    DamageRequest request;
    if (const CreatureRow *creature = FindCreature(attacker)) {
        request.Attack = creature->Attack;
        request.MinDmg = creature->MinDamage;
        request.MaxDmg = creature->MaxDamage;
    }
    if (const CreatureRow *creature = FindCreature(defender)) {
        request.Defense = creature->Defense;
        request.HP = creature->HitPoints;
    }
    for (const DamageField &field : fields)
        reader.Number(QString::fromLatin1(field.Option), field.Range, request.*field.Field);
    return reader.Answer([&request](Working *working) { return CalculateDamage(request, working); }, DamageColumns, out,
                         err);
}
