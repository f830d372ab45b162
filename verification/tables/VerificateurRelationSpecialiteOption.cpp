#include "verification/tables/VerificateurRelationSpecialiteOption.h"

#include "tables/orientation/TableBrv_RelationSpeOption.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TCorrecteurSuppressionDeRelationSpecialiteOption)
TLX_CLASS_IMPL(TVerificateurRelationSpecialiteOption_Base)
TLX_CLASS_IMPL(TVerificateurRelationSpecialiteOption)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSpecialiteOption, TXiRelationSpecialiteOption)

void TVerificateurRelationSpecialiteOption_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationSpecialiteOption(u"NumeroSpecialite"));
    DeclarerCorrecteur(new TCorrecteurSuppressionDeRelationSpecialiteOption(u"NumeroOption"));
}
