#include "engine/foundations/BaseMoteur.h"

#include "data/persistence/ListeNetBases.h"
#include "foundation/memory/Stockage.h"
#include "foundation/objects/DictionnaireExtensions.h"
#include "queries/schema/BaseXiBrv.h"

TBaseXiBrv* BaseXiMoteur() {
    return BaseXiMoteurDeNumero(int32_t(NumeroBaseCourante));
}

TBaseXiBrv* BaseXiMoteurDeNumero(int32_t ANumeroBase) {
    ComPtr<IListeNetBases> liste = ExtensionDe<IListeNetBases>();
    return liste ? dynamic_cast<TBaseXiBrv*>(liste->GetBaseXi(ANumeroBase)) : nullptr;
}
