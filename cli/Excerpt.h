// What a fault quotes of a text as typed: enough to recognise it, however long it is.
#pragma once

#include <QString>

/// The text as it is up to 80 characters; a longer one's first 80, then "…".
QString Excerpt(const QString &typed);
