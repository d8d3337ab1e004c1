#include "ui/FightRun.h"

#include <QThread>

TFightRun::TFightRun(const BattleRequest &request, QObject *parent) : QObject(parent)
{
    // The thread writes the outcome before it finishes, and QThread::finished reaches this object through the event
    // queue: the window's thread reads it only after it has been written.
    Thread = QThread::create([this, request] {
        Outcome = FightToTheEnd(request, [this](double share) {
            Permille.store(static_cast<int>(share * 1000), std::memory_order_relaxed);
            return !Stopping.load(std::memory_order_relaxed);
        });
    });
    connect(Thread, &QThread::finished, this, &TFightRun::Finished);
    Thread->start();
}

TFightRun::~TFightRun()
{
    Stop();
    Thread->wait();
    delete Thread;
}

void TFightRun::Stop()
{
    Stopping.store(true, std::memory_order_relaxed);
}

double TFightRun::Done() const
{
    return Permille.load(std::memory_order_relaxed) / 1000.0;
}
