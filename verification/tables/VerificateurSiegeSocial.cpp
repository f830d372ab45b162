#include "verification/tables/VerificateurSiegeSocial.h"

#include "tables/internships/TableBrv_SiegeSocial.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSiegeSocial_Base)
TLX_CLASS_IMPL(TVerificateurSiegeSocial)
TLX_VERIFICATEUR_TABLE(TVerificateurSiegeSocial, TXiSiegeSocial)

void TVerificateurSiegeSocial_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCoordonnees", u"NumeroCompagnieAssurance"});
}
