#include "verification/tables/VerificateurSiegeSocial.h"

#include "tables/internships/TableBrv_SiegeSocial.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSiegeSocial_Base)
TLX_CLASS_IMPL(TVerificateurSiegeSocial)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeSiegeSocial)
TLX_VERIFICATEUR_TABLE(TVerificateurSiegeSocial, TXiSiegeSocial)

void TVerificateurSiegeSocial_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroCoordonnees", u"NumeroCompagnieAssurance"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeSiegeSocial(champ));
}
