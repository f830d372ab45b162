#include "verification/tables/VerificateurAppreciationAnnuelle.h"

#include "tables/marks/TableBrv_AppreciationAnnuelle.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAppreciationAnnuelle_Base)
TLX_CLASS_IMPL(TVerificateurAppreciationAnnuelle)
TLX_VERIFICATEUR_TABLE(TVerificateurAppreciationAnnuelle, TXiAppreciationAnnuelle)

void TVerificateurAppreciationAnnuelle_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroMetaMatiere", u"NumeroNiveau", u"NumeroService"});
}
