// The numeric field's text apart from any toolkit: how it reads as a number, what stepping and leaving the field
// write, and what an edit may leave in it. Texts are UTF-16 units, as the window's and the page's texts both are.
#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The whole text as a signed 32-bit decimal number: spaces only before one optional sign, then digits 0-9 and
/// nothing else, at least one; nothing when the text is not such a number.
std::optional<int> ReadWholeNumber(std::u16string_view text);

/// What stepping writes: the text's number, or minimum when it is not one, moved by steps (down when negative)
/// and kept within minimum..maximum. Needs minimum <= maximum.
int SteppedValue(std::u16string_view text, int steps, int minimum, int maximum);

/// What leaving the field writes: the nearest bound for a number outside minimum..maximum; nothing for a number
/// within it or a text that is no number, which stays as typed. Needs minimum <= maximum.
std::optional<int> BoundedValue(std::u16string_view text, int minimum, int maximum);

/// Brings an edited text to one that shows as it is, so that what the field reads is what the user sees. A text
/// of several lines keeps its first line: an edit inserts before the cursor, so when a line break lies before it
/// the inserted lines after the first are dropped and the text after the cursor stays; any other line break ends
/// the text. The line breaks are LF, VT, FF, CR, U+0085, U+2028 and U+2029. Every other character that shows as a
/// blank (a tab, the other control characters below U+0020, U+FFFC) becomes a space. The cursor stays with the text.
void KeepShownText(std::u16string &text, int &cursor);

/// Whether a field that takes digits only, as a spin box does, may hold the text: the digits 0-9 alone, or nothing.
/// Such a field refuses an edit that would leave it anything else; the rules above hold for it all the same.
bool HoldsDigitsOnly(std::u16string_view text);
