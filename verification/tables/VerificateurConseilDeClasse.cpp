#include "verification/tables/VerificateurConseilDeClasse.h"

#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurConseilDeClasse_Base)
TLX_CLASS_IMPL(TVerificateurConseilDeClasse)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeConseilDeClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurConseilDeClasse, TXiConseilDeClasse)

void TVerificateurConseilDeClasse_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroSession", u"NumeroCours"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeConseilDeClasse(champ));
}
