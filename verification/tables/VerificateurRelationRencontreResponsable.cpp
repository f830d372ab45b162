#include "verification/tables/VerificateurRelationRencontreResponsable.h"

#include "tables/meetings/TableBrv_RelationRencontreResponsable.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationRencontreResponsable_Base)
TLX_CLASS_IMPL(TVerificateurRelationRencontreResponsable)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationRencontreResponsable, TXiRelationRencontreResponsable)

void TVerificateurRelationRencontreResponsable_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRencontre", u"NumeroResponsable"});
}
