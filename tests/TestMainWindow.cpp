// The window driven as a user drives it (clicks, typed text, focus moves, keys) and checked by what it shows.
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"
#include "tests/FieldCases.h"
#include "tests/WindowDriver.h"
#include "ui/CreatureList.h"
#include "ui/MainUnit.h"
#include "ui/SpinEdit.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QStyleOptionSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <functional>

namespace {

// The faces the pages' controls may be drawn in: the outline twin of the form's face on Windows, and Liberation
// Sans where that is missing, under Wine and on Linux.
#ifdef Q_OS_WIN
const QStringList PageFaces = {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Liberation Sans")};
#else
const QStringList PageFaces = {QStringLiteral("Liberation Sans")};
#endif

const QString SingleDamageLine = "The attacking stack will cause 1 damage, killing 1 enemy creatures.\n";

// Everything below the interface that assistive technology can give the focus to; the drop-down of a list and its
// items belong to the list, but the text a list takes typing in is a control of its own.
void CollectFocusable(QAccessibleInterface *parent, QList<QAccessibleInterface *> &found)
{
    const bool inList = parent->role() == QAccessible::ComboBox;
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface *child = parent->child(index);
        if (child == nullptr || (inList && child->role() == QAccessible::List))
            continue;
        if (child->state().focusable)
            found << child;
        CollectFocusable(child, found);
    }
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void Frame();
    void TextsFitTheirControls();
    void TextStyles_data();
    void TextStyles();
    void IconsShowInformation_data();
    void IconsShowInformation();
    void Results_data();
    void Results();
    void Prompts_data();
    void Prompts();
    void SecondCalculationReplacesLines();
    void SpecialtyBoxes_data();
    void SpecialtyBoxes();
    void TargetLevelKeptWhileDisabled();
    void FieldOnLeaving_data();
    void FieldOnLeaving();
    void FieldSteps_data();
    void FieldSteps();
    void CalculateCorrectsFocusedField_data();
    void CalculateCorrectsFocusedField();
    void EnterPressesFocusedCalculate_data();
    void EnterPressesFocusedCalculate();
    void EnterElsewherePressesNothing();
    void FocusOrder_data();
    void FocusOrder();
    void OpenListShowsEightItems_data();
    void OpenListShowsEightItems();
    void PlacedOnScreen();
    void SharpPictures_data();
    void SharpPictures();
    void AccessibleNames_data();
    void AccessibleNames();
    void EveryFocusableControlIsNamed();
    void LevelListsToldApart();
    void FieldValueForAssistiveTechnology_data();
    void FieldValueForAssistiveTechnology();
    void LongResultShowsFromItsStart_data();
    void LongResultShowsFromItsStart();
    void ListsOfferTheRulesNames_data();
    void ListsOfferTheRulesNames();
};

// As the program's start does.
void TestMainWindow::initTestCase()
{
    QApplication::setApplicationDisplayName("Korvath Calculator");
}

void TestMainWindow::Frame()
{
    TMainWindow window;
    QVERIFY(Show(window));
    QCOMPARE(window.windowTitle(), "Korvath Calculator");
    QCOMPARE(window.size(), QSize(711, 559));
    window.resize(900, 700);
    QCOMPARE(window.size(), QSize(711, 559));
    const Qt::WindowFlags flags = window.windowFlags();
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!window.windowIcon().isNull());
    QCOMPARE(Child<QTabWidget>(window, "Modes")->currentWidget()->objectName(), "SpellTab");
    QCOMPARE(FocusedControl(), "Modes");
}

// Texts are laid out in a face other than the form's: each control must draw in the substitute, show its text
// whole and stay off its neighbours, on every page.
void TestMainWindow::TextsFitTheirControls()
{
    TMainWindow window;
    QVERIFY(Show(window));
    // A page fits its texts when it is first opened, as a player opens it.
    auto *modes = Child<QTabWidget>(window, "Modes");
    for (const char *page : {"SkillTab", "DamageTab", "SpellTab"})
        modes->setCurrentWidget(Child<QWidget>(window, page));
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        const bool wraps = label->wordWrap();
        const QSize needed = wraps ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(label->objectName()));
        // No larger either: a one-line label is its text's size, and its text sits where the form's top left says.
        if (!wraps)
            QVERIFY2(label->size() == needed, qPrintable(label->objectName()));
    }
    for (const QCheckBox *box : window.findChildren<QCheckBox *>())
        QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName()));
    for (const char *page : {"SpellTab", "SkillTab", "DamageTab"}) {
        const QList<QWidget *> controls =
            Child<QWidget>(window, page)->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (const QWidget *control : controls) {
            const QFontInfo face(control->font());
            QVERIFY2(PageFaces.contains(face.family()) && face.pointSize() == 8, qPrintable(control->objectName()));
        }
        for (qsizetype a = 0; a < controls.size(); ++a) {
            for (qsizetype b = a + 1; b < controls.size(); ++b) {
                // The orbs' boxes, 17 high at steps of 16, share one blank row of pixels by design.
                const QRect common = controls[a]->geometry() & controls[b]->geometry();
                const QString pair = controls[a]->objectName() + " overlaps " + controls[b]->objectName();
                QVERIFY2(common.width() <= 1 || common.height() <= 1, qPrintable(pair));
            }
        }
    }
}

