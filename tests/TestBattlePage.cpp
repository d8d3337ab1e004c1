// The Battle page driven as a player drives it: built when its tab is first opened, each stack on its own tab, the
// answers those of the battle rule for what the controls hold, and every control whole, named and in reading order;
// its odds built when their tab is first opened, each figure the rules' and each chart's table for a screen reader
// the terminal's lines, and a fight that can be stopped.
#include "tests/Describe.h"
#include "tests/WindowDriver.h"
#include "ui/BattlePage.h"
#include "ui/CreatureList.h"
#include "ui/OddsChart.h"
#include "ui/OddsView.h"
#include "ui/WorkingButton.h"

#include "rules/Battle.h"
#include "rules/Fight.h"
#include "rules/Odds.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QCompleter>
#include <QLabel>

Q_DECLARE_METATYPE(BattleRequest)

namespace {

constexpr int BattlePage = 3;

QString Named(const QWidget *widget)
{
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
            return widget->objectName();
    }
    return {};
}

// The Battle page's own control: the Damage page has lists of the same names, and the Spell Effect page a Spell.
template <typename T> T *Control(const TMainWindow &window, const QString &name)
{
    return Child<T>(*window.findChild<TBattlePage *>(), name);
}

// Brings the stack's tab to the front when the control is on a stack's page, as a player clicks it.
void Reach(TMainWindow &window, QWidget *control)
{
    auto *sides = Control<QTabWidget>(window, "BattleSides");
    for (int side = 0; side < sides->count(); ++side) {
        if (sides->widget(side)->isAncestorOf(control) && sides->currentIndex() != side)
            QTest::mouseClick(sides->tabBar(), Qt::LeftButton, {}, sides->tabBar()->tabRect(side).center());
    }
}

// "Name=value" steps as Fill takes them, a creature typed into its list and chosen with Enter.
bool Set(TMainWindow &window, const QStringList &steps)
{
    for (const QString &step : steps) {
        QWidget *control = Control<QWidget>(window, step.section(u'=', 0, 0));
        const QString value = step.section(u'=', 1);
        Reach(window, control);
        if (auto *list = qobject_cast<TCreatureList *>(control)) {
            QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), value);
            QAbstractItemView *offer = list->findChild<QCompleter *>()->popup();
            QTest::keyClick(offer->isVisible() ? offer : QApplication::focusWidget(), Qt::Key_Return);
            if (list->Creature() == nullptr || list->currentText() != value)
                return false;
        } else if (auto *list = qobject_cast<QComboBox *>(control)) {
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

void CollectFocusable(QAccessibleInterface *node, QList<QAccessibleInterface *> &focusable)
{
    if (node == nullptr || node->state().invisible)
        return;
    if (node->state().focusable)
        focusable << node;
    for (int child = 0; child < node->childCount(); ++child)
        CollectFocusable(node->child(child), focusable);
}

QString Result(const TMainWindow &window)
{
    return Control<QPlainTextEdit>(window, "BattleResults")->toPlainText();
}

// The odds' tab, beside the stacks', clicked.
void OpenOdds(TMainWindow &window)
{
    QTabBar *tabs = Control<QTabWidget>(window, "BattleSides")->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
}

// A line as the label shows it, which keeps a number with its percent sign by a no-break space.
QString Shown(const TMainWindow &window, const QString &label)
{
    return Control<QLabel>(window, label)->text().replace(QChar::Nbsp, u' ');
}

// What a screen reader finds in the chart: its role, and the table of its figures.
QString Table(const TMainWindow &window, const QString &chart)
{
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(Control<TOddsChart>(window, chart));
    return reader->role() == QAccessible::Chart ? reader->text(QAccessible::Description) : QString("not a chart");
}

// The lines of the rules' answer from the first that starts with heading, through the indented lines after it:
// nothing where it has no such line.
QString Block(const CalcOutcome &outcome, const std::string &heading)
{
    QStringList block;
    for (const std::string &line : outcome.Lines) {
        if (block.isEmpty() ? line.starts_with(heading) : line.starts_with("  "))
            block << QString::fromStdString(line);
        else if (!block.isEmpty())
            break;
    }
    return block.join(u'\n');
}

} // namespace

