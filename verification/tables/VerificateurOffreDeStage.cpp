#include "verification/tables/VerificateurOffreDeStage.h"

#include "tables/internships/TableBrv_OffreDeStage.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurOffreDeStage_Base)
TLX_CLASS_IMPL(TVerificateurOffreDeStage)
TLX_CLASS_IMPL(TCorrecteurSuppressionDeOffreDeStage)
TLX_VERIFICATEUR_TABLE(TVerificateurOffreDeStage, TXiOffreDeStage)

void TVerificateurOffreDeStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    for (const char16_t* champ : {u"NumeroEntreprise", u"NumeroTypeDeStage", u"NumeroSujetDeStage"})
        DeclarerCorrecteur(new TCorrecteurSuppressionDeOffreDeStage(champ));
}
