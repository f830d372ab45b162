#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"

#include "tables/mirrors/TableBrv_MEFGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"

TLX_CLASS_IMPL(TXiRelationMatiereMEFGEP_Base)
TLX_CLASS_IMPL(TXiRelationMatiereMEFGEP)

TXiRelationMatiereMEFGEP_Base::TXiRelationMatiereMEFGEP_Base(TXiMatiereGEP* AMatieres, TXiMEFGEP* AMEF)
    : FMatieres(AMatieres), FMEF(AMEF) {
    IndexMatiereMEFModalite = DeclarerIndex(true, {u"NumeroMatiereGEP", u"NumeroMEFGEP", u"ModaliteDElection"});
    IndexMEF = DeclarerIndex(false, {u"NumeroMEFGEP"});
}

void TXiRelationMatiereMEFGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FMatieres) DeclarerReferencement(u"NumeroMatiereGEP", FMatieres, false);
    if (FMEF) DeclarerReferencement(u"NumeroMEFGEP", FMEF, false);
}

uint32_t TXiRelationMatiereMEFGEP::RelationPourMatiereMEFEtModalite(uint32_t AMatiere, uint32_t AMEF,
                                                                   TypeModaliteDElection AModalite) {
    TypeRelationMatiereMEFGEP cle{};
    cle.NumeroMatiereGEP = AMatiere;
    cle.NumeroMEFGEP = AMEF;
    cle.ModaliteDElection = AModalite;
    return IndexMatiereMEFModalite->Chercher(cle);
}

TypeEnsembleCardinal TXiRelationMatiereMEFGEP::MEFDeMatiereGEP(uint32_t AMatiere) {
    TypeEnsembleCardinal mef;
    for (uint32_t relation : NumerosMEFDeMatiereGEP(AMatiere)) mef.Add(GetArticleExistant(relation)->Contenu().NumeroMEFGEP);
    return mef;
}
