#include "verification/tables/VerificateurEntreprise.h"

#include "tables/internships/TableBrv_Entreprise.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurEntreprise_Base)
TLX_CLASS_IMPL(TVerificateurEntreprise)
TLX_VERIFICATEUR_TABLE(TVerificateurEntreprise, TXiEntreprise)

void TVerificateurEntreprise_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCoordonnees", u"NumeroDomaineProfessionnel", u"NumeroCompagnieAssurance", u"NumeroSiegeSocial"});
}
