// The window in another language, as a player of that language uses it: its texts and the game's names in that
// language, the same numbers as in English, and every text whole in its room. The language comes from the
// environment, as the program's start takes it; CTest runs this once for each language the program speaks.
#include "WindowDriver.h"

#include "language/Catalog.h"
#include "language/CatalogSources.h"
#include "language/CatalogTranslator.h"
#include "language/LanguageChoice.h"

#include "rules/Battle.h"
#include "rules/Creatures.h"
#include "rules/GameNames.h"
#include "rules/SkillEffect.h"
#include "rules/SpellEffect.h"

#include "ui/BattlePage.h"
#include "ui/CreatureList.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QLayout>
#include <QTextLayout>

#include <algorithm>

#include <cstdlib>

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text as a multi-line box gives it back, which reads a no-break space (French writes one before a colon) as a
// plain one.
QString AsBoxText(QString text)
{
    return text.replace(QChar::Nbsp, u' ');
}

// The digits of a text in the order they stand: what no translation may change.
QStringList Numbers(const QString &text)
{
    QStringList numbers;
    for (const QRegularExpressionMatch &match : QRegularExpression(QStringLiteral("\\d+")).globalMatch(text))
        numbers << match.captured();
    return numbers;
}

// The texts a player reads on a control: a label's, a button's or a check box's, a tab's.
QStringList ShownTexts(const QWidget &window)
{
    QStringList texts;
    for (const QLabel *label : window.findChildren<QLabel *>())
        texts << label->text();
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QTabWidget *tabs : window.findChildren<QTabWidget *>()) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    }
    texts.removeAll(QString());
    return texts;
}

// Every label, check box and button shown shows its text whole, and a closed list each of its items.
void CheckTextsWhole(const QWidget &area)
{
    for (const QLabel *label : area.findChildren<QLabel *>()) {
        if (!label->pixmap().isNull() || label->text().isEmpty() || !label->isVisible())
            continue;
        const bool wraps = label->wordWrap();
        const QSize needed = wraps ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        QVERIFY2(label->width() >= needed.width() && label->height() >= needed.height(),
                 qPrintable(label->objectName() + ": " + label->text()));
    }
    // A page not shown has not been laid out: what it shows is checked when it is.
    for (const QCheckBox *box : area.findChildren<QCheckBox *>()) {
        if (box->isVisible())
            QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->objectName() + ": " + box->text()));
    }
    for (const QPushButton *button : area.findChildren<QPushButton *>()) {
        if (button->isVisible())
            QVERIFY2(button->width() >= button->fontMetrics().horizontalAdvance(button->text()) + 8,
                     qPrintable(button->objectName() + ": " + button->text()));
    }
    for (const QComboBox *list : area.findChildren<QComboBox *>()) {
        if (list->isEditable() || !list->isVisible())
            continue;
        for (int item = 0; item < list->count(); ++item)
            QVERIFY2(list->width() >= list->fontMetrics().horizontalAdvance(list->itemText(item)) + 20,
                     qPrintable(list->objectName() + ": " + list->itemText(item)));
    }
}

// A label that wraps breaks its lines only at a space, or before or after a Chinese character or mark, never inside
// a word; its last line holds more than the colon (a word, or the figure after it); no line is wider than the label.
void CheckLabelLines(const QWidget &area)
{
    const auto wide = [](QChar character) { return character.unicode() >= 0x2E80; };
    for (const QLabel *label : area.findChildren<QLabel *>()) {
        if (!label->isVisible() || !label->wordWrap() || label->text().isEmpty())
            continue;
        const QString text = label->text();
        QTextLayout layout(text, label->font());
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            QVERIFY2(line.naturalTextWidth() <= label->contentsRect().width() + 0.5, qPrintable(text));
            const int start = line.textStart();
            if (start > 0)
                QVERIFY2(text[start - 1] == u' ' || wide(text[start - 1]) || wide(text[start]),
                         qPrintable(label->objectName() + " breaks inside a word: " + text));
            lines << text.mid(start, line.textLength()).trimmed();
        }
        layout.endLayout();
        QVERIFY2(std::any_of(lines.back().begin(), lines.back().end(), [](QChar c) { return c.isLetterOrNumber(); }),
                 qPrintable(label->objectName() + " leaves its colon alone on a line: " + text));
    }
}

