// A number option as typed in a terminal: one whole number, or a range "a..b" that asks for each number from a to b.
#pragma once

#include "rules/CalcOutcome.h"

#include <QString>

#include <optional>

/// The numbers an option asks for, First to Last; one number has First == Last.
struct NumberRange
{
    int First;
    int Last;
};

/// "n" or "a..b" in decimal digits, within the field's range and a no greater than b. Otherwise nothing, and
/// fault says why in words that follow the option's name.
std::optional<NumberRange> ReadNumberRange(const QString &text, FieldRange field, QString &fault);

/// "1 to 99"
QString DescribeRange(FieldRange field);

/// A number option's help from its text, whose %1 is the range and %2 the value taken when the option is left out:
/// "The hero's level, %1; %2 when left out." gives "The hero's level, 1 to 99; 1 when left out."
QString DescribeNumber(const QString &text, FieldRange field, int start);