class TestBattlePage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void BuiltWhenFirstOpened();
    void Answers_data();
    void Answers();
    void PromptClearsTheAnswer();
    void StrikeEnablesItsControls();
    void TextsFitTheirControls();
    void EveryFocusableControlIsNamed();
    void RulesChooseTheCreatures();
    void FocusInReadingOrder();
    void Odds_data();
    void Odds();
    void OddsFollowTheStrike();
    void FightCanBeStopped();
};

void TestBattlePage::initTestCase()
{
    QApplication::setApplicationDisplayName("Korvath Calculator");
}

void TestBattlePage::BuiltWhenFirstOpened()
{
    TMainWindow window;
    QVERIFY(Show(window));
    QCOMPARE(window.findChild<TBattlePage *>(), nullptr);
    OpenPage(window, BattlePage);
    QVERIFY(window.findChild<TBattlePage *>() != nullptr);
    OpenPage(window, 0);
    OpenPage(window, BattlePage);
    QCOMPARE(window.findChildren<TBattlePage *>().size(), 1);
    // The odds likewise, within the page.
    QCOMPARE(window.findChild<TOddsView *>(), nullptr);
    OpenOdds(window);
    QVERIFY(window.findChild<TOddsView *>() != nullptr);
}

void TestBattlePage::Answers_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<BattleRequest>("request");

    BattleRequest question;
    question.AttCreature = "Pikeman";
    question.AttQty = 10;
    question.AttOffense = "Expert";
    question.AttBless = "Basic";
    question.DefCreature = "Black Dragon";
    question.DefQty = 5;
    question.DefArmorer = "Basic";
    QTest::newRow("10 Pikemen with Expert Offense and Bless against Black Dragons with Basic Armorer")
        << QStringList{"AttCreature=Pikeman",      "AttQty=10", "AttOffense=Expert", "AttBless=Basic",
                       "DefCreature=Black Dragon", "DefQty=5",  "DefArmorer=Basic"}
        << question;

    BattleRequest volley;
    volley.Strike = "Ranged";
    volley.Far = true;
    volley.AttCreature = "Marksman";
    volley.AttQty = 25;
    volley.AttArchery = "Advanced";
    volley.AttSpecialty = "Archery";
    volley.AttHeroLevel = 12;
    volley.AttLucky = true;
    volley.DefCreature = "Griffin";
    volley.DefQty = 14;
    volley.DefAirShield = "Expert";
    volley.DefHeroDefense = 4;
    QTest::newRow("a lucky volley from afar into Air Shield")
        << QStringList{"AttCreature=Marksman", "AttQty=25",        "AttArchery=Advanced", "AttSpecialty=Archery",
                       "AttHeroLevel=12",      "AttLuck=Lucky",    "DefCreature=Griffin", "DefQty=14",
                       "DefAirShield=Expert",  "DefHeroDefense=4", "Strike=Ranged",       "Far=checked"}
        << volley;

    BattleRequest melee;
    melee.AttCreature = "Crusader";
    melee.AttQty = 12;
    melee.AttHeroAttack = 5;
    melee.AttPrayer = "Advanced";
    melee.AttShield = "Basic";
    melee.DefCreature = "Swordsman";
    melee.DefQty = 20;
    melee.DefOffense = "Basic";
    melee.DefLucky = true;
    melee.DefStoneSkin = "Expert";
    QTest::newRow("Crusaders strike twice around the answer") << QStringList{"AttCreature=Crusader",
                                                                             "AttQty=12",
                                                                             "AttHeroAttack=5",
                                                                             "AttPrayer=Advanced",
                                                                             "AttShield=Basic",
                                                                             "DefCreature=Swordsman",
                                                                             "DefQty=20",
                                                                             "DefOffense=Basic",
                                                                             "DefLuck=Lucky",
                                                                             "DefStoneSkin=Expert"}
                                                              << melee;

    BattleRequest hota;
    hota.Rules = "Horn of the Abyss";
    hota.AttCreature = "Haspid";
    hota.AttQty = 10;
    hota.AttLucky = true;
    hota.DefCreature = "Nix Warrior";
    hota.DefQty = 12;
    hota.DefUnlucky = true;
    QTest::newRow("Horn of the Abyss: lucky Haspids strike Nix Warriors, whose answer is unlucky")
        << QStringList{"Rules=Horn of the Abyss", "AttCreature=Haspid", "AttQty=10",      "AttLuck=Lucky",
                       "DefCreature=Nix Warrior", "DefQty=12",          "DefLuck=Unlucky"}
        << hota;

    BattleRequest spell;
    spell.Strike = "Spell";
    spell.Spell = "Fireball";
    spell.SpellDamage = 165;
    spell.DefCreature = "Gold Golem";
    spell.DefQty = 10;
    spell.DefProtection = "Advanced";
    QTest::newRow("a Fireball against Gold Golems under Protection")
        << QStringList{"DefCreature=Gold Golem", "DefQty=10",      "DefProtection=Advanced",
                       "Strike=Spell",           "Spell=Fireball", "SpellDamage=165"}
        << spell;
}

