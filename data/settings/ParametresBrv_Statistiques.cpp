#include "data/settings/ParametresBrv_Statistiques.h"

#include "foundation/serialisation/DictionnaireParametres.h"

TLX_CLASS_IMPL(TParametresStatistiques)

bool TParametresStatistiques::MemesValeurs(const TParametresBrv& AAutre) const {
    const auto* autre = dynamic_cast<const TParametresStatistiques*>(&AAutre);
    return autre && autre->FCompterTrousAutourDPProf == FCompterTrousAutourDPProf &&
           autre->FCompterTrousAutourDPClasse == FCompterTrousAutourDPClasse;
}

void TParametresStatistiques::InitialiserValeurs() {
    TypeParametresSelonPays pays;
    InitialiserParametresSelonPays(pays);
    FCompterTrousAutourDPProf = pays.CompterTrousAutourDPProfDef;
    FCompterTrousAutourDPClasse = pays.CompterTrousAutourDPClasseDef;
}

void TParametresStatistiques::AppliquerModification(uint32_t AOperation, TDictionnaireParametres& P) {
    if (AOperation == opCompterTrousAutourDPProf)
        SetCompterTrousAutourDPProf(P.GetBoolean(u""));
    else if (AOperation == opCompterTrousAutourDPClasse)
        SetCompterTrousAutourDPClasse(P.GetBoolean(u""));
}
