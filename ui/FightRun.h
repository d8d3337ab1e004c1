// A fight to the end worked out on a thread of its own, so that the window stays responsive while it runs: it tells
// how far it has come, and can be stopped.
#pragma once

#include "rules/Battle.h"
#include "rules/Fight.h"

#include <QObject>

#include <atomic>

class QThread;

class TFightRun : public QObject
{
    Q_OBJECT

public:
    /// Starts the fight of the request at once.
    explicit TFightRun(const BattleRequest &request, QObject *parent = nullptr);
    /// Stops the fight and waits for its thread.
    ~TFightRun() override;

    /// Asks the fight to stop at its next step: it then ends with the rules' prompt that it was stopped.
    void Stop();
    /// The share of the fight done, 0 to 1.
    double Done() const;
    /// The outcome, once Finished has been sent.
    const FightOdds &Odds() const { return Outcome; }

signals:
    /// Sent on the window's thread once the fight has ended, stopped or not.
    void Finished();

private:
    QThread *Thread;
    std::atomic<bool> Stopping{false};
    std::atomic<int> Permille{0};
    FightOdds Outcome;
};
