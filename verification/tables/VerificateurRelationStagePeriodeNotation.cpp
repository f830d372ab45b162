#include "verification/tables/VerificateurRelationStagePeriodeNotation.h"

#include "tables/internships/TableBrv_RelationStagePeriodeNotation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationStagePeriodeNotation_Base)
TLX_CLASS_IMPL(TVerificateurRelationStagePeriodeNotation)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationStagePeriodeNotation, TXiRelationStagePeriodeNotation)

void TVerificateurRelationStagePeriodeNotation_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStage", u"NumeroPeriodeNotation"});
}
