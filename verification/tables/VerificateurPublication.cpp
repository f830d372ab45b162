#include "verification/tables/VerificateurPublication.h"

#include "tables/timetable/TableBrv_Publication.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPublication_Base)
TLX_CLASS_IMPL(TVerificateurPublication)
TLX_VERIFICATEUR_TABLE(TVerificateurPublication, TXiPublication)

void TVerificateurPublication_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRessource", u"NumeroCalendrier"});
}
