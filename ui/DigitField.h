// The Battle page's numeric field: it takes digits only, as a spin box does, and refuses a key, a paste or a drop
// that would leave anything else in it. Otherwise it is the numeric field of the other pages.
#pragma once

#include "ui/SpinEdit.h"

class TDigitField : public TSpinEdit
{
public:
    explicit TDigitField(QWidget *parent = nullptr) : TSpinEdit(parent) {}

    QValidator::State validate(QString &input, int &pos) const override;
};
