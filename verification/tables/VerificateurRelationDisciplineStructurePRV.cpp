#include "verification/tables/VerificateurRelationDisciplineStructurePRV.h"

#include "tables/timetable/TableBrv_RelationDisciplineStructurePRV.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationDisciplineStructurePRV_Base)
TLX_CLASS_IMPL(TVerificateurRelationDisciplineStructurePRV)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDisciplineStructurePRV, TXiRelationDisciplineStructurePRV)

void TVerificateurRelationDisciplineStructurePRV_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStructure"});
    DeclarerModifications({u"NumeroDiscipline"});
}
