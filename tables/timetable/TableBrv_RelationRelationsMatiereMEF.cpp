#include "tables/timetable/TableBrv_RelationRelationsMatiereMEF.h"

#include "tables/timetable/TableBrv_RelationMatiereMEF.h"

#include <algorithm>

TLX_CLASS_IMPL(TXiRelationRelationsMatiereMEF_Base)
TLX_CLASS_IMPL(TXiRelationRelationsMatiereMEF)

TXiRelationRelationsMatiereMEF_Base::TXiRelationRelationsMatiereMEF_Base(TXiRelationMatiereMEF* ARelations)
    : FRelations(ARelations) {
    IndexMereFille = DeclarerIndex(false, {u"NumeroRelationMere", u"NumeroRelationFille"});
    IndexFille = DeclarerIndex(true, {u"NumeroRelationFille"});
}

void TXiRelationRelationsMatiereMEF_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (!FRelations) return;
    DeclarerReferencement(u"NumeroRelationFille", FRelations, false);
    DeclarerReferencement(u"NumeroRelationMere", FRelations, false);
}

uint32_t TXiRelationRelationsMatiereMEF::NumeroRelationDeLaFille(uint32_t ARelation) {
    TypeRelationRelationsMatiereMEF cle{0, 0, ARelation};
    return IndexFille->Chercher(cle);
}

bool TXiRelationRelationsMatiereMEF::EstMereSansFille(uint32_t ARelation) {
    TArticle<TypeRelationMatiereMEF>* relation;
    return FRelations && FRelations->TryGetArticle(ARelation, relation) &&
           relation->Contenu().NumeroRelationMere == ARelation && NombreRelationsFilles(ARelation) == 0;
}

bool TXiRelationRelationsMatiereMEF::EstRelationFeuilleActive(uint32_t ARelation) {
    TArticle<TypeRelationMatiereMEF>* relation;
    return FRelations && FRelations->TryGetArticle(ARelation, relation) && !relation->Contenu().Desactivee &&
           NombreRelationsFilles(ARelation) == 0;
}

void TXiRelationRelationsMatiereMEF::EnsembleRelationsMatiereMEFDuMEF(uint32_t AMEF, bool AAvecMeres,
                                                                      bool AAvecDesactivees,
                                                                      TypeEnsembleCardinal& AEnsemble) {
    AEnsemble = TypeEnsembleCardinal();
    if (!FRelations) return;
    std::vector<uint32_t> gardees;
    for (uint32_t relation :
         NumerosParChamp(FRelations->IndexMEFMatiereModalite, &TypeRelationMatiereMEF::NumeroMEF, AMEF)) {
        if (!AAvecMeres && NombreRelationsFilles(relation) != 0) continue;
        if (!AAvecDesactivees && FRelations->GetArticleExistant(relation)->Contenu().Desactivee) continue;
        gardees.push_back(relation);
    }
    std::sort(gardees.begin(), gardees.end());
    AEnsemble.Assign(gardees);
}
