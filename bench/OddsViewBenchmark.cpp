// What the Battle page's odds cost the window's thread, on Qt's offscreen platform: a strike's odds and the stack it
// takes answered and both charts drawn, which must fit in a frame; and while a long fight to the end is worked out
// on a thread of its own, the longest the window's thread goes without taking its events.
#include "ui/OddsView.h"

#include "bench/RuleRequests.h"

#include "rules/Battle.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

// The room the odds have on the Battle page at 100 %.
constexpr QSize PageRoom{691, 159};

BattleRequest Stacks(const char *yours, const char *enemy)
{
    BattleRequest request;
    request.AttCreature = yours;
    request.AttQty = 9999;
    request.DefCreature = enemy;
    request.DefQty = 9999;
    return request;
}

// The strikes whose odds take longest of all pairs of creatures, 9999 against 9999: a retaliation with a Death Blow
// between two strikes, and a Death Blow answered by one; and a strike with one answer, for comparison.
const struct
{
    const char *Name;
    BattleRequest Request;
} Strikes[] = {
    {"9999 Crusaders strike twice at 9999 Dread Knights", Stacks("Crusader", "Dread Knight")},
    {"9999 Dread Knights at 9999 Dread Knights", Stacks("Dread Knight", "Dread Knight")},
    {"9999 Black Dragons at 9999 Archangels", Stacks("Black Dragon", "Archangel")},
};

// Stops the fight the answer started and waits for it: a benchmark of the strike leaves no fight behind.
void StopFight(TOddsView &view)
{
    auto *stop = view.findChild<QPushButton *>("FightStop");
    if (stop->isEnabled())
        stop->click();
    while (stop->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// The view answers the strike, as when its inputs change, and draws itself at once.
void AnswerStrike(benchmark::State &state)
{
    const auto &[name, request] = Strikes[state.range(0)];
    TOddsView view;
    view.resize(PageRoom);
    view.show();
    for (auto _ : state) {
        view.Answer(request, true);
        view.repaint();
        state.PauseTiming();
        StopFight(view);
        state.ResumeTiming();
    }
    state.SetLabel(name);
}
BENCHMARK(AnswerStrike)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// The whole fight, its time the benchmark's; the longest gap between two ticks of a timer of 1 ms on the window's
// thread, the answer of the strike among them, tells how responsive the window stays.
void FightWhileResponsive(benchmark::State &state)
{
    double longest = 0;
    for (auto _ : state) {
        TOddsView view;
        view.resize(PageRoom);
        view.show();
        auto *stop = view.findChild<QPushButton *>("FightStop");
        QElapsedTimer clock;
        qint64 last = 0, gap = 0;
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.setInterval(1);
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gap = std::max(gap, clock.nsecsElapsed() - last);
            last = clock.nsecsElapsed();
        });
        clock.start();
        tick.start();
        view.Answer(LongestFight(9999), true);
        while (stop->isEnabled())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        longest = std::max(longest, gap / 1e6);
    }
    state.counters["longest_gap_ms"] = longest;
    state.SetLabel("9999 Iron Golems against as many, both heroes' Defense 99, Expert Armorer and Stone Skin");
}
BENCHMARK(FightWhileResponsive)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
