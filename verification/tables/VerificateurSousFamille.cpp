#include "verification/tables/VerificateurSousFamille.h"

#include "tables/references/TableBrv_SousFamille.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSousFamille_Base)
TLX_CLASS_IMPL(TVerificateurSousFamille)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeSousFamille)
TLX_VERIFICATEUR_TABLE(TVerificateurSousFamille, TXiSousFamille)

void TVerificateurSousFamille_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeSousFamille(u"NumeroFamille"));
}
