#include "verification/tables/VerificateurRapportDImport.h"

#include "tables/remaining/TableCP_RapportDImport.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurRapportDImport_Base)
TLX_CLASS_IMPL(TVerificateurRapportDImport)
TLX_VERIFICATEUR_TABLE(TVerificateurRapportDImport, TXiRapportDImport)

void TVerificateurRapportDImport_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroFichierExterne"});
}
