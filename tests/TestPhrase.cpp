#include "rules/Phrase.h"

#include <gtest/gtest.h>

namespace {

TEST(Phrase, PutsEachPartWhereItsPlaceholderStands)
{
    const struct
    {
        const char *Text;
        const char *Expected;
    } rows[] = {
        {"%1 HP", "a HP"},
        {"%2 before %1", "b before a"},
        {"Specialist at level %1: %2 × (1 + 0.05 × %1)", "Specialist at level a: b × (1 + 0.05 × a)"},
        {"Overall skill effect is %1%.", "Overall skill effect is a%."},
        {"50 %%1", "50 %a"},
        {"%3 has no part, nor does %", "%3 has no part, nor does %"},
        {"", ""},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Phrase(row.Text, {"a", "b"}), row.Expected) << row.Text;
    EXPECT_EQ(Phrase("%1 HP", {"165"}), "165 HP");
    EXPECT_EQ(Phrase("plain", {}), "plain");
}

// A text of more placeholders than are read at once is written whole.
TEST(Phrase, ManyPlaceholders)
{
    std::string text, expected;
    for (int i = 0; i < 40; ++i) {
        const char slot[] = {'<', '%', static_cast<char>('1' + i % 3), '>', '\0'};
        const char part[] = {'<', static_cast<char>('x' + i % 3), '>', '\0'};
        text += slot;
        expected += part;
    }
    EXPECT_EQ(Phrase(text, {"x", "y", "z"}), expected);
}

// English takes the singular for a count of 1 alone.
TEST(Phrase, PluralForms)
{
    constexpr PluralText killing = ProgramPlural("killing %1 creature", "killing %1 creatures");
    EXPECT_EQ(Phrase(killing, 1, {"1"}), "killing 1 creature");
    EXPECT_EQ(Phrase(killing, 0, {"0"}), "killing 0 creatures");
    EXPECT_EQ(Phrase(killing, 21, {"21"}), "killing 21 creatures");
}

} // namespace
