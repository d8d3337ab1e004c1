// The page's tables of the game's names: the English built in, and one other language's names read from the file
// the page fetches with its catalog, so that the module carries no language the player did not choose. The tables
// are the functions of rules/GameNames.h, which the module defines here rather than with the native tables.
//
// The file lists every row of every table, in the order of NameTables(): a line each, the edition's name (empty
// where it is not known, and the English is shown) and its other names, as GameName holds them, apart by a tab.
#pragma once

#include "rules/Language.h"

#include <string>

/// Reads the names file of language into the tables, in place of any language read before; English reads none.
/// False, with only the English names kept, where the file does not list the tables' rows.
bool UseNames(Language language, std::string file);
