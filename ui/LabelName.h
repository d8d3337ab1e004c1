// A control's name to a screen reader, from the text of the label before it: without its mnemonic's ampersand and
// its colon, with the space French writes before the colon, or Chinese's full-width colon.
#pragma once

#include <QString>

inline QString LabelName(QString text)
{
    text.remove(u'&');
    text.chop(1);
    return text.trimmed();
}
