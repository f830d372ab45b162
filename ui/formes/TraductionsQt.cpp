#include "ui/formes/TraductionsQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallerTraductionsQt() {
    static QTranslator* traducteur = nullptr;
    if (traducteur) return true;
    auto* t = new QTranslator(QCoreApplication::instance());
    if (!t->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete t;
        return false;
    }
    QCoreApplication::installTranslator(t);
    traducteur = t;
    QObject::connect(t, &QObject::destroyed, [] { traducteur = nullptr; });
    return true;
}
