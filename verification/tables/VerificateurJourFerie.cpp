#include "verification/tables/VerificateurJourFerie.h"

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Configuration.h"
#include "declarations/calendar/ServicesCalendrier.h"
#include "declarations/courses/ServiceSubstitut.h"
#include "queries/cours/RequetesSubstituts.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/common/ServicesBase.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"
#include "verification/rules/MessageVerification.h"

TLX_CLASS_IMPL(TVerificateurJourFerie_Base)
TLX_CLASS_IMPL(TVerificateurJourFerie)
TLX_CLASS_IMPL(TVerificateurDateDebutDeJourFerie)
TLX_CLASS_IMPL(TVerificateurDateFinDeJourFerie)
TLX_CLASS_IMPL(TVerificateurDateDebutEtFinDeJourFerie)
TLX_CLASS_IMPL(TVerificateurPasDAmenagementsALaSemaineSousJourFerie)
TLX_VERIFICATEUR_TABLE(TVerificateurJourFerie, TXiJourFerie)
TLX_OPERATION_VERIFICATEUR(TVerificateurJourFerie, VerifierAnnulationsSousFerie)
TLX_OPERATION_VERIFICATEUR(TVerificateurJourFerie, VerifierJoursFeriesDansAnneeScolaire)

namespace verificateur_jour_ferie {

bool LireJourFerie(TBaseXiBrv* ABase, uint32_t ANumero, TypeJourFerie& AJour) {
    return ABase->XiJourFerie()->TryLireArticle(ANumero, AJour);
}

bool DansLAnnee(TBaseXiBrv* ABase, TDateTime ADate) {
    const double premiere = ABase->ParametresAnnee()->PremiereDate();
    return double(ADate) >= premiere && double(ADate) <= premiere + 364;
}

void TesterDate(TBaseXiBrv* ABase, uint32_t ANumero, bool ADebut, const char16_t* AMessage,
                ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeJourFerie jour;
    if (LireJourFerie(ABase, ANumero, jour) && !DansLAnnee(ABase, ADebut ? jour.DateDebut : jour.DateFin))
        AResultat = TMessageVerification::AvecNumero(AMessage, ANumero);
}

// Puts the week locks back however the correction ends.
class TVerrousSemainesLeves {
public:
    explicit TVerrousSemainesLeves(TBaseXiBrv* ABase)
        : FService(TFournisseurVerification::Service<IServiceParametresConfiguration>(ABase)),
          FVerrous(ABase->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage) {
        FService->ModifierDomaineVerrouillageSemaines(TypeDomaine{});
    }
    ~TVerrousSemainesLeves() {
        try {
            FService->ModifierDomaineVerrouillageSemaines(FVerrous);
        } catch (...) {
            // A destructor raises nothing; the correction's own outcome is what is reported.
        }
    }
    TVerrousSemainesLeves(const TVerrousSemainesLeves&) = delete;
    TVerrousSemainesLeves& operator=(const TVerrousSemainesLeves&) = delete;

private:
    ComPtr<IServiceParametresConfiguration> FService;
    TypeDomaine FVerrous;
};

} // namespace verificateur_jour_ferie

void TVerificateurJourFerie::AjouterVerificateurs() {
    TVerificateurJourFerie_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurDateDebutDeJourFerie);
    AjouterVerificationArticle(new TVerificateurDateFinDeJourFerie);
    AjouterVerificationArticle(new TVerificateurDateDebutEtFinDeJourFerie);
    AjouterVerificationArticle(new TVerificateurPasDAmenagementsALaSemaineSousJourFerie);
}

void TVerificateurJourFerie::VerifierJoursFeriesDansAnneeScolaire(TBaseXi* ABaseXi,
                                                                  ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurJourFerie>(
        base, base->XiJourFerie(), AErreurMere,
        {new TVerificateurDateDebutDeJourFerie, new TVerificateurDateFinDeJourFerie});
}

void TVerificateurJourFerie::VerifierAnnulationsSousFerie(TBaseXi* ABaseXi, ComPtr<IErreur>& AErreurMere) {
    auto* base = static_cast<TBaseXiBrv*>(ABaseXi);
    CorrigerUnitaire<TVerificateurJourFerie>(base, base->XiJourFerie(), AErreurMere,
                                             {new TVerificateurPasDAmenagementsALaSemaineSousJourFerie});
}

