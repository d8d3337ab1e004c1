// The Battle page's odds: beside the chart of the creatures a strike kills, the chance that it destroys the enemy
// stack and the stack it takes to destroy it; beside the chart of the creatures left after a fight to the end, the
// chance that each side wins. The strike's odds and the stack it takes are answered at once; the fight is worked out
// off the window's thread, and shows how far it has come once it takes longer than a moment.
#pragma once

#include "rules/Battle.h"
#include "rules/Fight.h"
#include "rules/Odds.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class TFightRun;
class TOddsChart;

class TOddsView : public QWidget
{
    Q_OBJECT

public:
    explicit TOddsView(QWidget *parent = nullptr);
    ~TOddsView() override;

    /// Shows the odds of the request. The question already shown is not asked again, unless again is set: the
    /// player asked for it, and a fight stopped is fought once more.
    void Answer(const BattleRequest &request, bool again);

    /// The controls that take the focus, in the order a reader takes them.
    QList<QWidget *> ReadingOrder() const;

private:
    QWidget *StrikeColumn();
    QWidget *FightColumn();
    void ShowSection();
    void ShowSide();
    void StartFight(const BattleRequest &request);
    void EndFight();
    void FightProgress();
    void FightFinished();
    void StopClick();

    BattleRequest Asked;
    bool Answered = false;
    StrikeOdds Strike;
    TFightRun *Fight = nullptr; // the fight running for the inputs shown
    FightOdds Fought;
    QTimer ProgressTimer;
    QElapsedTimer FightTime;

    QComboBox *Section = nullptr;
    TOddsChart *KillsChart = nullptr;
    QLabel *Destroyed = nullptr;
    QLabel *Certain = nullptr;
    QLabel *Even = nullptr;
    QComboBox *Side = nullptr;
    QStackedWidget *FightState = nullptr;
    QLabel *Average = nullptr;
    QProgressBar *Progress = nullptr;
    QPushButton *Stop = nullptr;
    TOddsChart *LeftChart = nullptr;
    QLabel *YoursWins = nullptr;
    QLabel *EnemyWins = nullptr;
    QLabel *Undecided = nullptr;
};
