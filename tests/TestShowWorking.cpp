// Each page's "Show working" button, driven as a user drives it: the working of the page's last result, the very
// steps the rules write for the same inputs, in a box that can be copied from and closed from the keyboard.
#include "rules/Damage.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "tests/WindowDriver.h"
#include "ui/WorkingButton.h"

#include <QAccessible>
#include <QClipboard>

namespace {

const char *const WorkingButtons[] = {"SpellWorkingBtn", "SkillWorkingBtn", "DmgWorkingBtn"};

QString Joined(const Working &working)
{
    QStringList steps;
    for (const std::string &step : working.Steps)
        steps << QString::fromStdString(step);
    return steps.join(u'\n');
}

struct SeenWorking
{
    bool Shown = false;
    QString Title;
    QString Text;
    QString Copied;
    bool ClosedByKey = false;
};

// Runs the action and reads the working box it opens, presses its Copy button, then closes it with Escape.
SeenWorking AnswerWorking(const std::function<void()> &action)
{
    SeenWorking seen;
    seen.ClosedByKey = AnswerModal(
        action,
        [&seen](QDialog *box) {
            if (box->objectName() != "WorkingBox")
                return;
            seen.Shown = true;
            seen.Title = box->windowTitle();
            seen.Text = box->findChild<QPlainTextEdit *>("WorkingText")->toPlainText();
            QApplication::clipboard()->clear();
            QTest::mouseClick(box->findChild<QPushButton *>("WorkingCopy"), Qt::LeftButton);
            seen.Copied = QApplication::clipboard()->text();
        },
        Qt::Key_Escape);
    return seen;
}

} // namespace

class TestShowWorking : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void SameAsTheRules_data();
    void SameAsTheRules();
    void OnlyForAResult_data();
    void OnlyForAResult();
    void ReachedByKeyboard();
    void NamedForScreenReaders();
};

void TestShowWorking::initTestCase()
{
    QApplication::setApplicationDisplayName("Korvath Calculator");
}

// The controls a user sets, and the rules' working for the request they make.
void TestShowWorking::SameAsTheRules_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("working");

    const auto working = [](const std::function<CalcOutcome(Working *)> &calculate) {
        Working steps;
        calculate(&steps);
        return Joined(steps);
    };
    QTest::newRow("Fireball, Expert Fire, its orb")
        << 0 << QStringList{"Fire=Expert", "FireOrb=checked", "HeroSP=5", "Spell=Fireball"}
        << working([](Working *steps) {
               return CalculateSpellEffect({.Spell = "Fireball", .Fire = "Expert", .FireOrb = true, .HeroSP = 5},
                                           steps);
           });
    QTest::newRow("Sorcery specialist: k rounded to a double makes 468")
        << 0 << QStringList{"Sorcery=Expert", "SorcerySpec=checked", "HeroLevel=3", "HeroSP=4", "Spell=Implosion"}
        << working([](Working *steps) {
               return CalculateSpellEffect(
                   {.Spell = "Implosion", .Sorcery = "Expert", .SorcerySpec = true, .HeroLevel = 3, .HeroSP = 4},
                   steps);
           });
    QTest::newRow("spell specialist against a level-4 target")
        << 0 << QStringList{"Earth=Expert",           "Sorcery=Advanced", "EarthOrb=checked", "SpellSpec=checked",
                            "SpellSpecTargetLevel=4", "HeroLevel=12",     "HeroSP=10",        "Spell=Implosion"}
        << working([](Working *steps) {
               return CalculateSpellEffect({.Spell = "Implosion",
                                            .Earth = "Expert",
                                            .Sorcery = "Advanced",
                                            .EarthOrb = true,
                                            .SpellSpec = true,
                                            .SpellSpecTargetLevel = 4,
                                            .HeroLevel = 12,
                                            .HeroSP = 10},
                                           steps);
           });
    QTest::newRow("Intelligence 100 × 1.15 shows 114")
        << 1 << QStringList{"SkillHeroLvl=3", "SkillName=Intelligence", "SkLevel=Expert"}
        << working([](Working *steps) {
               return CalculateSkillEffect({.SkillHeroLvl = 3, .SkillName = "Intelligence", .SkLevel = "Expert"},
                                           steps);
           });
    QTest::newRow("the factor below 0.58")
        << 2 << QStringList{"Attack=1", "MinDmg=5", "MaxDmg=5", "Qty=10", "Defense=22"} << working([](Working *steps) {
               return CalculateDamage({.Attack = 1, .MinDmg = 5, .MaxDmg = 5, .Qty = 10, .Defense = 22}, steps);
           });
    QTest::newRow("a damage range")
        << 2 << QStringList{"Attack=10", "MinDmg=2", "MaxDmg=4", "Qty=10", "HP=10", "Defense=5"}
        << working([](Working *steps) {
               return CalculateDamage({.Attack = 10, .MinDmg = 2, .MaxDmg = 4, .Qty = 10, .Defense = 5, .HP = 10},
                                      steps);
           });
}

