// The editions' texts of the game's names that rules/editions/ keeps beside the tables, built into the tests.
#pragma once

#include <string_view>

/// The file of rules/editions/ named, as "fr" for fr.txt; empty for a file it does not hold.
std::string_view EditionText(std::string_view file);
