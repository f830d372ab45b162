#include "verification/tables/VerificateurOffreDeStage.h"

#include "tables/internships/TableBrv_OffreDeStage.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurOffreDeStage_Base)
TLX_CLASS_IMPL(TVerificateurOffreDeStage)
TLX_VERIFICATEUR_TABLE(TVerificateurOffreDeStage, TXiOffreDeStage)

void TVerificateurOffreDeStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEntreprise", u"NumeroTypeDeStage", u"NumeroSujetDeStage"});
}
