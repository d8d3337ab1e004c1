// The numeric field in the window, edited every way text gets into it (pasted from the clipboard, typed, committed
// by an input method, set whole): what it shows, what it holds and what it reads are the same. The Battle page's
// field refuses an edit that would leave anything but digits.
#include "tests/FieldCases.h"
#include "tests/WindowDriver.h"
#include "ui/MainUnit.h"
#include "ui/SpinEdit.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <span>

namespace {

constexpr int BattlePage = 3;

void AddRows(std::span<const FieldEditCase> rows)
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("value"); // the field's minimum when the text is no number

    for (const FieldEditCase &row : rows) {
        QTest::newRow(row.Name) << QString(row.Before) << row.SelectionStart << row.SelectionLength << QString(row.How)
                                << QString(row.Inserted) << QString(row.After) << row.Cursor << row.Value;
    }
}

// The row's edit in the field, and what it shows, holds and reads after it.
void EditRow(TSpinEdit *field)
{
    QFETCH(QString, before);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, how);
    QFETCH(QString, inserted);
    QFETCH(QString, after);
    QFETCH(int, cursor);
    QFETCH(int, value);
    auto *edit = field->findChild<QLineEdit *>();
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setText(before);
    edit->setSelection(selectionStart, selectionLength);
    EditText(edit, how, inserted);
    // A paste that leaves the text as it was proves nothing unless the clipboard held the text.
    if (how == "paste")
        QCOMPARE(QApplication::clipboard()->text(), inserted);

    QCOMPARE(edit->text(), after);
    QCOMPARE(edit->displayText(), after);
    QCOMPARE(field->text(), after);
    QCOMPARE(edit->cursorPosition(), cursor);
    QCOMPARE(field->Value(), value);
}

} // namespace

class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void Edits_data();
    void Edits();
    void BattleFieldEdits_data();
    void BattleFieldEdits();
};

void TestSpinEdit::Edits_data()
{
    AddRows(FieldEditCases);
}

void TestSpinEdit::Edits()
{
    TMainWindow window;
    QVERIFY(Show(window));
    EditRow(Child<TSpinEdit>(window, "HeroLevel"));
}

void TestSpinEdit::BattleFieldEdits_data()
{
    AddRows(DigitFieldEditCases);
}

void TestSpinEdit::BattleFieldEdits()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    EditRow(Child<TSpinEdit>(window, "AttQty"));
}

QTEST_MAIN(TestSpinEdit)
#include "TestSpinEdit.moc"