void TestBattlePage::Answers()
{
    QFETCH(QStringList, steps);
    QFETCH(BattleRequest, request);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    QVERIFY(Set(window, steps));
    const Message message = AnswerMessage(
        [&] { QTest::mouseClick(Control<QPushButton>(window, "BattleCalculateBtn"), Qt::LeftButton); }, Qt::Key_Return);
    QVERIFY2(!message.Shown, qPrintable(message.Text));
    QCOMPARE(Result(window), QString::fromStdString(Describe(CalculateBattle(request))));
    // The working of that answer is offered.
    Working working;
    CalculateBattle(request, &working);
    QCOMPARE(Control<TWorkingButton>(window, "BattleWorkingBtn")->Steps().size(), qsizetype(working.Steps.size()));
}

// A prompt takes away the answer shown, which answered other inputs, and its working.
void TestBattlePage::PromptClearsTheAnswer()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    QVERIFY(Set(window, {"AttCreature=Archangel", "DefCreature=Devil"}));
    auto *calculate = Control<QPushButton>(window, "BattleCalculateBtn");
    auto *working = Control<TWorkingButton>(window, "BattleWorkingBtn");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QVERIFY(Result(window).startsWith("Strike: "));
    QVERIFY(working->isEnabled());
    QVERIFY(Set(window, {"Strike=Ranged"}));
    const Message message = AnswerMessage([&] { QTest::mouseClick(calculate, Qt::LeftButton); }, Qt::Key_Return);
    QVERIFY(message.Shown);
    QCOMPARE(message.Text, "Archangel cannot shoot.");
    QCOMPARE(Result(window), QString());
    QVERIFY(!working->isEnabled());
}

// A control that counts for another kind of strike waits disabled, and keeps what it holds.
void TestBattlePage::StrikeEnablesItsControls()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    const QStringList controls{"Hexes", "Far", "Wall", "Spell", "SpellDamage", "OrbOfVulnerability"};
    const QList<QStringList> enabled{{"Hexes"}, {"Far", "Wall"}, {"Spell", "SpellDamage", "OrbOfVulnerability"}};
    const QStringList strikes{"Melee", "Ranged", "Spell"};
    for (qsizetype strike = 0; strike < strikes.size(); ++strike) {
        QVERIFY(Set(window, {"Strike=" + strikes[strike]}));
        for (const QString &control : controls)
            QCOMPARE(Control<QWidget>(window, control)->isEnabled(), enabled[strike].contains(control));
    }
}

