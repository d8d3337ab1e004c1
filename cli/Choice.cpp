#include "cli/Choice.h"

#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"

#include <algorithm>

namespace {

// Edits that turn one text into the other, a swap of two neighbours counting as one: "Expret" is 1 from "Expert".
qsizetype Distance(const QString &typed, const QString &choice)
{
    const QString a = typed.toCaseFolded(), b = choice.toCaseFolded();
    // d[i][j]: the distance between the first i characters of a and the first j of b.
    std::vector<std::vector<qsizetype>> d(a.size() + 1, std::vector<qsizetype>(b.size() + 1));
    for (qsizetype i = 0; i <= a.size(); ++i)
        d[i][0] = i;
    for (qsizetype j = 0; j <= b.size(); ++j)
        d[0][j] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype change = a[i - 1] == b[j - 1] ? 0 : 1;
            d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
        }
    }
    return d[a.size()][b.size()];
}

// One slip in a short name, two in a name of six letters or more: "air" is not a slip of "fire". A text that
// would have to change throughout ("x" for "h") is no slip at all.
bool IsSlip(const QString &text, const QString &choice, qsizetype distance)
{
    return distance <= std::clamp<qsizetype>(choice.size() / 3, 1, 2) && distance < text.size();
}

// The choices that hold text; none for a text too short to mean a name ("a" is in most) or held by so many that a
// list of them would be no answer ("e").
QStringList HoldingChoices(const QString &text, const QStringList &choices)
{
    constexpr qsizetype shortestPart = 3, mostNamed = 12;
    if (text.trimmed().size() < shortestPart)
        return {};
    QStringList holding;
    for (const QString &choice : choices) {
        if (choice.contains(text, Qt::CaseInsensitive))
            holding.append(choice);
    }
    return holding.size() <= mostNamed ? holding : QStringList();
}

} // namespace

QStringList ChoiceTexts(const std::vector<std::string_view> &names)
{
    QStringList texts;
    for (const std::string_view name : names)
        texts.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return texts;
}

QStringList CreatureNames()
{
    QStringList names;
    for (const CreatureRow &creature : Creatures()) {
        const std::string_view name = CreatureName(creature, SpokenLanguage());
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names;
}

QStringList SpokenNames(const QStringList &english)
{
    QStringList names;
    for (const QString &name : english)
        names << SpokenName(name.toStdString());
    return names;
}

qsizetype FindChoice(const QString &text, const QStringList &choices)
{
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (text.compare(choices[i], Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QStringList CloseChoices(const QString &text, const QStringList &choices)
{
    QStringList closest;
    qsizetype best = 0;
    for (const QString &choice : choices) {
        const qsizetype distance = Distance(text, choice);
        if (!IsSlip(text, choice, distance))
            continue;
        if (closest.isEmpty() || distance < best) {
            closest.clear();
            best = distance;
        }
        if (distance == best)
            closest.append(choice);
    }
    return closest;
}

QString SuggestChoice(const QString &text, const QStringList &choices, const QString &otherwise)
{
    QStringList meant = CloseChoices(text, choices);
    if (meant.isEmpty())
        meant = HoldingChoices(text, choices);
    if (meant.isEmpty())
        return otherwise.isEmpty() ? Spoken("choose %1.").arg(JoinChoices(choices)) : otherwise;
    for (QString &choice : meant)
        choice = u'\'' + choice + u'\'';
    return Spoken("did you mean %1?").arg(JoinChoices(meant));
}

QString Enumerated(const QStringList &items)
{
    QString text = items.value(0);
    for (qsizetype item = 1; item < items.size(); ++item)
        text = Spoken("%1, %2").arg(text, items[item]);
    return text;
}

QString JoinChoices(const QStringList &choices)
{
    QStringList texts = choices;
    const QString last = texts.takeLast();
    return texts.isEmpty() ? last : Spoken("%1 or %2").arg(Enumerated(texts), last);
}
