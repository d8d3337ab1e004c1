// How a drop-down list presents itself to assistive technology. On Linux Qt names a list by its current item, so
// the five lists of skill levels would all read "Expert"; here a list is named by its label (or its accessible name)
// and its current item is its value, as Qt does on the other platforms.
#pragma once

#include <QAccessibleWidget>

class TDropDownList;

class AccessibleDropDownList : public QAccessibleWidget
{
public:
    explicit AccessibleDropDownList(TDropDownList *list);

    /// The factory Qt asks for an object's interface: one for a TDropDownList, none for anything else.
    static QAccessibleInterface *Create(const QString &className, QObject *object);

    QString text(QAccessible::Text t) const override;
    // The list of items, as Qt's combo box has it: the one child, opened and closed by the actions.
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

private:
    TDropDownList *List() const;
};
