#include "verification/tables/VerificateurCahierDeTexte.h"

#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurCahierDeTexte_Base)
TLX_CLASS_IMPL(TVerificateurCahierDeTexte)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeCahierDeTexte)
TLX_VERIFICATEUR_TABLE(TVerificateurCahierDeTexte, TXiCahierDeTexte)

void TVerificateurCahierDeTexte_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeCahierDeTexte(u"NumeroCours"));
}
