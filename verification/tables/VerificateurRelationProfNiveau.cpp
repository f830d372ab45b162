#include "verification/tables/VerificateurRelationProfNiveau.h"

#include "tables/people/TableBrv_RelationProfNiveau.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationProfNiveau_Base)
TLX_CLASS_IMPL(TVerificateurRelationProfNiveau)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationProfNiveau, TXiRelationProfNiveau)

void TVerificateurRelationProfNiveau_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProf", u"NumeroNiveau"});
}
