#include "verification/tables/VerificateurPersonnel.h"

#include "queries/schema/BaseXiBrv.h"
#include "tables/people/TableBrv_AutorisationPersonnel.h"
#include "verification/correcteurs/CorrecteurParService.h"
#include "tables/people/TableBrv_Personnel.h"
#include "verification/RegistreVerificateursTables.h"

TLX_CLASS_IMPL(TVerificateurPersonnel_Base)
TLX_CLASS_IMPL(TVerificateurPersonnel)
TLX_VERIFICATEUR_TABLE(TVerificateurPersonnel, TXiPersonnel)

void TVerificateurPersonnel_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroCivilite", u"NumeroFonction", u"NumeroAuthentifiantCAS", u"NumeroCoordonnees", u"NumeroRazeVer", u"NumeroCopieUtilisateur", u"NumeroFichierExternePhoto"});
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"NumeroAutorisation"},
                          [base] { return base->XiAutorisationPersonnel()->NumeroProfilParDefaut(); });
    for (const char16_t* champ : {u"NumeroAuthentifiant", u"NumeroAuthentifiantENT"})
        DeclarerCorrecteur(new TCorrecteurAuthentifiantDePersonnel(champ));
}
