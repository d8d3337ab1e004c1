#include "ui/SpinEdit.h"

#include <QAccessible>
#include <QLineEdit>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

// The whole text as a 32-bit decimal: blanks only before the sign, at least one digit, nothing after the digits.
std::optional<int> ParseInteger(const QString &text)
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

} // namespace

TSpinEdit::TSpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    // Typing, the arrows and leaving the field all change the value through the text; assistive technology is
    // told so and asks for the value again. Without a listener the event would only build an interface for nothing.
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        if (!QAccessible::isActive())
            return;
        QAccessibleValueChangeEvent event(this, Value());
        QAccessible::updateAccessibility(&event);
    });
}

void TSpinEdit::SetMinimum(int minimum)
{
    MinimumValue = minimum;
}

void TSpinEdit::SetMaximum(int maximum)
{
    MaximumValue = maximum;
}

int TSpinEdit::Value() const
{
    return ParseInteger(text()).value_or(MinimumValue);
}

void TSpinEdit::SetValue(int value)
{
    lineEdit()->setText(QString::number(value));
}

void TSpinEdit::ApplyBounds()
{
    const std::optional<int> value = ParseInteger(text());
    if (value && (*value < MinimumValue || *value > MaximumValue))
        SetValue(std::clamp(*value, MinimumValue, MaximumValue));
}

void TSpinEdit::stepBy(int steps)
{
    // In 64 bits, so stepping from either 32-bit bound cannot overflow before the clamp.
    const std::int64_t stepped = std::int64_t{Value()} + steps;
    SetValue(static_cast<int>(std::clamp<std::int64_t>(stepped, MinimumValue, MaximumValue)));
}

// Every text is acceptable: the field never refuses a key or rewrites what was typed.
QValidator::State TSpinEdit::validate(QString &, int &) const
{
    return QValidator::Acceptable;
}

void TSpinEdit::fixup(QString &) const
{
}

// The arrows stay live at the bounds: stepping there still rewrites an out-of-range or unreadable text.
QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const
{
    return StepUpEnabled | StepDownEnabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent *event)
{
    ApplyBounds();
    QAbstractSpinBox::focusOutEvent(event);
}
