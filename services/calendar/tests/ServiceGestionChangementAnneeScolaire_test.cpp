// The change of school year over a school base with courses: the new dates, fortnights and
// unlocked weeks, the holidays handed to their owner, the availabilities kept, reset or deleted
// as asked; a refusal of any called service, or a record whose owner the base's list lacks,
// leaves every table and setting as before plus one error record.

#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "declarations/studentlife/ServicesAbsencesPunitions.h"
#include "declarations/studentlife/ServicesRepasInternat.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "foundation/calendar/MethodesCalendrier.h"
#include "services/appraisals/ServiceAppreciation.h"
#include "services/appraisals/ServiceAppreciationAnnuelle.h"
#include "services/appraisals/ServiceOrientationEleve.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/ServiceRelationCoursServiceGEP.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/companies/ServiceOffreDeStage.h"
#include "services/competences/ServiceEvaluation.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/internships/ServiceSessionDeStage.h"
#include "services/internships/ServiceStage.h"
#include "services/meetings/ServiceSessionRencontre.h"
#include "services/messaging/ServicesPublication.h"
#include "services/settings/ServicesParametres.h"
#include "tables/common/ExceptionsServices.h"
#include "tables/competences/TableBrv_Evaluation.h"
#include "tables/internships/TableBrv_OffreDeStage.h"
#include "tables/internships/TableBrv_SessionDeStage.h"
#include "tables/internships/TableBrv_Stage.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/messaging/TableBrv_StatsPageInternet.h"
#include "tables/people/TableBrv_StatsUtilisateurInternet.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/people/TableBrv_Professeur.h"
#include "tables/references/TableBrv_Niveau.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/schoollife/TableBrv_AbsenceEleve.h"
#include "tables/schoollife/TableBrv_AbsenceInternat.h"
#include "tables/schoollife/TableBrv_AbsenceRepas.h"
#include "tables/schoollife/TableBrv_LettreEnvoyee.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "queries/eleves/RequetesRessource.h"
#include "tables/timetable/TableBrv_Classe.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_JourFerie.h"
#include "tables/timetable/TableBrv_MemoCours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