// The styles the form gives its texts must survive the choice of faces, whatever face a platform has.
void TestMainWindow::TextStyles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("italic");
    QTest::addColumn<bool>("underline");

    QTest::newRow("title, 20 points italic") << "Title" << 20 << false << true << false;
    QTest::newRow("help, 10 points") << "ShortHelp1" << 10 << false << false << false;
    QTest::newRow("a page's hint in bold") << "DamageHint" << 8 << true << false << false;
    QTest::newRow("a plain label") << "AttackLabel" << 8 << false << false << false;
    QTest::newRow("the prompt to click, underlined") << "SkillResultsTitle" << 8 << false << false << true;
    QTest::newRow("a Calculate button in bold") << "CalculateSpellBtn" << 8 << true << false << false;
}

void TestMainWindow::TextStyles()
{
    QFETCH(QString, control);
    QFETCH(int, pointSize);
    QFETCH(bool, bold);
    QFETCH(bool, italic);
    QFETCH(bool, underline);
    TMainWindow window;
    QVERIFY(Show(window));
    const QFontInfo face(Child<QWidget>(window, control)->font());
    QCOMPARE(face.pointSize(), pointSize);
    QCOMPARE(face.bold(), bold);
    QCOMPARE(face.italic(), italic);
    QCOMPARE(face.underline(), underline);
}

void TestMainWindow::IconsShowInformation_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("key");
    QTest::newRow("calculator, closed by Enter") << QPoint(20, 20) << int(Qt::Key_Return);
    QTest::newRow("shield over the calculator, closed by Escape") << QPoint(40, 40) << int(Qt::Key_Escape);
    QTest::newRow("shield alone, closed by Enter") << QPoint(40, 56) << int(Qt::Key_Return);
}

void TestMainWindow::IconsShowInformation()
{
    QFETCH(QPoint, point);
    QFETCH(int, key);
    TMainWindow window;
    QVERIFY(Show(window));
    QVERIFY(Fill(window, {"Spell=Magic Arrow", "HeroSP=7"}));
    QWidget *icon = window.childAt(point);
    QVERIFY(icon != nullptr && icon->objectName().startsWith(u"Icon"));
    const Message message = AnswerMessage(
        [&] { QTest::mouseClick(icon, Qt::LeftButton, {}, icon->mapFrom(&window, point)); }, Qt::Key(key));
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, "Korvath Calculator. Made by Merek Toldane a.k.a. Quessit.");
    QCOMPARE(message.Title, "Korvath Calculator");
    QCOMPARE(message.Icon, QMessageBox::NoIcon);
    QCOMPARE(message.Buttons, QStringList{"OK"});
    QVERIFY(message.ClosedByKey);
    QCOMPARE(Child<QComboBox>(window, "Spell")->currentText(), "Magic Arrow");
    QCOMPARE(Child<QAbstractSpinBox>(window, "HeroSP")->text(), "7");
    QCOMPARE(ResultText(window, 0), "");
}

void TestMainWindow::Results_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("Magic Arrow at start") << 0 << QStringList{"Spell=Magic Arrow"} << "20 HP";
    QTest::newRow("Fireball, Expert Fire, its orb, spell power 5")
        << 0 << QStringList{"Fire=Expert", "FireOrb=checked", "HeroSP=5", "Spell=Fireball"} << "165 HP";
    QTest::newRow("Summon Water Elemental, Advanced Water, spell power 10")
        << 0 << QStringList{"Water=Advanced", "HeroSP=10", "Spell=Summon Water Elemental"} << "30 elementals";
    QTest::newRow("Ice Bolt, Expert Water") << 0 << QStringList{"Water=Expert", "Spell=Ice Bolt"} << "70 HP";
    QTest::newRow("Lightning Bolt, Advanced Air")
        << 0 << QStringList{"Air=Advanced", "Spell=Lightning Bolt"} << "45 HP";
    QTest::newRow("Implosion, Expert Earth") << 0 << QStringList{"Earth=Expert", "Spell=Implosion"} << "375 HP";
    QTest::newRow("Orb of Driving Rain on Ice Bolt")
        << 0 << QStringList{"WaterOrb=checked", "Spell=Ice Bolt"} << "45 HP";
    QTest::newRow("Orb of Firmament on Lightning Bolt")
        << 0 << QStringList{"AirOrb=checked", "Spell=Lightning Bolt"} << "52 HP";
    QTest::newRow("Orb of Silt on Implosion") << 0 << QStringList{"EarthOrb=checked", "Spell=Implosion"} << "262 HP";
    QTest::newRow("orb of another school gives nothing")
        << 0 << QStringList{"FireOrb=checked", "Spell=Ice Bolt"} << "30 HP";
    QTest::newRow("spell specialist reads the target level")
        << 0 << QStringList{"SpellSpec=checked", "SpellSpecTargetLevel=2", "HeroLevel=10", "Spell=Lightning Bolt"}
        << "40 HP";
    QTest::newRow("Sorcery specialist with Expert Sorcery")
        << 0 << QStringList{"Sorcery=Expert", "SorcerySpec=checked", "HeroLevel=20", "HeroSP=10", "Spell=Fireball"}
        << "149 HP";

    QTest::newRow("Estates, Expert, hero level 1") << 1 << QStringList{"SkillName=Estates", "SkLevel=Expert"}
                                                   << "Your hero will add 525 gold to your treasury every day.";
    QTest::newRow("Offense, Advanced, hero level 5")
        << 1 << QStringList{"SkillHeroLvl=5", "SkillName=Offense", "SkLevel=Advanced"}
        << "Overall skill effect is 25%.";

    QTest::newRow("damage at start: one line, plural for one creature") << 2 << QStringList{} << SingleDamageLine;
    QTest::newRow("damage range gives five lines")
        << 2 << QStringList{"Attack=10", "MinDmg=2", "MaxDmg=4", "Qty=10", "HP=10", "Defense=5"}
        << "Minimum damage: the attacking stack will cause 25 damage, killing 2 enemy creatures;\n"
           "\n"
           "Average damage: the attacking stack will cause 37 damage, killing 3 enemy creatures;\n"
           "\n"
           "Maximum damage: the attacking stack will cause 50 damage, killing 5 enemy creatures.\n";
}

