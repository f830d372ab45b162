#include "ui/controls/ChainesQt.h"

#include <QString>

#include <string>

// Copied unit for unit: QString::fromUtf16 would take a leading U+FEFF for a byte-order mark and
// drop it, and a leading U+FFFE for a reversed one and swap every unit after it.
QString QTexte(const String& ATexte) {
    return QString(reinterpret_cast<const QChar*>(ATexte.data()), qsizetype(ATexte.size()));
}

QString QTexte(const char16_t* ATexte) {
    if (!ATexte) return QString();
    return QString(reinterpret_cast<const QChar*>(ATexte), qsizetype(std::char_traits<char16_t>::length(ATexte)));
}

String STexte(const QString& ATexte) {
    return String(reinterpret_cast<const char16_t*>(ATexte.utf16()), size_t(ATexte.size()));
}
