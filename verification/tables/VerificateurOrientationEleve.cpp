#include "verification/tables/VerificateurOrientationEleve.h"

#include "tables/orientation/TableBrv_OrientationEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurOrientationEleve_Base)
TLX_CLASS_IMPL(TVerificateurOrientationEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurOrientationEleve, TXiOrientationEleve)

void TVerificateurOrientationEleve_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEleve", u"NumeroOrientation"});
    DeclarerModifications({u"NumeroSpecialite", u"NumeroEtablissement", u"NumeroOption", u"NumeroZone"});
}
