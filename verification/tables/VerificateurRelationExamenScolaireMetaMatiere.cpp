#include "verification/tables/VerificateurRelationExamenScolaireMetaMatiere.h"

#include "tables/marks/TableBrv_RelationExamenScolaireMetaMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationExamenScolaireMetaMatiere_Base)
TLX_CLASS_IMPL(TVerificateurRelationExamenScolaireMetaMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationExamenScolaireMetaMatiere, TXiRelationExamenScolaireMetaMatiere)

void TVerificateurRelationExamenScolaireMetaMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroExamenScolaire", u"NumeroMetaMatiere"});
}