// At every scale each text shows whole, and each control lies within the page.
void TestBattlePage::TextsFitTheirControls()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    auto *sides = Control<QTabWidget>(window, "BattleSides");
    auto *page = window.findChild<TBattlePage *>();
    for (int side = 0; side < sides->count(); ++side) {
        sides->setCurrentIndex(side);
        QApplication::processEvents();
        for (QWidget *control : page->findChildren<QWidget *>()) {
            if (!control->isVisible() || Named(control) != control->objectName() || control->objectName().isEmpty())
                continue;
            const QRect placed(control->mapTo(page, QPoint(0, 0)), control->size());
            QVERIFY2(page->rect().contains(placed), qPrintable(control->objectName() + " leaves the page"));
            if (qobject_cast<QLabel *>(control) || qobject_cast<QCheckBox *>(control) ||
                qobject_cast<QPushButton *>(control))
                QVERIFY2(control->width() >= control->sizeHint().width() &&
                             control->height() >= control->minimumSizeHint().height(),
                         qPrintable(control->objectName()));
            if (auto *list = qobject_cast<QComboBox *>(control); list != nullptr && !list->isEditable()) {
                for (int item = 0; item < list->count(); ++item)
                    QVERIFY2(list->width() >= list->fontMetrics().horizontalAdvance(list->itemText(item)) + 20,
                             qPrintable(control->objectName() + ": " + list->itemText(item)));
            }
        }
    }
}

void TestBattlePage::EveryFocusableControlIsNamed()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    auto *sides = Control<QTabWidget>(window, "BattleSides");
    QStringList names;
    for (int side = 0; side < sides->count(); ++side) {
        sides->setCurrentIndex(side);
        QApplication::processEvents();
        QList<QAccessibleInterface *> focusable;
        CollectFocusable(QAccessible::queryAccessibleInterface(window.findChild<TBattlePage *>()), focusable);
        for (QAccessibleInterface *control : focusable) {
            const QString name = control->text(QAccessible::Name).trimmed();
            const QString object =
                control->object() != nullptr ? Named(qobject_cast<QWidget *>(control->object())) : QString("an item");
            QVERIFY2(!name.isEmpty(), qPrintable(object + " has no name"));
            names << name;
        }
    }
    // The two stacks' controls are told apart by their side.
    QVERIFY(names.contains("Your stack: Offense"));
    QVERIFY(names.contains("Enemy stack: Offense"));
    QVERIFY(names.contains("Enemy stack: Protection"));
}

// The rules say which creatures the lists offer and whether a stack may be unlucky: a creature of Horn of the Abyss
// is chosen no longer under the complete edition's rules, nor is bad luck, and one of both rule sets stays.
void TestBattlePage::RulesChooseTheCreatures()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    QVERIFY(Set(window, {"Rules=Horn of the Abyss", "AttCreature=Sea Dog", "AttLuck=Unlucky", "DefCreature=Angel"}));
    auto *rules = Control<QComboBox>(window, "Rules");
    QVERIFY(Choose(rules, "Complete edition"));
    QCOMPARE(Control<TCreatureList>(window, "AttCreature")->Creature(), nullptr);
    QCOMPARE(Control<TCreatureList>(window, "DefCreature")->Creature()->Name, std::string_view("Angel"));
    QCOMPARE(Control<QComboBox>(window, "AttLuck")->currentIndex(), 0);
    QVERIFY(!Set(window, {"AttLuck=Unlucky"}));
    QVERIFY(!Set(window, {"AttCreature=Sea Dog"}));
}

void TestBattlePage::FocusInReadingOrder()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    Control<QWidget>(window, "AttCreature")->setFocus();
    QStringList visited{Named(QApplication::focusWidget())};
    while (visited.size() < 40 && visited.back() != "BattleResults") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Named(QApplication::focusWidget());
    }
    const QStringList expected{"AttCreature",  "AttQty",       "AttLuck",      "AttHeroAttack",      "AttHeroDefense",
                               "AttSpecialty", "AttHeroLevel", "AttOffense",   "AttArchery",         "AttArmorer",
                               "AttBless",     "AttCurse",     "AttBloodlust", "AttPrecision",       "AttWeakness",
                               "AttStoneSkin", "AttPrayer",    "AttFrenzy",    "AttDisruptingRay",   "AttShield",
                               "AttAirShield", "Strike",       "Hexes",        "BattleCalculateBtn", "BattleResults"};
    QVERIFY2(visited == expected, qPrintable(visited.join(", ")));
    // The odds are read after the stacks, before the strike; the button that stops a fight waits for one.
    OpenOdds(window);
    Control<QWidget>(window, "OddsSection")->setFocus();
    QTRY_VERIFY(!Control<QPushButton>(window, "FightStop")->isEnabled());
    visited = QStringList{Named(QApplication::focusWidget())};
    while (visited.size() < 10 && visited.back() != "Strike") {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << Named(QApplication::focusWidget());
    }
    QCOMPARE(visited.join(", "), "OddsSection, KillsChart, FightSide, LeftChart, Strike");
}

