#include "language/Catalog.h"

#include "rules/GameNames.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

bool IsPlaceholder(std::string_view text, std::size_t at)
{
    return text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
}

// The text of one quoted line of a catalog, its escapes undone; nothing for a line that is not quoted.
std::string Unquoted(std::string_view line)
{
    const std::size_t open = line.find('"');
    const std::size_t close = line.rfind('"');
    if (open == std::string_view::npos || close <= open)
        return {};
    std::string text;
    for (std::size_t at = open + 1; at < close;) {
        // The run up to the next escape at once: most texts have none.
        const std::size_t escape = std::min(line.find('\\', at), close);
        text.append(line.substr(at, escape - at));
        if (escape + 1 >= close) {
            text.append(line.substr(escape, close - escape));
            break;
        }
        const char escaped = line[escape + 1];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
        at = escape + 2;
    }
    return text;
}

std::string_view Trimmed(std::string_view line)
{
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    return line;
}

} // namespace

std::vector<int> Placeholders(std::string_view text)
{
    std::vector<int> slots;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (IsPlaceholder(text, at))
            slots.push_back(text[++at] - '0');
    }
    return slots;
}

namespace {

// The placeholder of a text with plural forms whose number chooses its form: the last one before the first place
// where the English singular and plural differ, or the last one where they do not differ; 0 where there is none.
int CountSlot(std::string_view one, std::string_view other)
{
    const auto differ = std::mismatch(one.begin(), one.end(), other.begin(), other.end());
    const std::vector<int> slots = Placeholders(one.substr(0, static_cast<std::size_t>(differ.first - one.begin())));
    return slots.empty() ? 0 : slots.back();
}

} // namespace

Catalog Catalog::Read(Language language, std::string_view po)
{
    Catalog catalog;
    catalog.Language_ = language;
    std::string id, plural;
    std::vector<std::string> forms; // msgstr, or msgstr[0], msgstr[1]...
    std::string *field = nullptr;
    // A fuzzy flag stands in the comments before its entry's msgid.
    bool fuzzy = false, nextFuzzy = false;
    const auto keep = [&] {
        const bool translated =
            !forms.empty() && std::none_of(forms.begin(), forms.end(), [](const std::string &f) { return f.empty(); });
        if (id.empty() && !forms.empty()) {
            // The header: of its lines, the rule of the plural forms.
            const std::size_t rule = forms.front().find("Plural-Forms:");
            if (rule != std::string::npos)
                catalog.Plurals = PluralForms::Read(std::string_view(forms.front()).substr(rule));
        } else if (!id.empty() && translated && !fuzzy) {
            auto translation = std::make_shared<Translation>(Translation{std::move(forms), 0});
            if (!plural.empty()) {
                translation->CountSlot = CountSlot(id, plural);
                catalog.Texts.insert_or_assign(plural, translation);
            }
            catalog.Texts.insert_or_assign(id, std::move(translation));
        }
        id.clear();
        plural.clear();
        forms.clear();
        fuzzy = std::exchange(nextFuzzy, false);
        field = nullptr;
    };
    while (!po.empty()) {
        const std::size_t end = std::min(po.find('\n'), po.size());
        const std::string_view line = Trimmed(po.substr(0, end));
        po.remove_prefix(std::min(end + 1, po.size()));
        if (line.starts_with("msgid ")) {
            keep();
            field = &id;
        } else if (line.starts_with("msgid_plural ")) {
            field = &plural;
        } else if (line.starts_with("msgstr ") || line.starts_with("msgstr[")) {
            // The forms stand in order; each is read whole before the next begins.
            forms.emplace_back();
            field = &forms.back();
        } else if (line.starts_with("msgctxt ")) {
            keep();
            field = nullptr;
            continue;
        } else if (line.starts_with("#,") && line.find("fuzzy") != std::string_view::npos) {
            nextFuzzy = true;
            continue;
        } else if (!line.starts_with("\"")) {
            continue;
        }
        if (field != nullptr)
            *field += Unquoted(line);
    }
    keep();

    // The pieces are views of the texts, which the map's nodes keep in place.
    for (const auto &[english, translated] : catalog.Texts) {
        Pattern pattern{{}, {}, translated.get(), 0};
        std::size_t piece = 0;
        for (std::size_t at = 0; at < english.size(); ++at) {
            if (IsPlaceholder(english, at)) {
                pattern.Pieces.push_back(std::string_view(english).substr(piece, at - piece));
                pattern.Slots.push_back(english[++at] - '0');
                piece = at + 1;
            }
        }
        if (pattern.Slots.empty())
            continue;
        pattern.Pieces.push_back(std::string_view(english).substr(piece));
        pattern.Literal = english.size() - 2 * pattern.Slots.size();
        catalog.Patterns.push_back(std::move(pattern));
    }
    // The most particular pattern first; patterns of one length in the order of their texts, for the same answer
    // on every run.
    std::sort(catalog.Patterns.begin(), catalog.Patterns.end(), [](const Pattern &a, const Pattern &b) {
        return a.Literal != b.Literal ? a.Literal > b.Literal : a.Pieces < b.Pieces;
    });
    return catalog;
}

