#include "transport/LigneClientGardee.h"

#include <openssl/crypto.h>

namespace {

// A few rows, as steps nest (a log-in step answers through a step of the transport, a lost
// socket's step removes the row through another): each nested step finds its own kept room.
constexpr int NbLignesGardees = 4;

struct TLignesGardees {
    TypeClientIP Lignes[NbLignesGardees];
    bool Prises[NbLignesGardees] = {};
};

TLignesGardees& Gardees() {
    static TLignesGardees gardees;
    return gardees;
}

} // namespace

TLigneClientGardee::TLigneClientGardee() {
    TLignesGardees& gardees = Gardees();
    for (int i = 0; i < NbLignesGardees; ++i)
        if (!gardees.Prises[i]) {
            gardees.Prises[i] = true;
            FRang = i;
            FLigne = &gardees.Lignes[i];
            return;
        }
    FLigne = &FPropre.emplace();
}

TLigneClientGardee::~TLigneClientGardee() {
    for (TypeInfoFluxDonnees& sens : FLigne->InfosFluxDonnees.Sens) OPENSSL_cleanse(&sens.Cle, sizeof sens.Cle);
    OPENSSL_cleanse(FLigne->Challenge, sizeof FLigne->Challenge);
    OPENSSL_cleanse(FLigne->Masque, sizeof FLigne->Masque);
    if (FRang >= 0) Gardees().Prises[FRang] = false;
}
