// The numeric field's text rules on any text, decoded from the bytes as UTF-8 or taken as raw UTF-16 units: the
// reading agrees with a reference reading written here another way, an edit's text is kept as the rule says and
// then shows as it is, and stepping and leaving the field write a value within the range.
#include "rules/FieldText.h"

#include <QString>

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void Require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "FuzzFieldText: %s\n", what);
        std::abort();
    }
}

// The field's reading by other means: only ASCII can make a number, so the text is narrowed first; spaces are
// skipped, a '+' is dropped (std::from_chars takes only '-'), and from_chars must take the rest whole.
std::optional<int> ReferenceReading(std::u16string_view text)
{
    if (std::any_of(text.begin(), text.end(), [](char16_t c) { return c > 0x7F; }))
        return std::nullopt;
    const std::string ascii(text.begin(), text.end());
    std::string_view rest = ascii;
    rest.remove_prefix(std::min(rest.find_first_not_of(' '), rest.size()));
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
        if (rest.starts_with('-'))
            return std::nullopt;
    }
    const std::string_view digits = rest.starts_with('-') ? rest.substr(1) : rest;
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    int value = 0;
    const std::from_chars_result read = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (read.ec != std::errc{} || read.ptr != rest.data() + rest.size())
        return std::nullopt;
    return value;
}

constexpr std::u16string_view LineBreaks = u"\n\v\f\r\u0085\u2028\u2029";

std::u16string_view FirstLine(std::u16string_view text)
{
    return text.substr(0, std::min(text.find_first_of(LineBreaks), text.size()));
}

bool ShowsAsBlank(char16_t c)
{
    return c < 0x20 || c == 0xFFFC;
}

// The text an edit keeps, spelled out by cases: the first line; when a line break comes before the cursor, the
// first line of the text after the cursor joins it, and the cursor stays where the break was.
std::pair<std::u16string, int> ReferenceKept(std::u16string_view text, int cursor)
{
    const int at = std::clamp(cursor, 0, static_cast<int>(text.size()));
    const std::u16string_view first = FirstLine(text);
    std::u16string kept(first);
    int keptCursor = std::min(at, static_cast<int>(first.size()));
    if (first.size() < static_cast<std::size_t>(at)) {
        kept += FirstLine(text.substr(at));
        keptCursor = static_cast<int>(first.size());
    }
    std::replace_if(kept.begin(), kept.end(), ShowsAsBlank, u' ');
    return {kept, keptCursor};
}

} // namespace

// FuzzedDataProvider takes the numbers and choices from the end of the bytes (each int four bytes, the last one
// most significant, offset by INT_MIN) and leaves the front to the text, so a seed is the text with 18 bytes after it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    FuzzedDataProvider provider(data, size);
    int minimum = provider.ConsumeIntegral<int>();
    int maximum = provider.ConsumeIntegral<int>();
    if (minimum > maximum)
        std::swap(minimum, maximum);
    const int steps = provider.ConsumeIntegral<int>();
    const int anyCursor = provider.ConsumeIntegral<int>();
    const bool cursorInText = provider.ConsumeBool();
    const bool asUtf16 = provider.ConsumeBool();
    const std::vector<char> bytes = provider.ConsumeRemainingBytes<char>();

    // Raw units keep unpaired surrogates and all, as a paste may bring them; Qt decodes the UTF-8.
    std::u16string units;
    if (asUtf16) {
        units.resize(bytes.size() / 2);
        for (std::size_t unit = 0; unit < units.size(); ++unit)
            units[unit] = static_cast<char16_t>(static_cast<std::uint8_t>(bytes[2 * unit]) |
                                                static_cast<std::uint8_t>(bytes[2 * unit + 1]) << 8);
    } else {
        units = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size())).toStdU16String();
    }

    const std::optional<int> reading = ReadWholeNumber(units);
    Require(reading == ReferenceReading(units), "the reading differs from the reference reading");

    const std::optional<int> bounded = BoundedValue(units, minimum, maximum);
    const bool outside = reading && (*reading < minimum || *reading > maximum);
    Require(bounded.has_value() == outside, "leaving the field rewrites a text it should keep, or keeps one");
    Require(!bounded || *bounded == (*reading < minimum ? minimum : maximum), "leaving does not write the bound");

    const int stepped = SteppedValue(units, steps, minimum, maximum);
    const std::int64_t expected = std::int64_t{reading.value_or(minimum)} + steps;
    Require(stepped == std::clamp<std::int64_t>(expected, minimum, maximum), "stepping misses its value");

    int cursor = cursorInText ? static_cast<int>(static_cast<unsigned>(anyCursor) % (units.size() + 1)) : anyCursor;
    const auto [keptUnits, keptCursor] = ReferenceKept(units, cursor);
    std::u16string kept = units;
    KeepShownText(kept, cursor);
    Require(kept == keptUnits, "an edit keeps another text than the reference");
    Require(cursor == keptCursor, "an edit leaves the cursor elsewhere than the reference");
    Require(std::none_of(keptUnits.begin(), keptUnits.end(), [](char16_t c) { return ShowsAsBlank(c); }) &&
                keptUnits.find_first_of(LineBreaks) == std::u16string::npos,
            "a kept text still holds a character that shows as something else");
    std::u16string again = kept;
    int againCursor = cursor;
    KeepShownText(again, againCursor);
    Require(again == kept && againCursor == cursor, "keeping a kept text changes it");
    Require(ReadWholeNumber(kept) == ReferenceReading(keptUnits), "the kept text reads unlike the reference");
    return 0;
}
