#include "verification/tables/VerificateurRelationDivisionMEFGEP.h"

#include "tables/mirrors/TableBrv_RelationDivisionMEFGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationDivisionMEFGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationDivisionMEFGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDivisionMEFGEP, TXiRelationDivisionMEFGEP)

void TVerificateurRelationDivisionMEFGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroDivision", u"NumeroMEF"});
}
