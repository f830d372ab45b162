#include "verification/tables/VerificateurRelationProfAHE.h"

#include "tables/people/TableBrv_RelationProfAHE.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfAHE_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfAHE)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfAHE, TXiRelationProfAHE)

void TVerificateurRelationProfAHE_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroAHE", u"NumeroProfesseur"});
}
