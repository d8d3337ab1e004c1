// The numeric field in the window, edited every way text gets into it (pasted from the clipboard, typed, committed
// by an input method, set whole): what it shows, what it holds and what it reads are the same.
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

    QTest::newRow("paste 42 LF") << "" << 0 << 0 << "paste"
                                 << "42\n"
                                 << "42" << 2 << 42;
    QTest::newRow("paste 42 CR LF") << "" << 0 << 0 << "paste"
                                    << "42\r\n"
                                    << "42" << 2 << 42;
    QTest::newRow("paste LF 42: the first line is empty") << "" << 0 << 0 << "paste"
                                                          << "\n42"
                                                          << "" << 0 << 1;
    QTest::newRow("paste a tab before") << "" << 0 << 0 << "paste"
                                        << "\t42"
                                        << " 42" << 3 << 42;
    QTest::newRow("paste a tab inside") << "" << 0 << 0 << "paste"
                                        << "4\t2"
                                        << "4 2" << 3 << 1;
    QTest::newRow("paste an escape before") << "" << 0 << 0 << "paste"
                                            << "\x1b"
                                               "42"
                                            << " 42" << 3 << 42;
    QTest::newRow("paste a vertical tab") << "" << 0 << 0 << "paste"
                                          << "9\v9"
                                          << "9" << 1 << 9;
    QTest::newRow("paste U+2028 after") << "" << 0 << 0 << "paste"
                                        << "42\u2028"
                                        << "42" << 2 << 42;
    QTest::newRow("paste U+2029 before") << "" << 0 << 0 << "paste"
                                         << "\u202942"
                                         << "" << 0 << 1;
    QTest::newRow("paste U+FFFC inside") << "" << 0 << 0 << "paste"
                                         << "4\uFFFC2"
                                         << "4 2" << 3 << 1;
    QTest::newRow("paste two lines over the middle digit") << "100" << 1 << 1 << "paste"
                                                           << "5\n6"
                                                           << "150" << 2 << 150;
    QTest::newRow("paste an empty first line between digits") << "12" << 1 << 0 << "paste"
                                                              << "\n9"
                                                              << "12" << 1 << 12;
    QTest::newRow("paste CR LF lines over everything") << "77" << 0 << 2 << "paste"
                                                       << "3\r\n4\r\n"
                                                       << "3" << 1 << 3;
    QTest::newRow("type a line separator between digits") << "" << 0 << 0 << "type"
                                                          << "4\u20282"
                                                          << "42" << 2 << 42;
    QTest::newRow("type U+FFFC between digits") << "" << 0 << 0 << "type"
                                                << "4\uFFFC2"
                                                << "4 2" << 3 << 1;
    QTest::newRow("input method commits 42 LF") << "" << 0 << 0 << "input method"
                                                << "42\n"
                                                << "42" << 2 << 42;
    QTest::newRow("input method commits a tab before") << "" << 0 << 0 << "input method"
                                                       << "\t7"
                                                       << " 7" << 2 << 7;
    QTest::newRow("set LF 42 whole") << "5" << 0 << 0 << "set"
                                     << "\n42"
                                     << "" << 0 << 1;
    QTest::newRow("set CR LF lines whole") << "5" << 0 << 0 << "set"
                                           << "1\r\n2"
                                           << "1" << 1 << 1;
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
