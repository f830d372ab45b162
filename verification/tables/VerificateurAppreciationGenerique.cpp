#include "verification/tables/VerificateurAppreciationGenerique.h"

#include "tables/marks/TableBrv_AppreciationGenerique.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAppreciationGenerique_Base)
TLX_CLASS_IMPL(TVerificateurAppreciationGenerique)
TLX_VERIFICATEUR_TABLE(TVerificateurAppreciationGenerique, TXiAppreciationGenerique)

void TVerificateurAppreciationGenerique_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroFamilleGenerique", u"NumeroProfesseur"});
}
