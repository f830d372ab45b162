#include "verification/tables/VerificateurMaitreDeStage.h"

#include "verification/correcteurs/CorrecteurParService.h"
#include "tables/internships/TableBrv_MaitreDeStage.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurMaitreDeStage_Base)
TLX_CLASS_IMPL(TVerificateurMaitreDeStage)
TLX_VERIFICATEUR_TABLE(TVerificateurMaitreDeStage, TXiMaitreDeStage)

void TVerificateurMaitreDeStage_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerSuppressions({u"NumeroEntreprise"});
    DeclarerModifications({u"NumeroAuthentifiantCAS", u"NumeroCivilite", u"NumeroCoordonnees", u"NumeroFonctionEntreprise"});
    for (const char16_t* champ : {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"})
        DeclarerCorrecteur(new TCorrecteurAuthentifiantDeMaitreDeStage(champ));
}