void TestShowWorking::SameAsTheRules()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, working);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    QVERIFY(Fill(window, steps));
    QTest::mouseClick(Child<QPushButton>(window, CalculateButtons[page]), Qt::LeftButton);
    auto *button = Child<QPushButton>(window, WorkingButtons[page]);
    QVERIFY(button->isEnabled());
    const SeenWorking seen = AnswerWorking([&] { QTest::mouseClick(button, Qt::LeftButton); });
    QVERIFY(seen.Shown);
    QCOMPARE(seen.Title, "Working");
    QCOMPARE(seen.Text, working);
    QCOMPARE(seen.Copied, working + u'\n');
    QVERIFY(seen.ClosedByKey);
    // The window's focus is still on the button, where the keyboard is when the window is active again.
    QCOMPARE(window.focusWidget()->objectName(), WorkingButtons[page]);
}

void TestShowWorking::OnlyForAResult_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("answered");
    QTest::addColumn<QStringList>("prompted");
    QTest::addColumn<QString>("lastStep");

    QTest::newRow("spell page") << 0 << QStringList{"Spell=Magic Arrow"} << QStringList{}
                                << "Product: 20 × 1 × 1 × 1 = 20";
    QTest::newRow("skill page") << 1 << QStringList{"SkillName=Estates", "SkLevel=Expert"}
                                << QStringList{"SkillName=First Aid"}
                                << "  500 × 1.05 = 525.00000000000002, held as 525";
    QTest::newRow("damage page") << 2 << QStringList{} << QStringList{"MinDmg=5", "MaxDmg=3"}
                                 << "Kills: 1 ÷ 1 hit point → 1";
}

// Before a result there is nothing to show, and a prompt afterwards leaves the working of the result still shown.
void TestShowWorking::OnlyForAResult()
{
    QFETCH(int, page);
    QFETCH(QStringList, answered);
    QFETCH(QStringList, prompted);
    QFETCH(QString, lastStep);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    auto *calculate = Child<QPushButton>(window, CalculateButtons[page]);
    auto *button = Child<TWorkingButton>(window, WorkingButtons[page]);
    QVERIFY(!button->isEnabled());
    if (page == 0) // with no spell chosen yet, Calculate prompts
        QVERIFY(AnswerMessage([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, Qt::Key_Escape).Shown);
    QVERIFY(!button->isEnabled());

    QVERIFY(Fill(window, answered));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY(button->isEnabled());
    QCOMPARE(button->Steps().last(), lastStep);

    if (page != 0) {
        QVERIFY(Fill(window, prompted));
        QVERIFY(AnswerMessage([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, Qt::Key_Escape).Shown);
        QVERIFY(button->isEnabled());
        QCOMPARE(button->Steps().last(), lastStep);
    }
}

// After a result, Tab moves from the result box to the button, and Space opens the working.
void TestShowWorking::ReachedByKeyboard()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, 2);
    QTest::mouseClick(Child<QPushButton>(window, "DmgCalculateBtn"), Qt::LeftButton);
    Child<QPlainTextEdit>(window, "DmgResults")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(), "DmgWorkingBtn");
    const SeenWorking seen = AnswerWorking([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space); });
    QVERIFY(seen.Shown);
    QVERIFY(seen.Text.startsWith("Difference: attack 1 − defense 1 = 0\n"));
}

void TestShowWorking::NamedForScreenReaders()
{
    TMainWindow window;
    QVERIFY(Show(window));
    for (const char *name : WorkingButtons) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Child<QWidget>(window, name));
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), "Show working");
    }
}

QTEST_MAIN(TestShowWorking)
#include "TestShowWorking.moc"