class ChangementAnnee : public ::testing::Test {
protected:
    void SetUp() override {
        IListeServicesInvocables* liste = B.Liste.get();
        TServiceInvocable::Creer<TServiceGestionChangementAnneeScolaire>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresAnnee>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceParametresGrille>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(liste))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(B.Liste.get(), B.Base());
        if (!ServiceDeListe<IServiceInformationBase>(liste))
            TServiceInvocable::Creer<TServiceInformationBase>(B.Liste.get(), B.Base(), B.Base()->XiInformationBase());
        Feries = &B.Remplacer<IServiceJourFerie>();
        Periodes = &B.Remplacer<IServicePeriodeCalendrier>();
        Dispos = &B.Remplacer<IServiceDisponibilite>();
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceRelationCoursServiceGEP>(B.Liste.get(), B.Base());
        ServirCoursCalendrierEssai(B);
        B.Remplacer<IServiceCoursGenantSession>();
        B.Remplacer<IServiceCahierDeTexte>();
        PeriodesNotation = &B.Remplacer<IServicePeriodeNotation>();
        GetServiceDeListe(liste, Service);
        B.Base()->Grille->SetPremierJourSemaine(2); // Monday
        B.Base()->Annee->SetPremiereEtDerniereDate(true, D0, P0);
        Options.DateDebut = P1;
        Options.DateFin = D1;
        Options.ConserverLesCours = Options.ConserverLesPeriodes = true;
        Options.ConserverContraintesMatieres = Options.ConserverLesSalles = true;
        Options.ConserverLesContraintesDesProfesseurs = Options.ConserverLesContraintesDesClasses = true;
        Options.ConserverLettresEnvoyes = Options.ConserverSMSEnvoyes = true;
    }
    static TypeDomaine S(uint32_t ADebut, uint32_t AFin) { return TBaseCoursEssai::Semaines(ADebut, AFin); }
    TParametresAnnee* Annee() const { return B.Base()->Annee; }
    std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>> Journal() const {
        std::vector<std::pair<TypeInfoBaseOperation, TypeInfoBaseResultatOperation>> r;
        std::vector<uint32_t> numeros;
        B.Base()->XiInformationBase()->TousLesNumeros(numeros);
        for (uint32_t n : numeros) {
            TypeInformationBase i;
            B.Base()->XiInformationBase()->LireArticle(n, i);
            r.emplace_back(i.Operation, i.ResultatOperation);
        }
        return r;
    }
    uint32_t NouvelleDispo(uint32_t AProfesseur) {
        TypeDisponibilite d{};
        d.Ident = B.Base()->XiDisponibilite()->ProchainIdent();
        d.GenreArticle = GA_Professeur;
        d.NumeroArticle = AProfesseur;
        d.PlaceDebut = 0;
        d.PlaceFin = 3;
        d.DomaineDisponibilite = CDomainePlein;
        return B.Base()->XiDisponibilite()->CreerArticleSansControle(d);
    }
    void Verrouiller(const TypeDomaine& ASemaines) {
        TParametresConfiguration* configuration = B.Base()->Configuration;
        TypeParametresVerrouSemaines verrou = configuration->Valeurs().VerrouSemaines;
        verrou.FDomaineVerrouillage = ASemaines;
        configuration->SetVerrouSemaines(verrou);
    }
    TypeDomaine Verrouillees() const {
        return B.Base()->Configuration->Valeurs().VerrouSemaines.FDomaineVerrouillage;
    }

    // Monday 2 September 2024 to Friday 4 July 2025 (44 weeks), then Monday 1 September 2025
    // to Friday 3 July 2026.
    const TDateTime P0 = EncodeDate(2024, 9, 2), D0 = EncodeDate(2025, 7, 4);
    const TDateTime P1 = EncodeDate(2025, 9, 1), D1 = EncodeDate(2026, 7, 3);
    TBaseCoursEssai B;
    TRemplacantEssai* Feries = nullptr;
    TRemplacantEssai* Periodes = nullptr;
    TRemplacantEssai* Dispos = nullptr;
    TRemplacantEssai* PeriodesNotation = nullptr;
    ComPtr<IServiceGestionChangementAnneeScolaire> Service;
    TypeChangementAnneeScolaire Options;
};

} // namespace

