#include "verification/tables/VerificateurRelationEtablissementLV1.h"

#include "tables/references/TableBrv_RelationEtablissementLV1.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationEtablissementLV1_Base)
TLX_CLASS_IMPL(TVerificateurRelationEtablissementLV1)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationEtablissementLV1, TXiRelationEtablissementLV1)

void TVerificateurRelationEtablissementLV1_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEtablissement", u"NumeroLV1"});
}
