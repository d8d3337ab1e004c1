#include "cli/DamageCommand.h"

#include "cli/CommandReader.h"
#include "cli/NumberRange.h"
#include "rules/Damage.h"

namespace {

// One option for each of the page's fields, in the page's order.
struct DamageField
{
    const char *Option;
    const char *What;
    FieldRange Range;
    int DamageRequest::*Field;
};

const DamageField DamageFields[] = {
    {"attack", "The attack skill of the attacking creatures", DamageRequest::AttackRange, &DamageRequest::Attack},
    {"min", "The minimum damage of one attacking creature", DamageRequest::MinDmgRange, &DamageRequest::MinDmg},
    {"max", "The maximum damage of one attacking creature", DamageRequest::MaxDmgRange, &DamageRequest::MaxDmg},
    {"quantity", "The number of creatures in the attacking stack", DamageRequest::QtyRange, &DamageRequest::Qty},
    {"defense", "The defense skill of the defending creatures", DamageRequest::DefenseRange, &DamageRequest::Defense},
    {"hp", "The hit points of one defending creature", DamageRequest::HPRange, &DamageRequest::HP},
};

} // namespace

int AnswerDamage(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    const DamageRequest start;
    QList<QCommandLineOption> options;
    for (const DamageField &field : DamageFields)
        options.append({QString::fromLatin1(field.Option),
                        DescribeNumber(QString::fromLatin1(field.What), field.Range, start.*field.Field),
                        QStringLiteral("n")});
    CommandReader reader(
        arguments, QStringLiteral("damage"),
        QStringLiteral("A stack's damage to another and the creatures it kills, as on the Damage page."), options);
    DamageRequest request;
    for (const DamageField &field : DamageFields)
        reader.Number(QString::fromLatin1(field.Option), field.Range, request.*field.Field);
    return reader.Answer([&request](Working *working) { return CalculateDamage(request, working); }, DamageColumns, out,
                         err);
}
