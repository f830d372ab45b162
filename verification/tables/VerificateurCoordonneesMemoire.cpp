#include "verification/tables/VerificateurCoordonneesMemoire.h"

#include "tables/references/TableBrv_CoordonneesMemoire.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCoordonneesMemoire_Base)
TLX_CLASS_IMPL(TVerificateurCoordonneesMemoire)
TLX_VERIFICATEUR_TABLE(TVerificateurCoordonneesMemoire, TXiCoordonneesMemoire)

void TVerificateurCoordonneesMemoire_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroVille", u"NumeroDepartement", u"NumeroPays"});
}
