// A chance as the odds hold it, and as they show it: exact as a fraction of 128-bit integers where the odds are
// exact, a binary64 value where they mix chances of several strikes, each with what its structure knows for certain.
#pragma once

#include "rules/BattleArithmetic.h"

#include <string>

struct Chance
{
    double Value = 0;
    WideUnsigned Count = 0; // exactly Count out of Total, where Total is not 0
    WideUnsigned Total = 0;
    bool Certain = false; // nothing else can happen

    /// Count out of total, exactly.
    static Chance Of(WideUnsigned count, WideUnsigned total);
    /// A mixture's chance: a binary64 value, certain where nothing else can happen.
    static Chance Mixed(double value, bool certain);

    bool Exact() const { return Total != 0; }
    bool None() const { return Exact() ? Count == 0 : Value == 0; }
};

/// A chance sampled from n trials is within Within999 × 0.5 ÷ √n of the exact in 999 cases of 1000, the normal
/// deviate 999 cases stay within times the widest deviation, a chance of one half's.
inline constexpr double Within999 = 3.29;

/// The chance as a percentage with one decimal: "12.3 %"; "under 0.1 %" for a chance that is not none but rounds to
/// 0; "over 99.9 %" for one not certain that rounds to 100; "certain"; "0 %" for none.
std::string PercentText(const Chance &chance);

/// The chance as a decimal with so many digits after the point, rounded half up: exactly, where the chance is exact.
std::string DecimalText(const Chance &chance, int places);
