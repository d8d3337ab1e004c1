// The button that shows how a page's last result was reached: disabled until there is one, then it opens the
// working in a box of its own.
#pragma once

#include <QPushButton>
#include <QStringList>

class TWorkingButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TWorkingButton(QWidget *parent = nullptr);

    /// The steps of the page's last result; none disables the button.
    void SetSteps(const QStringList &steps);
    const QStringList &Steps() const { return StepsShown; }

private:
    QStringList StepsShown;
};
