#include "verification/tables/VerificateurProgression.h"

#include "tables/homework/TableBrv_Progression.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurProgression_Base)
TLX_CLASS_IMPL(TVerificateurProgression)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeProgression)
TLX_VERIFICATEUR_TABLE(TVerificateurProgression, TXiProgression)

void TVerificateurProgression_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroNiveau", u"NumeroMatiere"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeProgression(champ));
}
