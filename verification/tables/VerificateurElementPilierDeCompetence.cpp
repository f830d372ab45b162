#include "verification/tables/VerificateurElementPilierDeCompetence.h"

#include "tables/competences/TableBrv_ElementPilierDeCompetence.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurElementPilierDeCompetence_Base)
TLX_CLASS_IMPL(TVerificateurElementPilierDeCompetence)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeElementPilierDeCompetence)
TLX_VERIFICATEUR_TABLE(TVerificateurElementPilierDeCompetence, TXiElementPilierDeCompetence)

void TVerificateurElementPilierDeCompetence_Base::AjouterVerificateurs() {
    for (const char16_t* champ : {u"NumeroPilierDeCompetence", u"NumeroPalier"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeElementPilierDeCompetence(champ));
}
