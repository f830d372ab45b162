#include "verification/tables/VerificateurRelationCoursServiceGEP.h"

#include "tables/mirrors/TableBrv_RelationCoursServiceGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationCoursServiceGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationCoursServiceGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationCoursServiceGEP, TXiRelationCoursServiceGEP)

void TVerificateurRelationCoursServiceGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCoursTlx", u"NumeroServiceGEP"});
}
