#include "verification/tables/VerificateurAppreciation.h"

#include "tables/marks/TableBrv_Appreciation.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurAppreciation_Base)
TLX_CLASS_IMPL(TVerificateurAppreciation)
TLX_VERIFICATEUR_TABLE(TVerificateurAppreciation, TXiAppreciation)

void TVerificateurAppreciation_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroEleve", u"NumeroClasse", u"NumeroService", u"NumeroPeriodeNotation"});
}
