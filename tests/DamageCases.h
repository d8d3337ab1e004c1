// The damage calculation's cases, worked out by hand: the rules' tests check the calculation against them, and the
// command line's tests check that the terminal gives the same answers.
#pragma once

#include "rules/Damage.h"

#include <climits>

struct DamageCase
{
    const char *Name;
    DamageRequest Request;
    const char *Expected;
};

inline const DamageCase DamageCases[] = {
    {"minimum above maximum",
     {.MinDmg = 4, .MaxDmg = 3},
     "prompt: Minimum damage must be lower than the maximum damage."},
    {"at start", {}, "The attacking stack will cause 1 damage, killing 1 enemy creatures.\n"},
    {"damage range gives three values",
     {.Attack = 10, .MinDmg = 2, .MaxDmg = 4, .Qty = 10, .Defense = 5, .HP = 10},
     "Minimum damage: the attacking stack will cause 25 damage, killing 2 enemy creatures;\n"
     "\n"
     "Average damage: the attacking stack will cause 37 damage, killing 3 enemy creatures;\n"
     "\n"
     "Maximum damage: the attacking stack will cause 50 damage, killing 5 enemy creatures.\n"},
    {"equal skills",
     {.Attack = 5, .MinDmg = 3, .MaxDmg = 3, .Qty = 20, .Defense = 5, .HP = 7},
     "The attacking stack will cause 60 damage, killing 8 enemy creatures.\n"},
    // Numbers outside the fields' ranges are brought into them before anything is compared or multiplied.
    {"minimum above the range is still above the maximum",
     {.MinDmg = 1000, .MaxDmg = 998},
     "prompt: Minimum damage must be lower than the maximum damage."},
    {"minimum above maximum, both above the range: equal maxima",
     {.MinDmg = 5000, .MaxDmg = 2000},
     "The attacking stack will cause 999 damage, killing 999 enemy creatures.\n"},
    {"hit points 0 are 1, not a division by zero",
     {.Qty = 10, .HP = 0},
     "The attacking stack will cause 10 damage, killing 10 enemy creatures.\n"},
    {"every number at the largest int: the maxima",
     {.Attack = INT_MAX, .MinDmg = INT_MAX, .MaxDmg = INT_MAX, .Qty = INT_MAX, .Defense = INT_MAX, .HP = INT_MAX},
     "The attacking stack will cause 9989001 damage, killing 999 enemy creatures.\n"},
    {"every number at the smallest int: the minima",
     {.Attack = INT_MIN, .MinDmg = INT_MIN, .MaxDmg = INT_MIN, .Qty = INT_MIN, .Defense = INT_MIN, .HP = INT_MIN},
     "The attacking stack will cause 1 damage, killing 1 enemy creatures.\n"},
};


// Single-value damage rows, where the factor's rounding decides the numbers.
struct SingleCase
{
    const char *Name;
    DamageRequest Request;
    const char *Damage;
    const char *Kills;
};

inline const SingleCase SingleCases[] = {
    {"floor", {.Attack = 1, .Qty = 100, .Defense = 99}, "30", "30"},
    {"cap", {.Attack = 99, .Qty = 100, .Defense = 1}, "400", "400"},
    {"exactly at the floor", {.Attack = 1, .Qty = 10, .Defense = 36}, "3", "3"},
    {"one point above the floor", {.Attack = 1, .Qty = 100, .Defense = 35}, "32", "32"},
    {"exactly at the cap", {.Attack = 61, .Qty = 10, .Defense = 1}, "40", "40"},
    {"0.58 held just below", {.Attack = 1, .MinDmg = 5, .MaxDmg = 5, .Qty = 10, .Defense = 22}, "28", "28"},
    {"0.32 held just above: plain doubles give 7",
     {.Attack = 1, .MinDmg = 5, .MaxDmg = 5, .Qty = 5, .Defense = 35},
     "8",
     "8"},
    {"two roundings of 3 x 3415 x 1.4",
     {.Attack = 9, .MinDmg = 3, .MaxDmg = 3, .Qty = 3415, .Defense = 1},
     "14343",
     "14343"},
    {"1.4 held just below: 62 not 63",
     {.Attack = 9, .MinDmg = 5, .MaxDmg = 5, .Qty = 9, .Defense = 1, .HP = 7},
     "62",
     "8"},
    {"largest stack",
     {.Attack = 99, .MinDmg = 999, .MaxDmg = 999, .Qty = 9999, .Defense = 1, .HP = 9999},
     "39956004",
     "3996"},
};

