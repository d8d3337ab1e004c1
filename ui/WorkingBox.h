// The box that shows the working of a result: its steps as text that can be read, selected and copied.
#pragma once

#include <QStringList>

class QWidget;

/// Shows the steps, as the rules write them, a line each in the language spoken, in a modal box with "Copy", which
/// puts them all on the clipboard, and "Close", which Escape also presses; returns when it is closed.
void ShowWorking(QWidget *parent, const QStringList &steps);
