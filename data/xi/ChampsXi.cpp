#include "data/xi/ChampsXi.h"

namespace {
TFournisseurChampsXi* g_fournisseur = nullptr;
} // namespace

void DefinirFournisseurChampsXi(TFournisseurChampsXi* AFournisseur) {
    g_fournisseur = AFournisseur;
}

TFournisseurChampsXi& FournisseurChampsXi() {
    return g_fournisseur ? *g_fournisseur : FournisseurChampsFondation();
}