TEST_F(ChangementAnnee, TheNewYearHasItsDatesFortnightsAndNoLockedWeekOrHoliday) {
    const uint32_t k = B.NouveauCoursPlace(S(5, 20));
    Verrouiller(S(3, 4));
    TypeJourFerie ferie{};
    ferie.Ident = B.Base()->XiJourFerie()->ProchainIdent();
    ferie.DateDebut = ferie.DateFin = EncodeDate(2024, 11, 11);
    B.Base()->XiJourFerie()->CreerArticleSansControle(ferie);
    TypeIntervalDateTime supprimees{};
    Feries->Actions[IServiceJourFerie::kNumero_ModifierLesDatesFerieesSansRepercutionBase] = [&](TCadreAppel c) {
        const auto& s = *static_cast<const std::span<const TypeIntervalDateTime>*>(c[1]);
        ASSERT_EQ(s.size(), 1u);
        supprimees = s[0];
        EXPECT_TRUE(static_cast<const std::span<const TypeIntervalDateTime>*>(c[2])->empty());
        EXPECT_TRUE(*static_cast<const bool*>(c[3]));
    };

    // A school-life record of the past year goes to its owner's array deletion.
    TypeAbsenceEleve absence{};
    B.Base()->XiAbsenceEleve()->RemplirArticleDefaut(absence);
    absence.Ident = B.Base()->XiAbsenceEleve()->ProchainIdent();
    const uint32_t a = B.Base()->XiAbsenceEleve()->CreerArticleSansControle(absence);
    std::vector<uint32_t> absencesSupprimees;
    B.Remplacer<IServiceAbsenceEleve>().Actions[IServiceAbsenceEleve::kNumero_SupprimerTableau] = [&](TCadreAppel c) {
        const auto& s = *static_cast<const std::span<const uint32_t>*>(c[1]);
        absencesSupprimees.assign(s.begin(), s.end());
    };
    // Boarding absences go in one array call, meal absences one by one.
    TypeAbsenceInternat internat{};
    B.Base()->XiAbsenceInternat()->RemplirArticleDefaut(internat);
    internat.Ident = B.Base()->XiAbsenceInternat()->ProchainIdent();
    const uint32_t i = B.Base()->XiAbsenceInternat()->CreerArticleSansControle(internat);
    TypeAbsenceRepas repas{};
    B.Base()->XiAbsenceRepas()->RemplirArticleDefaut(repas);
    repas.Ident = B.Base()->XiAbsenceRepas()->ProchainIdent();
    const uint32_t r = B.Base()->XiAbsenceRepas()->CreerArticleSansControle(repas);
    std::vector<uint32_t> internatsSupprimes, repasSupprimes;
    B.Remplacer<IServiceAbsenceInternat>().Actions[IServiceAbsenceInternat::kNumero_SupprimerTableau] =
        [&](TCadreAppel c) {
            const auto& s = *static_cast<const std::span<const uint32_t>*>(c[1]);
            internatsSupprimes.assign(s.begin(), s.end());
        };
    B.Remplacer<IServiceAbsenceRepas>().Actions[IServiceAbsenceRepas::kNumero_Supprimer] = [&](TCadreAppel c) {
        repasSupprimes.push_back(*static_cast<uint32_t*>(c[1]));
    };

    Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);

    EXPECT_EQ(absencesSupprimees, std::vector<uint32_t>{a});
    EXPECT_EQ(internatsSupprimes, std::vector<uint32_t>{i});
    EXPECT_EQ(repasSupprimes, std::vector<uint32_t>{r});
    EXPECT_EQ(Annee()->PremiereDate(), P1);
    EXPECT_EQ(Annee()->DerniereDate(), D1);
    EXPECT_TRUE(Verrouillees().EstVide());
    EXPECT_EQ(double(supprimees.DateDebut), 0.0);
    EXPECT_EQ(double(supprimees.DateFin), 9223372036854775808.0);
    const TypeDomainesFrequences f = Annee()->DomainesFrequences();
    const int32_t n = TMethodesCalendrier::NumeroSemaine(D1, Annee()->DateDebutPremiereSemaine(), false);
    TypeDomaine impaires, paires;
    for (int32_t s = 1; s <= n; ++s) (s % 2 ? impaires : paires).AjouterSemaine(uint32_t(s));
    EXPECT_EQ(f[H].ToString(), S(1, uint32_t(n)).ToString());
    EXPECT_EQ(f[QZ1].ToString(), impaires.ToString());
    EXPECT_EQ(f[QZ2].ToString(), paires.ToString());
    EXPECT_TRUE(B.Cours(k).DomainePotentiel <= S(1, uint32_t(n)));
    EXPECT_EQ(Periodes->Nombre(IServicePeriodeCalendrier::kNumero_MettreAJourSurChangementAnneeScolaire), 1u);
    EXPECT_EQ(Journal().back(), std::make_pair(IBO_ChangementAnneeScolaire, IBR_Ok));
}

TEST_F(ChangementAnnee, AForcedEndGivesFiftyTwoWeeksWhateverTheEndDate) {
    Options.ForcerDateFin = true;
    Options.DateDebut = EncodeDate(2025, 9, 3); // a Wednesday: the grid week starts on the 1st
    Options.DateFin = EncodeDate(2025, 10, 1);
    Options.PourNouvelleBase = true;
    Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);
    EXPECT_EQ(Annee()->DerniereDate(), P1 + 363);
    EXPECT_EQ(Annee()->DomainesFrequences()[H].ToString(), S(1, 52).ToString());
    EXPECT_EQ(Journal().back(), std::make_pair(IBO_CreationDepuisAncienneBase, IBR_Ok));
}

