#pragma once
// The conversions between the program's strings and Qt's. Both hold UTF-16 code units, so a text
// crosses unit for unit, its length kept (a null unit inside included), nothing trimmed or mapped.

#include "foundation/rtl/String.h"

class QString;

QString QTexte(const String& ATexte);
// A text ended by a null unit (a literal); a null pointer gives the null QString.
QString QTexte(const char16_t* ATexte);
String STexte(const QString& ATexte);
