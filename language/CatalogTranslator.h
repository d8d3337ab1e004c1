// The player's language for the Qt faces: the program's texts through its catalog, and Qt's own texts (the message
// box's buttons, a field's context menu) through Qt's translations.
#pragma once

#include "rules/Language.h"

#include <QString>

#include <string_view>

/// Installs the catalogs of language in the application: none for English. Once, at start, before any text is
/// shown.
void InstallLanguage(Language language);

/// The language installed; English before InstallLanguage.
Language SpokenLanguage();

/// The program's English text, or a line the rules wrote, in the language installed.
QString Spoken(std::string_view english);

/// A name of the game (a creature, spell, skill, level, artifact or town) as the installed language's edition
/// prints it.
QString SpokenName(std::string_view english);
