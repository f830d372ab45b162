#include "verification/tables/VerificateurRelationEleveResponsable.h"

#include "tables/people/TableBrv_RelationEleveResponsable.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEleveResponsable_Base)
TLX_CLASS_IMPL(TVerificateurRelationEleveResponsable)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEleveResponsable, TXiRelationEleveResponsable)

void TVerificateurRelationEleveResponsable_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroResponsable"});
    DeclarerModifications({u"NumeroLienParente"});
}
