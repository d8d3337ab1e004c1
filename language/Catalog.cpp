#include "language/Catalog.h"

#include "rules/GameNames.h"

#include <algorithm>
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
    for (std::size_t at = open + 1; at < close; ++at) {
        if (line[at] != '\\' || at + 1 == close) {
            text += line[at];
            continue;
        }
        const char escaped = line[++at];
        text += escaped == 'n' ? '\n' : escaped == 't' ? '\t' : escaped;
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

Catalog Catalog::Read(Language language, std::string_view po)
{
    Catalog catalog;
    catalog.Language_ = language;
    std::string id, translation, *field = nullptr;
    // A fuzzy flag stands in the comments before its entry's msgid.
    bool fuzzy = false, nextFuzzy = false;
    const auto keep = [&] {
        if (!id.empty() && !translation.empty() && !fuzzy)
            catalog.Texts.insert_or_assign(id, translation);
        id.clear();
        translation.clear();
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
        } else if (line.starts_with("msgstr ")) {
            field = &translation;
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

    for (const auto &[english, translated] : catalog.Texts) {
        Pattern pattern{{""}, {}, &translated, 0};
        for (std::size_t at = 0; at < english.size(); ++at) {
            if (IsPlaceholder(english, at)) {
                pattern.Slots.push_back(english[++at] - '0');
                pattern.Pieces.emplace_back();
            } else {
                pattern.Pieces.back() += english[at];
                ++pattern.Literal;
            }
        }
        if (!pattern.Slots.empty())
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
    return found == Texts.end() ? english : std::string_view(found->second);
}

// Whether line is the pattern with a non-empty part for each placeholder; the parts in parts. A piece may stand
// more than once in a line, so each place it stands is tried, earliest first.
bool Catalog::Match(const Pattern &pattern, std::string_view line, std::vector<std::string_view> &parts) const
{
    if (!line.starts_with(pattern.Pieces.front()))
        return false;
    const auto from = [&](auto &self, std::size_t piece, std::size_t at) -> bool {
        if (piece == pattern.Pieces.size())
            return at == line.size();
        const std::string &text = pattern.Pieces[piece];
        if (piece + 1 == pattern.Pieces.size() && !text.empty()) {
            if (line.size() < at + 1 + text.size() || !line.ends_with(text))
                return false;
            parts.push_back(line.substr(at, line.size() - text.size() - at));
            return true;
        }
        for (std::size_t found = line.find(text, at + 1); found != std::string_view::npos;
             found = text.empty() ? std::string_view::npos : line.find(text, found + 1)) {
            if (text.empty())
                found = line.size();
            parts.push_back(line.substr(at, found - at));
            if (self(self, piece + 1, found + text.size()))
                return true;
            parts.pop_back();
        }
        return false;
    };
    parts.clear();
    return from(from, 1, pattern.Pieces.front().size());
}

std::string Catalog::Translate(std::string_view line) const
{
    if (Language_ == Language::English || line.empty())
        return std::string(line);
    const auto found = Texts.find(std::string(line));
    if (found != Texts.end())
        return found->second;
    std::vector<std::string_view> parts;
    for (const Pattern &pattern : Patterns) {
        if (!Match(pattern, line, parts))
            continue;
        std::string translated;
        const std::string &text = *pattern.Translation;
        for (std::size_t at = 0; at < text.size(); ++at) {
            if (!IsPlaceholder(text, at)) {
                translated += text[at];
                continue;
            }
            const int slot = text[++at] - '0';
            const auto place = std::find(pattern.Slots.begin(), pattern.Slots.end(), slot);
            if (place != pattern.Slots.end())
                translated += Translate(parts[static_cast<std::size_t>(place - pattern.Slots.begin())]);
        }
        return translated;
    }
    return std::string(NameIn(Language_, line));
}
