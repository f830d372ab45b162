#include "verification/tables/VerificateurIPR.h"

#include "verification/correcteurs/CorrecteurParService.h"
#include "tables/people/TableBrv_IPR.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurInspecteurPedagogique_Base)
TLX_CLASS_IMPL(TVerificateurInspecteurPedagogique)
TLX_VERIFICATEUR_TABLE(TVerificateurInspecteurPedagogique, TXiInspecteurPedagogique)

void TVerificateurInspecteurPedagogique_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCivilite", u"NumeroAuthentifiantCAS", u"NumeroCoordonnees"});
    for (const char16_t* champ : {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"})
        DeclarerCorrecteur(new TCorrecteurAuthentifiantDInspecteur(champ));
}
