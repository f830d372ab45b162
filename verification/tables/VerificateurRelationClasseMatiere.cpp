#include "verification/tables/VerificateurRelationClasseMatiere.h"

#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationClasseMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationClasseMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationClasseMatiere, TXiRelationClasseMatiere)

void TVerificateurRelationClasseMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroClasse", u"NumeroMatiere"});
}
