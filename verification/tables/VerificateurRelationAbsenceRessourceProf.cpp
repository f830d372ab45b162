#include "verification/tables/VerificateurRelationAbsenceRessourceProf.h"

#include "tables/timetable/TableBrv_RelationAbsenceRessourceProf.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationAbsenceRessourceProf_Base)
TLX_CLASS_IMPL(TVerificateurRelationAbsenceRessourceProf)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationAbsenceRessourceProf, TXiRelationAbsenceRessourceProf)

void TVerificateurRelationAbsenceRessourceProf_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroAbsenceRessource", u"NumeroProf"});
}
