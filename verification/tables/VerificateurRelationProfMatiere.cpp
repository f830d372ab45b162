#include "verification/tables/VerificateurRelationProfMatiere.h"

#include "tables/people/TableBrv_RelationProfMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfMatiere, TXiRelationProfMatiere)

void TVerificateurRelationProfMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProf", u"NumeroMatiere"});
}