void TestMainWindow::Results()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    QVERIFY(Fill(window, steps));
    const Message message = AnswerMessage(
        [&] { QTest::mouseClick(Child<QPushButton>(window, CalculateButtons[page]), Qt::LeftButton); }, Qt::Key_Escape);
    QCOMPARE(message.Text, "");
    QCOMPARE(ResultText(window, page), expected);
}

void TestMainWindow::Prompts_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("answerFirst");
    QTest::addColumn<QStringList>("answered");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<int>("key");

    const QString noSpell = "Please select the spell.";
    const QString noSkill = "Please choose the skill and its current level.";
    const QString badRange = "Minimum damage must be lower than the maximum damage.";
    const QStringList estates{"SkillName=Estates", "SkLevel=Expert"};
    QTest::newRow("no spell, closed by Enter")
        << 0 << false << QStringList{} << QStringList{} << noSpell << int(Qt::Key_Return);
    QTest::newRow("no spell, closed by Escape")
        << 0 << false << QStringList{} << QStringList{"Fire=Basic"} << noSpell << int(Qt::Key_Escape);
    QTest::newRow("no skill, no level") << 1 << false << QStringList{} << QStringList{} << noSkill
                                        << int(Qt::Key_Return);
    QTest::newRow("a skill without its level")
        << 1 << false << QStringList{} << QStringList{"SkillName=Offense"} << noSkill << int(Qt::Key_Escape);
    QTest::newRow("First Aid after an answer")
        << 1 << true << estates << QStringList{"SkillName=First Aid"}
        << "The effect of First Aid cannot be calculated: the skill has no base values." << int(Qt::Key_Return);
    QTest::newRow("minimum above maximum after an answer, closed by Enter")
        << 2 << true << QStringList{} << QStringList{"MinDmg=5", "MaxDmg=3"} << badRange << int(Qt::Key_Return);
    QTest::newRow("minimum above maximum after an answer, closed by Escape")
        << 2 << true << QStringList{} << QStringList{"MaxDmg=3", "MinDmg=5"} << badRange << int(Qt::Key_Escape);
}

// A prompt shows in the message box and leaves the page's result box as the last answer left it.
void TestMainWindow::Prompts()
{
    QFETCH(int, page);
    QFETCH(bool, answerFirst);
    QFETCH(QStringList, answered);
    QFETCH(QStringList, steps);
    QFETCH(QString, prompt);
    QFETCH(int, key);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    auto *calculate = Child<QPushButton>(window, CalculateButtons[page]);
    if (answerFirst) {
        QVERIFY(Fill(window, answered));
        QCOMPARE(AnswerMessage([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, Qt::Key_Escape).Shown, false);
    }
    const QString before = ResultText(window, page);
    QCOMPARE(before.isEmpty(), !answerFirst);

    QVERIFY(Fill(window, steps));
    const Message message = AnswerMessage([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, Qt::Key(key));
    QCOMPARE(message.Text, prompt);
    QCOMPARE(message.Title, "Korvath Calculator");
    QCOMPARE(message.Icon, QMessageBox::NoIcon);
    QCOMPARE(message.Buttons, QStringList{"OK"});
    QVERIFY(message.ClosedByKey);
    QCOMPARE(ResultText(window, page), before);
}

void TestMainWindow::SecondCalculationReplacesLines()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, 2);
    auto *calculate = Child<QPushButton>(window, "DmgCalculateBtn");
    QVERIFY(Fill(window, {"MaxDmg=4"}));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(ResultText(window, 2).count(u'\n'), 5);
    QVERIFY(Fill(window, {"MaxDmg=1"}));
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(ResultText(window, 2), SingleDamageLine);
}

