#include "data/settings/ParametresBrv_ImportTexte.h"

#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresImportTexte)

bool TParametresImportTexte::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresImportTexte*>(&AAutre);
    return autre && autre->FPonderationsEnSoixantiemes == FPonderationsEnSoixantiemes;
}

void TParametresImportTexte::InitialiserValeurs() {
    FPonderationsEnSoixantiemes = false;
}

void TParametresImportTexte::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    if (AOperation == opPonderationsEnSoixantiemes) SetPonderationsEnSoixantiemes(P.GetBoolean(u""));
}
