#include "verification/tables/VerificateurRelationRemplacantMatiere.h"

#include "tables/people/TableBrv_RelationRemplacantMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationRemplacantMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationRemplacantMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationRemplacantMatiere, TXiRelationRemplacantMatiere)

void TVerificateurRelationRemplacantMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRemplacant", u"NumeroMatiere"});
}
