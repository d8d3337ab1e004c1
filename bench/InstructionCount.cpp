// Each calculation once on its longest request, counted in instructions under valgrind's callgrind, which counts
// the same for the same binary whatever else the machine does: instruction-budget.sh runs it and compares the counts
// with the budgets it keeps. Each call is counted after a first one, so that what is built once is not counted.
#include "bench/RuleRequests.h"
#include "rules/Odds.h"

#include <valgrind/callgrind.h>

namespace {

template <typename Calculate> [[gnu::noinline]] void Count(const char *name, const Calculate &calculate)
{
    calculate();
    CALLGRIND_TOGGLE_COLLECT;
    calculate();
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name);
}

} // namespace

int main()
{
    Count("SpellEffect", [] { CalculateSpellEffect(LongestSpell()); });
    Count("SkillEffect", [] { CalculateSkillEffect(LongestSkill()); });
    Count("Damage", [] { CalculateDamage(LongestDamage()); });
    Count("BattleStrike", [] { CalculateBattle(LongestStrike()); });
    Count("BattleSpellStrike", [] { CalculateBattle(LongestSpellStrike()); });
    Count("BattleStrikeHota", [] { CalculateBattle(LongestHotaStrike()); });
    Count("StrikeOdds", [] { OddsOfStrike(LongestStrike()); });
}
