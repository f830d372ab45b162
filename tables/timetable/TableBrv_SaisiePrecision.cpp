#include "tables/timetable/TableBrv_SaisiePrecision.h"

#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_Partition.h"
#include "tables/timetable/TableBrv_Ponderation.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

TLX_CLASS_IMPL(TXiSaisiePrecision_Base)
TLX_CLASS_IMPL(TXiSaisiePrecision)

TXiSaisiePrecision_Base::TXiSaisiePrecision_Base(TXiAlternance* AAlternances, TXiMatiere* AMatieres,
                                                 TXiPartition* APartitions, TXiPonderation* APonderations,
                                                 TXiRelationCoursRessource* ARelations)
    : FAlternances(AAlternances), FMatieres(AMatieres), FPartitions(APartitions), FPonderations(APonderations),
      FRelations(ARelations) {
    IndexRelationIndice = DeclarerIndex(true, {u"NumeroRelationCoursRessource", u"IndiceGroupePrecision"});
    IndexAlternance = DeclarerIndex(false, {u"NumeroAlternancePrecisee"});
    IndexMatiere = DeclarerIndex(false, {u"NumeroMatierePrecisee"});
    IndexPartition = DeclarerIndex(false, {u"NumeroPartitionImposee"});
    IndexPonderation = DeclarerIndex(false, {u"NumeroPonderationPrecisee"});
}

void TXiSaisiePrecision_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    if (FAlternances) DeclarerReferencement(u"NumeroAlternancePrecisee", FAlternances, false);
    if (FMatieres) DeclarerReferencement(u"NumeroMatierePrecisee", FMatieres, false);
    if (FPonderations) DeclarerReferencement(u"NumeroPonderationPrecisee", FPonderations, false);
    if (FRelations) DeclarerReferencement(u"NumeroRelationCoursRessource", FRelations, false);
    if (FPartitions) DeclarerReferencement(u"NumeroPartitionImposee", FPartitions, true);
}

void TXiSaisiePrecision::RemplirArticleDefaut(TypeSaisiePrecision& ARecord) {
    TXiSaisiePrecision_Base::RemplirArticleDefaut(ARecord);
    if (FMatieres) ARecord.NumeroMatierePrecisee = FMatieres->NumeroMatiereVide();
    if (FAlternances) ARecord.NumeroAlternancePrecisee = FAlternances->NumeroAlternancePredefinie(OCA_Vide);
    if (FPonderations) ARecord.NumeroPonderationPrecisee = FPonderations->NumeroPonderationStandard();
}

uint32_t TXiSaisiePrecision::ChercherPrecision(uint32_t ARelation, int32_t AIndice) {
    TypeSaisiePrecision cle{};
    cle.NumeroRelationCoursRessource = ARelation;
    cle.IndiceGroupePrecision = AIndice;
    return IndexRelationIndice->Chercher(cle);
}
