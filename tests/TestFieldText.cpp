// The numeric field's text rules on their own: the shown-text rule with the cursor where an edit leaves it, the
// reading at the edges of 32 bits and of ASCII, and stepping over the whole int range.
#include "rules/FieldText.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

struct KeepCase
{
    const char *Name;
    std::u16string Edited;
    int Cursor;
    std::u16string Kept;
    int KeptCursor;
};

const KeepCase KeepCases[] = {
    {"LF at the end", u"42\n", 3, u"42", 2},
    {"CR LF at the end", u"42\r\n", 4, u"42", 2},
    {"empty first line", u"\n42", 3, u"", 0},
    {"second line dropped", u"12\n34", 5, u"12", 2},
    {"VT", u"7\v8", 3, u"7", 1},
    {"FF", u"7\f8", 3, u"7", 1},
    {"CR alone", u"7\r8", 3, u"7", 1},
    {"next line U+0085", u"7\u00858", 3, u"7", 1},
    {"line separator U+2028", u"42\u2028", 3, u"42", 2},
    {"paragraph separator U+2029 first", u"\u202942", 3, u"", 0},
    // "100" with its middle digit selected, "5\n6" pasted over it: the paste's first line and the digit after.
    {"paste over the middle keeps the text after it", u"15\n60", 4, u"150", 2},
    {"paste of an empty first line in the middle", u"1\n92", 3, u"12", 1},
    {"line break after the cursor ends the text", u"12\n34", 1, u"12", 1},
    {"both: pasted lines dropped, then the rest ends", u"1\n2\n3", 2, u"12", 1},
    {"tab before", u"\t42", 3, u" 42", 3},
    {"tab inside", u"4\t2", 3, u"4 2", 3},
    {"NUL, ESC and unit separator", {u'\0', u'4', u'\x1b', u'2', u'\x1f'}, 5, u" 4 2 ", 5},
    {"object replacement U+FFFC", u"4\uFFFC2", 3, u"4 2", 3},
    {"tab and a line break", u"\t4\n2", 4, u" 4", 2},
    {"DEL, no-break space and other digits show as themselves", u"\x7f\u00A0\u0664\uFF12", 4, u"\x7f\u00A0\u0664\uFF12",
     4},
    {"cursor past the end", u"42", 10, u"42", 2},
    {"cursor before the start", u"4\n2", -1, u"4", 0},
    {"empty", u"", 0, u"", 0},
};

TEST(FieldText, KeepShownText)
{
    for (const KeepCase &row : KeepCases) {
        SCOPED_TRACE(row.Name);
        std::u16string text = row.Edited;
        int cursor = row.Cursor;
        KeepShownText(text, cursor);
        EXPECT_EQ(text, row.Kept);
        EXPECT_EQ(cursor, row.KeptCursor);
    }
}

struct ReadCase
{
    const char *Name;
    std::u16string_view Text;
    std::optional<int> Value;
};

const ReadCase ReadCases[] = {
    {"plain", u"42", 42},
    {"spaces and a minus sign", u"   -7", -7},
    {"minus zero", u"-0", 0},
    {"more leading zeros than 32 bits have digits", u"+000000000000000000042", 42},
    {"largest", u"2147483647", IntMax},
    {"smallest", u"-2147483648", IntMin},
    {"one past the largest", u"2147483648", std::nullopt},
    {"one past the smallest", u"-2147483649", std::nullopt},
    {"twenty digits", u"99999999999999999999", std::nullopt},
    {"space after the sign", u"- 7", std::nullopt},
    {"only spaces", u"   ", std::nullopt},
    {"tab is no space", u"\t7", std::nullopt},
    {"no-break space is no space", u"\u00A07", std::nullopt},
    {"Arabic-Indic digits", u"\u0664\u0662", std::nullopt},
    {"fullwidth digits", u"\uFF14\uFF12", std::nullopt},
    {"superscript two", u"4\u00B2", std::nullopt},
};

TEST(FieldText, ReadWholeNumber)
{
    for (const ReadCase &row : ReadCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(ReadWholeNumber(row.Text), row.Value);
    }
}

struct StepCase
{
    const char *Name;
    std::u16string_view Text;
    int Steps;
    int Minimum;
    int Maximum;
    int Stepped;
};

const StepCase StepCases[] = {
    {"up from the largest int", u"2147483647", 1, IntMin, IntMax, IntMax},
    {"down from the smallest int", u"-2147483648", -1, IntMin, IntMax, IntMin},
    {"largest step up from the smallest int", u"-2147483648", IntMax, IntMin, IntMax, -1},
    {"smallest step down from the largest int", u"2147483647", IntMin, IntMin, IntMax, -1},
    {"unreadable text steps from a negative minimum", u"x", 5, -10, 10, -5},
    {"page down far below the minimum", u"5", -100, 1, 99, 1},
    {"a single-value range", u"40", 1, 7, 7, 7},
};

TEST(FieldText, SteppedValue)
{
    for (const StepCase &row : StepCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(SteppedValue(row.Text, row.Steps, row.Minimum, row.Maximum), row.Stepped);
    }
}

struct BoundCase
{
    const char *Name;
    std::u16string_view Text;
    int Minimum;
    int Maximum;
    std::optional<int> Bounded;
};

const BoundCase BoundCases[] = {
    {"below", u"-3", 1, 99, 1},
    {"above", u"100", 1, 99, 99},
    {"at the minimum", u"1", 1, 99, std::nullopt},
    {"at the maximum with leading zeros", u"099", 1, 99, std::nullopt},
    {"no number", u"12a", 1, 99, std::nullopt},
    {"empty", u"", 1, 99, std::nullopt},
    {"smallest int into a negative range", u"-2147483648", -5, -2, -5},
};

TEST(FieldText, BoundedValue)
{
    for (const BoundCase &row : BoundCases) {
        SCOPED_TRACE(row.Name);
        EXPECT_EQ(BoundedValue(row.Text, row.Minimum, row.Maximum), row.Bounded);
    }
}

} // namespace