TEST_F(ChangementAnnee, TeachersAvailabilitiesAreKeptResetOrDeletedButTheStandardOnes) {
    const uint32_t reserve = B.Base()->XiProfesseur()->NumeroProfesseurReserve();
    ASSERT_NE(reserve, 0u);
    const uint32_t standard = NouvelleDispo(reserve);
    const uint32_t autre = NouvelleDispo(B.NouveauProfesseur(u"Lenoir"));
    struct TCas {
        TypeEnumereDisponibilites Choix;
        size_t Reinitialisations;
        std::vector<uint32_t> Supprimees;
    };
    const TCas cas[] = {
        {dis_Conserver, 0, {}},
        {dis_Reinitialiser, 1, {}},
        {dis_Supprimer, 0, {autre}},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Choix));
        Dispos->Appels.clear();
        std::vector<uint32_t> supprimees;
        Dispos->Actions[IServiceDisponibilite::kNumero_SupprimerTableau] = [&](TCadreAppel a) {
            const auto& s = *static_cast<const std::span<const uint32_t>*>(a[1]);
            supprimees.assign(s.begin(), s.end());
        };
        Options.IndisponibilitesProfesseurs = c.Choix;
        Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);
        EXPECT_EQ(Dispos->Nombre(IServiceDisponibilite::kNumero_AffecterStandardsATousLesArticles), c.Reinitialisations);
        EXPECT_EQ(supprimees, c.Supprimees);
        EXPECT_EQ(std::count(supprimees.begin(), supprimees.end(), standard), 0);
    }
}

TEST_F(ChangementAnnee, ARefusalLeavesEveryTableAndSettingAsBeforePlusOneErrorRecord) {
    const uint32_t k = B.NouveauCoursPlace(S(5, 20));
    Verrouiller(S(3, 4));
    const TypeDomainesFrequences f0 = Annee()->DomainesFrequences();
    const auto dispense = [&] {
        TypeDispense d{};
        d.Ident = B.Base()->XiDispense()->ProchainIdent();
        return B.Base()->XiDispense()->CreerArticleSansControle(d);
    };
    const auto lettre = [&] {
        TypeLettreEnvoyeeCP l{};
        l.Ident = B.Base()->XiLettreEnvoyee()->ProchainIdent();
        return B.Base()->XiLettreEnvoyee()->CreerArticleSansControle(l);
    };
    struct TCas {
        const char* Nom;
        std::function<void()> Preparer, Defaire;
        const char16_t* Message;
    };
    uint32_t ligne = 0;
    const TCas cas[] = {
        {"the periods' update refuses",
         [&] {
             Periodes->Actions[IServicePeriodeCalendrier::kNumero_MettreAJourSurChangementAnneeScolaire] =
                 [](TCadreAppel) { throw EOperationNonApplicable(u"refusé"); };
         },
         [&] { Periodes->Actions.clear(); }, u"refusé"},
        {"the availabilities' reset refuses (the last step but the log)",
         [&] {
             Options.IndisponibilitesClasses = dis_Reinitialiser;
             Dispos->Actions[IServiceDisponibilite::kNumero_AffecterStandardsATousLesArticles] = [](TCadreAppel) {
                 throw EOperationNonApplicable(u"refusé");
             };
         },
         [&] {
             Options.IndisponibilitesClasses = dis_Conserver;
             Dispos->Actions.clear();
         },
         u"refusé"},
        {"a last date before the first",
         [&] {
             Options.ForcerDateFin = false;
             std::swap(Options.DateDebut, Options.DateFin);
         },
         [&] { std::swap(Options.DateDebut, Options.DateFin); }, u"Date de début d'année postérieure à la date de fin"},
        {"an exemption, whose owner this base's list lacks", [&] { ligne = dispense(); },
         [&] { B.Base()->XiDispense()->Supprimer(ligne); }, u"Service non recensé"},
        {"a letter sent, not kept, whose owner this base's list lacks",
         [&] {
             ligne = lettre();
             Options.ConserverLettresEnvoyes = false;
         },
         [&] {
             B.Base()->XiLettreEnvoyee()->Supprimer(ligne);
             Options.ConserverLettresEnvoyes = true;
         },
         u"Service non recensé"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        c.Preparer();
        const size_t journal = Journal().size();
        String message;
        try {
            Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);
        } catch (const Exception& e) {
            message = e.Message();
        }
        EXPECT_NE(message.find(c.Message), String::npos);
        EXPECT_EQ(Annee()->PremiereDate(), P0);
        EXPECT_EQ(Annee()->DerniereDate(), D0);
        for (TypeFrequencePlace f : {H, QZ1, QZ2})
            EXPECT_EQ(Annee()->DomainesFrequences()[f].ToString(), f0[f].ToString());
        EXPECT_EQ(Verrouillees().ToString(), S(3, 4).ToString());
        EXPECT_EQ(B.Cours(k).DomainePotentiel.ToString(), S(5, 20).ToString());
        ASSERT_EQ(Journal().size(), journal + 1);
        EXPECT_EQ(Journal().back(), std::make_pair(IBO_ChangementAnneeScolaire, IBR_Echec));
        c.Defaire();
    }
}

