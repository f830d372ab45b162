#include "verification/tables/VerificateurDossierProgression.h"

#include "tables/homework/TableBrv_DossierProgression.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDossierProgression_Base)
TLX_CLASS_IMPL(TVerificateurDossierProgression)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeDossierProgression)
TLX_VERIFICATEUR_TABLE(TVerificateurDossierProgression, TXiDossierProgression)

void TVerificateurDossierProgression_Base::AjouterVerificateurs() {
    DeclarerCorrecteur(new TCorrecteurSuppressionDeDossierProgression(u"NumeroProgression"));
}
