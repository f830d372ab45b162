#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"

#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_GroupeGEP.h"

TLX_CLASS_IMPL(TXiRelationGroupeEleveGEP_Base)
TLX_CLASS_IMPL(TXiRelationGroupeEleveGEP)

TXiRelationGroupeEleveGEP_Base::TXiRelationGroupeEleveGEP_Base(TXiEleveGEP* AEleves, TXiGroupeGEP* AGroupes)
    : FEleves(AEleves), FGroupes(AGroupes) {
    IndexEleveGroupe = DeclarerIndex(true, {u"NumeroEleveGEP", u"NumeroGroupeGEP"});
    IndexGroupeEleve = DeclarerIndex(false, {u"NumeroGroupeGEP", u"NumeroEleveGEP"});
}

void TXiRelationGroupeEleveGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleveGEP", FEleves, false);
    if (FGroupes) DeclarerReferencement(u"NumeroGroupeGEP", FGroupes, false);
}

uint32_t TXiRelationGroupeEleveGEP::ChercherParEleveEtGroupe(uint32_t AEleve, uint32_t AGroupe) {
    TypeRelationGroupeEleveGEP cle{0, AEleve, AGroupe};
    return IndexEleveGroupe->Chercher(cle);
}

std::vector<uint32_t> TXiRelationGroupeEleveGEP::ElevesDeGroupe(uint32_t AGroupe) {
    std::vector<uint32_t> eleves;
    for (uint32_t lien : NumerosParGroupe(AGroupe))
        eleves.push_back(GetArticleExistant(lien)->Contenu().NumeroEleveGEP);
    return eleves;
}
