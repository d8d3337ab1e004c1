// Drives the window as a user does (clicks, typed text, focus moves, keys) and reads what it shows: what the window
// tests share.
#pragma once

#include "ui/MainUnit.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <functional>

template <typename T> T *Child(const QWidget &window, const QString &name)
{
    T *child = window.findChild<T *>(name);
    if (child == nullptr)
        qFatal("The window has no %s", qPrintable(name));
    return child;
}

inline bool Show(TMainWindow &window)
{
    window.show();
    return QTest::qWaitForWindowActive(&window);
}

// The name of the control that has the focus; a field's inner editor and the tab strip answer for their owner.
inline QString FocusedControl()
{
    for (QWidget *widget = QApplication::focusWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->objectName().startsWith(u"qt_"))
            return widget->objectName();
    }
    return {};
}

inline void OpenPage(TMainWindow &window, int page)
{
    QTabBar *tabs = Child<QTabWidget>(window, "Modes")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
}

// Moves through a closed list with the keys, as a user looks for an item; false when the list does not hold it.
inline bool Choose(QComboBox *list, const QString &item)
{
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Home);
    for (int presses = 0; list->currentText() != item && presses < list->count(); ++presses)
        QTest::keyClick(list, Qt::Key_Down);
    return list->currentText() == item;
}

// Clicks into the field, selects its text and types over it; the focus stays in the field.
inline void Type(TSpinEdit *field, const QString &text)
{
    QTest::mouseClick(field->findChild<QLineEdit *>(), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

// Puts text into the line edit, its selection already made, as it comes: "paste" from the clipboard, "type" key by
// key, "input method" committed whole, or else "set" as its whole text by the program.
inline void EditText(QLineEdit *edit, const QString &how, const QString &inserted)
{
    if (how == "paste") {
        QApplication::clipboard()->setText(inserted);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    } else if (how == "type") {
        for (const QChar c : inserted) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    } else if (how == "input method") {
        QInputMethodEvent commit;
        commit.setCommitString(inserted);
        QApplication::sendEvent(edit, &commit);
    } else {
        edit->setText(inserted);
    }
}

// Each step is "Name=value": a list gets the item chosen, a field the text typed, a check box "checked" a click
// when it is not checked yet. False when a list does not hold the item.
inline bool Fill(TMainWindow &window, const QStringList &steps)
{
    for (const QString &step : steps) {
        const QString name = step.section(u'=', 0, 0);
        const QString value = step.section(u'=', 1);
        QWidget *control = Child<QWidget>(window, name);
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            if (!Choose(list, value))
                return false;
        } else if (auto *field = qobject_cast<TSpinEdit *>(control)) {
            Type(field, value);
        } else if (auto *box = qobject_cast<QCheckBox *>(control); box != nullptr && !box->isChecked()) {
            QTest::mouseClick(box, Qt::LeftButton);
        }
    }
    return true;
}

inline const char *const CalculateButtons[] = {"CalculateSpellBtn", "SkillCalculateBtn", "DmgCalculateBtn"};

inline QString ResultText(const TMainWindow &window, int page)
{
    if (page == 2)
        return Child<QPlainTextEdit>(window, "DmgResults")->toPlainText();
    return Child<QLineEdit>(window, page == 0 ? "SpellResults" : "SkillResults")->text();
}

struct Message
{
    bool Shown = false;
    QString Title;
    QString Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QStringList Buttons;
    bool ClosedByKey = false;
};

// Runs the action and, in the loop of the first modal box it opens, reads the box with read, then presses the key.
// A box the key leaves open is shut by force, so a failing test cannot hang. Whether the key closed it; false as
// well when the action opened no box.
inline bool AnswerModal(const std::function<void()> &action, const std::function<void(QDialog *)> &read, Qt::Key key)
{
    bool closedByKey = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        poll.stop();
        read(box);
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, key);
        closedByKey = !box->isVisible();
        if (!closedByKey)
            box->done(QDialog::Rejected);
    });
    poll.start(10);
    action();
    return closedByKey;
}

// Runs the action and answers the first message box it opens with the key; an action that opens no box returns
// with Shown false.
inline Message AnswerMessage(const std::function<void()> &action, Qt::Key key)
{
    Message seen;
    seen.ClosedByKey = AnswerModal(
        action,
        [&seen](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (box == nullptr)
                return;
            seen.Shown = true;
            seen.Title = box->windowTitle();
            seen.Text = box->text();
            seen.Icon = box->icon();
            for (const QAbstractButton *button : box->buttons())
                seen.Buttons << button->text();
        },
        key);
    return seen;
}
