// A text of the program with its parts put in: "%1 HP" with "165" is "165 HP". Every line an answer or a prompt
// holds is written through one of these texts, which are the texts its translations are made from.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

/// The text with %1 to %9 each replaced by that part, the first part for %1.
std::string Phrase(std::string_view text, std::initializer_list<std::string_view> parts);

/// One of the program's texts handed on as it is, marked so for its catalogs: a word that stands alone, as a list's
/// item does ("Melee", "Not cast"), or a text put together elsewhere.
constexpr std::string_view ProgramText(std::string_view text)
{
    return text;
}
