#include "rules/Phrase.h"

std::string Phrase(std::string_view text, std::initializer_list<std::string_view> parts)
{
    std::string phrase;
    phrase.reserve(text.size() + 32);
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool placeholder = text[at] == '%' && at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9';
        const std::size_t slot = placeholder ? static_cast<std::size_t>(text[at + 1] - '1') : parts.size();
        if (slot < parts.size()) {
            phrase += parts.begin()[slot];
            ++at;
        } else {
            phrase += text[at];
        }
    }
    return phrase;
}
