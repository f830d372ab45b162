#include "verification/tables/VerificateurRelationMatiereMatiereGEP.h"

#include "tables/mirrors/TableBrv_RelationMatiereMatiereGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationMatiereMatiereGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationMatiereMatiereGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationMatiereMatiereGEP, TXiRelationMatiereMatiereGEP)

void TVerificateurRelationMatiereMatiereGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroMatiere", u"NumeroMatiereGEP"});
}
