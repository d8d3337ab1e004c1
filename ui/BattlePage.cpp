#include "ui/BattlePage.h"

#include "ui/CornerTabs.h"
#include "ui/CreatureList.h"
#include "ui/DigitField.h"
#include "ui/DropDownList.h"
#include "ui/LabelName.h"
#include "ui/MessageBox.h"
#include "ui/OddsView.h"
#include "ui/SpinEdit.h"
#include "ui/WorkingButton.h"

#include "language/CatalogTranslator.h"

#include "rules/Battle.h"
#include "rules/Phrase.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>

#include <algorithm>

namespace {

QStringList Texts(const std::vector<std::string_view> &names)
{
    QStringList texts;
    for (const std::string_view name : names)
        texts << QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    return texts;
}

QComboBox *List(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *list = new TDropDownList(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->SpeakItems();
    list->setCurrentIndex(-1);
    // A closed list shows any item whole, its arrow beside it: where a row is short of room, the labels give up
    // width first. The size hint's margins beyond that are the first room a row gives up.
    int widest = 0;
    for (int item = 0; item < list->count(); ++item)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(item)));
    list->setMinimumWidth(widest + 24);
    return list;
}

TSpinEdit *Field(QWidget *parent, const QString &name, FieldRange range, int start)
{
    auto *field = new TDigitField(parent);
    field->setObjectName(name);
    field->SetMinimum(range.Minimum);
    field->SetMaximum(range.Maximum);
    field->SetValue(start);
    return field;
}

QCheckBox *Box(QWidget *parent, const QString &name, const QString &text, const QString &accessible)
{
    auto *box = new QCheckBox(text, parent);
    box->setObjectName(name);
    box->setAccessibleName(accessible);
    return box;
}

// A label and its control in the grid, the control named for a screen reader after the label and its side.
// A label that wraps takes a second line, at a space, where its row is short of room.
void Pair(QGridLayout *grid, int row, int column, const QString &text, QWidget *control, const QString &side,
          int span = 1, bool wraps = false)
{
    auto *label = new QLabel(text, grid->parentWidget());
    label->setObjectName(control->objectName() + "Label");
    label->setWordWrap(wraps);
    label->setBuddy(control);
    const QString name = LabelName(text);
    control->setAccessibleName(side.isEmpty() ? name : side + ": " + name);
    // A creature list's text field takes the focus for it, and speaks for it.
    if (auto *list = qobject_cast<QComboBox *>(control); list != nullptr && list->lineEdit() != nullptr)
        list->lineEdit()->setAccessibleName(control->accessibleName());
    grid->addWidget(label, row, column);
    grid->addWidget(control, row, column + 1, 1, span);
}

// A stack's luck: none, lucky, or unlucky, the last under Horn of the Abyss's rules alone.
constexpr std::string_view LuckNames[] = {"None", ProgramText("Lucky"), ProgramText("Unlucky")};

std::string Chosen(const QComboBox *list)
{
    return static_cast<const TDropDownList *>(list)->Chosen();
}

} // namespace

