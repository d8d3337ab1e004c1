// A name from a fixed list, as typed in a terminal: any case will do, as will a part of one name, and a close
// misspelling or a part of a few names is answered with the names it may mean.
#pragma once

#include "rules/RuleSet.h"

#include <QStringList>

#include <string_view>
#include <vector>

/// The rules' names as texts.
QStringList ChoiceTexts(const std::vector<std::string_view> &names);

/// The rule sets' codes as --rules takes them: complete, hota.
QStringList RuleSetCodes();

/// The names of the creatures under the rules in their order, in the language installed.
QStringList CreatureNames(RuleSet rules = RuleSet::Complete);

/// The choices as the installed language shows them: a name of the game as its edition prints it, a word of the
/// program ("Not cast") as its catalog translates it.
QStringList SpokenNames(const QStringList &english);

/// The index of the choice that text names, compared without regard to case, or -1.
qsizetype FindChoice(const QString &text, const QStringList &choices);

/// What a typed name finds among the choices, the rules' names of a list, once the blanks about it are left out.
struct NameSearch
{
    /// The choice it names whole, in any case, in the language installed or in English or as another edition names
    /// it; or else the one choice whose names hold it; -1 for none.
    qsizetype Index = -1;
    /// Where it names none: the few choices whose names hold it, as the language shows them.
    QStringList Holding;
};
NameSearch SearchChoices(const QString &typed, const QStringList &choices);

/// Whether text may be looked for within names: three characters or more, or a Chinese character, which is a word
/// of its own ("龙", dragon). A shorter text ("ar") is in too many names to mean any.
bool CanBePart(const QString &text);

/// The names a part holds in, when they are few enough to offer; none when they would be most of a list ("e").
QStringList FewHolding(const QStringList &holding);

/// The choices of which text is a close misspelling, the closest only; none when it is close to none.
QStringList CloseChoices(const QString &text, const QStringList &choices);

/// What to tell someone whose text names no choice: "did you mean 'A'?" ('A' or 'B', 'A', 'B' or 'C' when it may
/// mean several) for holding, the few names that hold it, or else for its closest misspellings, or else for the few
/// choices that hold it in any case ("bolt": Ice Bolt and Lightning Bolt), as the window's lists offer them; when it
/// means none, otherwise, or "choose A, B or C." when otherwise is empty.
QString SuggestChoice(const QString &text, const QStringList &choices, const QString &otherwise = {},
                      const QStringList &holding = {});

/// The items one after the other as a sentence lists them, in the language installed: "A, B, C" ("A、B、C").
QString Enumerated(const QStringList &items);

/// The choices as a sentence ends them, in the language installed: "A, B or C".
QString JoinChoices(const QStringList &choices);
