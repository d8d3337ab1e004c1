// A Battle page's request of one stack striking another, as the rules' tests state their cases; a stack of 9999 by
// default, enough to take any strike whole.
#pragma once

#include "rules/Battle.h"

inline BattleRequest Strike(RuleSet rules, const char *attacker, int quantity, const char *defender,
                            int defenders = 9999)
{
    BattleRequest request;
    request.Rules = RuleSetName(rules);
    request.AttCreature = attacker;
    request.AttQty = quantity;
    request.DefCreature = defender;
    request.DefQty = defenders;
    return request;
}

inline BattleRequest Strike(const char *attacker, int quantity, const char *defender, int defenders = 9999)
{
    return Strike(RuleSet::Complete, attacker, quantity, defender, defenders);
}
