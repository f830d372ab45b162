#include "verification/tables/VerificateurRelationGroupeEleveGEP.h"

#include "tables/mirrors/TableBrv_RelationGroupeEleveGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationGroupeEleveGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationGroupeEleveGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationGroupeEleveGEP, TXiRelationGroupeEleveGEP)

void TVerificateurRelationGroupeEleveGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleveGEP", u"NumeroGroupeGEP"});
}
