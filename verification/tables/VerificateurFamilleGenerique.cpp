#include "verification/tables/VerificateurFamilleGenerique.h"

#include "tables/marks/TableBrv_FamilleGenerique.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurFamilleGenerique_Base)
TLX_CLASS_IMPL(TVerificateurFamilleGenerique)
TLX_VERIFICATEUR_TABLE(TVerificateurFamilleGenerique, TXiFamilleGenerique)

void TVerificateurFamilleGenerique_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur"});
}