std::string_view Catalog::Find(std::string_view english) const
{
    const auto found = Texts.find(std::string(english));
    return found == Texts.end() ? english : std::string_view(found->second->Forms.front());
}

const std::string &Catalog::FormFor(const Translation &translation, const std::vector<int> &slots,
                                    const std::vector<std::string_view> &parts) const
{
    if (translation.Forms.size() == 1)
        return translation.Forms.front();
    const auto place = std::find(slots.begin(), slots.end(), translation.CountSlot);
    if (place == slots.end())
        return translation.Forms.front();
    const std::string_view count = parts[static_cast<std::size_t>(place - slots.begin())];
    std::int64_t n = 0;
    const auto [end, fault] = std::from_chars(count.data(), count.data() + count.size(), n);
    if (fault != std::errc{} || end != count.data() + count.size())
        return translation.Forms.front();
    const auto form = static_cast<std::size_t>(Plurals.FormOf(n));
    return translation.Forms[std::min(form, translation.Forms.size() - 1)];
}

namespace {

// Calls take(parts) for each way line is the pattern with a non-empty part for each placeholder, until take
// accepts one; whether one was accepted. A piece may stand more than once in a line, so each place it stands is
// tried, earliest first.
template <typename Take>
bool EachReading(const std::vector<std::string_view> &pieces, std::string_view line, const Take &take)
{
    if (!line.starts_with(pieces.front()))
        return false;
    std::vector<std::string_view> parts;
    const auto from = [&](auto &self, std::size_t piece, std::size_t at) -> bool {
        const std::string_view text = pieces[piece];
        if (piece + 1 == pieces.size()) {
            // The last part runs to the last piece, which ends the line.
            if (line.size() < at + 1 + text.size() || !line.ends_with(text))
                return false;
            parts.push_back(line.substr(at, line.size() - text.size() - at));
            const bool taken = take(parts);
            parts.pop_back();
            return taken;
        }
        for (std::size_t found = line.find(text, at + 1); found != std::string_view::npos;
             found = line.find(text, found + 1)) {
            parts.push_back(line.substr(at, found - at));
            const bool taken = self(self, piece + 1, found + text.size());
            parts.pop_back();
            if (taken)
                return true;
        }
        return false;
    };
    return from(from, 1, pieces.front().size());
}

// The translation with each placeholder's part put in, translated by translate.
template <typename Translate>
std::string PutIn(const std::string &translation, const std::vector<int> &slots,
                  const std::vector<std::string_view> &parts, const Translate &translate)
{
    std::string translated;
    for (std::size_t at = 0; at < translation.size(); ++at) {
        if (!IsPlaceholder(translation, at)) {
            translated += translation[at];
            continue;
        }
        const int slot = translation[++at] - '0';
        const auto place = std::find(slots.begin(), slots.end(), slot);
        if (place != slots.end())
            translated += translate(parts[static_cast<std::size_t>(place - slots.begin())]);
    }
    return translated;
}

bool HasWords(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

} // namespace

std::optional<std::string> Catalog::TranslateWhole(std::string_view line) const
{
    const auto found = Texts.find(std::string(line));
    if (found != Texts.end())
        return found->second->Forms.front();
    // The rules write the game's names as the English edition prints them.
    if (IsGameName(line))
        return std::string(NameIn(Language_, line));
    if (!HasWords(line))
        return std::string(line);
    for (const Pattern &pattern : Patterns) {
        std::optional<std::string> translated;
        EachReading(pattern.Pieces, line, [&](const std::vector<std::string_view> &parts) {
            std::vector<std::string> wholes;
            for (const std::string_view part : parts) {
                std::optional<std::string> whole = TranslateWhole(part);
                if (!whole)
                    return false;
                wholes.push_back(*std::move(whole));
            }
            std::vector<std::string_view> translatedParts(wholes.begin(), wholes.end());
            translated = PutIn(FormFor(*pattern.Translated, pattern.Slots, parts), pattern.Slots, translatedParts,
                               [](std::string_view part) { return std::string(part); });
            return true;
        });
        if (translated)
            return translated;
    }
    return std::nullopt;
}

std::string Catalog::Translate(std::string_view line) const
{
    if (Language_ == Language::English || line.empty())
        return std::string(line);
    if (std::optional<std::string> whole = TranslateWhole(line))
        return *std::move(whole);
    // No reading of the line translates every part of it: the first that fits, each part as far as it goes.
    for (const Pattern &pattern : Patterns) {
        std::string translated;
        const bool fits = EachReading(pattern.Pieces, line, [&](const std::vector<std::string_view> &parts) {
            translated = PutIn(FormFor(*pattern.Translated, pattern.Slots, parts), pattern.Slots, parts,
                               [this](std::string_view part) { return Translate(part); });
            return true;
        });
        if (fits)
            return translated;
    }
    return std::string(NameIn(Language_, line));
}
