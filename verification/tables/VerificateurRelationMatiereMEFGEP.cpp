#include "verification/tables/VerificateurRelationMatiereMEFGEP.h"

#include "tables/mirrors/TableBrv_RelationMatiereMEFGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationMatiereMEFGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationMatiereMEFGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationMatiereMEFGEP, TXiRelationMatiereMEFGEP)

void TVerificateurRelationMatiereMEFGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroMatiereGEP", u"NumeroMEFGEP"});
}
