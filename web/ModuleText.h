// The text that crosses between the page's scripts and a module of the page, in UTF-16 units, JavaScript's own: the
// page writes a text into Input and reads what a call returns from Output, the call's result being its length. Every
// module of the page exports Input and Output.
#pragma once

#include <string>
#include <string_view>

/// The text the page wrote last.
std::u16string_view InputText();

/// Leaves text in Output for the page to read; its length, which the call returns.
int Answer(std::u16string text);

/// A text of the rules' names, which are ASCII: a unit beyond ASCII becomes DEL, which no name holds.
std::string Narrow(std::u16string_view text);

/// A text the player typed, a creature's name in any language, as the rules compare names: in UTF-8.
std::string Utf8(std::u16string_view text);

/// A text of the rules, in UTF-8, as UTF-16 units.
std::u16string Widen(std::string_view text);
