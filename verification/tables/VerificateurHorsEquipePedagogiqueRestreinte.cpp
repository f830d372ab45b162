#include "verification/tables/VerificateurHorsEquipePedagogiqueRestreinte.h"

#include "tables/timetable/TableBrv_HorsEquipePedagogiqueRestreinte.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurHorsEquipePedagogiqueRestreinte_Base)
TLX_CLASS_IMPL(TVerificateurHorsEquipePedagogiqueRestreinte)
TLX_VERIFICATEUR_TABLE(TVerificateurHorsEquipePedagogiqueRestreinte, TXiHorsEquipePedagogiqueRestreinte)

void TVerificateurHorsEquipePedagogiqueRestreinte_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroProfesseur", u"NumeroClasse"});
}
