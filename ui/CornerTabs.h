// Tabs with a control in the corner beside them, such as a list: the tab widget gives its corner no more height
// than its tab bar's, and under some styles a list stands a pixel or two taller than a tab. Here the tabs grow to
// the corner's natural height instead of squeezing it.
#pragma once

#include <QTabWidget>

class TCornerTabs : public QTabWidget
{
    Q_OBJECT

public:
    explicit TCornerTabs(QWidget *parent = nullptr);
};
