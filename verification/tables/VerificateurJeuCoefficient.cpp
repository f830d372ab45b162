#include "verification/tables/VerificateurJeuCoefficient.h"

#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurJeuCoefficient_Base)
TLX_CLASS_IMPL(TVerificateurJeuCoefficient)
TLX_VERIFICATEUR_TABLE(TVerificateurJeuCoefficient, TXiJeuCoefficient)

void TVerificateurJeuCoefficient_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroClasse", u"NumeroPeriodeNotation"});
}
