// The language the terminal and the window speak: --language CODE, wherever it stands on the command line, or else
// the one the environment asks for.
#pragma once

#include "rules/Language.h"

#include <QCommandLineOption>
#include <QStringList>

#include <iosfwd>
#include <optional>

/// The arguments with --language taken out of them, and what it asked for.
struct LanguageOption
{
    QStringList Rest;               // the program, then every other argument in its order
    std::optional<Language> Asked;  // none where the option is left out or at fault
    std::optional<QString> Unknown; // a value that names no language; empty where the value is missing
    bool Repeated = false;
};

/// Takes "--language CODE" or "--language=CODE" out of arguments (the program first), before the command or among
/// its options; an argument after "--" is left alone.
LanguageOption TakeLanguageOption(const QStringList &arguments);

/// Installs the language the option asks for, or else the environment's. Needs the application object, and comes
/// before any text is printed or shown. Where the option is at fault, it prints one line on err, in the
/// environment's language, and gives false.
bool InstallLanguageOption(const LanguageOption &option, std::ostream &err);

/// The languages' codes, as a sentence lists them: "en, ru, pl, de, fr or zh".
QString LanguageCodeList();

/// --language as the help of the program and of each command lists it.
QCommandLineOption LanguageHelpOption();
