#include "rules/FieldText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Unicode's mandatory line breaks: where a text of several lines ends its first line.
constexpr std::u16string_view LineBreaks = u"\n\v\f\r\u0085\u2028\u2029";

// The characters that a text field draws as blank space but that are no space: the window's line edit replaces
// the control characters and U+FFFC with spaces when it lays the text out, and a tab draws as a wide gap.
bool ShowsAsBlank(char16_t c)
{
    return c < 0x20 || c == 0xFFFC;
}

} // namespace

std::optional<int> ReadWholeNumber(std::u16string_view text)
{
    std::size_t at = 0;
    while (at < text.size() && text[at] == u' ')
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+')) {
        negative = text[at] == u'-';
        ++at;
    }
    if (at == text.size())
        return std::nullopt;
    // Held as a magnitude in 64 bits, so the most negative value has room and no digit can overflow.
    const std::int64_t limit =
        negative ? -std::int64_t{std::numeric_limits<int>::min()} : std::numeric_limits<int>::max();
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        const char16_t c = text[at];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int SteppedValue(std::u16string_view text, int steps, int minimum, int maximum)
{
    // In 64 bits, so stepping from either 32-bit bound cannot overflow before the clamp.
    const std::int64_t stepped = std::int64_t{ReadWholeNumber(text).value_or(minimum)} + steps;
    return static_cast<int>(std::clamp<std::int64_t>(stepped, minimum, maximum));
}

std::optional<int> BoundedValue(std::u16string_view text, int minimum, int maximum)
{
    const std::optional<int> value = ReadWholeNumber(text);
    if (value && (*value < minimum || *value > maximum))
        return std::clamp(*value, minimum, maximum);
    return std::nullopt;
}

void KeepShownText(std::u16string &text, int &cursor)
{
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    std::size_t lineBreak = text.find_first_of(LineBreaks);
    // The old text had no line break, so one before the cursor came with the edit: a paste of "5\n6" over the middle
    // digit of "100" keeps its first line and the digit after it, "150".
    if (lineBreak < static_cast<std::size_t>(cursor)) {
        text.erase(lineBreak, cursor - lineBreak);
        cursor = static_cast<int>(lineBreak);
        lineBreak = text.find_first_of(LineBreaks, lineBreak);
    }
    if (lineBreak != std::u16string::npos) {
        text.resize(lineBreak);
        cursor = std::min(cursor, static_cast<int>(lineBreak));
    }
    std::replace_if(text.begin(), text.end(), ShowsAsBlank, u' ');
}

bool HoldsDigitsOnly(std::u16string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}
