#include "data/verification/ChainageErreurs.h"

void AjouterErreurResultat(IErreur* AErreur, ComPtr<IErreur>& AResultat, const String& ATitre) {
    if (!AErreur) return;
    if (!AResultat) AResultat = new TErreur(ATitre);
    AResultat->AjouterResultat(AErreur);
}

void ChainerErreurEtDetruireErreurFille(String& AStrErreur, ComPtr<IErreur>& AErreurFille) {
    if (!AErreurFille) return;
    if (!AStrErreur.empty()) AStrErreur += u"\r\n";
    AStrErreur += TexteResultats(AErreurFille.get(), false, u"\r\n");
    AErreurFille = nullptr;
}
