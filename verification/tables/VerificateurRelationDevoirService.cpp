#include "verification/tables/VerificateurRelationDevoirService.h"

#include "declarations/assessment/ServicesConseils.h"
#include "declarations/assessment/ServicesNotesEleves.h"
#include "declarations/subjects/ServicesMatieres.h"
#include "declarations/subjects/ServicesPeriodesNotationLiens.h"
#include "foundation/rtl/Exceptions.h"
#include "foundation/rtl/Format.h"
#include "queries/eleves/RequetesEleve.h"
#include "queries/notes/RequetesServiceNotation.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/marks/TableBrv_Devoir.h"
#include "tables/marks/TableBrv_NoteDEleve.h"
#include "tables/marks/TableBrv_PeriodeNotation.h"
#include "tables/marks/TableBrv_RelationDevoirService.h"
#include "tables/marks/TableBrv_RelationPeriodeNotationService.h"
#include "tables/timetable/TableBrv_Service.h"
#include "verification/RegistreOperationsVerificateurs.h"
#include "verification/RegistreVerificateursTables.h"
#include "verification/rules/FournisseurVerification.h"

TLX_CLASS_IMPL(TCorrecteurPeriodePrimaireDeRelationDevoirService)
TLX_CLASS_IMPL(TVerificateurRelationDevoirService_Base)
TLX_CLASS_IMPL(TVerificateurRelationDevoirService)
TLX_CLASS_IMPL(TVerificateurServiceRelationDevoirService)
TLX_CLASS_IMPL(TVerificateurPeriodeNotationDeRelation)
TLX_CLASS_IMPL(TVerificateurServicePossedantSousServices)
TLX_VERIFICATEUR_TABLE(TVerificateurRelationDevoirService, TXiRelationDevoirService)
TLX_OPERATION_VERIFICATEUR(TVerificateurRelationDevoirService, VerifierCoeherenceServiceDeRelation)

void TCorrecteurPeriodePrimaireDeRelationDevoirService::Corriger(uint32_t ANumeroArticle, ComPtr<IErreur>& AResultat) {
    String message = u"Modification article effectuée";
    try {
        auto* base = static_cast<TBaseXiBrv*>(FBaseXi);
        TypeRelationDevoirService lien{};
        if (!FXiObj || !FXiObj->TryLireArticle(ANumeroArticle, &lien)) throw Exception(u"Numero invalide");
        uint32_t periode = lien.NumeroPeriodeNotationSecondaire;
        // A subject service's setting of period 0 (the service as a whole) designates no period.
        for (uint32_t n : base->RequetesServiceNotation()->RelationsPeriodeOuvertesDuService(lien.NumeroService)) {
            if (periode != 0) break;
            TypeRelationPeriodeNotationService r{};
            base->XiRelationPeriodeNotationService()->LireArticle(n, r);
            periode = r.NumeroPeriodeNotation;
        }
        if (periode == 0) throw Exception(u"Aucune période ouverte");
        TFournisseurVerification::Service<IServiceRelationDevoirService>(base)->ModifierPeriodePrincipale(ANumeroArticle,
                                                                                                          periode);
    } catch (const Exception&) {
        message = u"Modification article impossible";
    }
    AResultat = new TErreur(Format(u"%s (Table %s ArticleNumero %d)", message, FXiObj ? FXiObj->ClassName() : String(),
                                   ANumeroArticle));
}

void TVerificateurRelationDevoirService_Base::AjouterVerificateurs() {
    DeclarerSuppressions({u"NumeroDevoir", u"NumeroService"});
    DeclarerCorrecteur(new TCorrecteurPeriodePrimaireDeRelationDevoirService);
    DeclarerModifications({u"NumeroPeriodeNotationSecondaire"});
}

void TVerificateurRelationDevoirService::AjouterVerificateurs() {
    TVerificateurRelationDevoirService_Base::AjouterVerificateurs();
    AjouterVerificationArticle(new TVerificateurServiceRelationDevoirService);
    AjouterVerificationArticle(new TVerificateurPeriodeNotationDeRelation);
    AjouterVerificationArticle(new TVerificateurServicePossedantSousServices);
}

void TVerificateurRelationDevoirService::VerifierCoeherenceServiceDeRelation(TBaseXi* ABaseXi,
                                                                             ComPtr<IErreur>& AErreurMere) {
    CorrigerUnitaire<TVerificateurRelationDevoirService>(
        ABaseXi, static_cast<TBaseXiBrv*>(ABaseXi)->XiRelationDevoirService(), AErreurMere,
        {new TVerificateurServicePossedantSousServices});
}

// Service of the homework --------------------------------------------------------------------

