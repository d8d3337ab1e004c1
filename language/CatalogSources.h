// The catalogs of the languages the program speaks, built into it from translations/, each read only when its
// language is chosen.
#pragma once

#include "rules/Language.h"

#include <string_view>

/// The language's catalog in gettext's form; empty for English, whose texts are the program's own.
std::string_view CatalogSource(Language language);
