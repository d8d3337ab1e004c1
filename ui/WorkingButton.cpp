#include "ui/WorkingButton.h"

#include "ui/WorkingBox.h"

TWorkingButton::TWorkingButton(QWidget *parent) : QPushButton(parent)
{
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, [this] { ShowWorking(window(), StepsShown); });
}

void TWorkingButton::SetSteps(const QStringList &steps)
{
    StepsShown = steps;
    setEnabled(!steps.isEmpty());
}