TEST_F(ChangementAnnee, MainTeachersAreClearedExceptOnTheReservedClass) {
    const uint32_t prof = B.NouveauProfesseur(u"Lenoir");
    TXiClasse* classes = B.Base()->XiClasse();
    TypeClasse c{};
    classes->RemplirArticleDefaut(c);
    c.Nom = u"6A";
    c.NumeroProfPrincipal = c.NumeroProfPrincipal2 = prof;
    TypeContraintesClasse contraintes;
    B.Base()->XiContraintesClasse()->InitialiserArticle(&contraintes);
    c.NumeroContraintes = B.Base()->XiContraintesClasse()->CreerArticle(contraintes);
    const uint32_t classe = classes->CreerArticle(c);
    const uint32_t reservee = B.Base()->RequetesRessource()->RessourceReservee(Classe);
    ASSERT_NE(reservee, 0u);
    classes->LireArticle(reservee, c);
    c.NumeroProfPrincipal = prof;
    classes->ModifierArticleSansControle(reservee, c);
    Options.SuppressionProfsPrincipaux = true;

    Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);

    classes->LireArticle(classe, c);
    EXPECT_EQ(c.NumeroProfPrincipal, 0u);
    EXPECT_EQ(c.NumeroProfPrincipal2, 0u);
    classes->LireArticle(reservee, c);
    EXPECT_EQ(c.NumeroProfPrincipal, prof);
}

TEST_F(ChangementAnnee, AppraisalsAndOrientationWishesGoThroughTheirServices) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceAppreciation>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceAppreciationAnnuelle>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceOrientationEleve>(B.Liste.get(), b);
    TypeClasse c{};
    b->XiClasse()->RemplirArticleDefaut(c);
    c.Nom = u"3B";
    c.Ident = b->XiClasse()->ProchainIdent();
    const uint32_t classe = b->XiClasse()->CreerArticleSansControle(c);
    TypeEleve e{};
    b->XiEleve()->RemplirArticleDefaut(e);
    e.Nom = u"Morel";
    e.Ident = b->XiEleve()->ProchainIdent();
    const uint32_t eleve = b->XiEleve()->CreerArticleSansControle(e);
    TypeNiveau n{};
    b->XiNiveau()->RemplirArticleDefaut(n);
    n.Libelle = u"Troisième bis";
    n.Ident = b->XiNiveau()->ProchainIdent();
    const uint32_t niveau = b->XiNiveau()->CreerArticleSansControle(n);
    TypeAppreciation a{};
    a.Ident = b->XiAppreciation()->ProchainIdent();
    a.NumeroClasse = classe; // the whole class's
    a.Rang = 1;
    b->XiAppreciation()->CreerArticleSansControle(a);
    TypeAppreciationAnnuelle y{};
    y.Ident = b->XiAppreciationAnnuelle()->ProchainIdent();
    y.NumeroEleve = eleve;
    y.NumeroNiveau = niveau;
    b->XiAppreciationAnnuelle()->CreerArticleSansControle(y);
    TypeOrientationEleve v{};
    v.Ident = b->XiOrientationEleve()->ProchainIdent();
    v.NumeroEleve = eleve;
    v.GenreOrientation = CO_DemandeFamilleT2;
    v.Ordre = 1;
    b->XiOrientationEleve()->CreerArticleSansControle(v);

    Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);

    EXPECT_EQ(b->XiAppreciation()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiAppreciationAnnuelle()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiOrientationEleve()->NombreArticles(), 0u);
}

