#include "verification/tables/VerificateurRelationOptionEtablissement.h"

#include "tables/orientation/TableBrv_RelationOptionEtablissement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationOptionEtablissement_Base)
TLX_CLASS_IMPL(TVerificateurRelationOptionEtablissement)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationOptionEtablissement, TXiRelationOptionEtablissement)

void TVerificateurRelationOptionEtablissement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRelationSpecialiteOption", u"NumeroEtablissement"});
}
