#include "verification/tables/VerificateurRelationPeriodeNotationService.h"

#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationService_Base)
TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationService)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationService, TXiRelationPeriodeNotationService)

void TVerificateurRelationPeriodeNotationService_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroService", u"NumeroPeriodeNotation"});
}