void TestMainWindow::SpecialtyBoxes_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<bool>("spellSpec");
    QTest::addColumn<bool>("sorcerySpec");
    QTest::addColumn<bool>("targetLevel");

    QTest::newRow("spell specialist") << QStringList{"SpellSpec"} << true << false << true;
    QTest::newRow("Sorcery specialist") << QStringList{"SorcerySpec"} << false << true << false;
    QTest::newRow("Sorcery then spell") << QStringList{"SorcerySpec", "SpellSpec"} << true << false << true;
    QTest::newRow("spell then Sorcery") << QStringList{"SpellSpec", "SorcerySpec"} << false << true << false;
    QTest::newRow("spell checked and unchecked") << QStringList{"SpellSpec", "SpellSpec"} << false << false << false;
    QTest::newRow("Sorcery checked and unchecked")
        << QStringList{"SorcerySpec", "SorcerySpec"} << false << false << false;
    QTest::newRow("spell, Sorcery, spell again")
        << QStringList{"SpellSpec", "SorcerySpec", "SpellSpec"} << true << false << true;
}

void TestMainWindow::SpecialtyBoxes()
{
    QFETCH(QStringList, clicks);
    QFETCH(bool, spellSpec);
    QFETCH(bool, sorcerySpec);
    QFETCH(bool, targetLevel);
    TMainWindow window;
    QVERIFY(Show(window));
    for (const QString &box : clicks)
        QTest::mouseClick(Child<QCheckBox>(window, box), Qt::LeftButton);
    QCOMPARE(Child<QCheckBox>(window, "SpellSpec")->isChecked(), spellSpec);
    QCOMPARE(Child<QCheckBox>(window, "SorcerySpec")->isChecked(), sorcerySpec);
    QCOMPARE(Child<QLabel>(window, "SpellSpecTargetLevelLabel")->isEnabled(), targetLevel);
    QCOMPARE(Child<QWidget>(window, "SpellSpecTargetLevel")->isEnabled(), targetLevel);
}

void TestMainWindow::TargetLevelKeptWhileDisabled()
{
    TMainWindow window;
    QVERIFY(Show(window));
    QVERIFY(Fill(window, {"SpellSpec=checked", "SpellSpecTargetLevel=7", "SorcerySpec=checked"}));
    auto *targetLevel = Child<TSpinEdit>(window, "SpellSpecTargetLevel");
    QVERIFY(!targetLevel->isEnabled());
    QCOMPARE(targetLevel->text(), "7");
    QTest::mouseClick(Child<QCheckBox>(window, "SpellSpec"), Qt::LeftButton);
    QVERIFY(targetLevel->isEnabled());
    QCOMPARE(targetLevel->text(), "7");
}

void TestMainWindow::FieldOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");

    for (const FieldLeavingCase &row : FieldLeavingCases)
        QTest::newRow(row.Name) << QString(row.Typed) << QString(row.Shown) << row.Value;
}

void TestMainWindow::FieldOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, value);
    TMainWindow window;
    QVERIFY(Show(window));
    auto *field = Child<TSpinEdit>(window, "HeroLevel");
    Type(field, typed);
    QCOMPARE(field->text(), typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(FocusedControl(), "HeroSP");
    QCOMPARE(field->text(), shown);
    QCOMPARE(field->Value(), value);
}

void TestMainWindow::FieldSteps_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("shown");

    for (const FieldStepCase &row : FieldStepCases)
        QTest::newRow(row.Name) << QString(row.Typed) << QString(row.How) << QString(row.Shown);
}

void TestMainWindow::FieldSteps()
{
    QFETCH(QString, typed);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    TMainWindow window;
    QVERIFY(Show(window));
    auto *field = Child<TSpinEdit>(window, "HeroLevel");
    Type(field, typed);
    if (how == "Up" || how == "Down") {
        QTest::keyClick(QApplication::focusWidget(), how == "Up" ? Qt::Key_Up : Qt::Key_Down);
    } else {
        QStyleOptionSpinBox option;
        option.initFrom(field);
        option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
        const QStyle::SubControl arrow = how == "up arrow" ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown;
        const QRect rect = field->style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, field);
        QTest::mouseClick(field, Qt::LeftButton, {}, rect.center());
    }
    QCOMPARE(field->text(), shown);
}

void TestMainWindow::CalculateCorrectsFocusedField_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("expected");

    QTest::newRow("spell power 150") << 0 << QStringList{"Spell=Magic Arrow"} << "HeroSP"
                                     << "150"
                                     << "99"
                                     << "1000 HP";
    QTest::newRow("skill hero level 0") << 1 << QStringList{"SkillName=Estates", "SkLevel=Expert"} << "SkillHeroLvl"
                                        << "0"
                                        << "1"
                                        << "Your hero will add 525 gold to your treasury every day.";
    QTest::newRow("quantity 0") << 2 << QStringList{} << "Qty"
                                << "0"
                                << "1" << SingleDamageLine;
}

