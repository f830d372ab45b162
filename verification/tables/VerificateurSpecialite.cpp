#include "verification/tables/VerificateurSpecialite.h"

#include "tables/orientation/TableBrv_Spe.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TCorrecteurSuppressionDeSpecialite)
TLX_CLASS_IMPL(TVerificateurSpecialite_Base)
TLX_CLASS_IMPL(TVerificateurSpecialite)
TLX_VERIFICATEUR_TABLE(TVerificateurSpecialite, TXiSpecialite)

void TVerificateurSpecialite_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerCorrecteur(new TCorrecteurSuppressionDeSpecialite(u"NumeroOrientation"));
    DeclarerModifications({u"NumeroSecteurDActivite"});
}
