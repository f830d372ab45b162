#include "verification/tables/VerificateurRelationProfessionSituation.h"

#include "tables/references/TableBrv_RelationProfessionSituation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfessionSituation_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfessionSituation)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfessionSituation, TXiRelationProfessionSituation)

void TVerificateurRelationProfessionSituation_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfession", u"NumeroSituation"});
}
