#include "verification/tables/VerificateurRelationServicesPrevisionnels.h"

#include "tables/timetable/TableBrv_RelationServicesPrevisionnels.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationServicesPrevisionnels_Base)
TLX_CLASS_IMPL(TVerificateurRelationServicesPrevisionnels)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationServicesPrevisionnels, TXiRelationServicesPrevisionnels)

void TVerificateurRelationServicesPrevisionnels_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroServicePere", u"NumeroServiceFils"});
}
