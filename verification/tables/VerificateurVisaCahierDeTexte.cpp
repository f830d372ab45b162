#include "verification/tables/VerificateurVisaCahierDeTexte.h"

#include "tables/homework/TableBrv_VisaCahierDeTexte.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurVisaCahierDeTexte_Base)
TLX_CLASS_IMPL(TVerificateurVisaCahierDeTexte)
TLX_VERIFICATEUR_TABLE(TVerificateurVisaCahierDeTexte, TXiVisaCahierDeTexte)

void TVerificateurVisaCahierDeTexte_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroCahierDeTexte", u"NumeroIndividu"});
}
