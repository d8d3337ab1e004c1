#include "cli/NumberRange.h"

#include "cli/Excerpt.h"
#include "language/CatalogTranslator.h"

#include <charconv>

namespace {

// Decimal digits and nothing else, within the field; a sign, a blank or a fraction makes the text no number.
std::optional<int> ReadNumber(const QString &text, FieldRange field)
{
    const QByteArray digits = text.toLatin1();
    const char *end = digits.constData() + digits.size();
    int value = 0;
    if (digits.isEmpty() || digits.front() < '0' || digits.front() > '9')
        return std::nullopt;
    const std::from_chars_result read = std::from_chars(digits.constData(), end, value);
    if (read.ec != std::errc() || read.ptr != end || !field.Contains(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<NumberRange> ReadNumberRange(const QString &text, FieldRange field, QString &fault)
{
    const qsizetype dots = text.indexOf(QStringLiteral(".."));
    const std::optional<int> first = ReadNumber(dots < 0 ? text : text.left(dots), field);
    const std::optional<int> last = dots < 0 ? first : ReadNumber(text.mid(dots + 2), field);
    if (!first || !last) {
        fault = Spoken("'%1' is not a whole number from %2, nor a range a..b of them.")
                    .arg(Excerpt(text), DescribeRange(field));
        return std::nullopt;
    }
    if (*first > *last) {
        fault = Spoken("the range '%1' runs backwards; write %2..%3.").arg(text).arg(*last).arg(*first);
        return std::nullopt;
    }
    return NumberRange{*first, *last};
}

QString DescribeRange(FieldRange field)
{
    return Spoken("%1 to %2").arg(field.Minimum).arg(field.Maximum);
}

QString DescribeNumber(const QString &text, FieldRange field, int start)
{
    return text.arg(DescribeRange(field)).arg(start);
}
