// A name from a fixed list, as typed in a terminal: any case will do, and a close misspelling is answered with the
// names it may have meant.
#pragma once

#include <QStringList>

#include <string_view>
#include <vector>

/// The rules' names as texts.
QStringList ChoiceTexts(const std::vector<std::string_view> &names);

/// The creatures' names in the table's order, in the language installed.
QStringList CreatureNames();

/// The game's names as the installed language's edition prints them.
QStringList SpokenNames(const QStringList &english);

/// The index of the choice that text names, compared without regard to case, or -1.
qsizetype FindChoice(const QString &text, const QStringList &choices);

/// The choices of which text is a close misspelling, the closest only; none when it is close to none.
QStringList CloseChoices(const QString &text, const QStringList &choices);

/// What to tell someone whose text names no choice: "did you mean 'A'?" ('A' or 'B', 'A', 'B' or 'C' when it may
/// mean several) for its closest misspellings, or else for the few choices that hold it in any case ("bolt": Ice Bolt
/// and Lightning Bolt), as the window's lists offer them; when it means none, otherwise, or "choose A, B or C." when
/// otherwise is empty.
QString SuggestChoice(const QString &text, const QStringList &choices, const QString &otherwise = {});

/// The items one after the other as a sentence lists them, in the language installed: "A, B, C" ("A、B、C").
QString Enumerated(const QStringList &items);

/// The choices as a sentence ends them, in the language installed: "A, B or C".
QString JoinChoices(const QStringList &choices);
