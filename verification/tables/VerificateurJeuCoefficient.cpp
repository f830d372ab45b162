#include "verification/tables/VerificateurJeuCoefficient.h"

#include "tables/marks/TableBrv_JeuCoefficient.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurJeuCoefficient_Base)
TLX_CLASS_IMPL(TVerificateurJeuCoefficient)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeJeuCoefficient)
TLX_VERIFICATEUR_TABLE(TVerificateurJeuCoefficient, TXiJeuCoefficient)

void TVerificateurJeuCoefficient_Base::AjouterVerificateurs() {
    for (const char16_t* champ : {u"NumeroClasse", u"NumeroPeriodeNotation"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeJeuCoefficient(champ));
}
