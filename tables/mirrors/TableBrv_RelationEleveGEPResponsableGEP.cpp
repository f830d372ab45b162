#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"

#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/mirrors/TableBrv_ResponsableGEP.h"
#include "tables/references/TableBrv_LienParente.h"

TLX_CLASS_IMPL(TXiRelationEleveGEPResponsableGEP_Base)
TLX_CLASS_IMPL(TXiRelationEleveGEPResponsableGEP)

TXiRelationEleveGEPResponsableGEP_Base::TXiRelationEleveGEPResponsableGEP_Base(
    TXiEleveGEP* AEleves, TXiLienParente* ALiensParente, TXiResponsableGEP* AResponsables)
    : TXiClientServeur(modeNonIndexe), FEleves(AEleves), FLiensParente(ALiensParente),
      FResponsables(AResponsables) {
    IndexEleveResponsable = DeclarerIndex(true, {u"NumeroEleveGEP", u"NumeroResponsableGEP"});
    IndexResponsableEleve = DeclarerIndex(false, {u"NumeroResponsableGEP", u"NumeroEleveGEP"});
    IndexLienParente = DeclarerIndex(false, {u"NumeroLienParente"});
}

void TXiRelationEleveGEPResponsableGEP_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleveGEP", FEleves, true);
    if (FLiensParente) DeclarerReferencement(u"NumeroLienParente", FLiensParente, true);
    if (FResponsables) DeclarerReferencement(u"NumeroResponsableGEP", FResponsables, true);
}

uint32_t TXiRelationEleveGEPResponsableGEP::LienEleveResponsable(uint32_t AEleve, uint32_t AResponsable) {
    TypeRelationEleveGEPResponsableGEP cle{};
    cle.NumeroEleveGEP = AEleve;
    cle.NumeroResponsableGEP = AResponsable;
    return IndexEleveResponsable->Chercher(cle);
}

std::vector<uint32_t> TXiRelationEleveGEPResponsableGEP::ElevesDeResponsable(uint32_t AResponsable) {
    std::vector<uint32_t> eleves;
    for (uint32_t lien : LiensDeResponsableGEP(AResponsable))
        eleves.push_back(GetArticleExistant(lien)->Contenu().NumeroEleveGEP);
    return eleves;
}
