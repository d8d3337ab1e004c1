// "creatures": the game's creatures and their figures, as the damage command takes them by name.
#pragma once

#include <QStringList>

#include <iosfwd>

/// Answers the creatures command; arguments are the program, then the command's options. Gives the exit status.
int AnswerCreatures(const QStringList &arguments, std::ostream &out, std::ostream &err);