// A control named after the label before it (where Qt does not name it after its buddy label itself) is named
// without the label's colon, in any of the language's forms.
void CheckLabelledNames(const QWidget &area)
{
    for (const QLabel *label : area.findChildren<QLabel *>()) {
        const QWidget *control = label->buddy();
        if (control == nullptr || !label->isVisible() || control->accessibleName().isEmpty())
            continue;
        const QString name = control->accessibleName();
        QVERIFY2(!name.endsWith(u':') && !name.endsWith(u'\uFF1A') && name == name.trimmed(),
                 qPrintable(control->objectName() + " is named '" + name + "'"));
    }
}

// A control keeps its natural height: a layout's, its size hint's; one the form places, a line of its text inside
// its frame.
void CheckNaturalHeights(const QWidget &area)
{
    for (const QWidget *control : area.findChildren<QWidget *>()) {
        const bool field = qobject_cast<const QAbstractSpinBox *>(control) != nullptr ||
                           qobject_cast<const TSpinEdit *>(control) != nullptr ||
                           qobject_cast<const QComboBox *>(control) != nullptr ||
                           qobject_cast<const QAbstractButton *>(control) != nullptr;
        if (!field || !control->isVisible() || control->objectName().startsWith(u"qt_"))
            continue;
        const bool laidOut = control->parentWidget() != nullptr && control->parentWidget()->layout() != nullptr &&
                             control->parentWidget()->layout()->indexOf(const_cast<QWidget *>(control)) >= 0;
        const int natural = laidOut ? control->sizeHint().height() : control->fontMetrics().height() + 2;
        QVERIFY2(control->height() >= natural, qPrintable(QStringLiteral("%1 is %2 high, below its %3")
                                                              .arg(control->objectName())
                                                              .arg(control->height())
                                                              .arg(natural)));
    }
}

// No control of a page leaves it or lies over another.
void CheckNoOverlaps(const QWidget &page)
{
    const QList<QWidget *> controls = page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *control : controls) {
        if (!control->isVisibleTo(&page))
            continue;
        QVERIFY2(page.rect().contains(control->geometry()), qPrintable(control->objectName() + " leaves its page"));
        for (const QWidget *other : controls) {
            if (other == control || !other->isVisibleTo(&page))
                continue;
            // The orbs' boxes, 17 high at steps of 16, share one blank row of pixels by design.
            const QRect common = control->geometry() & other->geometry();
            QVERIFY2(common.width() <= 1 || common.height() <= 1,
                     qPrintable(control->objectName() + " overlaps " + other->objectName()));
        }
    }
}

// Types the name into the creature list, as a keyboard layout or an input method sends any script's keys (keyClicks
// takes Latin-1 only), and takes it with Enter.
void TypeCreature(QComboBox *list, const QString &name)
{
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    for (const QChar character : name)
        QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
}

// The working box that the button opens: its text, and whether it fits in it, every line shown across the box's
// width and the buttons' texts whole.
struct SeenWorking
{
    QString Text;
    bool Fits = false;
};

SeenWorking OpenWorking(QPushButton *button)
{
    SeenWorking seen;
    AnswerModal([button] { QTest::mouseClick(button, Qt::LeftButton); },
                [&seen](QDialog *box) {
                    seen.Text = box->findChild<QPlainTextEdit *>("WorkingText")->toPlainText();
                    const auto *text = box->findChild<QPlainTextEdit *>("WorkingText");
                    seen.Fits = !text->horizontalScrollBar()->isVisible();
                    for (const QPushButton *each : box->findChildren<QPushButton *>())
                        seen.Fits = seen.Fits && each->width() >= each->fontMetrics().horizontalAdvance(each->text());
                },
                Qt::Key_Escape);
    return seen;
}

} // namespace

