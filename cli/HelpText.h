// The help as a terminal shows it: every line within 80 columns in any language, a Chinese character taking two of
// them, laid out as Qt's parser lays out its options.
#pragma once

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

/// The columns of a terminal that a help's lines keep within.
inline constexpr int HelpColumns = 80;

/// The text in lines of at most width columns, the first of firstWidth where it is given, broken at blanks or between
/// Chinese characters, but never before a closing mark ("，", "）") nor after an opening one ("（"); a word longer
/// than a line is cut. Its own line breaks stay.
QStringList WrapText(const QString &text, int width, int firstWidth = -1);

/// The options as a help lists them: a line or more for each, its names and value beside its help. An option's names
/// after its first long one are other spellings of it: its help tells them, and the list leaves them out. An option
/// hidden from the help is left out.
QString OptionList(const QList<QCommandLineOption> &options);

/// A command's help as Qt's parser writes it: the usage, the description, then "Options:" and their list.
QString HelpText(const QString &usage, const QString &description, const QList<QCommandLineOption> &options);
