#include "rules/BattleArithmetic.h"

#include "rules/Damage.h"
#include "rules/Phrase.h"
#include "rules/Working.h"

#include <algorithm>

std::string ConstantText(GameConstant constant)
{
    return Phrase("%1, held as %2", {constant.Decimal, Digits(constant.Held())});
}

double Times(GameConstant constant, int times)
{
    return constant.Held() * times;
}

double AttackBonus(int difference)
{
    return std::min(HeldAttackBonus(difference), 4.0);
}