TEST_F(ChangementAnnee, InternshipsOffersEvaluationsMeetingSessionsAndWebStatisticsGoThroughTheirServices) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceStage>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceSessionDeStage>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceEvaluation>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceStatsPageInternet>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceStatsUtilisateurInternet>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceSessionRencontre>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceOffreDeStage>(B.Liste.get(), b);
    TypeOffreDeStage offre{};
    offre.Ident = b->XiOffreDeStage()->ProchainIdent();
    offre.Nombre = 1;
    b->XiOffreDeStage()->CreerArticleSansControle(offre);
    // A parents' evening of the year that ends goes; one dated in the new year stays.
    uint32_t rencontres[2] = {};
    for (int i = 0; i < 2; ++i) {
        TypeSessionRencontre r{};
        b->XiSessionRencontre()->RemplirArticleDefaut(r);
        r.Ident = b->XiSessionRencontre()->ProchainIdent();
        r.Libelle = i == 0 ? u"Réunion de juin" : u"Réunion de rentrée";
        r.Jour = i == 0 ? EncodeDate(2025, 6, 12) : EncodeDate(2025, 9, 18);
        rencontres[i] = b->XiSessionRencontre()->CreerArticleSansControle(r);
    }
    TypeSessionDeStage session{};
    session.Ident = b->XiSessionDeStage()->ProchainIdent();
    session.Libelle = u"Stage d'observation";
    b->XiSessionDeStage()->CreerArticleSansControle(session);
    TypeStage stage{};
    stage.Ident = b->XiStage()->ProchainIdent();
    b->XiStage()->CreerArticleSansControle(stage);
    TypeEvaluation evaluation{};
    evaluation.Ident = b->XiEvaluation()->ProchainIdent();
    b->XiEvaluation()->CreerArticleSansControle(evaluation);
    TypeStatsPageInternet page{};
    page.Ident = b->XiStatsPageInternet()->ProchainIdent();
    b->XiStatsPageInternet()->CreerArticleSansControle(page);
    TypeStatsUtilisateurInternet utilisateur{};
    utilisateur.Ident = b->XiStatsUtilisateurInternet()->ProchainIdent();
    b->XiStatsUtilisateurInternet()->CreerArticleSansControle(utilisateur);

    Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);

    EXPECT_EQ(b->XiSessionDeStage()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiStage()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiOffreDeStage()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiEvaluation()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiStatsPageInternet()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiStatsUtilisateurInternet()->NombreArticles(), 0u);
    EXPECT_FALSE(b->XiSessionRencontre()->Existe(rencontres[0]));
    EXPECT_TRUE(b->XiSessionRencontre()->Existe(rencontres[1]));
}

// Asked to, a change of year makes the fathers simple before it carries the courses: no complex
// course is left, and the sessions go with the father's structure.
TEST_F(ChangementAnnee, FathersAreMadeSimpleWhenAsked) {
    const uint32_t pere = B.NouveauCoursPlace(S(1, 30));
    TypeCours c = B.Cours(pere);
    c.Duree = 2;
    c.Etat = APoser;
    B.Base()->XiCours()->ModifierArticleSansControle(pere, c);
    ComPtr<IServiceCours> api;
    GetServiceCours(B.Liste.get(), api);
    const uint32_t fils = api->CreerFils(pere, SemaineAB, 1, 1, 0, 0, 0);
    ASSERT_EQ(B.Cours(pere).Parente, CoursPere);

    for (bool depersonnaliser : {false, true}) {
        SCOPED_TRACE(depersonnaliser);
        Options.DepersonnaliserCoursComplexes = depersonnaliser;
        Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);
        EXPECT_EQ(B.Cours(pere).Parente, depersonnaliser ? CoursSimple : CoursPere);
        EXPECT_EQ(B.Base()->XiCours()->Existe(fils), !depersonnaliser);
        EXPECT_EQ(Journal().back(), std::make_pair(IBO_ChangementAnneeScolaire, IBR_Ok));
        // The next change starts from the year just made.
        Options.DateDebut = P1 + 364;
        Options.DateFin = D1 + 364;
    }
}

