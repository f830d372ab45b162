#include "verification/tables/VerificateurElementDossier.h"

#include "tables/schoollife/TableBrv_ElementDossier.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurElementDossier_Base)
TLX_CLASS_IMPL(TVerificateurElementDossier)
TLX_VERIFICATEUR_TABLE(TVerificateurElementDossier, TXiElementDossier)

void TVerificateurElementDossier_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroDossier", u"NumeroElement"});
}