TBattlePage::TBattlePage(QWidget *parent) : QWidget(parent)
{
    // Made in reading order, which is the order the focus takes: the rules, which say which creatures there are,
    // each stack, the strike, then the answer.
    QWidget *rules = RulesControl();
    auto *sides = Sides = new TCornerTabs(this);
    sides->setObjectName("BattleSides");
    sides->setAccessibleName(Spoken("Stacks"));
    // The rules stand above the stacks, beside their tabs, where the tab bar leaves room; set before the tabs, which
    // take their height.
    sides->setCornerWidget(rules, Qt::TopRightCorner);
    // Four pairs to a row, each label on one line, as the English is laid out; or else three; only where neither
    // leaves room on the page does a label take a second line, with four to a row if that is room enough.
    constexpr struct
    {
        int PairsPerRow;
        bool Wraps;
    } layouts[] = {{4, false}, {3, false}, {4, true}, {3, true}};
    for (const auto &[pairsPerRow, wraps] : layouts) {
        while (sides->count() > 0)
            delete sides->widget(0);
        sides->addTab(StackPage(Att, "Att", Spoken("Your stack"), pairsPerRow, wraps), Spoken("Your stack"));
        sides->addTab(StackPage(Def, "Def", Spoken("Enemy stack"), pairsPerRow, wraps), Spoken("Enemy stack"));
        if (parent == nullptr || sides->minimumSizeHint().width() <= parent->width() - 12)
            break;
    }
    // The odds beside the stacks, where the page has the room for their charts; the view is built when first opened.
    OddsTab = new QWidget;
    OddsTab->setObjectName("OddsTab");
    (new QVBoxLayout(OddsTab))->setContentsMargins(0, 0, 0, 0);
    sides->addTab(OddsTab, Spoken("Odds"));
    QWidget *strike = StrikeControls();

    BattleCalculateBtn = new QPushButton(Spoken("Calculate"), this);
    BattleCalculateBtn->setObjectName("BattleCalculateBtn");
    BattleCalculateBtn->setAutoDefault(true);
    BattleResults = new QPlainTextEdit(this);
    BattleResults->setObjectName("BattleResults");
    BattleResults->setAccessibleName(Spoken("Battle result"));
    BattleResults->setReadOnly(true);
    BattleResults->setTabChangesFocus(true);
    // The result box takes the button face, as the other pages' do.
    QPalette palette = BattleResults->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    BattleResults->setPalette(palette);
    BattleWorkingBtn = new TWorkingButton(this);
    BattleWorkingBtn->setObjectName("BattleWorkingBtn");
    BattleWorkingBtn->setText(Spoken("Show working"));
    BattleWorkingBtn->setToolTip(Spoken("How the result was reached, step by step"));

    auto *answer = new QGridLayout;
    answer->addWidget(BattleCalculateBtn, 0, 0, Qt::AlignTop);
    answer->addWidget(BattleResults, 0, 1, 2, 1);
    answer->addWidget(BattleWorkingBtn, 1, 0, Qt::AlignBottom);
    answer->setColumnStretch(1, 1);
    // The result box needs no more height than its two buttons: where the stacks' controls are short of room, it
    // gives up height before they do, and scrolls.
    BattleResults->setMinimumHeight(BattleCalculateBtn->sizeHint().height() + BattleWorkingBtn->sizeHint().height() +
                                    answer->verticalSpacing());

    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(6, 4, 6, 6);
    page->setSpacing(4);
    page->addWidget(sides);
    page->addWidget(strike);
    page->addLayout(answer, 1);

    connect(Strike, &QComboBox::currentTextChanged, this, &TBattlePage::StrikeSelect);
    connect(Rules, &QComboBox::currentIndexChanged, this, &TBattlePage::RulesSelect);
    connect(BattleCalculateBtn, &QPushButton::clicked, this, &TBattlePage::BattleCalculateBtnClick);
    // The odds shown follow the strike's controls, which stand beside them; the stacks' are read when the odds are
    // opened again. A number counts once it is entered, as leaving its field would bring it into its range.
    connect(sides, &QTabWidget::currentChanged, this, [this] { ShowOdds(false); });
    for (QComboBox *list : {Rules, Strike, Spell})
        connect(list, &QComboBox::currentIndexChanged, this, [this] { ShowOdds(false); });
    for (QCheckBox *box : {Far, Wall, OrbOfVulnerability})
        connect(box, &QCheckBox::toggled, this, [this] { ShowOdds(false); });
    for (TSpinEdit *field : {Hexes, SpellDamage})
        connect(field, &QAbstractSpinBox::editingFinished, this, [this] { ShowOdds(false); });
    StrikeSelect();
    RulesSelect();
}

