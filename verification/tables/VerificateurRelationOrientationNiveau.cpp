#include "verification/tables/VerificateurRelationOrientationNiveau.h"

#include "tables/orientation/TableBrv_RelationOrientationNiveau.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRelationOrientationNiveau_Base)
TLX_CLASS_IMPL(TVerificateurRelationOrientationNiveau)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationOrientationNiveau, TXiRelationOrientationNiveau)

void TVerificateurRelationOrientationNiveau_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroNiveau", u"NumeroOrientation"});
    DeclarerModifications({u"NumeroNature"});
}
