#include "verification/tables/VerificateurRelationEleveGEPResponsableGEP.h"

#include "tables/mirrors/TableBrv_RelationEleveGEPResponsableGEP.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveGEPResponsableGEP_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveGEPResponsableGEP)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveGEPResponsableGEP, TXiRelationEleveGEPResponsableGEP)

void TVerificateurRelationEleveGEPResponsableGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroEleveGEP", u"NumeroResponsableGEP", u"NumeroLienParente"});
}
