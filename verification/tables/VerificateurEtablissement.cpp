#include "verification/tables/VerificateurEtablissement.h"

#include "tables/establishment/TableBrv_Etablissement.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurEtablissement_Base)
TLX_CLASS_IMPL(TVerificateurEtablissement)
TLX_VERIFICATEUR_TABLE(TVerificateurEtablissement, TXiEtablissement)

void TVerificateurEtablissement_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCoordonnees", u"NumeroGenreEtablissement", u"NumeroZone"});
}
