#include "web/ModuleText.h"

#include "rules/Utf8.h"

#include <algorithm>

namespace {

std::u16string Input;
std::u16string Output;

} // namespace

std::u16string_view InputText()
{
    return Input;
}

int Answer(std::u16string text)
{
    Output = std::move(text);
    return static_cast<int>(Output.size());
}

// A unit beyond ASCII becomes DEL, which no name holds, so such a text names nothing, as the rules take any text
// outside their lists.
std::string Narrow(std::u16string_view text)
{
    std::string bytes(text.size(), '\0');
    std::transform(text.begin(), text.end(), bytes.begin(),
                   [](char16_t unit) { return unit < 0x7F ? static_cast<char>(unit) : '\x7F'; });
    return bytes;
}

std::string Utf8(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        char32_t character = text[at];
        if (character >= 0xD800 && character < 0xDC00 && at + 1 < text.size())
            character = 0x10000 + ((character - 0xD800) << 10) + (text[++at] - 0xDC00);
        AppendUtf8(bytes, character);
    }
    return bytes;
}

// The rules' texts are UTF-8: the working writes "×", "÷", "−" and "→". Each character becomes its UTF-16 units.
std::u16string Widen(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        char32_t character = NextCodePoint(text, at);
        if (character < 0x10000) {
            units += static_cast<char16_t>(character);
        } else {
            character -= 0x10000;
            units += static_cast<char16_t>(0xD800 + (character >> 10));
            units += static_cast<char16_t>(0xDC00 + (character & 0x3FF));
        }
    }
    return units;
}

/// Room for a text of length units, which the page then writes.
[[clang::export_name("Input")]] char16_t *InputFor(int length)
{
    Input.assign(static_cast<std::size_t>(std::max(length, 0)), u'\0');
    return Input.data();
}

/// Where the last call left its text.
[[clang::export_name("Output")]] const char16_t *OutputText()
{
    return Output.data();
}
