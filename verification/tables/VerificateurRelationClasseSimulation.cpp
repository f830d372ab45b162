#include "verification/tables/VerificateurRelationClasseSimulation.h"

#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationClasseSimulation_Base)
TLX_CLASS_IMPL(TVerificateurRelationClasseSimulation)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationClasseSimulation, TXiRelationClasseSimulation)

void TVerificateurRelationClasseSimulation_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSimulation", u"NumeroClasse"});
}
