#include "cli/Excerpt.h"

QString Excerpt(const QString &typed)
{
    constexpr qsizetype longest = 80;
    // Characters, not UTF-16 units: a character beyond the first plane takes two, which stay together.
    qsizetype end = 0;
    for (qsizetype characters = 0; characters < longest && end < typed.size(); ++characters)
        end += typed[end].isHighSurrogate() && end + 1 < typed.size() ? 2 : 1;
    return end == typed.size() ? typed : typed.first(end) + u'…';
}
