#include "ui/AccessibleDropDownList.h"

#include "ui/DropDownList.h"

#include <QAbstractItemView>

AccessibleDropDownList::AccessibleDropDownList(TDropDownList *list) : QAccessibleWidget(list, QAccessible::ComboBox)
{
}

QAccessibleInterface *AccessibleDropDownList::Create(const QString &className, QObject *object)
{
    if (className != QLatin1StringView(TDropDownList::staticMetaObject.className()))
        return nullptr;
    return new AccessibleDropDownList(static_cast<TDropDownList *>(object));
}

TDropDownList *AccessibleDropDownList::List() const
{
    return static_cast<TDropDownList *>(widget());
}

QString AccessibleDropDownList::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return List()->currentText();
    return QAccessibleWidget::text(t);
}

int AccessibleDropDownList::childCount() const
{
    return 1;
}

QAccessibleInterface *AccessibleDropDownList::child(int index) const
{
    return index == 0 ? QAccessible::queryAccessibleInterface(List()->view()) : nullptr;
}

int AccessibleDropDownList::indexOfChild(const QAccessibleInterface *child) const
{
    return child != nullptr && child->object() == List()->view() ? 0 : -1;
}

QStringList AccessibleDropDownList::actionNames() const
{
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void AccessibleDropDownList::doAction(const QString &actionName)
{
    if (actionName != showMenuAction() && actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (List()->view()->isVisible())
        List()->hidePopup();
    else
        List()->showPopup();
}
