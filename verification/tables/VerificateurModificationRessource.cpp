#include "verification/tables/VerificateurModificationRessource.h"

#include "tables/timetable/TableBrv_ModificationRessource.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurModificationRessource_Base)
TLX_CLASS_IMPL(TVerificateurModificationRessource)
TLX_VERIFICATEUR_TABLE(TVerificateurModificationRessource, TXiModificationRessource)

void TVerificateurModificationRessource_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroRessource"});
}
