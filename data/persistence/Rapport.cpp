#include "data/persistence/Rapport.h"

#include "foundation/serialisation/Erreur.h"

void AjouterResultatSous(ComPtr<IResultat>& ARapport, IResultat* AResultat, const String& ATexte) {
    if (!AResultat) return;
    if (!ARapport) ARapport = ComPtr<IResultat>(new TErreur(ATexte));
    ARapport->AjouterResultat(AResultat);
}
