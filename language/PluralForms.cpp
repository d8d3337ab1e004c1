#include "language/PluralForms.h"

#include <cctype>
#include <optional>

namespace {

// Reads and works out a C expression of n at once, by precedence climbing: ?:, ||, &&, == and !=, the comparisons,
// + and −, then *, / and %, then ! and brackets. Nothing is kept between two counts: a rule is some fifty
// characters, read once a line.
class Evaluation
{
public:
    Evaluation(std::string_view text, std::int64_t n) : Text(text), N(n) {}

    std::optional<std::int64_t> Whole()
    {
        const std::int64_t value = Conditional();
        Skip();
        if (Failed || At != Text.size())
            return std::nullopt;
        return value;
    }

private:
    void Skip()
    {
        while (At < Text.size() && std::isspace(static_cast<unsigned char>(Text[At])))
            ++At;
    }

    // Takes the operator if it stands next, but not as the first character of a longer one (< of <=, ! of !=).
    bool Take(std::string_view op)
    {
        Skip();
        if (Text.substr(At, op.size()) != op)
            return false;
        const char next = At + op.size() < Text.size() ? Text[At + op.size()] : '\0';
        if (op.size() == 1 && next == '=' && (op == "<" || op == ">" || op == "!" || op == "="))
            return false;
        At += op.size();
        return true;
    }

    std::int64_t Conditional()
    {
        const std::int64_t condition = Or();
        if (!Take("?"))
            return condition;
        const std::int64_t yes = Conditional();
        if (!Take(":"))
            Failed = true;
        const std::int64_t no = Conditional();
        return condition != 0 ? yes : no;
    }

    std::int64_t Or()
    {
        std::int64_t value = And();
        while (Take("||")) {
            const std::int64_t right = And();
            value = (value != 0 || right != 0) ? 1 : 0;
        }
        return value;
    }

    std::int64_t And()
    {
        std::int64_t value = Equality();
        while (Take("&&")) {
            const std::int64_t right = Equality();
            value = (value != 0 && right != 0) ? 1 : 0;
        }
        return value;
    }

    std::int64_t Equality()
    {
        std::int64_t value = Comparison();
        for (;;) {
            if (Take("=="))
                value = value == Comparison() ? 1 : 0;
            else if (Take("!="))
                value = value != Comparison() ? 1 : 0;
            else
                return value;
        }
    }

    std::int64_t Comparison()
    {
        std::int64_t value = Sum();
        for (;;) {
            if (Take("<="))
                value = value <= Sum() ? 1 : 0;
            else if (Take(">="))
                value = value >= Sum() ? 1 : 0;
            else if (Take("<"))
                value = value < Sum() ? 1 : 0;
            else if (Take(">"))
                value = value > Sum() ? 1 : 0;
            else
                return value;
        }
    }

    std::int64_t Sum()
    {
        std::int64_t value = Product();
        for (;;) {
            if (Take("+"))
                value += Product();
            else if (Take("-"))
                value -= Product();
            else
                return value;
        }
    }

    std::int64_t Product()
    {
        std::int64_t value = Unary();
        for (;;) {
            const bool times = Take("*");
            const bool divided = !times && Take("/");
            const bool remainder = !times && !divided && Take("%");
            if (!times && !divided && !remainder)
                return value;
            const std::int64_t right = Unary();
            if (times)
                value *= right;
            else if (right == 0)
                Failed = true;
            else
                value = divided ? value / right : value % right;
        }
    }

    std::int64_t Unary()
    {
        if (Take("!"))
            return Unary() == 0 ? 1 : 0;
        if (Take("(")) {
            const std::int64_t value = Conditional();
            if (!Take(")"))
                Failed = true;
            return value;
        }
        Skip();
        if (At < Text.size() && Text[At] == 'n') {
            ++At;
            return N;
        }
        std::int64_t value = 0;
        const std::size_t start = At;
        while (At < Text.size() && std::isdigit(static_cast<unsigned char>(Text[At])))
            value = value * 10 + (Text[At++] - '0');
        if (At == start)
            Failed = true;
        return value;
    }

    std::string_view Text;
    std::int64_t N;
    std::size_t At = 0;
    bool Failed = false;
};

// The value after "name=" in the line, up to its ";" or the end.
std::string_view Setting(std::string_view line, std::string_view name)
{
    const std::size_t at = line.find(name);
    if (at == std::string_view::npos)
        return {};
    const std::size_t start = at + name.size();
    const std::size_t end = line.find(';', start);
    return line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
}

} // namespace

PluralForms PluralForms::Read(std::string_view line)
{
    const std::string_view forms = Setting(line, "nplurals=");
    const std::string_view expression = Setting(line, "plural=");
    int count = 0;
    for (const char c : forms) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return {};
        count = count * 10 + (c - '0');
    }
    if (count < 1 || count > 6 || expression.empty())
        return {};
    PluralForms rule;
    rule.Forms = count;
    rule.Expression = std::string(expression);
    // A rule that cannot be worked out, or names a form it does not have, is no rule.
    for (const std::int64_t n : {0, 1, 2, 5, 11, 21, 101}) {
        const std::optional<std::int64_t> form = Evaluation(rule.Expression, n).Whole();
        if (!form || *form < 0 || *form >= count)
            return {};
    }
    return rule;
}

int PluralForms::FormOf(std::int64_t count) const
{
    const std::optional<std::int64_t> form = Evaluation(Expression, count).Whole();
    return form && *form >= 0 && *form < Forms ? static_cast<int>(*form) : 0;
}