void TVerificateurServiceRelationDevoirService::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    const TypeRelationDevoirService lien = Article<TypeRelationDevoirService>(ANumeroArticle);
    // A link to no service is the references' business.
    if (!services->Existe(lien.NumeroService)) return;
    const auto incoherent = [&] { GenerationErreurStandard(u"NumeroService incohérent", ANumeroArticle, AResultat); };
    TypeDevoir devoir{};
    TypeService service{};
    if (!base->XiDevoir()->TryLireArticle(lien.NumeroDevoir, devoir) ||
        !services->TryLireArticle(lien.NumeroService, service)) {
        incoherent();
        return;
    }
    const uint32_t attendu = services->EstServiceDeGroupeDeClasse(lien.NumeroService)
                                 ? services->NumeroServicePere(lien.NumeroService)
                                 : lien.NumeroService;
    if (devoir.NumeroService == attendu) return;
    TXiNoteDEleve* notes = base->XiNoteDEleve();
    TRequetesEleve* eleves = base->RequetesEleve();
    for (uint32_t n : notes->NotesDuDevoir(lien.NumeroDevoir)) {
        TypeNoteDEleve note{};
        notes->TryLireArticle(n, note);
        const bool dedans = service.NumeroGroupe == 0
                                ? eleves->EleveDansLaClasseALaDate(note.NumeroEleve, service.NumeroClasse, devoir.DateDevoir)
                                : eleves->EleveDansLeGroupeALaDate(note.NumeroEleve, service.NumeroGroupe, devoir.DateDevoir);
        if (!dedans) {
            incoherent();
            return;
        }
    }
    // The homework's service is merely out of date: it follows its pupils, check or not.
    TFournisseurVerification::Service<IServiceDevoir>(base)->ModifierService(lien.NumeroDevoir, attendu);
}

// Marking periods of the link ----------------------------------------------------------------

uint32_t TVerificateurPeriodeNotationDeRelation::ServiceDesReglages(uint32_t AService) const {
    TXiService* services = BaseXiBrv()->XiService();
    TypeService s{};
    if (!services->EstServiceDeGroupeDeClasse(AService) || !services->TryLireArticle(AService, s)) return AService;
    const uint32_t duGroupe = services->ChercherService(s.GenreService, s.NumeroMatiere, 0, s.NumeroGroupe,
                                                       s.NumeroProfesseur);
    return duGroupe != 0 ? duGroupe : AService;
}

void TVerificateurPeriodeNotationDeRelation::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                    ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TXiRelationPeriodeNotationService* reglages = base->XiRelationPeriodeNotationService();
    const TypeRelationDevoirService lien = Article<TypeRelationDevoirService>(ANumeroArticle);
    const uint32_t principale = lien.NumeroPeriodeNotationPrincipale;
    const uint32_t secondaire = lien.NumeroPeriodeNotationSecondaire;
    TypeRelationPeriodeNotationService r{};

    ComPtr<IErreur> erreurPrincipale;
    if (reglages->TryLireArticle(reglages->NumeroDeRelationEffective(principale, lien.NumeroService), r)) {
        if (!r.PeriodeActive)
            GenerationErreurStandard(u"La période notation principale n'est pas active", ANumeroArticle,
                                     erreurPrincipale);
    } else {
        GenerationErreurStandard(
            Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période principale (%d) et le service (%d)",
                   principale, lien.NumeroService),
            ANumeroArticle, erreurPrincipale);
    }

    if (reglages->TryLireArticle(reglages->NumeroDeRelationEffective(secondaire, lien.NumeroService), r)) {
        if (!r.PeriodeActive)
            GenerationErreurStandard(u"La période notation secondaire n'est pas active", ANumeroArticle, AResultat);
    } else if (principale == 0 && base->XiService()->EstServiceDeMatiere(lien.NumeroService)) {
        GenerationErreurStandard(
            Format(u"Il n'y a pas de RelationPeriodeNotationService pour la période secondaire (%d) et le service (%d)",
                   secondaire, lien.NumeroService),
            ANumeroArticle, AResultat);
    }

    if (!erreurPrincipale) return;
    // Alone, the principal period's error is the result; with the secondary's, both travel
    // together.
    if (!AResultat) {
        AResultat = erreurPrincipale;
        return;
    }
    ComPtr<IResultat> ensemble = AResultat;
    erreurPrincipale->AjouterA(ensemble, String());
}

