// The numeric field: any text may be typed, and the text belongs to the user. Reading never changes it; only the
// arrows and leaving the field write to it, and an edit keeps only what shows as it is (see KeepShownText).
#pragma once

#include <QAbstractSpinBox>

class TSpinEdit : public QAbstractSpinBox
{
    Q_OBJECT
    // Named as Qt's own spin boxes name them: Qt's accessibility reads these three for assistive technology.
    Q_PROPERTY(int minimum READ Minimum WRITE SetMinimum)
    Q_PROPERTY(int maximum READ Maximum WRITE SetMaximum)
    Q_PROPERTY(int value READ Value WRITE SetValue)

public:
    explicit TSpinEdit(QWidget *parent = nullptr);

    int Minimum() const { return MinimumValue; }
    int Maximum() const { return MaximumValue; }
    void SetMinimum(int minimum);
    void SetMaximum(int maximum);

    /// The text as a signed 32-bit decimal number (leading blanks, one sign), or the minimum when it is not one.
    /// Neither clamps nor changes the text.
    int Value() const;
    /// Writes the value as decimal text, as it stands.
    void SetValue(int value);

    /// What leaving the field does: a readable value outside the range becomes the nearest bound; any other
    /// text stays as typed.
    void ApplyBounds();

    void stepBy(int steps) override;
    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

protected:
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int MinimumValue = 0;
    int MaximumValue = 99;
};