// A button clicked from code takes no focus, so the field is never left: Calculate must correct it itself.
void TestMainWindow::CalculateCorrectsFocusedField()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, expected);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    QVERIFY(Fill(window, steps));
    auto *spinEdit = Child<TSpinEdit>(window, field);
    Type(spinEdit, typed);
    Child<QPushButton>(window, CalculateButtons[page])->click();
    QCOMPARE(FocusedControl(), field);
    QCOMPARE(spinEdit->text(), shown);
    QCOMPARE(ResultText(window, page), expected);
}

void TestMainWindow::EnterPressesFocusedCalculate_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("spell page, Return") << 0 << QStringList{"Spell=Magic Arrow"} << int(Qt::Key_Return) << "20 HP";
    QTest::newRow("skill page, keypad Enter")
        << 1 << QStringList{"SkillName=Estates", "SkLevel=Expert"} << int(Qt::Key_Enter)
        << "Your hero will add 525 gold to your treasury every day.";
    QTest::newRow("damage page, Return") << 2 << QStringList{} << int(Qt::Key_Return) << SingleDamageLine;
}

void TestMainWindow::EnterPressesFocusedCalculate()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(int, key);
    QFETCH(QString, expected);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    QVERIFY(Fill(window, steps));
    auto *calculate = Child<QPushButton>(window, CalculateButtons[page]);
    calculate->setFocus();
    QTest::keyClick(calculate, Qt::Key(key));
    QCOMPARE(ResultText(window, page), expected);
}

// No button is a default button: Enter in a field or a list calculates nothing.
void TestMainWindow::EnterElsewherePressesNothing()
{
    TMainWindow window;
    QVERIFY(Show(window));
    QVERIFY(Fill(window, {"Spell=Magic Arrow", "HeroSP=3"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Child<QComboBox>(window, "Spell")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ResultText(window, 0), "");
}

void TestMainWindow::FocusOrder_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("order");

    const QStringList spellStart{"Water",    "Fire",    "Air",      "Earth",  "Sorcery",
                                 "WaterOrb", "FireOrb", "EarthOrb", "AirOrb", "SpellSpec"};
    const QStringList spellEnd{"SorcerySpec", "HeroLevel",    "HeroSP", "CalculateSpellBtn",
                               "Spell",       "SpellResults", "Modes"};
    QTest::newRow("spell page: Orb of Silt before Firmament, Calculate before the spell")
        << 0 << QStringList{} << spellStart + spellEnd;
    QTest::newRow("spell page with the target level enabled")
        << 0 << QStringList{"SpellSpec=checked"} << spellStart + QStringList{"SpellSpecTargetLevel"} + spellEnd;
    QTest::newRow("skill page") << 1 << QStringList{} << QStringList{"SkillHeroLvl",      "SkillName",    "SkLevel",
                                                                     "SkillCalculateBtn", "SkillResults", "Modes"};
    QTest::newRow("damage page: hit points before defense, each stack's creature after its fields")
        << 2 << QStringList{}
        << QStringList{"Attack",  "MinDmg",      "MaxDmg",          "Qty",        "AttCreature", "HP",
                       "Defense", "DefCreature", "DmgCalculateBtn", "DmgResults", "Modes"};
}

// From the tab strip, Tab visits the page's controls in order and comes back to the strip.
void TestMainWindow::FocusOrder()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, order);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    QVERIFY(Fill(window, steps));
    Child<QTabWidget>(window, "Modes")->tabBar()->setFocus();
    QStringList visited;
    for (qsizetype step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << FocusedControl();
    }
    QCOMPARE(visited, order);
}

void TestMainWindow::OpenListShowsEightItems_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("itemHeight");
    QTest::addColumn<int>("rowsShown");

    QTest::newRow("22 spells scroll") << 0 << "Spell" << 16 << 8;
    QTest::newRow("13 skills scroll at their own height") << 1 << "SkillName" << 13 << 8;
    QTest::newRow("four levels all shown") << 0 << "Water" << 16 << 4;
}

void TestMainWindow::OpenListShowsEightItems()
{
    QFETCH(int, page);
    QFETCH(QString, list);
    QFETCH(int, itemHeight);
    QFETCH(int, rowsShown);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    auto *box = Child<QComboBox>(window, list);
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *view = box->view();
    QTRY_VERIFY(view->isVisible());
    QCOMPARE(view->visualRect(view->model()->index(0, 0)).height(), itemHeight);
    const int lastShown = view->indexAt(QPoint(1, view->viewport()->height() - 1)).row();
    QCOMPARE(lastShown, rowsShown - 1);
    QCOMPARE(view->viewport()->height(), rowsShown * itemHeight);
    QTest::keyClick(view, Qt::Key_Escape);
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(box->currentText(), "");
}

