#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"

#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_MatiereGEP.h"

TLX_CLASS_IMPL(TXiRelationMatiereEleveGEP_Base)
TLX_CLASS_IMPL(TXiRelationMatiereEleveGEP)

TXiRelationMatiereEleveGEP_Base::TXiRelationMatiereEleveGEP_Base(TXiEleveGEP* AEleves,
                                                                 TXiMatiereGEP* AMatieres)
    : FEleves(AEleves), FMatieres(AMatieres) {
    IndexEleveRangMatiere = DeclarerIndex(true, {u"NumeroEleveGEP", u"Rang", u"NumeroMatiereGEP"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatiereGEP"});
}

void TXiRelationMatiereEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleveGEP", FEleves, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatiereGEP", FMatieres, false);
}

std::vector<uint32_t> TXiRelationMatiereEleveGEP::MatieresDEleveGEP(uint32_t AEleve) {
    std::vector<uint32_t> matieres;
    for (uint32_t lien : LiensDEleveGEPMatieres(AEleve))
        matieres.push_back(GetArticleExistant(lien)->Contenu().NumeroMatiereGEP);
    return matieres;
}