void TVerificateurPeriodeNotationDeRelation::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                      ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TXiRelationPeriodeNotationService* reglages = base->XiRelationPeriodeNotationService();
    ComPtr<IServiceRelationPeriodeNotationService> service =
        TFournisseurVerification::Service<IServiceRelationPeriodeNotationService>(base);
    const TypeRelationDevoirService lien = Article<TypeRelationDevoirService>(ANumeroArticle);
    // Created for the service the test looks the settings up on, so that the next test finds them.
    const uint32_t reglesPar = ServiceDesReglages(lien.NumeroService);
    for (uint32_t periode : {lien.NumeroPeriodeNotationPrincipale, lien.NumeroPeriodeNotationSecondaire}) {
        const uint32_t n = reglages->NumeroDeRelation(periode, reglesPar);
        TypeRelationPeriodeNotationService r{};
        if (reglages->TryLireArticle(n, r)) {
            if (!r.PeriodeActive) service->ModifierPeriodeActive(n, true);
        } else {
            uint32_t cree = 0;
            service->Creer(periode, reglesPar, cree);
        }
    }
}

// Subject services with sub-services ---------------------------------------------------------

void TVerificateurServicePossedantSousServices::Tester(uint32_t ANumeroArticle, TOptionsVerificationArticle&,
                                                       ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    TBaseXiBrv* base = BaseXiBrv();
    TypeRelationDevoirService lien{};
    TypeService service{};
    if (!FXiObj->TryLireArticle(ANumeroArticle, &lien) || !base->XiService()->TryLireArticle(lien.NumeroService, service) ||
        service.GenreService != GS_Matiere)
        return;
    const TypeSelectionPeriode selection{TypeGenreNotation::Semestrielle, lien.NumeroPeriodeNotationPrincipale};
    if (base->RequetesServiceNotation()->NombreSousServicesNotes(lien.NumeroService, selection) > 0)
        GenerationErreurStandard(u"La relation porte sur un service avec des sous-services.", ANumeroArticle, AResultat);
}

bool TVerificateurServicePossedantSousServices::DeplacerDevoirVersSousService(uint32_t ANumeroArticle) {
    TBaseXiBrv* base = BaseXiBrv();
    TXiService* services = base->XiService();
    TXiRelationDevoirService* liens = base->XiRelationDevoirService();
    TypeRelationDevoirService lien{};
    if (!liens->TryLireArticle(ANumeroArticle, lien)) return false;
    for (uint32_t s : services->NumerosSousServicesEtServicesFils(lien.NumeroService)) {
        TypeService sousService{};
        if (services->TryLireArticle(s, sousService) && sousService.GenreService == GS_SousMatiere &&
            liens->NumeroDeRelation(lien.NumeroDevoir, s) != 0)
            return true;
    }
    TypeService service{};
    if (!services->TryLireArticle(lien.NumeroService, service)) return false;
    try {
        uint32_t sousMatiere = 0, sousService = 0, cree = 0;
        TFournisseurVerification::Service<IServiceSousMatiere>(base)->CreerDeMatiere(service.NumeroMatiere, sousMatiere);
        TFournisseurVerification::Service<IServiceService>(base)->CreerSousService(
            lien.NumeroService, sousMatiere, 256, true, true, service.NumeroProfesseur, sousService);
        // Moving the service's homework may already have taken this link to the new sub-service.
        if (liens->NumeroDeRelation(lien.NumeroDevoir, sousService) == 0)
            TFournisseurVerification::Service<IServiceRelationDevoirService>(base)->AffecterDevoirAuService(
                lien.NumeroDevoir, sousService, lien.NumeroPeriodeNotationPrincipale,
                lien.NumeroPeriodeNotationSecondaire, cree);
        return true;
    } catch (const Exception&) {
        return false;
    }
}

void TVerificateurServicePossedantSousServices::Corriger(uint32_t ANumeroArticle, TOptionsVerificationArticle& AOptions,
                                                         ComPtr<IErreur>& AResultat) {
    AResultat = nullptr;
    AOptions.SetArretDemande(true);
    const uint32_t service = Article<TypeRelationDevoirService>(ANumeroArticle).NumeroService;
    if (!DeplacerDevoirVersSousService(ANumeroArticle)) {
        GenerationErreurStandard(u"Impossible de déplacer le devoir vers un sous-service.", ANumeroArticle, AResultat);
        return;
    }
    try {
        // A link the move took to the sub-service is the homework's link there now: it stays.
        if (Article<TypeRelationDevoirService>(ANumeroArticle).NumeroService == service)
            TFournisseurVerification::Service<IServiceRelationDevoirService>(BaseXiBrv())->Detruire(ANumeroArticle);
        GenerationErreurStandard(u"Déplacement du devoir vers un sous-service et suppression de la relation effectué",
                                 ANumeroArticle, AResultat);
    } catch (const Exception&) {
        GenerationErreurStandard(u"Déplacement réussi mais destruction de la relation impossible", ANumeroArticle,
                                 AResultat);
    }
}
