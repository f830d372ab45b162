#include "tables/internships/TableBrv_RelationStageProfesseur.h"

#include "tables/internships/TableBrv_Stage.h"
#include "tables/people/TableBrv_Professeur.h"

TLX_CLASS_IMPL(TXiRelationStageProfesseur_Base)
TLX_CLASS_IMPL(TXiRelationStageProfesseur)

TXiRelationStageProfesseur_Base::TXiRelationStageProfesseur_Base(TXiProfesseur* AProfesseurs,
                                                                 TXiStage* AStages)
    : FProfesseurs(AProfesseurs), FStages(AStages) {
    IndexStageProfesseur = DeclarerIndex(true, {u"NumeroStage", u"NumeroProfesseur"});
    IndexStageOrdre = DeclarerIndex(false, {u"NumeroStage", u"OrdreHierarchique"});
    IndexProfesseurStage = DeclarerIndex(false, {u"NumeroProfesseur", u"NumeroStage"});
}

void TXiRelationStageProfesseur_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FProfesseurs) DeclarerReferencement(u"NumeroProfesseur", FProfesseurs, false);
    if (FStages) DeclarerReferencement(u"NumeroStage", FStages, false);
}