// Centred on the offscreen platform's screen of 800 × 800; at 150 % and 200 % the window is taller than the screen,
// and its top, where the title bar is, stays at the top of the screen.
void TestMainWindow::PlacedOnScreen()
{
    TMainWindow window;
    QVERIFY(Show(window));
    const QRect area = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    const QPoint offCentre = frame.center() - area.center();
    const QString where = QString("frame %1, %2 %3 x %4 on a screen of %5 x %6")
                              .arg(frame.x())
                              .arg(frame.y())
                              .arg(frame.width())
                              .arg(frame.height())
                              .arg(area.width())
                              .arg(area.height());
    QVERIFY2(qAbs(offCentre.x()) <= 4, qPrintable(where));
    if (window.devicePixelRatio() == 1)
        QVERIFY2(qAbs(offCentre.y()) <= 4, qPrintable(where));
    else
        QVERIFY2(frame.top() == area.top(), qPrintable(where));
}

void TestMainWindow::SharpPictures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("file");

    QTest::newRow("calculator in the header") << "Icon1"
                                              << ":/icons/calculator.xpm";
    QTest::newRow("shield in the header") << "Icon2"
                                          << ":/icons/shield.xpm";
    QTest::newRow("window icon") << ""
                                 << ":/icons/calculator.xpm";
}

// Pixel art stays sharp at every scale: each pixel that a header picture shows is one of the picture's own colours
// or the window's, where smoothing would blend them, and at a whole scale each pixel of the picture is a square. The
// window icon has a double-size drawing above 100 %, each pixel a square of 2 × 2, which is not even read at 100 %.
void TestMainWindow::SharpPictures()
{
    QFETCH(QString, control);
    QFETCH(QString, file);
    TMainWindow window;
    QVERIFY(Show(window));
    const qreal ratio = window.devicePixelRatio();
    const QImage small = QImage(file).convertToFormat(QImage::Format_ARGB32);
    if (control.isEmpty()) {
        const int whole = ratio > 1 ? 2 : 1;
        QCOMPARE(window.windowIcon().availableSizes().contains(QSize(64, 64)), whole == 2);
        QImage drawn =
            window.windowIcon().pixmap(QSize(32, 32), whole).toImage().convertToFormat(QImage::Format_ARGB32);
        drawn.setDevicePixelRatio(1);
        QCOMPARE(drawn, small.scaled(small.size() * whole));
        return;
    }
    auto *picture = Child<QLabel>(window, control);
    const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(drawn.size(), QSize(32, 32) * ratio);
    QSet<QRgb> colours{picture->palette().color(picture->backgroundRole()).rgba()};
    for (int y = 0; y < small.height(); ++y) {
        for (int x = 0; x < small.width(); ++x) {
            if (qAlpha(small.pixel(x, y)) == 255)
                colours << small.pixel(x, y);
        }
    }
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb pixel = drawn.pixel(x, y);
            QVERIFY2(colours.contains(pixel),
                     qPrintable(QString("a blended colour %1 at %2, %3").arg(pixel, 8, 16, QChar(u'0')).arg(x).arg(y)));
            const QRgb original = small.pixel(int(x / ratio), int(y / ratio));
            if (ratio == int(ratio) && qAlpha(original) == 255)
                QCOMPARE(pixel, original);
        }
    }
}

void TestMainWindow::AccessibleNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");

    const auto row = [](const char *control, QAccessible::Role role, const QString &name) {
        QTest::newRow(control) << control << int(role) << name;
    };
    row("Icon1", QAccessible::Graphic, "Information");
    row("Icon2", QAccessible::Graphic, "Information");
    row("Modes", QAccessible::Client, "Calculations");
    row("qt_tabwidget_tabbar", QAccessible::PageTabList, "Spell Effect");
    row("Water", QAccessible::ComboBox, "Water Magic:");
    row("Fire", QAccessible::ComboBox, "Fire Magic:");
    row("Air", QAccessible::ComboBox, "Air Magic:");
    row("Earth", QAccessible::ComboBox, "Earth Magic:");
    row("Sorcery", QAccessible::ComboBox, "Sorcery:");
    row("WaterOrb", QAccessible::CheckBox, "Orb of Driving Rain");
    row("FireOrb", QAccessible::CheckBox, "Orb of Tempestuous Fire");
    row("AirOrb", QAccessible::CheckBox, "Orb of Firmament");
    row("EarthOrb", QAccessible::CheckBox, "Orb of Silt");
    row("SpellSpec", QAccessible::CheckBox, "Yes, he is a specialist in the spell");
    row("SpellSpecTargetLevel", QAccessible::SpinBox, "What's the level of the target?");
    row("SorcerySpec", QAccessible::CheckBox, "Yes, he is a specialist in Sorcery");
    row("HeroLevel", QAccessible::SpinBox, "Enter hero's level:");
    row("HeroSP", QAccessible::SpinBox, "Enter hero's Spell Power:");
    row("Spell", QAccessible::ComboBox, "Spell");
    row("CalculateSpellBtn", QAccessible::Button, "Calculate");
    row("SpellResults", QAccessible::EditableText, "Spell effect result");
    row("SkillHeroLvl", QAccessible::SpinBox, "Hero's level");
    row("SkillName", QAccessible::ComboBox, "Skill");
    row("SkLevel", QAccessible::ComboBox, "Skill level");
    row("SkillCalculateBtn", QAccessible::Button, "Calculate");
    row("SkillResults", QAccessible::EditableText, "Skill effect result");
    row("Attack", QAccessible::SpinBox, "Attack:");
    row("MinDmg", QAccessible::SpinBox, "Min Damage:");
    row("MaxDmg", QAccessible::SpinBox, "Max Damage:");
    row("Qty", QAccessible::SpinBox, "Quantity:");
    row("Defense", QAccessible::SpinBox, "Defense:");
    row("HP", QAccessible::SpinBox, "Hit Points:");
    row("AttCreature", QAccessible::ComboBox, "Your creature:");
    row("DefCreature", QAccessible::ComboBox, "Enemy's creature:");
    row("DmgCalculateBtn", QAccessible::Button, "Calculate");
    row("DmgResults", QAccessible::EditableText, "Damage result");
}

