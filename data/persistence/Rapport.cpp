#include "data/persistence/Rapport.h"

#include "foundation/serialisation/Erreur.h"

void AjouterResultatSous(ComPtr<IResultat>& ARapport, IResultat* AResultat, const String& ATexte) {
    if (!AResultat) return;
    if (!ARapport) ARapport = NouvelleErreur(ATexte);
    ARapport->AjouterResultat(AResultat);
}

ComPtr<IResultat> NouvelleErreur(const String& ATexte) {
    return ComPtr<IResultat>(new TErreur(ATexte));
}
