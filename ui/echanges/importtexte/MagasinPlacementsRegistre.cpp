#include "ui/echanges/importtexte/MagasinPlacementsRegistre.h"

#include "foundation/rtl/Exceptions.h"
#include "foundation/registry/Registre.h"
#include "ui/echanges/FicheModaleEchange.h"

namespace {
String Chemin(const QString& ACle) { return u"Software\\Veltrane\\" + STexte(ACle); }
} // namespace

QString TMagasinPlacementsRegistre::Lire(const QString& ACle, const QString& ANom) {
    TRegistre registre;
    String valeur;
    registre.LireUserClef(Chemin(ACle), STexte(ANom), valeur);
    return QTexte(valeur);
}

void TMagasinPlacementsRegistre::Ecrire(const QString& ACle, const QString& ANom, const QString& AValeur) {
    TRegistre registre;
    registre.EcrireUserClef(Chemin(ACle), STexte(ANom), STexte(AValeur));
}

TMagasinPlacementsRegistre& TMagasinPlacementsRegistre::Instance() {
    static TMagasinPlacementsRegistre magasin;
    return magasin;
}
