#include "verification/tables/VerificateurLettreTypeCP.h"

#include "tables/schoollife/TableCP_LettreType.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurLettreTypeCP_Base)
TLX_CLASS_IMPL(TVerificateurLettreTypeCP)
TLX_VERIFICATEUR_TABLE(TVerificateurLettreTypeCP, TXiLettreTypeCP)

void TVerificateurLettreTypeCP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"IdentLettreTypeSuivante", u"NumeroFichierExterne", u"NumeroEntete"});
}
