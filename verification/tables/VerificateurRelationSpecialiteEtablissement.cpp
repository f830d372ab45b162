#include "verification/tables/VerificateurRelationSpecialiteEtablissement.h"

#include "tables/orientation/TableBrv_RelationSpeEtablissement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationSpecialiteEtablissement_Base)
TLX_CLASS_IMPL(TVerificateurRelationSpecialiteEtablissement)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationSpecialiteEtablissement, TXiRelationSpecialiteEtablissement)

void TVerificateurRelationSpecialiteEtablissement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSpecialite", u"NumeroEtablissement"});
}
