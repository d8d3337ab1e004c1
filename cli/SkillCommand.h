// "skill": the Skill Effect page's question from the terminal.
#pragma once

#include <QStringList>

#include <iosfwd>

/// Answers the skill command; arguments are the program, then the command's options. Gives the exit status.
int AnswerSkill(const QStringList &arguments, std::ostream &out, std::ostream &err);
