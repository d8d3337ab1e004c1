#include "ui/DropDownList.h"

#include <QStyledItemDelegate>

namespace {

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

} // namespace

TDropDownList::TDropDownList(QWidget *parent) : QComboBox(parent)
{
    // Styles that open the list as a menu over the box ignore the number of visible items; a plain list keeps it.
    setStyleSheet(QStringLiteral("combobox-popup: 0;"));
    setMaxVisibleItems(8);
    setItemDelegate(new TFixedHeightDelegate(this));
}

void TDropDownList::SetItemHeight(int height)
{
    ItemHeightValue = height;
}
