#include "transport/LigneClientGardee.h"

#include <openssl/crypto.h>

namespace {

TypeClientIP& Gardee() {
    static TypeClientIP ligne;
    return ligne;
}

bool& Libre() {
    static bool libre = true;
    return libre;
}

} // namespace

TLigneClientGardee::TLigneClientGardee() {
    if (Libre()) {
        Libre() = false;
        FLigne = &Gardee();
    } else {
        FLigne = &FPropre.emplace();
    }
}

TLigneClientGardee::~TLigneClientGardee() {
    for (TypeInfoFluxDonnees& sens : FLigne->InfosFluxDonnees.Sens) OPENSSL_cleanse(&sens.Cle, sizeof sens.Cle);
    OPENSSL_cleanse(FLigne->Challenge, sizeof FLigne->Challenge);
    OPENSSL_cleanse(FLigne->Masque, sizeof FLigne->Masque);
    if (!FPropre) Libre() = true;
}
