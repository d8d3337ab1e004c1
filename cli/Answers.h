// What a command prints once its options are read: one question's answer, or a table with one row for each
// combination of the ranges asked for, written row by row as it is worked out.
#pragma once

#include "cli/Figures.h"
#include "rules/CalcOutcome.h"
#include "rules/Working.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <vector>

/// A number option given as a range: a table runs the request's field from First to Last.
struct Axis
{
    QString Option;
    int First;
    int Last;
    int *Field;
};

enum class AnswerFormat { Text, Csv };

/// Answers the request that the axes' fields belong to, writing its steps into working when one is given.
using Calculation = std::function<CalcOutcome(Working *working)>;

/// The most rows a table may have; a larger one is refused before any work.
inline constexpr std::uint64_t MaxTableRows = 1'000'000;

/// The rows the axes make: the product of their lengths (1 without axes). Within the fields' ranges it fits.
std::uint64_t CountRows(const std::vector<Axis> &axes);

/// Without axes, in text: the answer's lines to out (status 0), and after an empty line its working when explain
/// asks for it; or its prompt to err (status 2). Otherwise a table to out, the first axis varying slowest: CSV with
/// a header (the axes, the answer's columns, then "prompt"), or in text each row's options on a line of their own,
/// then its lines or its prompt. A table with any prompt in it ends with status 2, otherwise 0.
int WriteAnswers(const std::vector<Axis> &axes, AnswerFormat format, bool explain, const Calculation &calculate,
                 const AnswerColumns &columns, std::ostream &out, std::ostream &err);
