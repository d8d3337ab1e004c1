#include "rules/Phrase.h"

#include <algorithm>
#include <array>

namespace {

// A placeholder of a part given: where it stands in the text, and the part.
struct Slot
{
    std::size_t At;
    const std::string_view *Part;
};

} // namespace

// Every answer line is written through here, so it is written in one allocation of its exact length: the text is read
// once for its placeholders, then copied a run of literal characters at a time.
std::string Phrase(std::string_view text, std::initializer_list<std::string_view> parts)
{
    std::array<Slot, 16> slots;
    std::size_t count = 0;
    std::size_t length = 0;
    std::size_t tail = text.size(); // where a text of more placeholders than the slots is written on by itself
    for (std::size_t at = text.find('%'); at != std::string_view::npos && at + 1 < text.size();
         at = text.find('%', at + 1)) {
        const auto slot = static_cast<std::size_t>(text[at + 1] - '1');
        if (slot >= parts.size()) // not a placeholder, or one of a part not given
            continue;
        if (count == slots.size()) {
            tail = at;
            break;
        }
        slots[count++] = {at, parts.begin() + slot};
        length += parts.begin()[slot].size() - 2;
        ++at;
    }
    std::string phrase(tail + length, '\0');
    char *out = phrase.data();
    std::size_t run = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Slot &slot = slots[i];
        out = std::copy(text.data() + run, text.data() + slot.At, out);
        out = std::copy(slot.Part->begin(), slot.Part->end(), out);
        run = slot.At + 2;
    }
    std::copy(text.data() + run, text.data() + tail, out);
    if (tail < text.size())
        phrase += Phrase(text.substr(tail), parts);
    return phrase;
}

std::string Phrase(const PluralText &text, std::int64_t count, std::initializer_list<std::string_view> parts)
{
    return Phrase(count == 1 ? text.One : text.Other, parts);
}