class TestWindowLanguages : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void TextsAreTheLanguages();
    void ListsShowTheGameNames();
    void Answers_data();
    void Answers();
    void PromptInTheLanguage();
    void CreatureFoundByTheNameShown();
    void WorkingInTheLanguage();
    void TextsFitTheirRoom();

private:
    Language Speaks = Language::English;
    Catalog Texts;
};

void TestWindowLanguages::initTestCase()
{
    QApplication::setApplicationDisplayName("Korvath Calculator");
    Speaks = LanguageOfEnvironment();
    QVERIFY2(Speaks != Language::English, "set LANGUAGE to the language under test");
    InstallLanguage(Speaks);
    Texts = Catalog::Read(Speaks, CatalogSource(Speaks));
}

// No control shows an English text that the language's catalog translates: the form's texts, the Battle page's and
// the header's all come through the catalog.
void TestWindowLanguages::TextsAreTheLanguages()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, 3);
    QStringList english;
    for (const QString &text : ShownTexts(window)) {
        if (Utf8(Texts.Find(text.toStdString())) != text)
            english << text;
    }
    QVERIFY2(english.isEmpty(), qPrintable(english.join(u'|')));
    // Every label ends with the colon as the language writes it: French with a no-break space before it, Chinese
    // with its own.
    const QString colon = Utf8(Texts.Find("%1:")).mid(2);
    for (const QLabel *label : window.findChildren<QLabel *>()) {
        if (label->text().endsWith(u':') || label->text().endsWith(u'：'))
            QVERIFY2(label->text().endsWith(colon), qPrintable(label->objectName() + ": " + label->text()));
    }
    QCOMPARE(Child<QPushButton>(window, "CalculateSpellBtn")->text(), Utf8(Texts.Find("Calculate")));
    QVERIFY(Child<QPushButton>(window, "CalculateSpellBtn")->text() != "Calculate");
}

void TestWindowLanguages::ListsShowTheGameNames()
{
    TMainWindow window;
    const auto *spells = Child<QComboBox>(window, "Spell");
    const std::vector<std::string_view> names = SpellNames();
    QCOMPARE(spells->count(), static_cast<int>(names.size()));
    for (int row = 0; row < spells->count(); ++row)
        QCOMPARE(spells->itemText(row), Utf8(NameIn(Speaks, names[static_cast<std::size_t>(row)])));
    const auto *levels = Child<QComboBox>(window, "Fire");
    for (int row = 0; row < levels->count(); ++row)
        QCOMPARE(levels->itemText(row), Utf8(NameIn(Speaks, SkillLevelNames[row])));
    QCOMPARE(Child<QCheckBox>(window, "FireOrb")->text(), Utf8(NameIn(Speaks, "Orb of Tempestuous Fire")));
}

void TestWindowLanguages::Answers_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("english");

    QTest::newRow("Fireball, Expert Fire, its orb, spell power 5")
        << 0 << QStringList{"Fire=Expert", "FireOrb=checked", "HeroSP=5", "Spell=Fireball"} << "165 HP";
    QTest::newRow("Summon Water Elemental")
        << 0 << QStringList{"Water=Advanced", "HeroSP=10", "Spell=Summon Water Elemental"} << "30 elementals";
    QTest::newRow("Estates, Expert") << 1 << QStringList{"SkillName=Estates", "SkLevel=Expert"}
                                     << "Your hero will add 525 gold to your treasury every day.";
    QTest::newRow("Offense, Advanced, hero level 5")
        << 1 << QStringList{"SkillHeroLvl=5", "SkillName=Offense", "SkLevel=Advanced"}
        << "Overall skill effect is 25%.";
    QTest::newRow("damage range")
        << 2 << QStringList{"Attack=10", "MinDmg=2", "MaxDmg=4", "Qty=10", "HP=10", "Defense=5"}
        << "Minimum damage: the attacking stack will cause 25 damage, killing 2 enemy creatures;\n"
           "\n"
           "Average damage: the attacking stack will cause 37 damage, killing 3 enemy creatures;\n"
           "\n"
           "Maximum damage: the attacking stack will cause 50 damage, killing 5 enemy creatures.\n";
}

