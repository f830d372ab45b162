#include "verification/tables/VerificateurRelationMatiereEleveGEP.h"

#include "tables/mirrors/TableBrv_RelationMatiereEleveGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationMatiereEleveGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationMatiereEleveGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationMatiereEleveGEP, TXiRelationMatiereEleveGEP)

void TVerificateurRelationMatiereEleveGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleveGEP", u"NumeroMatiereGEP"});
}
