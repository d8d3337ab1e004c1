// Binary values written in decimal from their exact digits, with no floating-point formatting of the library: a
// double's whole part, a value at so many significant digits, and the shortest decimal that reads back as a double.
// Exact, so the same text on every compiler, and small, since the page's module carries it.
#pragma once

#include <string>

class Extended;

/// The whole part of a finite double, "-" only when it is negative and not zero: -149.5 gives "-149".
std::string WholeDigits(double value);

/// The value rounded to so many significant digits, ties to even, trailing zeros dropped, never in exponent form.
std::string SignificantDigits(Extended value, int significant);

/// The fewest significant digits that read back as the same double: "0.58" for the double nearest 0.58.
std::string ShortestDigits(double value);
