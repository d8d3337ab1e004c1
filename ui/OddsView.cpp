#include "ui/OddsView.h"

#include "ui/DropDownList.h"
#include "ui/FightRun.h"
#include "ui/LabelName.h"
#include "ui/OddsChart.h"

#include "language/CatalogTranslator.h"
#include "rules/Fight.h"
#include "rules/Phrase.h"

#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>

namespace {

// The fight shows that it is working only once it has taken this long: a quicker one would only flicker.
constexpr int QuietMs = 100;
constexpr int ProgressSteps = 1000;
// The strike's sections in their list: your strike, the retaliation and both your strikes, then the preemptive shot
// where the enemy has one.
constexpr int PreemptiveSection = 3;

// A list of the program's own texts, its first item chosen.
QComboBox *List(QWidget *parent, const QString &name, const QStringList &items)
{
    auto *list = new TDropDownList(parent);
    list->setObjectName(name);
    list->addItems(items);
    list->setCurrentIndex(0);
    return list;
}

// A label before its list, which a screen reader names after it, without the colon.
QLabel *LabelFor(QWidget *control, const QString &text)
{
    auto *label = new QLabel(text, control->parentWidget());
    label->setObjectName(control->objectName() + "Label");
    label->setBuddy(control);
    control->setAccessibleName(LabelName(text));
    return label;
}

// A line of the answer, which takes a second line where its column is short of room.
QLabel *Line(QWidget *parent, const QString &name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setWordWrap(true);
    return line;
}

QGridLayout *Grid(QWidget *column)
{
    auto *grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(1, 1);
    return grid;
}

// A line of the rules in the language, a number kept on the line of its percent sign where the line wraps.
QString Unbroken(std::string_view line)
{
    return Spoken(line).replace(QStringLiteral(" %"), QStringLiteral("\u00A0%"));
}

// A line of the rules with its one chance.
QString ChanceLine(std::string_view text, const Chance &chance)
{
    return Unbroken(Phrase(text, {PercentText(chance)}));
}

} // namespace

TOddsView::TOddsView(QWidget *parent) : QWidget(parent)
{
    setObjectName("OddsView");
    // The view takes the room the stacks' pages leave it and asks for none, so that the page keeps its layout.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(6, 4, 6, 4);
    columns->setSpacing(12);
    columns->addWidget(StrikeColumn(), 1);
    columns->addWidget(FightColumn(), 1);
    ProgressTimer.setInterval(50);
    connect(&ProgressTimer, &QTimer::timeout, this, &TOddsView::FightProgress);
    connect(Section, &QComboBox::currentIndexChanged, this, &TOddsView::ShowSection);
    connect(Side, &QComboBox::currentIndexChanged, this, &TOddsView::ShowSide);
    connect(Stop, &QPushButton::clicked, this, &TOddsView::StopClick);
}

// The fight still running is a child, which stops it and waits for its thread.
TOddsView::~TOddsView() = default;

QWidget *TOddsView::StrikeColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName("StrikeOdds");
    QGridLayout *grid = Grid(column);
    Section =
        List(column, "OddsSection", {Spoken("Your strike"), Spoken("The retaliation"), Spoken("Both your strikes")});
    grid->addWidget(LabelFor(Section, Spoken("Killed by:")), 0, 0);
    grid->addWidget(Section, 0, 1);
    KillsChart = new TOddsChart(column);
    KillsChart->setObjectName("KillsChart");
    KillsChart->setAccessibleName(Section->accessibleName());
    grid->addWidget(KillsChart, 1, 0, 1, 3);
    Destroyed = Line(column, "Destroyed");
    grid->addWidget(Destroyed, 2, 0, 1, 3);
    Certain = Line(column, "StackCertain");
    grid->addWidget(Certain, 3, 0, 1, 3);
    Even = Line(column, "StackEven");
    grid->addWidget(Even, 4, 0, 1, 3);
    return column;
}

