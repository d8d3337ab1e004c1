#include "ui/CornerTabs.h"

#include <QStyle>
#include <QTabBar>

#include <algorithm>

namespace {

class TCornerTabBar : public QTabBar
{
public:
    explicit TCornerTabBar(QTabWidget *tabs) : QTabBar(tabs), Tabs(tabs) {}

protected:
    QSize tabSizeHint(int index) const override
    {
        // The tab widget takes the tab bar's base line off the corner's height.
        QSize size = QTabBar::tabSizeHint(index);
        if (const QWidget *corner = Tabs->cornerWidget(Qt::TopRightCorner))
            size.setHeight(
                std::max(size.height(), corner->sizeHint().height() +
                                            style()->pixelMetric(QStyle::PM_TabBarBaseHeight, nullptr, Tabs)));
        return size;
    }

private:
    const QTabWidget *Tabs;
};

} // namespace

TCornerTabs::TCornerTabs(QWidget *parent) : QTabWidget(parent)
{
    setTabBar(new TCornerTabBar(this));
}
