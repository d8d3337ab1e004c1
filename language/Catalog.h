// One language's texts: the program's own English texts and what its translators wrote for each, read from the
// language's gettext catalog. Lines the rules compose from a text and its numbers are translated whole.
#pragma once

#include "rules/Language.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Catalog
{
public:
    /// English: every text as it is.
    Catalog() = default;

    /// The texts of a catalog in gettext's form (msgid, msgstr, each as one or more quoted lines). Untranslated and
    /// fuzzy entries leave their text in English; the header entry is skipped.
    static Catalog Read(Language language, std::string_view po);

    Language Speaks() const { return Language_; }

    /// The text's translation, or the text itself where the catalog has none.
    std::string_view Find(std::string_view english) const;

    /// A line as the program writes it in English, in this language: a text of the catalog whole; or one whose
    /// %1, %2... stand for parts of the line, each part translated in its turn (a number stays as it is, a name of
    /// the game becomes the edition's); or a name of the game; otherwise the line as it is.
    std::string Translate(std::string_view line) const;

private:
    struct Pattern
    {
        std::vector<std::string_view> Pieces; // the literal texts between the placeholders, first and last maybe empty
        std::vector<int> Slots;               // the number of each placeholder in turn, 1 for %1
        const std::string *Translation;
        std::size_t Literal; // the length of the pieces together: the longest pattern that matches is taken
    };

    // The line translated with every part of it a number, a name of the game or itself translated whole; of the
    // ways a pattern can read a line, the first that does so. Nothing where no way does.
    std::optional<std::string> TranslateWhole(std::string_view line) const;

    Language Language_ = Language::English;
    std::unordered_map<std::string, std::string> Texts;
    std::vector<Pattern> Patterns;
};

/// The placeholders %1 to %9 of a text, in the order they stand: what a translation must hold, in any order.
std::vector<int> Placeholders(std::string_view text);
