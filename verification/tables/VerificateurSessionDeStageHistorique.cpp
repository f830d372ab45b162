#include "verification/tables/VerificateurSessionDeStageHistorique.h"

#include "tables/internships/TableBrv_SessionDeStageHistorique.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSessionDeStageHistorique_Base)
TLX_CLASS_IMPL(TVerificateurSessionDeStageHistorique)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeSessionDeStageHistorique)
TLX_VERIFICATEUR_TABLE(TVerificateurSessionDeStageHistorique, TXiSessionDeStageHistorique)

void TVerificateurSessionDeStageHistorique_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeSessionDeStageHistorique(u"NumeroTypeDeStage"));
}
