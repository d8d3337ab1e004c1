// What choosing a creature costs in the window: building a creature list, as the Damage page does for each of its
// two when the window opens; filling it with the game's creatures, as its first use does; and offering the names that
// hold the text as each letter of "dragon" is typed, the popup drawn. On Qt's offscreen platform, so that no display
// is needed.
#include "ui/CreatureList.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QCompleter>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// What the window pays for a list as it opens: the creatures come in only when the list is first used.
void BuildList(benchmark::State &state)
{
    for (auto _ : state) {
        TCreatureList list;
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BuildList)->Unit(benchmark::kMicrosecond);

// A list built and given the focus, which fills it with the creatures under their towns.
void FillList(benchmark::State &state)
{
    for (auto _ : state) {
        TCreatureList list;
        QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(&list, &focus);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(FillList)->Unit(benchmark::kMicrosecond);

// One letter typed into the list, after the letters before it: the offer filtered and shown again.
void OfferWhileTyping(benchmark::State &state)
{
    TCreatureList list;
    list.resize(185, 22);
    list.show();
    const QString word = QStringLiteral("dragon");
    const qsizetype letters = state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        list.lineEdit()->setText(word.left(letters - 1));
        state.ResumeTiming();
        QTest::keyClick(list.lineEdit(), word[letters - 1].toLatin1());
        QCoreApplication::processEvents();
    }
    state.SetLabel(QStringLiteral("typed \"%1\", %2 rows offered")
                       .arg(word.left(letters))
                       .arg(list.findChild<QCompleter *>()->popup()->model()->rowCount())
                       .toStdString());
}
BENCHMARK(OfferWhileTyping)->DenseRange(1, 6)->Unit(benchmark::kMicrosecond);

} // namespace
