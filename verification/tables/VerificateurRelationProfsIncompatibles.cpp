#include "verification/tables/VerificateurRelationProfsIncompatibles.h"

#include "tables/people/TableBrv_RelationProfsIncompatibles.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfsIncompatibles_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfsIncompatibles)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfsIncompatibles, TXiRelationProfsIncompatibles)

void TVerificateurRelationProfsIncompatibles_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProf1", u"NumeroProf2"});
}
