#include "verification/tables/VerificateurSessionDeStage.h"

#include "tables/internships/TableBrv_SessionDeStage.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSessionDeStage_Base)
TLX_CLASS_IMPL(TVerificateurSessionDeStage)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeSessionDeStage)
TLX_VERIFICATEUR_TABLE(TVerificateurSessionDeStage, TXiSessionDeStage)

void TVerificateurSessionDeStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeSessionDeStage(u"NumeroTypeDeStage"));
}
