#include "verification/tables/VerificateurRelationOrientationEtablissement.h"

#include "tables/orientation/TableBrv_RelationOrientationEtablissement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationOrientationEtablissement_Base)
TLX_CLASS_IMPL(TVerificateurRelationOrientationEtablissement)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationOrientationEtablissement, TXiRelationOrientationEtablissement)

void TVerificateurRelationOrientationEtablissement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroOrientation", u"NumeroEtablissement"});
}
