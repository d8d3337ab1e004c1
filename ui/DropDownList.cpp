#include "ui/DropDownList.h"

#include "ui/AccessibleDropDownList.h"

#include <QAccessible>
#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyledItemDelegate>

namespace {

// Each item is its plain text at the list's item height.
class TFixedHeightDelegate : public QStyledItemDelegate
{
public:
    explicit TFixedHeightDelegate(TDropDownList *list) : QStyledItemDelegate(list), List(list) {}

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return {QStyledItemDelegate::sizeHint(option, index).width(), List->ItemHeight()};
    }

private:
    const TDropDownList *List;
};

// The application's style, except that the list opens below the box: styles that open it as a menu over the box
// (Fusion among them) show every item and ignore the number of visible items.
class TListBelowStyle : public QProxyStyle
{
public:
    TListBelowStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

TDropDownList::TDropDownList(QWidget *parent) : QComboBox(parent)
{
    QAccessible::installFactory(&AccessibleDropDownList::Create); // Qt keeps one entry however often it is called
    auto *style = new TListBelowStyle;
    style->setParent(this);
    setStyle(style);
    setMaxVisibleItems(8);
    setItemDelegate(new TFixedHeightDelegate(this));
}

void TDropDownList::SetItemHeight(int height)
{
    ItemHeightValue = height;
}
