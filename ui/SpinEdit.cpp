#include "ui/SpinEdit.h"

#include "rules/FieldText.h"

#include <QAccessible>
#include <QLineEdit>

namespace {

// The field's text as the text rules take it: Qt holds a string's UTF-16 units as they are.
std::u16string_view Units(QStringView text)
{
    return {text.utf16(), static_cast<std::size_t>(text.size())};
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
    return ReadWholeNumber(Units(text())).value_or(MinimumValue);
}

void TSpinEdit::SetValue(int value)
{
    lineEdit()->setText(QString::number(value));
}

void TSpinEdit::ApplyBounds()
{
    if (const std::optional<int> bounded = BoundedValue(Units(text()), MinimumValue, MaximumValue))
        SetValue(*bounded);
}

void TSpinEdit::stepBy(int steps)
{
    SetValue(SteppedValue(Units(text()), steps, MinimumValue, MaximumValue));
}

// Every text is acceptable: the field refuses no key. The line edit passes every change of its text through here
// (typing, pasting, dropping, undoing, setText) and keeps what this leaves, so the text it shows is the text it reads.
QValidator::State TSpinEdit::validate(QString &input, int &pos) const
{
    std::u16string units = input.toStdU16String();
    KeepShownText(units, pos);
    input = QString::fromStdU16String(units);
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