// The player picks the items by the names the lists show; the answer is the English one in the language, with
// the same numbers.
void TestWindowLanguages::Answers()
{
    QFETCH(int, page);
    QFETCH(QStringList, steps);
    QFETCH(QString, english);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, page);
    // Lists by the names they show, boxes by the keyboard: a box wider than its shorter text takes no click at
    // its middle.
    for (const QString &step : steps) {
        const QString name = step.section(u'=', 0, 0);
        const QString value = step.section(u'=', 1);
        QWidget *control = Child<QWidget>(window, name);
        if (auto *list = qobject_cast<QComboBox *>(control)) {
            QVERIFY2(Choose(list, SpokenName(value.toStdString())), qPrintable(step));
        } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Space);
            QVERIFY(box->isChecked());
        } else {
            Type(static_cast<TSpinEdit *>(control), value);
        }
    }
    QTest::mouseClick(Child<QPushButton>(window, CalculateButtons[page]), Qt::LeftButton);
    QString expected;
    for (const QString &line : english.split(u'\n'))
        expected += Utf8(Texts.Translate(line.toStdString())) + u'\n';
    expected.chop(1);
    const QString result = ResultText(window, page);
    QCOMPARE(result, page == 2 ? AsBoxText(expected) : expected);
    QVERIFY(result != english);
    QCOMPARE(Numbers(result), Numbers(english));
}

void TestWindowLanguages::PromptInTheLanguage()
{
    TMainWindow window;
    QVERIFY(Show(window));
    const Message message = AnswerMessage(
        [&] { QTest::mouseClick(Child<QPushButton>(window, "CalculateSpellBtn"), Qt::LeftButton); }, Qt::Key_Escape);
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, Utf8(Texts.Find("Please select the spell.")));
    QVERIFY(message.Text != "Please select the spell.");
    // The box's own button is Qt's, in Qt's translation of the language.
    QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel", "Qt's translations are not loaded");
    QCOMPARE(message.Buttons, QStringList{QCoreApplication::translate("QPlatformTheme", "OK")});
}

// The name the player's edition prints finds the creature and brings its figures in; the list shows the name.
void TestWindowLanguages::CreatureFoundByTheNameShown()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, 2);
    const CreatureRow *archangel = FindCreature("Archangel");
    const QString name = Utf8(CreatureName(*archangel, Speaks));
    auto *list = Child<QComboBox>(window, "AttCreature");
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    // Keys of any script, as a keyboard layout or an input method sends them; keyClicks takes Latin-1 only.
    for (const QChar character : name)
        QTest::sendKeyEvent(QTest::Click, list->lineEdit(), Qt::Key_unknown, QString(character), Qt::NoModifier);
    QTest::keyClick(list->lineEdit(), Qt::Key_Return);
    QCOMPARE(list->currentText(), name);
    QCOMPARE(Child<TSpinEdit>(window, "Attack")->Value(), archangel->Attack);
}

