// The characters of UTF-8 text, in which the rules write their names and texts.
#pragma once

#include <string>
#include <string_view>

/// The character at text[at], stepping at past it; a broken sequence is taken a byte at a time.
char32_t NextCodePoint(std::string_view text, std::size_t &at);

/// Appends the character in UTF-8.
void AppendUtf8(std::string &text, char32_t character);