QWidget *TBattlePage::RulesControl()
{
    auto *rules = new QWidget(this);
    rules->setObjectName("RulesControl");
    auto *row = new QHBoxLayout(rules);
    row->setContentsMargins(6, 0, 0, 0);
    row->setSpacing(6);
    Rules = List(rules, "Rules", Texts(RuleSetNames()));
    Rules->setCurrentIndex(0);
    auto *label = new QLabel(Spoken("Rules:"), rules);
    label->setObjectName("RulesLabel");
    label->setBuddy(Rules);
    Rules->setAccessibleName(LabelName(label->text()));
    row->addWidget(label);
    row->addWidget(Rules);
    return rules;
}

QWidget *TBattlePage::StackPage(Stack &stack, const QString &prefix, const QString &side, int pairsPerRow, bool wraps)
{
    auto *page = new QWidget;
    page->setObjectName(prefix + "Stack");
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(6);
    // Three to a row take more rows, which stand closer.
    grid->setVerticalSpacing(pairsPerRow < 4 ? 2 : 3);
    // Row by row, as the focus goes through them: each label and its control, or a check box alone, in the next
    // slot of the row; the creature's list takes two.
    int row = 0, slot = 0;
    const auto place = [&](const QString &text, QWidget *control, int taken = 1) {
        if (slot + taken > pairsPerRow) {
            ++row;
            slot = 0;
        }
        if (text.isEmpty())
            grid->addWidget(control, row, 2 * slot, 1, 2 * taken);
        else
            Pair(grid, row, 2 * slot, text, control, side, 2 * taken - 1, wraps);
        slot += taken;
    };
    // Four to a row, each group (the creature, the hero, the skills, the spells) starts a row of its own; three to
    // a row, the groups follow on, since the holes they would leave cost the page rows it has no room for.
    const auto nextRow = [&] {
        if (pairsPerRow < 4)
            return;
        row += slot > 0 ? 1 : 0;
        slot = 0;
    };

    const QStringList levels = Texts({std::begin(SkillLevelNames), std::end(SkillLevelNames)});
    // A spell's list: nothing chosen, or "Not cast", is a stack without it.
    const QStringList spellLevels = Texts(StackSpellLevelNames());
    stack.Creature = new TCreatureList(page);
    stack.Creature->setObjectName(prefix + "Creature");
    place(Spoken("Creature:"), stack.Creature, 2);
    stack.Qty = Field(page, prefix + "Qty", BattleRequest::QtyRange, 1);
    place(Spoken("Quantity:"), stack.Qty);
    // The stack's strike, or its retaliation, is lucky or unlucky, or neither.
    stack.Luck = List(page, prefix + "Luck", Texts({std::begin(LuckNames), std::end(LuckNames)}));
    stack.Luck->setCurrentIndex(0);
    stack.Luck->setToolTip(prefix == "Att" ? Spoken("The luck of your stack's strike")
                                           : Spoken("The luck of the enemy stack's retaliation"));
    place(Spoken("Luck:"), stack.Luck);
    nextRow();

    stack.HeroAttack = Field(page, prefix + "HeroAttack", BattleRequest::HeroSkillRange, 0);
    place(Spoken("Hero's Attack:"), stack.HeroAttack);
    stack.HeroDefense = Field(page, prefix + "HeroDefense", BattleRequest::HeroSkillRange, 0);
    place(Spoken("Hero's Defense:"), stack.HeroDefense);
    stack.Specialty = List(page, prefix + "Specialty", Texts(SpecialtyNames()));
    place(Spoken("Specialty:"), stack.Specialty);
    stack.HeroLevel = Field(page, prefix + "HeroLevel", BattleRequest::HeroLevelRange, 1);
    place(Spoken("Hero level:"), stack.HeroLevel);
    nextRow();

    stack.Offense = List(page, prefix + "Offense", levels);
    place(Spoken("Offense:"), stack.Offense);
    stack.Archery = List(page, prefix + "Archery", levels);
    place(Spoken("Archery:"), stack.Archery);
    stack.Armorer = List(page, prefix + "Armorer", levels);
    place(Spoken("Armorer:"), stack.Armorer);
    if (prefix == "Def") {
        DefProtection = List(page, "DefProtection", spellLevels);
        DefProtection->setToolTip(Spoken("Protection from the element of the spell that strikes"));
        place(Spoken("Protection:"), DefProtection);
    }
    nextRow();

    // The spells on the stack after the skills.
    const std::vector<std::string_view> spells = StackSpellNames();
    for (std::size_t i = 0; i < spells.size(); ++i) {
        const QString name = Texts({spells[i]}).front();
        stack.Spells[i] = List(page, prefix + QString(name).remove(u' '), spellLevels);
        place(Spoken("%1:").arg(SpokenName(spells[i])), stack.Spells[i]);
    }
    if (prefix == "Def") {
        DefPetrified = Box(page, "DefPetrified", Spoken("Petrified"), side + ": " + Spoken("petrified"));
        place({}, DefPetrified);
    }
    for (int pair = 0; pair < pairsPerRow; ++pair)
        grid->setColumnStretch(2 * pair + 1, 1);
    return page;
}