void TVerificateurDateDebutDeJourFerie::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                               ComPtr<IErreur>& AResultat) {
    verificateur_jour_ferie::TesterDate(BaseXiBrv(), ANumeroArticle, true,
                                        u"DateDebut incorrect pour le JourFerie numéro ", AResultat);
}

void TVerificateurDateFinDeJourFerie::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                             ComPtr<IErreur>& AResultat) {
    verificateur_jour_ferie::TesterDate(BaseXiBrv(), ANumeroArticle, false,
                                        u"DateFin incorrect pour le JourFerie numéro ", AResultat);
}

void TVerificateurDateDebutEtFinDeJourFerie::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TypeJourFerie jour;
    if (verificateur_jour_ferie::LireJourFerie(BaseXiBrv(), ANumeroArticle, jour) &&
        double(jour.DateDebut) > double(jour.DateFin))
        AResultat = TMessageVerification::AvecNumero(
            u"DateDebut > DateFin incorrect pour le JourFerie numéro ", ANumeroArticle);
}

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Tester(uint32_t ANumeroArticle,
                                                                  TOptionsVerificationArticle&,
                                                                  ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    FAnnulationsSousFerie.Vider();
    FAnnulationsParSubstitutSousFerie.Vider();
    TypeJourFerie jour;
    if (!verificateur_jour_ferie::LireJourFerie(BaseXiBrv(), ANumeroArticle, jour)) return;
    TypeAssociationCoursDomaine annulations, substituts;
    BaseXiBrv()->RequetesSubstituts()->DomainesTouchesEntreDates(
        nullptr, &annulations, &substituts, CToutesCausesAnnulation, jour.DateDebut, jour.DateFin);
    // Keys whose weeks fall outside the holiday are left out.
    for (const auto& [numero, domaine] : annulations) FAnnulationsSousFerie.UnirValeur(numero, domaine);
    for (const auto& [numero, domaine] : substituts)
        FAnnulationsParSubstitutSousFerie.UnirValeur(numero, domaine);
    if (FAnnulationsSousFerie.NombreCles() > 0 || FAnnulationsParSubstitutSousFerie.NombreCles() > 0)
        AResultat = TMessageVerification::AvecNumero(u"Amenagements à la semaine sous le jour férié numéro ",
                                                     ANumeroArticle);
}

void TVerificateurPasDAmenagementsALaSemaineSousJourFerie::Corriger(uint32_t ANumeroArticle,
                                                                    TOptionsVerificationArticle& AOptions,
                                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    verificateur_jour_ferie::TVerrousSemainesLeves verrous(base);
    if (AOptions.NombreCorrections == 1) {
        auto substitut = TFournisseurVerification::Service<IServiceSubstitut>(base);
        TAssociationCardinalDomaine aucunCours;
        substitut->SupprimerCoursDeSubstitutionEtAnnulations(&aucunCours, &FAnnulationsSousFerie);
        substitut->TransformerCoursDeSubstitutionEnExceptionnels(&FAnnulationsParSubstitutSousFerie);
        AResultat = TMessageVerification::AvecNumero(
            u"Supression cours de subsitution et annulations sous le jour férié numéro ", ANumeroArticle);
        AOptions.Continuer = true;
        return;
    }
    AOptions.SetArretDemande(true);
    TypeJourFerie jour;
    if (!verificateur_jour_ferie::LireJourFerie(base, ANumeroArticle, jour)) return;
    const TypeIntervalDateTime dates{jour.DateDebut, jour.DateFin};
    bool deposition = false;
    TFournisseurVerification::Service<IServiceJourFerie>(base)->ModifierLesDatesFeriees(
        std::span<const TypeIntervalDateTime>(&dates, 1), {}, false, false, false, false, deposition);
    String texte = u"Suppression du JourFerie numéro " + IntToStr(ANumeroArticle);
    if (deposition) texte += u" avec dépositionnement de cours.";
    AResultat = TMessageVerification::Texte(texte);
}
