// A catalog's rule for its plural forms, as gettext writes it in the catalog's header: "nplurals=3;
// plural=(n%10==1 && n%100!=11 ? 0 : ...);", a C expression of the count n that gives the form's index.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class PluralForms
{
public:
    /// One form for every count, as a language without plurals has.
    PluralForms() = default;

    /// The rule of a header's Plural-Forms line, such as "nplurals=2; plural=(n != 1);". A rule that does not read
    /// leaves one form.
    static PluralForms Read(std::string_view line);

    int Count() const { return Forms; }

    /// The form for count: 0 to Count() − 1.
    int FormOf(std::int64_t count) const;

private:
    int Forms = 1;
    std::string Expression = "0";
};
