#include "verification/tables/VerificateurEleveGEP.h"

#include "declarations/mirrors/ServicesGEP.h"
#include "verification/rules/FournisseurVerification.h"
#include "foundation/rtl/Format.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/establishment/TableBrv_EtablissementBase.h"
#include "tables/mirrors/TableBrv_EleveGEP.h"
#include "tables/references/TableBrv_RegimeSortie.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurEleveGEP_Base)
TLX_CLASS_IMPL(TVerificateurEleveGEP)
TLX_CLASS_IMPL(TVerificateurNomPrenomEleveGEPSansTrim)
TLX_VERIFICATEUR_TABLE(TVerificateurEleveGEP, TXiEleveGEP)

void TVerificateurEleveGEP_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"InfoNaissance.NumeroVilleNaissance", u"InfoNaissance.NumeroPaysNat",
                           u"InfoNaissance.NumeroPaysNaissance", u"InfoAnneeEnCours.NumeroMEFGEP",
                           u"InfoAnneeEnCours.NumeroRegimeEleve", u"InfoAnneeEnCours.NumeroStatutEleve",
                           u"InfoAnneePrecedente.NumeroMEFGEP", u"InfoAnneePrecedente.NumeroEtablissement",
                           u"NumeroDivision", u"NumeroCoordonneesMemoire", u"NumeroProvenance", u"NumeroMotifDeSortie"});
    auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
    DeclarerModifications({u"InfoAnneeEnCours.NumeroRegimeSortie"},
                          [base] { return base->XiRegimeSortie()->NumeroRegimeSortieParDefaut(); });
    DeclarerModifications({u"NumeroEtablissementBase"},
                          [base] { return base->XiEtablissementBase()->NumeroEtablissementPrincipal(); });
}

void TVerificateurEleveGEP::AjouterVerificateurs() {
    TVerificateurEleveGEP_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurNomPrenomEleveGEPSansTrim);
}

void TVerificateurNomPrenomEleveGEPSansTrim::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    const auto g = Article<TypeEleveGEP>(ANumeroArticle);
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (!TIdentiteSansBlancs::AvecBlancs({&g.Nom, &g.Prenom})) return;
    if (BaseXiBrv()->XiEleveGEP()->ChercherParIdentite(Trim(g.Nom), Trim(g.Prenom), g.InfoNaissance.Date) != 0)
        AResultat = new TErreur(u"L'élève GEP numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom ou prénom de l'élève GEP numéro " + numero + u" contient des espaces");
}

void TVerificateurNomPrenomEleveGEPSansTrim::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                      ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceEleveGEP> eleves = TFournisseurVerification::Service<IServiceEleveGEP>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        auto g = Article<TypeEleveGEP>(ANumeroArticle);
        TXiEleveGEP* table = BaseXiBrv()->XiEleveGEP();
        TIdentiteSansBlancs::Rendre({&g.Nom, &g.Prenom}, [&](const String& ASuffixe) {
            return table->ChercherParIdentite(g.Nom + ASuffixe, g.Prenom + ASuffixe, g.InfoNaissance.Date) == 0;
        });
        eleves->ModifierSurModele(ANumeroArticle, g);
        AResultat = new TErreur(u"Correction nom et prénom de l'élève GEP numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceEleveGEP>(
        BaseXiBrv(), ANumeroArticle, AOptions, AResultat, u"Suppression du EleveGEP numéro ");
}
