#include "verification/tables/VerificateurSousMatiere.h"

#include "tables/timetable/TableBrv_SousMatiere.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurSousMatiere_Base)
TLX_CLASS_IMPL(TVerificateurSousMatiere)
TLX_VERIFICATEUR_TABLE(TVerificateurSousMatiere, TXiSousMatiere)

void TVerificateurSousMatiere_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroMatiereMere"});
}