QWidget *TBattlePage::StrikeControls()
{
    auto *strike = new QWidget(this);
    strike->setObjectName("StrikeControls");
    auto *grid = new QGridLayout(strike);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    Strike = List(strike, "Strike", Texts(StrikeNames()));
    Strike->setCurrentIndex(0);
    Pair(grid, 0, 0, Spoken("Strike:"), Strike, {});
    Hexes = Field(strike, "Hexes", BattleRequest::HexesRange, 0);
    Pair(grid, 0, 2, Spoken("Hexes travelled:"), Hexes, {});
    Far = Box(strike, "Far", Spoken("Beyond 10 hexes"), Spoken("Beyond 10 hexes"));
    grid->addWidget(Far, 0, 4);
    Wall = Box(strike, "Wall", Spoken("Through a wall"), Spoken("Through a wall"));
    grid->addWidget(Wall, 0, 5);
    Spell = List(strike, "Spell", Texts(DamageSpellNames()));
    Pair(grid, 1, 0, Spoken("Spell:"), Spell, {});
    SpellDamage = Field(strike, "SpellDamage", BattleRequest::SpellDamageRange, 1);
    Pair(grid, 1, 2, Spoken("Spell damage:"), SpellDamage, {});
    OrbOfVulnerability =
        Box(strike, "OrbOfVulnerability", SpokenName("Orb of Vulnerability"), SpokenName("Orb of Vulnerability"));
    grid->addWidget(OrbOfVulnerability, 1, 4, 1, 2);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return strike;
}

// The creatures of the rules chosen, and bad luck where they have it; the lists keep a creature both rule sets have.
void TBattlePage::RulesSelect()
{
    const RuleSet rules = RuleSetOf(Chosen(Rules));
    for (const Stack *stack : {&Att, &Def}) {
        stack->Creature->SetRules(rules);
        auto *items = qobject_cast<QStandardItemModel *>(stack->Luck->model());
        QStandardItem *unlucky = items->item(static_cast<int>(std::size(LuckNames)) - 1);
        unlucky->setEnabled(rules == RuleSet::HornOfTheAbyss);
        if (!unlucky->isEnabled() && stack->Luck->currentIndex() == unlucky->row())
            stack->Luck->setCurrentIndex(0);
    }
}

// Each control counts for one kind of strike only; the others wait, keeping what they hold.
void TBattlePage::StrikeSelect()
{
    const QString strike = QString::fromStdString(Chosen(Strike));
    for (QWidget *control : std::initializer_list<QWidget *>{Far, Wall})
        control->setEnabled(strike == "Ranged");
    Hexes->setEnabled(strike == "Melee");
    for (QWidget *control : std::initializer_list<QWidget *>{Spell, SpellDamage, OrbOfVulnerability})
        control->setEnabled(strike == "Spell");
}

