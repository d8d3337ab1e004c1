// The help as a terminal shows it: every line within 80 columns, a Chinese character taking two, broken at a space
// or between the characters of a script written without spaces, never inside a word in Latin letters.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

/// The columns of a terminal that the help's lines take at most.
inline constexpr int HelpColumns = 80;

/// The columns a terminal gives the text: two for a wide character (Chinese, the fullwidth forms), one for another.
int TextColumns(QStringView text);

/// The text in lines of at most columns columns, the first of firstColumns where that is given, its own line breaks
/// kept. A line breaks at a space, which it drops, or between two characters of which one is wide, but not before a
/// closing mark (，。）) nor after an opening one (（“); a word longer than a line stands alone on its own.
QStringList WrappedLines(const QString &text, int columns, int firstColumns = 0);

/// The text wrapped within HelpColumns, each line ended.
QString HelpParagraph(const QString &text);

/// Each row's name in a column nameColumns wide after an indent of two, and its text wrapped beside it within
/// HelpColumns, its first line within firstColumns; its further lines under its first; each line ended.
QString HelpRows(const QList<std::pair<QString, QString>> &rows, int nameColumns, int firstColumns = HelpColumns);

/// The options as the help lists them: each option's names ("-h, --help") and value ("<n>") in a column one wider
/// than the longest, its description beside it, its first line within 79 columns as Qt's own help lays them out.
QString OptionsHelp(const QList<QCommandLineOption> &options);
