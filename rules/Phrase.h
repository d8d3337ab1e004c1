// A text of the program with its parts put in: "%1 HP" with "165" is "165 HP". Every line an answer or a prompt
// holds is written through one of these texts, which are the texts its translations are made from.
#pragma once

#include <array>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// The text with %1 to %9 each replaced by that part, the first part for %1.
std::string Phrase(std::string_view text, std::initializer_list<std::string_view> parts);

/// A text of the program in its two English forms: the singular for a count of 1, the plural for any other. Its
/// translations have their language's own forms, chosen by the number that stands in the last placeholder before
/// the first place the two English forms differ.
struct PluralText
{
    std::string_view One;
    std::string_view Other;
};

/// A text with plural forms, marked so for its catalogs.
constexpr PluralText ProgramPlural(std::string_view one, std::string_view other)
{
    return {one, other};
}

/// A text that takes no plural in English nor in its translations, where a line's other texts do.
constexpr PluralText WithoutPlural(std::string_view text)
{
    return {text, text};
}

/// The form of the text for count, with its parts put in as Phrase puts them.
std::string Phrase(const PluralText &text, std::int64_t count, std::initializer_list<std::string_view> parts);

/// One of the program's texts handed on as it is, marked so for its catalogs: a word that stands alone, as a list's
/// item does ("Melee", "Not cast"), or a text put together elsewhere.
constexpr std::string_view ProgramText(std::string_view text)
{
    return text;
}

/// A whole number's digits as a part of a phrase, written in place: a line of six numbers allocates none for them.
class WholePart
{
public:
    explicit WholePart(std::int64_t value)
        : Size(static_cast<std::size_t>(std::to_chars(Digits.data(), Digits.data() + Digits.size(), value).ptr -
                                        Digits.data()))
    {
    }
    operator std::string_view() const { return {Digits.data(), Size}; }

private:
    std::array<char, 20> Digits{};
    std::size_t Size;
};