void TestBattlePage::Odds_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<BattleRequest>("request");

    BattleRequest dragons;
    dragons.AttCreature = "Black Dragon";
    dragons.AttQty = 20;
    dragons.DefCreature = "Archangel";
    dragons.DefQty = 8;
    QTest::newRow("20 Black Dragons strike 8 Archangels, who strike back")
        << QStringList{"AttCreature=Black Dragon", "AttQty=20", "DefCreature=Archangel", "DefQty=8"} << dragons;

    BattleRequest crusaders;
    crusaders.AttCreature = "Crusader";
    crusaders.AttQty = 12;
    crusaders.AttBless = "Basic";
    crusaders.DefCreature = "Swordsman";
    crusaders.DefQty = 20;
    crusaders.DefLucky = true;
    QTest::newRow("blessed Crusaders strike twice around a lucky retaliation")
        << QStringList{"AttCreature=Crusader",  "AttQty=12", "AttBless=Basic",
                       "DefCreature=Swordsman", "DefQty=20", "DefLuck=Lucky"}
        << crusaders;

    BattleRequest volley;
    volley.Strike = "Ranged";
    volley.AttCreature = "Marksman";
    volley.AttQty = 25;
    volley.DefCreature = "Griffin";
    volley.DefQty = 14;
    QTest::newRow("Marksmen shoot twice, unanswered")
        << QStringList{"AttCreature=Marksman", "AttQty=25", "DefCreature=Griffin", "DefQty=14", "Strike=Ranged"}
        << volley;

    BattleRequest preempted;
    preempted.Rules = "Horn of the Abyss";
    preempted.Strike = "Ranged";
    preempted.AttCreature = "Archer";
    preempted.AttQty = 20;
    preempted.DefCreature = "Gunslinger";
    preempted.DefQty = 5;
    QTest::newRow("Horn of the Abyss: Gunslingers shoot the Archers first")
        << QStringList{"Rules=Horn of the Abyss", "AttCreature=Archer", "AttQty=20",
                       "DefCreature=Gunslinger",  "DefQty=5",           "Strike=Ranged"}
        << preempted;
}