// What a screen reader announces for each control: its role and its name. The labels that name the fields and
// lists bring no accelerator key with them: no control has one.
void TestMainWindow::AccessibleNames()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    TMainWindow window;
    QVERIFY(Show(window));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Child<QWidget>(window, control));
    QVERIFY(accessible != nullptr);
    QCOMPARE(int(accessible->role()), role);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    // Qt tells of a list that takes typed text the key that moves through its items, which is no label's letter.
    const bool typedList = qobject_cast<TCreatureList *>(Child<QWidget>(window, control)) != nullptr;
    QCOMPARE(accessible->text(QAccessible::Accelerator), typedList ? "Down" : "");
}

// A control added without a name fails here, on whichever page it is.
void TestMainWindow::EveryFocusableControlIsNamed()
{
    TMainWindow window;
    QVERIFY(Show(window));
    QList<QAccessibleInterface *> focusable;
    CollectFocusable(QAccessible::queryAccessibleInterface(&window), focusable);
    QStringList reached;
    for (QAccessibleInterface *control : focusable) {
        const QString object = control->object() != nullptr ? control->object()->objectName() : "an item";
        const QString parent = control->parent()->object() != nullptr ? control->parent()->object()->objectName() : "";
        const QString what = QString("%1 (role %2) in %3").arg(object).arg(int(control->role())).arg(parent);
        QVERIFY2(!control->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what + " has no name"));
        reached << object;
    }
    // The creature lists' texts are reached too, inside their lists.
    for (const char *list : {"AttCreature", "DefCreature"}) {
        QLineEdit *text = Child<QComboBox>(window, list)->lineEdit();
        QVERIFY2(std::any_of(focusable.cbegin(), focusable.cend(),
                             [text](QAccessibleInterface *control) { return control->object() == text; }),
                 list);
    }
    for (const char *last : {"DmgResults", "SkillResults", "SpellResults", "qt_tabwidget_tabbar"})
        QVERIFY2(reached.contains(last), last);
}

// Five lists of the same levels, each set to "Expert": each keeps the name of its label, the level is its value.
void TestMainWindow::LevelListsToldApart()
{
    TMainWindow window;
    QVERIFY(Show(window));
    const QStringList lists{"Water", "Fire", "Air", "Earth", "Sorcery"};
    QStringList steps;
    for (const QString &list : lists)
        steps << list + "=Expert";
    QVERIFY(Fill(window, steps));
    QStringList names;
    for (const QString &list : lists) {
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Child<QWidget>(window, list));
        names << accessible->text(QAccessible::Name);
        QCOMPARE(accessible->text(QAccessible::Value), "Expert");
    }
    QCOMPARE(names, QStringList({"Water Magic:", "Fire Magic:", "Air Magic:", "Earth Magic:", "Sorcery:"}));
}

void TestMainWindow::FieldValueForAssistiveTechnology_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    QTest::newRow("at start") << 0 << "HeroLevel" << QStringList{} << ""
                              << "1" << 1 << 1 << 99;
    QTest::newRow("typed 42") << 0 << "HeroLevel" << QStringList{"HeroLevel=42"} << ""
                              << "42" << 42 << 1 << 99;
    QTest::newRow("unreadable text reads the minimum") << 0 << "HeroLevel" << QStringList{"HeroLevel=4x"} << ""
                                                       << "4x" << 1 << 1 << 99;
    QTest::newRow("stepped up from 7") << 0 << "HeroLevel" << QStringList{"HeroLevel=7"} << "Up"
                                       << "8" << 8 << 1 << 99;
    QTest::newRow("stepped down at the minimum") << 0 << "HeroSP" << QStringList{"HeroSP=1"} << "Down"
                                                 << "1" << 1 << 1 << 99;
    QTest::newRow("150 becomes the maximum on leaving") << 0 << "HeroLevel" << QStringList{"HeroLevel=150"} << "leave"
                                                        << "99" << 99 << 1 << 99;
    QTest::newRow("quantity stepped up at its maximum") << 2 << "Qty" << QStringList{"Qty=9999"} << "Up"
                                                        << "9999" << 9999 << 1 << 9999;
    QTest::newRow("set by assistive technology") << 2 << "MinDmg" << QStringList{} << "set 12"
                                                 << "12" << 12 << 1 << 999;
}

