#include "verification/tables/VerificateurDatesStage.h"

#include "tables/internships/TableBrv_DatesStage.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurDatesStage_Base)
TLX_CLASS_IMPL(TVerificateurDatesStage)
TLX_VERIFICATEUR_TABLE(TVerificateurDatesStage, TXiDatesStage)

void TVerificateurDatesStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroStage"});
}