// A link the new year leaves without weeks is taken off its course, not kept with no week.
TEST_F(ChangementAnnee, LinksLeftWithoutWeeksAreTakenOffTheirCourse) {
    struct TCas {
        const char* Nom;
        bool EnleverLesSalles, ConserverLesPeriodes;
        TypeDomaine SemainesSalle;
    };
    const TCas cas[] = {{"rooms removed", true, true, S(1, 44)},
                        {"room outside the new year's reference weeks", false, false, S(40, 44)}};
    for (const TCas& k : cas) {
        SCOPED_TRACE(k.Nom);
        const uint32_t cours = B.NouveauCoursPlace(S(1, 44));
        const String nom = FromUtf8(k.Nom);
        const uint32_t prof = B.Lier(cours, B.NouveauProfesseur(nom), Professeur, S(1, 44));
        const uint32_t salle =
            B.Lier(cours, B.NouvelleSalle(nom, B.Base()->XiSalle()->ProchainIdent()), Salle, k.SemainesSalle);
        Options.EnleverLesSalles = k.EnleverLesSalles;
        Options.ConserverLesPeriodes = k.ConserverLesPeriodes;
        Options.DomaineReferenceCalendrier1 = S(1, 30);
        ASSERT_NO_THROW(Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options));
        EXPECT_EQ(Journal().back(), std::make_pair(IBO_ChangementAnneeScolaire, IBR_Ok));
        ASSERT_TRUE(B.Base()->XiCours()->Existe(cours));
        EXPECT_FALSE(B.Base()->XiRelationCoursRessource()->Existe(salle));
        ASSERT_TRUE(B.Base()->XiRelationCoursRessource()->Existe(prof));
        EXPECT_FALSE(B.Lien(prof).DomaineRelation.EstVide());
        Options.DateDebut = Options.DateDebut + 364;
        Options.DateFin = Options.DateFin + 364;
    }
}

// A course's memo for some weeks and its memo for one of them: the new year leaving the course
// only that week, the two memos would be for the same weeks, which a course cannot have. The
// change goes through, the texts joined in one memo.
TEST_F(ChangementAnnee, MemosLeftOnTheSameWeeksJoinTheirTexts) {
    const uint32_t k = B.NouveauCoursPlace(S(30, 44));
    const auto memo = [&](const TypeDomaine& D, const char16_t* L) {
        TypeMemoCours m{};
        m.Ident = B.Base()->XiMemoCours()->ProchainIdent();
        m.Libelle = L;
        m.NumeroCours = k;
        m.Domaine = D;
        return B.Base()->XiMemoCours()->CreerArticleSansControle(m);
    };
    const uint32_t sortie = memo(S(39, 39), u"Sortie au musée d'Orsay");
    TypeDomaine deuxSemaines = S(39, 39);
    deuxSemaines.AjouterSemaine(41);
    const uint32_t devoirs = memo(deuxSemaines, u"Devoirs à rendre");
    // The new year ends on Friday 5 June 2026, in its week 40: the course keeps its first
    // fortnight's weeks 31 to 39.
    Options.DateFin = EncodeDate(2026, 6, 5);
    String message;
    try {
        Service->MettreAJourLaBaseSurChangementAnneeScolaire(Options);
    } catch (const Exception& e) {
        message = e.Message();
    }
    EXPECT_EQ(ToUtf8(message), "");
    EXPECT_EQ(Annee()->DerniereDate(), Options.DateFin);
    ASSERT_TRUE(B.Cours(k).DomaineCours.Contient(39));
    EXPECT_FALSE(B.Cours(k).DomaineCours.Contient(41));
    EXPECT_FALSE(B.Base()->XiMemoCours()->Existe(devoirs));
    ASSERT_TRUE(B.Base()->XiMemoCours()->Existe(sortie));
    const TypeMemoCours m = B.Base()->XiMemoCours()->GetArticleExistant(sortie)->Contenu();
    EXPECT_EQ(m.Domaine.ToString(), S(39, 39).ToString());
    EXPECT_EQ(ToUtf8(m.Libelle), "Sortie au musée d'Orsay\r\nDevoirs à rendre");
}
