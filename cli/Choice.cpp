#include "cli/Choice.h"

#include "language/CatalogTranslator.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"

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

// One slip in a short name, two in a name of six letters or more: "air" is not a slip of "fire".
qsizetype MostSlips(const QString &choice)
{
    return std::clamp<qsizetype>(choice.size() / 3, 1, 2);
}

// A text that would have to change throughout ("x" for "h") is no slip at all.
bool IsSlip(const QString &text, const QString &choice, qsizetype distance)
{
    return distance <= MostSlips(choice) && distance < text.size();
}

// A list of more names than this is no answer to a part: most of a list holds "e".
constexpr qsizetype MostHolding = 12;

// The choices that hold text in any case; none for a text too short to mean a name or held by too many.
QStringList HoldingChoices(const QString &text, const QStringList &choices)
{
    if (!CanBePart(text))
        return {};
    QStringList holding;
    for (const QString &choice : choices) {
        if (choice.contains(text, Qt::CaseInsensitive))
            holding.append(choice);
    }
    return FewHolding(holding);
}

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Whether the choice's names hold text: a name of the game's in English, in the language or as another edition
// names it; a word of the program's in English or as the catalog translates it.
bool Holds(const QString &choice, const QString &text)
{
    const std::string english = choice.toStdString();
    if (const GameName *name = GameNameOf(english))
        return NameHolds(*name, SpokenLanguage(), text.toStdString());
    return choice.contains(text, Qt::CaseInsensitive) || Spoken(english).contains(text, Qt::CaseInsensitive);
}

} // namespace

QStringList ChoiceTexts(const std::vector<std::string_view> &names)
{
    QStringList texts;
    for (const std::string_view name : names)
        texts.append(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    return texts;
}

QStringList RuleSetCodes()
{
    QStringList codes;
    for (const RuleSet rules : RuleSets)
        codes << QString::fromLatin1(RuleSetCode(rules).data(), static_cast<qsizetype>(RuleSetCode(rules).size()));
    return codes;
}

QStringList CreatureNames(RuleSet rules)
{
    QStringList names;
    for (const CreatureRow *creature : CreaturesUnder(rules)) {
        const std::string_view name = CreatureName(*creature, SpokenLanguage());
        names << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    }
    return names;
}

QStringList SpokenNames(const QStringList &english)
{
    QStringList names;
    for (const QString &name : english)
        names << Spoken(name.toStdString());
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

NameSearch SearchChoices(const QString &typed, const QStringList &choices)
{
    const QString text = typed.trimmed();
    // A name of the game in the language or in English, or another edition's, among the choices: where an edition
    // gives things of two kinds one name, the choices tell which is meant. The English is what the rules take. A
    // word of the program's is its English, or its translation.
    std::vector<std::string> english;
    for (const QString &choice : choices)
        english.push_back(choice.toStdString());
    const std::vector<std::string_view> names(english.begin(), english.end());
    qsizetype index = FindChoice(Utf8(EnglishNameAmong(names, SpokenLanguage(), text.toStdString())), choices);
    if (index < 0)
        index = FindChoice(text, choices);
    if (index < 0)
        index = FindChoice(text, SpokenNames(choices));
    if (index >= 0 || !CanBePart(text))
        return {index, {}};
    QStringList holding;
    for (qsizetype i = 0; i < choices.size(); ++i) {
        if (Holds(choices[i], text)) {
            index = holding.isEmpty() ? i : -1;
            holding << Spoken(choices[i].toStdString());
        }
    }
    return holding.size() == 1 ? NameSearch{index, {}} : NameSearch{-1, FewHolding(holding)};
}

bool CanBePart(const QString &text)
{
    constexpr qsizetype shortestPart = 3;
    const QString trimmed = text.trimmed();
    const auto ideograph = [](QChar c) {
        return (c >= QChar(0x3400) && c <= QChar(0x4DBF)) || (c >= QChar(0x4E00) && c <= QChar(0x9FFF));
    };
    return trimmed.size() >= shortestPart || std::any_of(trimmed.begin(), trimmed.end(), ideograph);
}

QStringList FewHolding(const QStringList &holding)
{
    return holding.size() <= MostHolding ? holding : QStringList();
}

QStringList CloseChoices(const QString &text, const QStringList &choices)
{
    QStringList closest;
    qsizetype best = 0;
    for (const QString &choice : choices) {
        // The distance is at least the lengths' difference: a text far longer than a name is no slip of it, and is
        // not compared letter by letter.
        if (std::abs(text.size() - choice.size()) > MostSlips(choice))
            continue;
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

QString SuggestChoice(const QString &text, const QStringList &choices, const QString &otherwise,
                      const QStringList &holding)
{
    QStringList meant = holding;
    if (meant.isEmpty())
        meant = CloseChoices(text, choices);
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
