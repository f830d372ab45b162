#include "verification/tables/VerificateurRelationPersonnelRessource.h"

#include "tables/timetable/TableBrv_RelationPersonnelRessource.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationPersonnelRessource_Base)
TLX_CLASS_IMPL(TVerificateurRelationPersonnelRessource)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPersonnelRessource, TXiRelationPersonnelRessource)

void TVerificateurRelationPersonnelRessource_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroPersonnel", u"NumeroRessource"});
}
