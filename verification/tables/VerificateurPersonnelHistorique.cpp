#include "verification/tables/VerificateurPersonnelHistorique.h"

#include "tables/history/TableBrv_ListesHistoriques.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPersonnelHistorique_Base)
TLX_CLASS_IMPL(TVerificateurPersonnelHistorique)
TLX_VERIFICATEUR_TABLE(TVerificateurPersonnelHistorique, TXiPersonnelHistorique)

void TVerificateurPersonnelHistorique_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCivilite", u"NumeroFonction"});
}
