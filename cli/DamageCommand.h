// "damage": the Damage page's question from the terminal.
#pragma once

#include <QStringList>

#include <iosfwd>

/// Answers the damage command; arguments are the program, then the command's options. Gives the exit status.
int AnswerDamage(const QStringList &arguments, std::ostream &out, std::ostream &err);