QWidget *TOddsView::FightColumn()
{
    auto *column = new QWidget(this);
    column->setObjectName("FightOdds");
    QGridLayout *grid = Grid(column);
    Side = List(column, "FightSide", {Spoken("Your stack"), Spoken("Enemy stack")});
    grid->addWidget(LabelFor(Side, Spoken("Creatures left:")), 0, 0);
    grid->addWidget(Side, 0, 1);
    // The average where the fight is done, in its place its progress while it runs; the button that stops it can
    // be pressed as soon as it starts.
    FightState = new QStackedWidget(column);
    Average = new QLabel(FightState);
    Average->setObjectName("FightAverage");
    FightState->addWidget(Average);
    Progress = new QProgressBar(FightState);
    Progress->setObjectName("FightProgress");
    Progress->setRange(0, ProgressSteps);
    Progress->setTextVisible(false);
    Progress->setAccessibleName(Spoken("Fight to the end"));
    FightState->addWidget(Progress);
    grid->addWidget(FightState, 0, 2);
    Stop = new QPushButton(Spoken("Stop"), column);
    Stop->setObjectName("FightStop");
    Stop->setEnabled(false);
    grid->addWidget(Stop, 0, 3);
    LeftChart = new TOddsChart(column);
    LeftChart->setObjectName("LeftChart");
    LeftChart->setAccessibleName(Side->accessibleName());
    grid->addWidget(LeftChart, 1, 0, 1, 4);
    YoursWins = Line(column, "YoursWins");
    grid->addWidget(YoursWins, 2, 0, 1, 4);
    EnemyWins = Line(column, "EnemyWins");
    grid->addWidget(EnemyWins, 3, 0, 1, 4);
    Undecided = Line(column, "Undecided");
    grid->addWidget(Undecided, 4, 0, 1, 4);
    return column;
}

QList<QWidget *> TOddsView::ReadingOrder() const
{
    return {Section, KillsChart, Side, Stop, LeftChart};
}

void TOddsView::Answer(const BattleRequest &request, bool again)
{
    if (Answered && request == Asked && !again)
        return;
    Asked = request;
    Answered = true;
    Strike = OddsOfStrike(request);
    // Horn of the Abyss's preemptive shot, where the enemy shoots first, is a section of its own, after the others.
    const bool preempted = !Strike.Preemptive.Exactly.empty();
    if (preempted && Section->count() == PreemptiveSection)
        Section->addItem(Spoken("The preemptive shot"));
    else if (!preempted && Section->count() > PreemptiveSection)
        Section->removeItem(PreemptiveSection);
    ShowSection();
    if (!Strike.Prompt.empty()) {
        // What the strike lacks, the stack it takes and the fight lack too: the charts say it, once each.
        EndFight();
        Fought = {};
        Fought.Prompt = Strike.Prompt;
        ShowSide();
        Certain->clear();
        Even->clear();
        return;
    }
    const CalcOutcome stack = CalculateNeeded(request);
    Certain->setText(Unbroken(stack.IsPrompt() ? stack.Prompt : stack.Lines.front()));
    Even->setText(stack.IsPrompt() ? QString() : Unbroken(stack.Lines.back()));
    StartFight(request);
}

