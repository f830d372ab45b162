#include "verification/tables/VerificateurRelationPeriodeNotationService.h"

#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationService_Base)
TLX_CLASS_IMPL(TVerificateurRelationPeriodeNotationService)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationPeriodeNotationService)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationPeriodeNotationService, TXiRelationPeriodeNotationService)

void TVerificateurRelationPeriodeNotationService_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroService", u"NumeroPeriodeNotation"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationPeriodeNotationService(champ));
}