// Each section's chart holds the rules' figures, the terminal's lines word for word in its table; a section the
// strike has not shows no bars. The stack it takes is the terminal's, and so is the fight, for either side.
void TestBattlePage::Odds()
{
    QFETCH(QStringList, steps);
    QFETCH(BattleRequest, request);
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    QVERIFY(Set(window, steps));
    OpenOdds(window);

    const CalcOutcome odds = CalculateOdds(request);
    QVERIFY2(!odds.IsPrompt(), odds.Prompt.c_str());
    const std::string sections[] = {
        "Strike, enemy creatures killed:", "Retaliation, your creatures killed:",
        "Second strike, enemy creatures killed by both strikes:", "Preemptive shot, your creatures killed:"};
    auto *section = Control<QComboBox>(window, "OddsSection");
    // The preemptive shot is a section of the list only where the enemy shoots first.
    QCOMPARE(section->count(), Block(odds, sections[3]).isEmpty() ? 3 : 4);
    for (int chosen = section->count() - 1; chosen >= 0; --chosen) {
        QVERIFY(Choose(section, section->itemText(chosen)));
        const QString expected = Block(odds, sections[chosen]);
        if (expected.isEmpty())
            QCOMPARE(Control<TOddsChart>(window, "KillsChart")->Chosen(), -1);
        else
            QCOMPARE(Table(window, "KillsChart"), expected);
    }
    // The keys reach each bar, whose figures a screen reader reads as the chart's value.
    const QStringList strike = Block(odds, sections[0]).split(u'\n');
    QVERIFY(strike.size() > 1);
    auto *chart = Control<TOddsChart>(window, "KillsChart");
    chart->setFocus();
    for (const auto &[key, line] : {std::pair{Qt::Key_End, strike.back()}, std::pair{Qt::Key_Home, strike[1]}}) {
        QTest::keyClick(chart, key);
        QCOMPARE(QAccessible::queryAccessibleInterface(chart)->text(QAccessible::Value), line.trimmed());
    }
    QCOMPARE(Shown(window, "Destroyed"), Block(odds, "The strike destroys"));
    // The rules' notes, a sampled answer's bound among them, are the chart's tooltip.
    QStringList notes;
    for (const std::string &note : OddsOfStrike(request).Notes)
        notes << QString::fromStdString(note);
    QCOMPARE(Control<TOddsChart>(window, "KillsChart")->toolTip(), notes.join(u'\n'));

    BattleRequest needed = request;
    needed.AttQty = 1;
    const CalcOutcome stack = CalculateNeeded(needed);
    QCOMPARE(Shown(window, "StackCertain") + u'\n' + Shown(window, "StackEven"),
             QString::fromStdString(Describe(stack)).trimmed());

    auto *stop = Control<QPushButton>(window, "FightStop");
    QTRY_VERIFY_WITH_TIMEOUT(!stop->isEnabled(), 20000);
    const CalcOutcome fight = CalculateFight(request);
    QCOMPARE(Shown(window, "YoursWins"), QString::fromStdString(fight.Lines[0]));
    QCOMPARE(Shown(window, "EnemyWins"), QString::fromStdString(fight.Lines[1]));
    QCOMPARE(Shown(window, "Undecided"), QString::fromStdString(fight.Lines[2]));
    QCOMPARE(Table(window, "LeftChart"), Block(fight, "Your creatures left"));
    QVERIFY(Choose(Control<QComboBox>(window, "FightSide"), "Enemy stack"));
    QCOMPARE(Table(window, "LeftChart"), Block(fight, "Enemy creatures left"));
    // Sampled odds say how close they are, as the terminal's last line does.
    QCOMPARE(Control<QLabel>(window, "YoursWins")->toolTip(), Block(fight, "Sampled from"));
}

// The strike's controls stand below the odds: changing one answers the new strike at once.
void TestBattlePage::OddsFollowTheStrike()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    QVERIFY(Set(window, {"AttCreature=Marksman", "AttQty=25", "DefCreature=Griffin", "DefQty=14"}));
    OpenOdds(window);
    BattleRequest request;
    request.AttCreature = "Marksman";
    request.AttQty = 25;
    request.DefCreature = "Griffin";
    request.DefQty = 14;
    const QString melee = Block(CalculateOdds(request), "Strike,");
    QCOMPARE(Table(window, "KillsChart"), melee);
    QVERIFY(Set(window, {"Strike=Ranged"}));
    request.Strike = "Ranged";
    const QString shot = Block(CalculateOdds(request), "Strike,");
    QVERIFY(shot != melee);
    QCOMPARE(Table(window, "KillsChart"), shot);
}

// A fight stopped as soon as it starts ends with the rules' word for it, and the button waits for the next.
void TestBattlePage::FightCanBeStopped()
{
    TMainWindow window;
    QVERIFY(Show(window));
    OpenPage(window, BattlePage);
    QVERIFY(Set(window, {"AttCreature=Pikeman", "AttQty=100", "DefCreature=Pikeman", "DefQty=100"}));
    OpenOdds(window);
    auto *stop = Control<QPushButton>(window, "FightStop");
    QVERIFY(stop->isEnabled());
    QTest::mouseClick(stop, Qt::LeftButton);
    QTRY_VERIFY(!stop->isEnabled());
    QCOMPARE(Table(window, "LeftChart"), "The fight was stopped.");
    for (const char *line : {"YoursWins", "EnemyWins", "Undecided"})
        QCOMPARE(Shown(window, line), QString());
}

QTEST_MAIN(TestBattlePage)
#include "TestBattlePage.moc"
