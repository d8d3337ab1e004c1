#include "ui/FieldText.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Unicode's mandatory line breaks: where a text of several lines ends its first line.
bool IsLineBreak(QChar c)
{
    switch (c.unicode()) {
    case 0x000A: // LF
    case 0x000B: // VT
    case 0x000C: // FF
    case 0x000D: // CR
    case 0x0085: // NEL
    case 0x2028: // line separator
    case 0x2029: // paragraph separator
        return true;
    default:
        return false;
    }
}

// The characters that the line edit draws as blank space but that are no space: it replaces the control characters
// and U+FFFC with spaces when it lays the text out, and a tab draws as a wide gap.
bool ShowsAsBlank(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0xFFFC;
}

qsizetype IndexOfLineBreak(const QString &text, qsizetype from)
{
    const auto found = std::find_if(text.cbegin() + from, text.cend(), IsLineBreak);
    return found == text.cend() ? -1 : found - text.cbegin();
}

} // namespace

std::optional<int> ReadWholeNumber(QStringView text)
{
    qsizetype at = 0;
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
        const char16_t c = text[at].unicode();
        if (c < u'0' || c > u'9')
            return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int SteppedValue(QStringView text, int steps, int minimum, int maximum)
{
    // In 64 bits, so stepping from either 32-bit bound cannot overflow before the clamp.
    const std::int64_t stepped = std::int64_t{ReadWholeNumber(text).value_or(minimum)} + steps;
    return static_cast<int>(std::clamp<std::int64_t>(stepped, minimum, maximum));
}

std::optional<int> BoundedValue(QStringView text, int minimum, int maximum)
{
    const std::optional<int> value = ReadWholeNumber(text);
    if (value && (*value < minimum || *value > maximum))
        return std::clamp(*value, minimum, maximum);
    return std::nullopt;
}

void KeepShownText(QString &text, int &cursor)
{
    cursor = std::clamp(cursor, 0, static_cast<int>(text.size()));
    qsizetype lineBreak = IndexOfLineBreak(text, 0);
    // The old text had no line break, so one before the cursor came with the edit: a paste of "5\n6" over the middle
    // digit of "100" keeps its first line and the digit after it, "150".
    if (lineBreak >= 0 && lineBreak < cursor) {
        text.remove(lineBreak, cursor - lineBreak);
        cursor = static_cast<int>(lineBreak);
        lineBreak = IndexOfLineBreak(text, lineBreak);
    }
    if (lineBreak >= 0) {
        text.truncate(lineBreak);
        cursor = std::min(cursor, static_cast<int>(lineBreak));
    }
    for (QChar &c : text) {
        if (ShowsAsBlank(c))
            c = u' ';
    }
}
