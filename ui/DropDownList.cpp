#include "ui/DropDownList.h"

#include "ui/AccessibleDropDownList.h"

#include "language/CatalogTranslator.h"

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

// The lists' style is the application's, installed once before the first list is built, rather than each list's
// own: a list whose style changes builds its popup there and then, where otherwise it builds it when first opened.
QWidget *InstallListBelowStyle(QWidget *parent)
{
    if (!dynamic_cast<TListBelowStyle *>(QApplication::style()))
        QApplication::setStyle(new TListBelowStyle);
    return parent;
}

} // namespace

TDropDownList::TDropDownList(QWidget *parent) : QComboBox(InstallListBelowStyle(parent))
{
    QAccessible::installFactory(&AccessibleDropDownList::Create); // Qt keeps one entry however often it is called
    setMaxVisibleItems(8);
}

void TDropDownList::SetItemHeight(int height)
{
    ItemHeightValue = height;
}

// The delegate is given as the list first opens, since asking for the list's view builds the popup.
void TDropDownList::showPopup()
{
    if (!dynamic_cast<TFixedHeightDelegate *>(itemDelegate()))
        setItemDelegate(new TFixedHeightDelegate(this));
    QComboBox::showPopup();
}

void TDropDownList::SpeakItems()
{
    for (int row = 0; row < count(); ++row) {
        const QString english = itemText(row);
        setItemData(row, english);
        setItemText(row, Spoken(english.toStdString()));
    }
}

std::string TDropDownList::Chosen() const
{
    if (currentIndex() < 0)
        return {};
    const QVariant english = itemData(currentIndex());
    return (english.isValid() ? english.toString() : currentText()).toStdString();
}
