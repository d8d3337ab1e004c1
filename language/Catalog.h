// One language's texts: the program's own English texts and what its translators wrote for each, read from the
// language's gettext catalog. Lines the rules compose from a text and its numbers are translated whole.
#pragma once

#include "language/PluralForms.h"
#include "rules/Language.h"

#include <memory>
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
    /// fuzzy entries leave their text in English. A text with plural forms (msgid_plural, msgstr[0] and on) takes
    /// the form its header's Plural-Forms rule gives for its count: the number put in for the last placeholder
    /// before the first place where its two English forms differ.
    static Catalog Read(Language language, std::string_view po);

    Language Speaks() const { return Language_; }

    /// The text's translation (its first form), or the text itself where the catalog has none.
    std::string_view Find(std::string_view english) const;

    /// A line as the program writes it in English, in this language: a text of the catalog whole; or one whose
    /// %1, %2... stand for parts of the line, each part translated in its turn (a number stays as it is, a name of
    /// the game becomes the edition's); or a name of the game; otherwise the line as it is.
    std::string Translate(std::string_view line) const;

private:
    // A text's translation in each of the language's forms: one, but for a text with plural forms.
    struct Translation
    {
        std::vector<std::string> Forms;
        int CountSlot = 0; // the placeholder whose number chooses the form, 1 for %1
    };

    struct Pattern
    {
        std::vector<std::string_view> Pieces; // the literal texts between the placeholders, first and last maybe empty
        std::vector<int> Slots;               // the number of each placeholder in turn, 1 for %1
        const Translation *Translated;
        std::size_t Literal; // the length of the pieces together: the longest pattern that matches is taken
    };

    // The form of the translation for a line whose parts, in the order of slots, are those.
    const std::string &FormFor(const Translation &translation, const std::vector<int> &slots,
                               const std::vector<std::string_view> &parts) const;

    // The line translated with every part of it a number, a name of the game or itself translated whole; of the
    // ways a pattern can read a line, the first that does so. Nothing where no way does.
    std::optional<std::string> TranslateWhole(std::string_view line) const;

    Language Language_ = Language::English;
    PluralForms Plurals;
    std::unordered_map<std::string, std::shared_ptr<const Translation>> Texts; // both English forms share one
    std::vector<Pattern> Patterns;
};

/// The placeholders %1 to %9 of a text, in the order they stand: what a translation must hold, in any order.
std::vector<int> Placeholders(std::string_view text);