// The working box speaks the language as the terminal's --explain does, each step the rules' own translated, and
// lies on the screen: the Spell Effect page's working, and the Battle page's, the longest.
void TestWindowLanguages::WorkingInTheLanguage()
{
    const auto spoken = [this](const Working &working) {
        QStringList steps;
        for (const std::string &step : working.Steps)
            steps << Utf8(Texts.Translate(step));
        return AsBoxText(steps.join(u'\n'));
    };
    const auto english = [](const Working &working) {
        QStringList steps;
        for (const std::string &step : working.Steps)
            steps << QString::fromStdString(step);
        return steps.join(u'\n');
    };
    TMainWindow window;
    QVERIFY(Show(window));
    QVERIFY(Choose(Child<QComboBox>(window, "Fire"), SpokenName("Expert")));
    QVERIFY(Choose(Child<QComboBox>(window, "Spell"), SpokenName("Fireball")));
    QTest::mouseClick(Child<QPushButton>(window, "CalculateSpellBtn"), Qt::LeftButton);
    Working spellWorking;
    CalculateSpellEffect({.Spell = "Fireball", .Fire = "Expert"}, &spellWorking);
    const SeenWorking spell = OpenWorking(Child<QPushButton>(window, "SpellWorkingBtn"));
    QCOMPARE(spell.Text, spoken(spellWorking));
    QVERIFY(spell.Text != english(spellWorking));
    QVERIFY(spell.Fits);

    OpenPage(window, 3);
    auto *page = window.findChild<TBattlePage *>();
    TypeCreature(Child<QComboBox>(*page, "AttCreature"), Utf8(CreatureName(*FindCreature("Archangel"), Speaks)));
    auto *sides = Child<QTabWidget>(*page, "BattleSides");
    sides->setCurrentIndex(1);
    TypeCreature(Child<QComboBox>(*page, "DefCreature"), Utf8(CreatureName(*FindCreature("Black Dragon"), Speaks)));
    QVERIFY(Choose(Child<QComboBox>(*page, "DefArmorer"), SpokenName("Basic")));
    QTest::mouseClick(Child<QPushButton>(*page, "BattleCalculateBtn"), Qt::LeftButton);
    BattleRequest request;
    request.AttCreature = "Archangel";
    request.DefCreature = "Black Dragon";
    request.DefArmorer = "Basic";
    Working battleWorking;
    CalculateBattle(request, &battleWorking);
    const SeenWorking battle = OpenWorking(Child<QPushButton>(*page, "BattleWorkingBtn"));
    QCOMPARE(battle.Text, spoken(battleWorking));
    QVERIFY(battle.Text != english(battleWorking));
    QVERIFY(battle.Fits);
}

// Every page as a player sees it, each of the Battle page's stacks and its odds in their turn: every text whole,
// every label on one line or broken only at a space, no control over another nor squeezed. The odds answer a
// question whose lines are among their longest: no stack destroys the enemy's for certain, and a fight that is lost.
void TestWindowLanguages::TextsFitTheirRoom()
{
    TMainWindow window;
    QVERIFY(Show(window));
    QCOMPARE(window.size(), QSize(711, 559));
    const char *const pages[] = {"SpellTab", "SkillTab", "DamageTab", "BattleTab"};
    for (int page = 0; page < 4; ++page) {
        OpenPage(window, page);
        const QWidget &shown = *Child<QWidget>(window, pages[page]);
        CheckNoOverlaps(shown);
        auto *sides = page == 3 ? Child<QTabWidget>(window, "BattleSides") : nullptr;
        if (sides != nullptr) {
            TypeCreature(Child<QComboBox>(shown, "AttCreature"), Utf8(CreatureName(*FindCreature("Pikeman"), Speaks)));
            Type(Child<TSpinEdit>(shown, "AttQty"), "1000");
            sides->setCurrentIndex(1);
            TypeCreature(Child<QComboBox>(shown, "DefCreature"),
                         Utf8(CreatureName(*FindCreature("Swordsman"), Speaks)));
            Type(Child<TSpinEdit>(shown, "DefQty"), "300");
        }
        for (int side = 0; side < (sides != nullptr ? sides->count() : 1); ++side) {
            if (sides != nullptr) {
                sides->setCurrentIndex(side);
                QApplication::processEvents();
                // The fight's lines once it is done.
                if (auto *stop = shown.findChild<QPushButton *>("FightStop"))
                    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 20000);
                // Laid out again for the lines the fight's end has just written.
                QApplication::processEvents();
                CheckNoOverlaps(*sides->currentWidget());
            }
            CheckTextsWhole(shown);
            CheckLabelLines(shown);
            CheckNaturalHeights(shown);
            CheckLabelledNames(shown);
            if (QTest::currentTestFailed())
                return;
        }
    }
    CheckNoOverlaps(*Child<QWidget>(window, "StrikeControls"));
    // The header's help ends above the pages.
    QVERIFY(Child<QLabel>(window, "ShortHelp2")->geometry().bottom() < Child<QWidget>(window, "Modes")->y());
}

QTEST_MAIN(TestWindowLanguages)
#include "TestWindowLanguages.moc"
