// The numeric field's text rules on their own: the shown-text rule with the cursor where an edit leaves it, the
// reading at the edges of 32 bits and of ASCII, and stepping over the whole int range.
#include "ui/FieldText.h"

#include <QtTest>

#include <limits>

namespace {

constexpr int IntMin = std::numeric_limits<int>::min();
constexpr int IntMax = std::numeric_limits<int>::max();

} // namespace

class TestFieldText : public QObject
{
    Q_OBJECT

private slots:
    void KeepShownText_data();
    void KeepShownText();
    void ReadWholeNumber_data();
    void ReadWholeNumber();
    void SteppedValue_data();
    void SteppedValue();
    void BoundedValue_data();
    void BoundedValue();
};

void TestFieldText::KeepShownText_data()
{
    QTest::addColumn<QString>("edited");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("keptCursor");

    QTest::newRow("LF at the end") << "42\n" << 3 << "42" << 2;
    QTest::newRow("CR LF at the end") << "42\r\n" << 4 << "42" << 2;
    QTest::newRow("empty first line") << "\n42" << 3 << "" << 0;
    QTest::newRow("second line dropped") << "12\n34" << 5 << "12" << 2;
    QTest::newRow("VT") << "7\v8" << 3 << "7" << 1;
    QTest::newRow("FF") << "7\f8" << 3 << "7" << 1;
    QTest::newRow("CR alone") << "7\r8" << 3 << "7" << 1;
    QTest::newRow("next line U+0085") << QString("7") + QChar(0x85) + "8" << 3 << "7" << 1;
    QTest::newRow("line separator U+2028") << "42\u2028" << 3 << "42" << 2;
    QTest::newRow("paragraph separator U+2029 first") << "\u202942" << 3 << "" << 0;
    // "100" with its middle digit selected, "5\n6" pasted over it: the paste's first line and the digit after.
    QTest::newRow("paste over the middle keeps the text after it") << "15\n60" << 4 << "150" << 2;
    QTest::newRow("paste of an empty first line in the middle") << "1\n92" << 3 << "12" << 1;
    QTest::newRow("line break after the cursor ends the text") << "12\n34" << 1 << "12" << 1;
    QTest::newRow("both: pasted lines dropped, then the rest ends") << "1\n2\n3" << 2 << "12" << 1;
    QTest::newRow("tab before") << "\t42" << 3 << " 42" << 3;
    QTest::newRow("tab inside") << "4\t2" << 3 << "4 2" << 3;
    QTest::newRow("NUL, ESC and unit separator") << QString::fromLatin1("\0"
                                                                        "4\x1b"
                                                                        "2\x1f",
                                                                        5)
                                                 << 5 << " 4 2 " << 5;
    QTest::newRow("object replacement U+FFFC") << "4\uFFFC2" << 3 << "4 2" << 3;
    QTest::newRow("tab and a line break") << "\t4\n2" << 4 << " 4" << 2;
    QTest::newRow("DEL, no-break space and other digits show as themselves")
        << "\x7f\u00A0\u0664\uFF12" << 4 << "\x7f\u00A0\u0664\uFF12" << 4;
    QTest::newRow("cursor past the end") << "42" << 10 << "42" << 2;
    QTest::newRow("cursor before the start") << "4\n2" << -1 << "4" << 0;
    QTest::newRow("empty") << "" << 0 << "" << 0;
}

void TestFieldText::KeepShownText()
{
    QFETCH(QString, edited);
    QFETCH(int, cursor);
    QFETCH(QString, kept);
    QFETCH(int, keptCursor);
    ::KeepShownText(edited, cursor);
    QCOMPARE(edited, kept);
    QCOMPARE(cursor, keptCursor);
}

void TestFieldText::ReadWholeNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "42" << true << 42;
    QTest::newRow("spaces and a minus sign") << "   -7" << true << -7;
    QTest::newRow("minus zero") << "-0" << true << 0;
    QTest::newRow("more leading zeros than 32 bits have digits") << "+000000000000000000042" << true << 42;
    QTest::newRow("largest") << "2147483647" << true << IntMax;
    QTest::newRow("smallest") << "-2147483648" << true << IntMin;
    QTest::newRow("one past the largest") << "2147483648" << false << 0;
    QTest::newRow("one past the smallest") << "-2147483649" << false << 0;
    QTest::newRow("twenty digits") << "99999999999999999999" << false << 0;
    QTest::newRow("space after the sign") << "- 7" << false << 0;
    QTest::newRow("only spaces") << "   " << false << 0;
    QTest::newRow("tab is no space") << "\t7" << false << 0;
    QTest::newRow("no-break space is no space") << "\u00A07" << false << 0;
    QTest::newRow("Arabic-Indic digits") << "\u0664\u0662" << false << 0;
    QTest::newRow("fullwidth digits") << "\uFF14\uFF12" << false << 0;
    QTest::newRow("superscript two") << "4\u00B2" << false << 0;
}

void TestFieldText::ReadWholeNumber()
{
    QFETCH(QString, text);
    QFETCH(bool, isNumber);
    QFETCH(int, value);
    const std::optional<int> read = ::ReadWholeNumber(text);
    QCOMPARE(read.has_value(), isNumber);
    if (isNumber)
        QCOMPARE(*read, value);
}

void TestFieldText::SteppedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("stepped");

    QTest::newRow("up from the largest int") << "2147483647" << 1 << IntMin << IntMax << IntMax;
    QTest::newRow("down from the smallest int") << "-2147483648" << -1 << IntMin << IntMax << IntMin;
    QTest::newRow("largest step up from the smallest int") << "-2147483648" << IntMax << IntMin << IntMax << -1;
    QTest::newRow("smallest step down from the largest int") << "2147483647" << IntMin << IntMin << IntMax << -1;
    QTest::newRow("unreadable text steps from a negative minimum") << "x" << 5 << -10 << 10 << -5;
    QTest::newRow("page down far below the minimum") << "5" << -100 << 1 << 99 << 1;
    QTest::newRow("a single-value range") << "40" << 1 << 7 << 7 << 7;
}

void TestFieldText::SteppedValue()
{
    QFETCH(QString, text);
    QFETCH(int, steps);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(int, stepped);
    QCOMPARE(::SteppedValue(text, steps, minimum, maximum), stepped);
}

void TestFieldText::BoundedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("rewritten");
    QTest::addColumn<int>("bounded");

    QTest::newRow("below") << "-3" << 1 << 99 << true << 1;
    QTest::newRow("above") << "100" << 1 << 99 << true << 99;
    QTest::newRow("at the minimum") << "1" << 1 << 99 << false << 0;
    QTest::newRow("at the maximum with leading zeros") << "099" << 1 << 99 << false << 0;
    QTest::newRow("no number") << "12a" << 1 << 99 << false << 0;
    QTest::newRow("empty") << "" << 1 << 99 << false << 0;
    QTest::newRow("smallest int into a negative range") << "-2147483648" << -5 << -2 << true << -5;
}

void TestFieldText::BoundedValue()
{
    QFETCH(QString, text);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    QFETCH(bool, rewritten);
    QFETCH(int, bounded);
    const std::optional<int> value = ::BoundedValue(text, minimum, maximum);
    QCOMPARE(value.has_value(), rewritten);
    if (rewritten)
        QCOMPARE(*value, bounded);
}

QTEST_APPLESS_MAIN(TestFieldText)
#include "TestFieldText.moc"
