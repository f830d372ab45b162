#include "tables/competences/TableBrv_RelationEvaluationEleve.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationEvaluationEleve_Base)
TLX_CLASS_IMPL(TXiRelationEvaluationEleve)

TXiRelationEvaluationEleve_Base::TXiRelationEvaluationEleve_Base(TXiClientServeur_* AEleves,
                                                                 TXiClientServeur_* ANiveaux,
                                                                 TXiClientServeur_* ARelations)
    : FEleves(AEleves), FNiveaux(ANiveaux), FRelations(ARelations) {
    IndexRelationEleve = DeclarerIndex(true, {u"NumeroRelationEvaluationSousItem", u"NumeroEleve"});
    IndexEleveRelation = DeclarerIndex(false, {u"NumeroEleve", u"NumeroRelationEvaluationSousItem"});
    IndexNiveau = DeclarerIndex(false, {u"NumeroNiveauDAcquisition"});
}

void TXiRelationEvaluationEleve_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FEleves) DeclarerReferencement(u"NumeroEleve", FEleves, false);
    if (FNiveaux) DeclarerReferencement(u"NumeroNiveauDAcquisition", FNiveaux, true);
    if (FRelations) DeclarerReferencement(u"NumeroRelationEvaluationSousItem", FRelations, false);
}

uint32_t TXiRelationEvaluationEleve::ChercherResultat(uint32_t ARelation, uint32_t AEleve) {
    TypeRelationEvaluationEleve cle{};
    cle.NumeroRelationEvaluationSousItem = ARelation;
    cle.NumeroEleve = AEleve;
    return IndexRelationEleve->Chercher(cle);
}

std::vector<uint32_t> TXiRelationEvaluationEleve::ElevesDeLaRelation(uint32_t ARelation) {
    std::vector<uint32_t> eleves;
    for (uint32_t r : NumerosResultatsDeLaRelation(ARelation))
        eleves.push_back(GetArticle(r, 2)->Contenu().NumeroEleve);
    return eleves;
}

std::vector<uint32_t> TXiRelationEvaluationEleve::EnsembleElevesDeLaRelation(uint32_t ARelation) {
    std::vector<uint32_t> eleves = ElevesDeLaRelation(ARelation);
    std::sort(eleves.begin(), eleves.end());
    eleves.erase(std::unique(eleves.begin(), eleves.end()), eleves.end());
    return eleves;
}