// The chart of the section chosen, and the strike's chance to destroy the enemy stack.
void TOddsView::ShowSection()
{
    KillsChart->setToolTip({});
    if (!Strike.Prompt.empty()) {
        KillsChart->SetMessage(Spoken(Strike.Prompt));
        Destroyed->clear();
        return;
    }
    Destroyed->setText(ChanceLine(ProgramText("The strike destroys the enemy stack: %1"), Strike.Destroyed));
    const struct
    {
        const KillOdds &Odds;
        std::string_view Title;
    } sections[] = {
        {Strike.Strike, ProgramText("Strike, enemy creatures killed:")},
        {Strike.Retaliation, ProgramText("Retaliation, your creatures killed:")},
        {Strike.SecondStrike, ProgramText("Second strike, enemy creatures killed by both strikes:")},
        {Strike.Preemptive, ProgramText("Preemptive shot, your creatures killed:")},
    };
    static_assert(std::size(sections) == PreemptiveSection + 1);
    const int chosen = std::max(Section->currentIndex(), 0);
    const auto &[odds, title] = sections[chosen];
    if (!odds.Exactly.empty()) {
        KillsChart->SetOdds(Spoken(title), odds.Exactly, odds.AtLeast);
        // The rules' notes, as the terminal's last lines say them: a sampled answer's bound, a spell's immunity, and
        // what Hypnotize and Ferocity leave out.
        QStringList notes;
        for (const std::string &note : Strike.Notes)
            notes << Spoken(note);
        KillsChart->setToolTip(notes.join(u'\n'));
        return;
    }
    // A section the strike has not: the notes say why there is no retaliation, where there is a reason to say.
    QStringList why;
    if (chosen == 1 && Asked.Strike != "Spell") {
        for (const std::string &note : Strike.Notes)
            why << Spoken(note);
    }
    if (why.isEmpty())
        why << (chosen == 1 ? Spoken("No retaliation.") : Spoken("No second strike."));
    KillsChart->SetMessage(why.join(u'\n'));
}

void TOddsView::StartFight(const BattleRequest &request)
{
    Progress->setValue(0);
    EndFight();
    auto *run = new TFightRun(request, this);
    Fight = run;
    connect(run, &TFightRun::Finished, this, [this, run] {
        if (run == Fight)
            FightFinished();
        run->deleteLater();
    });
    Stop->setEnabled(true);
    FightTime.start();
    ProgressTimer.start();
}

// A fight running for other inputs is told to stop; it goes once its thread has ended.
void TOddsView::EndFight()
{
    if (Fight != nullptr)
        Fight->Stop();
    Fight = nullptr;
    ProgressTimer.stop();
    FightState->setCurrentIndex(0);
    Stop->setEnabled(false);
}

// The fight shows how far it has come once it takes longer than a moment; what was shown before is for other inputs.
void TOddsView::FightProgress()
{
    if (Fight == nullptr || FightTime.elapsed() < QuietMs)
        return;
    if (FightState->currentIndex() == 0) {
        FightState->setCurrentIndex(1);
        LeftChart->SetMessage(Spoken("Working out the fight…"));
        for (QLabel *line : {YoursWins, EnemyWins, Undecided})
            line->clear();
    }
    Progress->setValue(static_cast<int>(Fight->Done() * ProgressSteps));
}

// The fight ends at its next step, with the rules' word that it was stopped.
void TOddsView::StopClick()
{
    if (Fight != nullptr)
        Fight->Stop();
}

void TOddsView::FightFinished()
{
    Fought = Fight->Odds();
    EndFight();
    ShowSide();
}

// The chart of the side chosen, its average, and each side's chance to win.
void TOddsView::ShowSide()
{
    // Nothing fought yet, or a fight shown as running: the chart waits for its outcome.
    if ((Fought.YoursLeft.empty() && Fought.Prompt.empty()) || FightState->currentIndex() == 1)
        return;
    if (!Fought.Prompt.empty()) {
        LeftChart->SetMessage(Spoken(Fought.Prompt));
        for (QLabel *line : {Average, YoursWins, EnemyWins, Undecided})
            line->clear();
        return;
    }
    const bool yours = Side->currentIndex() != 1;
    const double average = yours ? Fought.YoursLeftAverage : Fought.EnemyLeftAverage;
    LeftChart->SetOdds(Spoken(LeftTitle(Fought, yours)), yours ? Fought.YoursLeft : Fought.EnemyLeft, {});
    Average->setText(Spoken(Phrase("%1 on average", {TenthsText(average)})));
    const std::array<std::string, 3> outcome = OutcomeLines(Fought);
    const std::array<QLabel *, 3> lines{YoursWins, EnemyWins, Undecided};
    // Sampled odds say how close they are, as the terminal's last line does.
    const std::string sampled = SampledNote(Fought);
    for (std::size_t at = 0; at < lines.size(); ++at) {
        lines[at]->setText(Unbroken(outcome[at]));
        lines[at]->setToolTip(sampled.empty() ? QString() : Spoken(sampled));
    }
}
