#include "verification/tables/VerificateurVille.h"

#include "tables/references/TableBrv_Ville.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurVille_Base)
TLX_CLASS_IMPL(TVerificateurVille)
TLX_VERIFICATEUR_TABLE(TVerificateurVille, TXiVille)

void TVerificateurVille_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroDepartement"});
}
