// The working of an answer: the steps a calculation takes, each written from the very values it computed with, in
// the order it computes them. A calculation handed no Working writes nothing and formats nothing.
#pragma once

#include <string>
#include <vector>

class Extended;

/// The steps of one calculation, a line each. A step indented by two spaces works out a part of the step above it.
struct Working
{
    std::vector<std::string> Steps;
};

// Out of the calculation's own code, so that writing a step adds nothing to it but the call in a branch not taken
// when nobody asks for the working.
template <typename Describe> [[gnu::noinline, gnu::cold]] void RecordStep(Working &working, const Describe &describe)
{
    working.Steps.push_back(describe());
}

/// Appends the step that describe() writes, and calls it only for a caller who asked for the working. A step
/// captures the numbers it writes by value, and the request by reference: a number captured by reference would be
/// kept in memory throughout the calculation, a request copied would be copied at every step.
template <typename Describe> void Record(Working *working, const Describe &describe)
{
    if (working != nullptr) [[unlikely]]
        RecordStep(*working, describe);
}

/// A held value at 17 significant digits, trailing zeros dropped, never in exponent form: enough to tell any two
/// doubles apart, so a value just below a whole number shows it ("114.99999999999999"), and 1.5 stays "1.5".
std::string Digits(double value);
std::string Digits(Extended value);

/// A factor meant as a decimal: the decimal alone where the double is exactly it ("1.5"), otherwise the decimal the
/// double is nearest to and the double itself ("0.58, held as 0.57999999999999996").
std::string HeldDecimal(double value);

/// An extended value and the double it was rounded to: "25" where the two read alike, otherwise both
/// ("28.999999999999998, held as 28.999999999999996").
std::string HeldValue(Extended value, double held);

/// " → 28" for a held value with a fraction, which is shown truncated; nothing for a whole one.
std::string Truncation(double held);
