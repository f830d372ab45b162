#include "verification/tables/VerificateurConseilDeClasse.h"

#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurConseilDeClasse_Base)
TLX_CLASS_IMPL(TVerificateurConseilDeClasse)
TLX_VERIFICATEUR_TABLE(TVerificateurConseilDeClasse, TXiConseilDeClasse)

void TVerificateurConseilDeClasse_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroSession", u"NumeroCours"});
}
