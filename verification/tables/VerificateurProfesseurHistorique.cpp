#include "verification/tables/VerificateurProfesseurHistorique.h"

#include "tables/history/TableBrv_ListesHistoriques.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurProfesseurHistorique_Base)
TLX_CLASS_IMPL(TVerificateurProfesseurHistorique)
TLX_VERIFICATEUR_TABLE(TVerificateurProfesseurHistorique, TXiProfesseurHistorique)

void TVerificateurProfesseurHistorique_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCivilite"});
}
