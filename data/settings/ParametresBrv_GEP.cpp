#include "data/settings/ParametresBrv_GEP.h"

#include "foundation/serialisation/CustomParametre.h"
#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresGEP)

bool TParametresGEP::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresGEP*>(&AAutre);
    return autre && autre->FConformiteMEFSDepuisGEP == FConformiteMEFSDepuisGEP &&
           autre->FNumeroServiceGEPAGenerer == FNumeroServiceGEPAGenerer &&
           autre->FBaseCreeeAPartirDePROECO == FBaseCreeeAPartirDePROECO;
}

void TParametresGEP::InitialiserValeurs() {
    FConformiteMEFSDepuisGEP = false;
    FNumeroServiceGEPAGenerer = 0;
    FBaseCreeeAPartirDePROECO = false;
}

void TParametresGEP::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    if (AOperation == opConformiteMEFSDepuisGEP)
        SetConformiteMEFSDepuisGEP(P.GetBoolean(u""));
    else if (AOperation == opNumeroServiceGEPAGenerer)
        SetNumeroServiceGEPAGenerer(P.GetCardinal(u""));
    else if (AOperation == opBaseCreeeAPartirDePROECO)
        SetBaseCreeeAPartirDePROECO(P.GetBoolean(u""));
}
