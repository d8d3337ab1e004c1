// The numeric field's cases as a user meets them, in the spell page's hero level (1 to 99; it reads 1 while its text
// is no number): a text typed and the field left, a text typed and stepped, and an edit that brings text of several
// lines or characters that show as blanks; and the Battle page's field, which takes digits only. The window's tests
// and the page's tests both run them.
#pragma once

struct FieldLeavingCase
{
    const char *Name;
    const char *Typed;
    const char *Shown;
    int Value;
};

inline const FieldLeavingCase FieldLeavingCases[] = {
    {"zero becomes the minimum", "0", "1", 1},
    {"150 becomes the maximum", "150", "99", 99},
    {"a negative number becomes the minimum", "-5", "1", 1},
    {"in range stays", "42", "42", 42},
    {"leading zeros stay", "007", "007", 7},
    {"leading blanks and a plus sign stay", "  +42", "  +42", 42},
    {"lone minus sign stays, reads the minimum", "-", "-", 1},
    {"empty stays, reads the minimum", "", "", 1},
    {"decimal fraction stays, reads the minimum", "2.5", "2.5", 1},
    {"trailing blank stays, reads the minimum", "42 ", "42 ", 1},
    {"two signs stay, read the minimum", "+-3", "+-3", 1},
    {"beyond 32 bits stays, reads the minimum", "2147483648", "2147483648", 1},
    {"largest 32-bit number becomes the maximum", "2147483647", "99", 99},
    {"smallest 32-bit number becomes the minimum", "-2147483648", "1", 1},
};

// How: "Up" or "Down" is the arrow key; "up arrow" or "down arrow" a click on the field's own arrow button.
struct FieldStepCase
{
    const char *Name;
    const char *Typed;
    const char *How;
    const char *Shown;
};

inline const FieldStepCase FieldStepCases[] = {
    {"up from empty", "", "Up", "2"},
    {"down from empty", "", "Down", "1"},
    {"up from unreadable text", "x", "Up", "2"},
    {"up from leading zeros", "007", "Up", "8"},
    {"up at the maximum", "99", "Up", "99"},
    {"down at the minimum", "1", "Down", "1"},
    {"up from above the maximum", "150", "Up", "99"},
    {"down from above the maximum", "150", "Down", "99"},
    {"up from the largest 32-bit number", "2147483647", "Up", "99"},
    {"down from the smallest 32-bit number", "-2147483648", "Down", "1"},
    {"up arrow from empty", "", "up arrow", "2"},
    {"down arrow", "5", "down arrow", "4"},
};

// How the text comes in: "paste" from the clipboard over the selection, "type" key by key, "input method" committed
// whole, or "set" as the field's whole text by the program. Cursor is where the edit leaves it; texts are UTF-8.
struct FieldEditCase
{
    const char *Name;
    const char *Before;
    int SelectionStart;
    int SelectionLength;
    const char *How;
    const char *Inserted;
    const char *After;
    int Cursor;
    int Value;
};

inline const FieldEditCase FieldEditCases[] = {
    {"paste 42 LF", "", 0, 0, "paste", "42\n", "42", 2, 42},
    {"paste 42 CR LF", "", 0, 0, "paste", "42\r\n", "42", 2, 42},
    {"paste LF 42: the first line is empty", "", 0, 0, "paste", "\n42", "", 0, 1},
    {"paste a tab before", "", 0, 0, "paste", "\t42", " 42", 3, 42},
    {"paste a tab inside", "", 0, 0, "paste", "4\t2", "4 2", 3, 1},
    {"paste an escape before", "", 0, 0, "paste",
     "\x1b"
     "42",
     " 42", 3, 42},
    {"paste a vertical tab", "", 0, 0, "paste", "9\v9", "9", 1, 9},
    {"paste U+2028 after", "", 0, 0, "paste", "42\u2028", "42", 2, 42},
    {"paste U+2029 before", "", 0, 0, "paste", "\u202942", "", 0, 1},
    {"paste U+FFFC inside", "", 0, 0, "paste", "4\uFFFC2", "4 2", 3, 1},
    {"paste two lines over the middle digit", "100", 1, 1, "paste", "5\n6", "150", 2, 150},
    {"paste an empty first line between digits", "12", 1, 0, "paste", "\n9", "12", 1, 12},
    {"paste CR LF lines over everything", "77", 0, 2, "paste", "3\r\n4\r\n", "3", 1, 3},
    {"type a line separator between digits", "", 0, 0, "type", "4\u20282", "42", 2, 42},
    {"type U+FFFC between digits", "", 0, 0, "type", "4\uFFFC2", "4 2", 3, 1},
    {"input method commits 42 LF", "", 0, 0, "input method", "42\n", "42", 2, 42},
    {"input method commits a tab before", "", 0, 0, "input method", "\t7", " 7", 2, 7},
    {"set LF 42 whole", "5", 0, 0, "set", "\n42", "", 0, 1},
    {"set CR LF lines whole", "5", 0, 0, "set", "1\r\n2", "1", 1, 1},
};

// The Battle page's field takes digits only, as a spin box does: an edit that would leave anything else in it is
// refused, and the text and the cursor stay as they were. Its cases are on your stack's quantity (1 to 9999).
inline const FieldEditCase DigitFieldEditCases[] = {
    {"a letter typed is refused", "12", 2, 0, "type", "a", "12", 2, 12},
    {"a number with a letter in it, typed: the letter is refused", "", 0, 0, "type", "1a10", "110", 3, 110},
    {"a number with a letter in it, pasted: refused whole", "5", 1, 0, "paste", "1a10", "5", 1, 5},
    {"a blank typed before the digits is refused", "42", 0, 0, "type", " ", "42", 0, 42},
    {"a sign typed is refused", "", 0, 0, "type", "+3", "3", 1, 3},
    {"a decimal point typed is refused", "2", 1, 0, "type", ".5", "25", 2, 25},
    {"digits pasted over the selection go in", "100", 1, 1, "paste", "5", "150", 2, 150},
    {"a paste of two lines keeps its first, digits alone", "", 0, 0, "paste", "42\n7", "42", 2, 42},
    {"a tab pasted before digits is refused", "", 0, 0, "paste", "\t42", "", 0, 1},
    {"an input method's letter is refused", "7", 1, 0, "input method", "x", "7", 1, 7},
};
