#include "verification/tables/VerificateurRelationEleveService.h"

#include "tables/marks/TableBrv_RelationEleveService.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveService_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveService)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveService, TXiRelationEleveService)

void TVerificateurRelationEleveService_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
}