// A numeric field tells assistive technology its value and its range.
void TestMainWindow::FieldValueForAssistiveTechnology()
{
    QFETCH(int, page);
    QFETCH(QString, field);
    QFETCH(QStringList, steps);
    QFETCH(QString, action);
    QFETCH(QString, shown);
    QFETCH(int, value);
    QFETCH(int, minimum);
    QFETCH(int, maximum);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    auto *spinEdit = Child<TSpinEdit>(window, field);
    QAccessibleValueInterface *accessible = QAccessible::queryAccessibleInterface(spinEdit)->valueInterface();
    QVERIFY(accessible != nullptr);
    QVERIFY(Fill(window, steps));
    if (action == "Up" || action == "Down")
        QTest::keyClick(QApplication::focusWidget(), action == "Up" ? Qt::Key_Up : Qt::Key_Down);
    else if (action == "leave")
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    else if (action.startsWith("set "))
        accessible->setCurrentValue(action.section(u' ', 1).toInt());
    QCOMPARE(spinEdit->text(), shown);
    QCOMPARE(accessible->currentValue(), QVariant(value));
    QCOMPARE(accessible->minimumValue(), QVariant(minimum));
    QCOMPARE(accessible->maximumValue(), QVariant(maximum));
}

void TestMainWindow::LongResultShowsFromItsStart_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("expected");

    QTest::newRow("spell page: elementals, its longest line")
        << 0 << QStringList{"Air=Expert", "HeroSP=99", "Spell=Summon Air Elemental"} << "396 elementals";
    QTest::newRow("skill page: Estates, Basic, level 1") << 1 << QStringList{"SkillName=Estates", "SkLevel=Basic"}
                                                         << "Your hero will add 131 gold to your treasury every day.";
    QTest::newRow("skill page: Estates, Expert, level 99, its longest line")
        << 1 << QStringList{"SkillHeroLvl=99", "SkillName=Estates", "SkLevel=Expert"}
        << "Your hero will add 2975 gold to your treasury every day.";
    QTest::newRow("damage page: five lines of the largest numbers")
        << 2 << QStringList{"Attack=99", "MinDmg=998", "MaxDmg=999", "Qty=9999", "HP=1", "Defense=1"}
        << "Minimum damage: the attacking stack will cause ";
}

// The start of the result is what the box shows. In the one-line box, moving to the start, as a user would to read
// it, changes nothing on the screen (a read-only line draws no cursor), and the tooltip holds the whole line; at the
// top left of the multi-line box is the first character.
void TestMainWindow::LongResultShowsFromItsStart()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, expected);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    QVERIFY(Fill(window, steps));
    QTest::mouseClick(Child<QPushButton>(window, CalculateButtons[page]), Qt::LeftButton);
    if (page == 2) {
        auto *box = Child<QPlainTextEdit>(window, "DmgResults");
        QVERIFY(box->toPlainText().startsWith(expected));
        QCOMPARE(box->cursorForPosition(QPoint(0, 0)).position(), 0);
        return;
    }
    auto *box = Child<QLineEdit>(window, page == 0 ? "SpellResults" : "SkillResults");
    QCOMPARE(box->text(), expected);
    QCOMPARE(box->toolTip(), expected);
    const QImage shown = box->grab().toImage();
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(box->grab().toImage(), shown);
}

// The form's lists and the rules' (which the command line offers) hold the same names in the same order.
void TestMainWindow::ListsOfferTheRulesNames_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QStringList>("names");

    const auto texts = [](const auto &names) {
        QStringList list;
        for (const std::string_view name : names)
            list << QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
        return list;
    };
    QTest::newRow("spells") << "Spell" << texts(SpellNames());
    for (const char *list : {"Water", "Fire", "Air", "Earth", "Sorcery"})
        QTest::newRow(list) << list << texts(SkillLevelNames);
    QTest::newRow("skills") << "SkillName" << texts(SkillNames());
    QTest::newRow("skill levels") << "SkLevel" << texts(SkLevelNames());
}

void TestMainWindow::ListsOfferTheRulesNames()
{
    QFETCH(QString, list);
    QFETCH(QStringList, names);
    TMainWindow window;
    const auto *box = Child<QComboBox>(window, list);
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, names);
}

QTEST_MAIN(TestMainWindow)
#include "TestMainWindow.moc"
