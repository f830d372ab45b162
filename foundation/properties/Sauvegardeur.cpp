#include "foundation/properties/Sauvegardeur.h"

TLX_CLASS_IMPL(EExceptionSauvegardeur)
TLX_CLASS_IMPL(TSauvegardeur)

int32_t TSauvegardeur::MettreAJour(TProprietes& APropsRef, TProprietes* APropsInconnues) {
    std::unique_ptr<TProprietes> temporaire;
    TProprietes* lues = APropsInconnues;
    if (!lues) {
        temporaire = std::make_unique<TProprietes>();
        lues = temporaire.get();
    }
    lues->Vider();
    const int32_t resultat = Lire(*lues);
    APropsRef.Update(*lues, APropsInconnues != nullptr);
    return resultat;
}
