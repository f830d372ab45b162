#include "verification/tables/VerificateurSalle.h"

#include "declarations/calendar/ServicesCalendrier.h"
#include "verification/rules/FournisseurVerification.h"
#include "tables/timetable/TableBrv_Salle.h"
#include "tables/timetable/TableBrv_Site.h"
#include "queries/schema/BaseXiBrv.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/SuppressionParService.h"
#include "verification/tables/IdentiteSansBlancs.h"

TLX_CLASS_IMPL(TVerificateurSalle_Base)
TLX_CLASS_IMPL(TVerificateurSalle)
TLX_CLASS_IMPL(TVerificateurClesUniquesSansTrimDeSalle)
TLX_VERIFICATEUR_TABLE(TVerificateurSalle, TXiSalle)

void TVerificateurSalle_Base::AjouterVerificateurs() {
    TVerificateurTableBrv::AjouterVerificateurs();
    DeclarerModifications({u"NumeroSite"}, [this] {
        return static_cast<TBaseXiBrv*>(FBaseXi)->XiSite()->NumeroSitePrincipal();
    });
}

void TVerificateurSalle::AjouterVerificateurs() {
    TVerificateurSalle_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurClesUniquesSansTrimDeSalle);
}

void TVerificateurClesUniquesSansTrimDeSalle::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                     ComPtr<IErreur>& AResultat) {
    const auto salle = Article<TypeSalle>(ANumeroArticle);
    if (Trim(salle.Nom) == salle.Nom) return;
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (BaseXiBrv()->XiSalle()->ChercherParNom(Trim(salle.Nom)) != 0)
        AResultat = new TErreur(u"La salle numéro " + numero + u" existe déjà sans espace");
    else
        AResultat = new TErreur(u"Le nom de la salle numéro " + numero + u" contient des espaces");
}

void TVerificateurClesUniquesSansTrimDeSalle::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                       ComPtr<IErreur>& AResultat) {
    ComPtr<IServiceSalle> salles = TFournisseurVerification::Service<IServiceSalle>(BaseXiBrv());
    const String numero = IntToStr(int32_t(ANumeroArticle));
    if (AOptions.NombreCorrections == 1) {
        String nom = Article<TypeSalle>(ANumeroArticle).Nom;
        TXiSalle* table = BaseXiBrv()->XiSalle();
        TIdentiteSansBlancs::Rendre({&nom}, [&](const String& ASuffixe) { return table->ChercherParNom(nom + ASuffixe) == 0; }, 98);
        salles->ModifierNom(ANumeroArticle, nom);
        AResultat = new TErreur(u"Correction Nom pour la salle numéro " + numero);
        AOptions.Continuer = true;
        return;
    }
    TSuppressionParService::SupprimerAvecNumero<IServiceSalle>(BaseXiBrv(), ANumeroArticle, AOptions,
                                                               AResultat, u"Suppression de la Salle numéro ");
}
