#include "ui/controls/ChainesQt.h"

#include <QString>

QString QTexte(const String& ATexte) {
    return QString::fromUtf16(ATexte.data(), qsizetype(ATexte.size()));
}

QString QTexte(const char16_t* ATexte) {
    return QString::fromUtf16(ATexte);
}

String STexte(const QString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.utf16()), size_t(ATexte.size()));
}
