// The numeric field in the window, edited every way text gets into it (pasted from the clipboard, typed, committed
// by an input method, set whole): what it shows, what it holds and what it reads are the same.
#include "tests/FieldCases.h"
#include "ui/MainUnit.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QtTest>

class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void Edits_data();
    void Edits();
};

void TestSpinEdit::Edits_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("value"); // HeroLevel reads 1, its minimum, when the text is no number

    for (const FieldEditCase &row : FieldEditCases) {
        QTest::newRow(row.Name) << QString(row.Before) << row.SelectionStart << row.SelectionLength << QString(row.How)
                                << QString(row.Inserted) << QString(row.After) << row.Cursor << row.Value;
    }
}

void TestSpinEdit::Edits()
{
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(int, value);
    TMainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *field = window.findChild<TSpinEdit *>("HeroLevel");
    QVERIFY(field != nullptr);
    auto *edit = field->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(before);
    edit->setSelection(selectionStart, selectionLength);

    if (how == "paste") {
        QApplication::clipboard()->setText(inserted);
        QCOMPARE(QApplication::clipboard()->text(), inserted);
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

    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->displayText(), after);
    QCOMPARE(field->text(), after);
    QCOMPARE(edit->cursorPosition(), cursor);
    QCOMPARE(field->Value(), value);
}

QTEST_MAIN(TestSpinEdit)
#include "TestSpinEdit.moc"
