#pragma once
// The conversions between the program's strings and Qt's. Both hold UTF-16 code units, so a text
// crosses unit for unit, its length kept (a null unit inside included), nothing trimmed or mapped.

#include "foundation/rtl/String.h"

#include <QString>

inline QString QTexte(const String& ATexte) {
    return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size()));
}
// A text ended by a null unit (a literal); a null pointer gives the null QString.
inline QString QTexte(const char16_t* ATexte) {
    return QString::fromUtf16(ATexte);
}
inline String STexte(const QString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.utf16()), size_t(ATexte.size()));
}
