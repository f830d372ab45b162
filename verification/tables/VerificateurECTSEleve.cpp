#include "verification/tables/VerificateurECTSEleve.h"

#include "tables/marks/TableBrv_ECTSEleve.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurECTSEleve_Base)
TLX_CLASS_IMPL(TVerificateurECTSEleve)
TLX_VERIFICATEUR_TABLE(TVerificateurECTSEleve, TXiECTSEleve)

void TVerificateurECTSEleve_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroRelationPeriodeNotationService"});
}
