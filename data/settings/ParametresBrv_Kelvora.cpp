#include "data/settings/ParametresBrv_Kelvora.h"

TLX_CLASS_IMPL(TParametresKelvora)

bool TParametresKelvora::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresKelvora*>(&AAutre);
    if (!autre || !FCompteurIdentBaseDOrigine->MemesCompteurs(*autre->FCompteurIdentBaseDOrigine)) return false;
    const auto& a = FArticlesSupprimes->Tables();
    const auto& b = autre->FArticlesSupprimes->Tables();
    if (a.size() != b.size()) return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second->NombreArticles() != j->second->NombreArticles()) return false;
    return true;
}

void TParametresKelvora::InitialiserValeurs() {
    FCompteurIdentBaseDOrigine->ViderCompteurs();
    FArticlesSupprimes->Vider();
}
