#include "data/xi/ChampsXi.h"

#include "foundation/rtl/Exceptions.h"

namespace {
TFournisseurChampsXi* g_fournisseur = nullptr;
} // namespace

void DefinirFournisseurChampsXi(TFournisseurChampsXi* AFournisseur) {
    g_fournisseur = AFournisseur;
}

TFournisseurChampsXi& FournisseurChampsXi() {
    if (!g_fournisseur) throw EInvalidOperation(u"Descripteurs de champs indisponibles");
    return *g_fournisseur;
}
