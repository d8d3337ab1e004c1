#include "ui/DigitField.h"

#include "rules/FieldText.h"

// The line edit keeps its text as it was when an edit is invalid.
QValidator::State TDigitField::validate(QString &input, int &pos) const
{
    TSpinEdit::validate(input, pos);
    const QStringView text(input);
    return HoldsDigitsOnly({text.utf16(), static_cast<std::size_t>(text.size())}) ? QValidator::Acceptable
                                                                                  : QValidator::Invalid;
}
