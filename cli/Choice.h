// A name from a fixed list, as typed in a terminal: any case will do, and a close misspelling is answered with the
// names it may have meant.
#pragma once

#include <QStringList>

#include <string_view>
#include <vector>

/// The rules' names as texts.
QStringList ChoiceTexts(const std::vector<std::string_view> &names);

/// The index of the choice that text names, compared without regard to case, or -1.
qsizetype FindChoice(const QString &text, const QStringList &choices);

/// The choices of which text is a close misspelling, the closest only; none when it is close to none.
QStringList CloseChoices(const QString &text, const QStringList &choices);

/// What to tell someone whose text names no choice: "did you mean 'A'?" ('A' or 'B' when they are as close) for a
/// close misspelling, otherwise "choose A, B or C."
QString SuggestChoice(const QString &text, const QStringList &choices);

/// The choices as a sentence ends them: "A, B or C".
QString JoinChoices(const QStringList &choices);