void TBattlePage::ReadStack(const Stack &stack, const BattleSideFields &fields, BattleRequest &request) const
{
    for (TSpinEdit *field : {stack.Qty, stack.HeroAttack, stack.HeroDefense, stack.HeroLevel})
        field->ApplyBounds();
    const CreatureRow *creature = stack.Creature->Creature();
    request.*fields.Creature = creature != nullptr ? std::string(creature->Name) : std::string();
    request.*fields.Qty = stack.Qty->Value();
    request.*fields.HeroAttack = stack.HeroAttack->Value();
    request.*fields.HeroDefense = stack.HeroDefense->Value();
    request.*fields.Offense = Chosen(stack.Offense);
    request.*fields.Archery = Chosen(stack.Archery);
    request.*fields.Armorer = Chosen(stack.Armorer);
    request.*fields.Specialty = Chosen(stack.Specialty);
    request.*fields.HeroLevel = stack.HeroLevel->Value();
    request.*fields.Lucky = Chosen(stack.Luck) == "Lucky";
    request.*fields.Unlucky = Chosen(stack.Luck) == "Unlucky";
    for (std::size_t i = 0; i < fields.Spells.size(); ++i)
        request.*fields.Spells[i] = Chosen(stack.Spells[i]);
}

// The request the controls hold, each number field brought into its range as leaving it would.
BattleRequest TBattlePage::ReadRequest() const
{
    for (TSpinEdit *field : {SpellDamage, Hexes})
        field->ApplyBounds();
    BattleRequest request;
    request.Rules = Chosen(Rules);
    ReadStack(Att, AttackerFields, request);
    ReadStack(Def, DefenderFields, request);
    request.Strike = Chosen(Strike);
    request.Far = Far->isChecked();
    request.Wall = Wall->isChecked();
    request.Hexes = Hexes->Value();
    request.Spell = Chosen(Spell);
    request.SpellDamage = SpellDamage->Value();
    request.OrbOfVulnerability = OrbOfVulnerability->isChecked();
    request.DefProtection = Chosen(DefProtection);
    request.DefPetrified = DefPetrified->isChecked();
    return request;
}

// The odds of what the controls hold, where their tab is open: built the first time, and asked again where the
// player asks.
void TBattlePage::ShowOdds(bool again)
{
    if (Sides->currentWidget() != OddsTab)
        return;
    if (Odds == nullptr) {
        Odds = new TOddsView(OddsTab);
        OddsTab->layout()->addWidget(Odds);
        // A layout shows a child added to a shown page only once the events are next taken; the tab is open now.
        Odds->show();
        // Read after the stacks, before the strike; made last, the view's controls would come after the answer.
        QWidget *before = DefPetrified;
        for (QWidget *control : Odds->ReadingOrder()) {
            QWidget::setTabOrder(before, control);
            before = control;
        }
    }
    Odds->Answer(ReadRequest(), again);
}

void TBattlePage::BattleCalculateBtnClick()
{
    const BattleRequest request = ReadRequest();
    ShowOdds(true);
    Working working;
    const CalcOutcome outcome = CalculateBattle(request, &working);
    // An answer shown stays only while it is the answer to the inputs: a prompt, such as for a shot by a creature
    // that cannot shoot, takes it away with its working.
    if (outcome.IsPrompt()) {
        BattleResults->clear();
        BattleWorkingBtn->SetSteps({});
        ShowMessage(window(), Spoken(outcome.Prompt));
        return;
    }
    QString text;
    for (const std::string &line : outcome.Lines)
        text += Spoken(line) + u'\n';
    BattleResults->setPlainText(text);
    QStringList steps;
    for (const std::string &step : working.Steps)
        steps << QString::fromStdString(step);
    BattleWorkingBtn->SetSteps(steps);
}
