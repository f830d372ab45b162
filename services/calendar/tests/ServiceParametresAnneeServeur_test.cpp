// The year settings behind the data server, called by logged-in clients over real loopback
// connections: moving the year's first date commits once, reaches the other logged-in client and
// is read back from the base file's journal; a consulting user is refused with nothing changed.

#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/courses/ServiceCoursGenantSession.h"
#include "declarations/courses/ServicesCours.h"
#include "declarations/lessonbook/ServicesCahierDeTexte.h"
#include "declarations/mirrors/ServicesServicesGEP.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "services/calendar/ServiceAlternance.h"
#include "services/calendar/ServiceCalendrier.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/calendar/ServicePeriodeCalendrier.h"
#include "services/calendar/ServiceRelationAlternancePeriodeCalendrierCalendrier.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/meetings/ServiceSessionRencontre.h"
#include "services/lessonbook/ServiceCahierDeTexte.h"
#include "services/schoollife/ServiceDispense.h"
#include "services/schoollife/ServicePunition.h"
#include "services/schoollife/ServicesProgrammationReportPunition.h"
#include "queries/eleves/RequetesEleve.h"
#include "services/structure/tests/InscriptionsEssai.h"
#include "tables/homework/TableBrv_CahierDeTexte.h"
#include "tables/people/TableBrv_Eleve.h"
#include "tables/schoollife/TableBrv_Dispense.h"
#include "tables/schoollife/TableBrv_NaturePunition.h"
#include "tables/schoollife/TableBrv_Punition.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Matiere.h"
#include "tables/timetable/TableBrv_MemoCours.h"
#include "tables/timetable/TableBrv_MotifAbsenceRessource.h"
#include "tables/meetings/TableBrv_SessionRencontre.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_RelationCoursSubstitut.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/settings/ServicesParametres.h"
#include "services/tests/ServeurServicesEssai.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

// The year settings with the services they reach; those another server part owns stood in.
struct TBaseAnneeServeurEssai : TBaseCoursEssai {
    TBaseAnneeServeurEssai() {
        TServiceInvocable::Creer<TServiceParametresAnnee>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(Liste.get()))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceInformationBase>(Liste.get()))
            TServiceInvocable::Creer<TServiceInformationBase>(Liste.get(), Base(), Base()->XiInformationBase());
        Remplacer<IServiceJourFerie>();
        Remplacer<IServicePeriodeCalendrier>();
        Remplacer<IServiceDisponibilite>();
        ServirCoursCalendrierEssai(*this);
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        Hebdo = NouveauCoursPlace(Semaines(5, 20));
        TypeCours c = Cours(Hebdo);
        c.Periode = SemaineAB;
        Base()->XiCours()->ModifierArticleSansControle(Hebdo, c);
    }
    uint32_t Hebdo = 0; // a course of every week
};

class ParametresAnneeServeur : public essai_services::TServeurBaseEssai<TBaseAnneeServeurEssai> {};

// The same with the real calendar services: the periods, the calendars, their alternations and
// links; a weekly calendar and a trimester calendar holding a period of the user's.
struct TBaseAnneeCalendriersEssai : TBaseCoursEssai {
    TBaseAnneeCalendriersEssai() {
        TBaseXiBrv* b = Base();
        TServiceInvocable::Creer<TServiceParametresAnnee>(Liste.get(), b);
        if (!ServiceDeListe<IServiceParametresConfiguration>(Liste.get()))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), b);
        if (!ServiceDeListe<IServiceInformationBase>(Liste.get()))
            TServiceInvocable::Creer<TServiceInformationBase>(Liste.get(), b, b->XiInformationBase());
        Remplacer<IServiceJourFerie>();
        Remplacer<IServiceDisponibilite>();
        TServiceInvocable::Creer<TServicePeriodeCalendrier>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceCalendrier>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceAlternance>(Liste.get(), b);
        TServiceInvocable::Creer<TServiceRelationAlternancePeriodeCalendrierCalendrier>(Liste.get(), b);
        ServirCoursCalendrierEssai(*this);
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        b->RequetesDomaines()->InvaliderDomaineAnnee();
        if (b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete() == 0) b->XiPeriodeCalendrier()->CreerPeriodeAnneeComplete();
        if (b->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide) == 0)
            b->XiAlternance()->CreerAlternancesInitiales(uint32_t(b->ParametresAnnee()->NombreSemaines()));
        auto* liens = b->XiRelationAlternancePeriodeCalendrierCalendrier();
        if (liens->NumeroRelationVide() == 0) liens->CreerRelationVide();
        Hebdo = Calendrier(u"Semaines", TypeModeleCalendrier::Hebdomadaire, 1);
        Trimestres = Calendrier(u"Trimestres", TypeModeleCalendrier::Trimestriel, 2);
        ComPtr<IServicePeriodeCalendrier> periodes = Service<IServicePeriodeCalendrier>();
        const TParametresAnnee* annee = b->ParametresAnnee();
        const TypeDomainesFrequences& f = annee->DomainesFrequences();
        periodes->CreerPourCalendrier(TypeModeleCalendrier::Hebdomadaire, Hebdo, annee->DateDebutPremiereSemaine(),
                                      annee->DateFinDerniereSemaine(), {f[H], f[QZ1], f[QZ2]});
        // Three periods, so that the calendar keeps them (fewer would be detached).
        periodes->Creer(OCPC_Utilisateur, u"Stage", Semaines(5, 10), Trimestres, Stage);
        uint32_t autre = 0;
        periodes->Creer(OCPC_Utilisateur, u"Voyage", Semaines(12, 13), Trimestres, autre);
        periodes->Creer(OCPC_Utilisateur, u"Examens", Semaines(30, 31), Trimestres, autre);
    }
    uint32_t Calendrier(const String& ALibelle, TypeModeleCalendrier AModele, uint32_t ARang) {
        TypeCalendrier c{};
        Base()->XiCalendrier()->RemplirArticleDefaut(c);
        c.Libelle = ALibelle;
        c.ModeleCalendrier = AModele;
        c.Rang = ARang;
        const uint32_t n = Base()->XiCalendrier()->CreerArticle(c);
        Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>()->CreerAnnuellesCalendrier(n);
        return n;
    }
    size_t PeriodesDuCalendrier(uint32_t ACalendrier) const {
        return Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->NombrePeriodesDuCalendrier(ACalendrier, mpcToutes);
    }
    uint32_t Hebdo = 0, Trimestres = 0, Stage = 0;
};

class ParametresAnneeCalendriersServeur : public essai_services::TServeurBaseEssai<TBaseAnneeCalendriersEssai> {};

} // namespace

TEST_F(ParametresAnneeServeur, AMovedFirstDateIsCommittedBroadcastAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TDateTime p0 = B.Base()->Annee->PremiereDate();

    // A consulting user is refused every change.
    EXPECT_FALSE(MessageDuRefus([&] {
                     Distant<IServiceParametresAnnee>(lecteur)->AffecterPremiereDate(p0 + 14, false, false, false,
                                                                                      false, false);
                 }).empty());
    EXPECT_FALSE(MessageDuRefus([&] { Distant<IServiceParametresAnnee>(lecteur)->ModifierNombreSemaines(40); }).empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0);

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(p0 + 14, false, false, false, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0 + 14);
    EXPECT_EQ(B.Cours(B.Hebdo).DomainePotentiel.ToString(), TBaseCoursEssai::Semaines(3, 18).ToString());
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads the change back from its journal.
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->ParametresAnnee()->PremiereDate(), p0 + 14);
    const uint32_t c = relue->BaseXi->XiCours()->NumeroDeIdent(B.Base()->XiCours()->IdentDeNumero(B.Hebdo));
    ASSERT_NE(c, 0u);
    EXPECT_EQ(relue->BaseXi->XiCours()->GetArticleExistant(c)->Contenu().DomainePotentiel.ToString(),
              TBaseCoursEssai::Semaines(3, 18).ToString());
}

// The year starting two weeks later carries the dated records in the same commit: a teacher's
// absence and a lesson-book entry move with their weeks, an exemption begun before the new start
// begins on it, one over before it goes.
// Weeks taken from the every-week frequency take from a placed course what hung on them: its
// substitutions there (the whole of one that lay only there), its cancellation and its memo,
// kept to the weeks the course still has.
TEST_F(ParametresAnneeServeur, WeeksTakenFromAFrequencyTakeWhatHungOnThemFromTheCourse) {
    TBaseXiBrv* b = B.Base();
    auto* substituts = new TSubstitutEssai(B.Liste.get());
    RecenserEssai<IServiceSubstitut>(B.Liste.get(), substituts);
    const uint32_t seul = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(8, 9));
    const uint32_t chevauchant = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(9, 11));
    const uint32_t garde = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(14, 14));
    for (const uint32_t s : {seul, chevauchant, garde}) {
        TypeRelationCoursSubstitut r{b->XiRelationCoursSubstitut()->ProchainIdent(), B.Hebdo, s, B.Cours(s).DomaineCours};
        ASSERT_NE(b->XiRelationCoursSubstitut()->CreerArticleSansControle(r), 0u);
    }
    TypeAnnulationCours a{0, B.Hebdo, cacManuelle, 0, TBaseCoursEssai::Semaines(8, 12)};
    const uint32_t annulation = b->XiAnnulationCours()->CreerArticleSansControle(a);
    TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), b);
    TypeMemoCours m{b->XiMemoCours()->ProchainIdent(), u"Salle info", B.Hebdo, TBaseCoursEssai::Semaines(7, 11)};
    const uint32_t memo = b->XiMemoCours()->CreerArticleSansControle(m);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceParametresAnnee>(auteur)->ModifierDomainesFrequences(H, TBaseCoursEssai::Semaines(10, 30), true);
    EXPECT_EQ(b->XiMemoCours()->GetArticleExistant(memo)->Contenu().Domaine.ToString(),
              TBaseCoursEssai::Semaines(10, 11).ToString());
    EXPECT_EQ(B.Cours(B.Hebdo).DomaineCours.ToString(), TBaseCoursEssai::Semaines(10, 20).ToString());
    EXPECT_EQ(b->XiAnnulationCours()->GetArticleExistant(annulation)->Contenu().DomaineAnnulation.ToString(),
              TBaseCoursEssai::Semaines(10, 12).ToString());
    const std::vector<std::pair<uint32_t, TypeDomaine>> enleves = {{seul, CDomainePlein},
                                                                   {chevauchant, TBaseCoursEssai::Semaines(9, 9)}};
    EXPECT_EQ(substituts->SubstitutsEnleves, enleves);
    EXPECT_FALSE(b->EnTransaction());
}

// A child course left with none of the frequency's weeks takes its father off the grid, and the
// father its other children: none of them stays placed under a father that is not.
TEST_F(ParametresAnneeServeur, AChildLeftWithoutWeeksTakesItsFatherAndBrothersOffTheGrid) {
    if (!ServiceDeListe<IServicePlacementCoursDirect>(B.Liste.get()))
        TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
    const uint32_t pere = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t fils = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 20));
    const uint32_t frere = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 20));
    TypeCours p = B.Cours(pere);
    p.Parente = CoursPere;
    B.Base()->XiCours()->ModifierArticleSansControle(pere, p);
    for (const uint32_t k : {fils, frere}) {
        TypeCours f = B.Cours(k);
        f.Parente = CoursFils;
        f.NumeroCoursPere = pere;
        f.Periode = k == fils ? SemaineAB : SemaineA;
        B.Base()->XiCours()->ModifierArticleSansControle(k, f);
    }
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceParametresAnnee>(auteur)->ModifierDomainesFrequences(H, TBaseCoursEssai::Semaines(30, 40), true);
    for (const uint32_t k : {pere, fils, frere}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(B.Cours(k).Etat, APoser);
        EXPECT_TRUE(B.Cours(k).DomaineCours.EstVide());
    }
    EXPECT_FALSE(B.Base()->EnTransaction());
}

TEST_F(ParametresAnneeServeur, AMovedFirstDateCarriesAbsencesAndExemptions) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceDispense>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceCahierDeTexte>(B.Liste.get(), b);
    const TDateTime p0 = B.Base()->Annee->PremiereDate();
    const uint32_t ppj = b->ParametresGrille()->PlacesParJour();
    TypeMotifAbsenceRessource m{};
    b->XiMotifAbsenceRessource()->RemplirArticleDefaut(m);
    m.Libelle = u"Stage au loin";
    m.Ident = b->XiMotifAbsenceRessource()->ProchainIdent();
    const uint32_t motif = b->XiMotifAbsenceRessource()->CreerArticleSansControle(m);
    // Days 28 to 29 of the year (Monday and Tuesday of week 5).
    const uint32_t prof = B.NouveauProfesseur(u"Absent");
    uint32_t absence = 0;
    B.Service<IServiceAbsenceRessource>()->Ajouter(
        TypeAbsenceRessource{0, 28 * ppj, 30 * ppj - 1, motif, Professeur, prof, {}}, absence);
    const auto eleve = [&](const String& ANom) {
        TypeEleve e;
        b->XiEleve()->InitialiserArticle(&e);
        e.Nom = ANom;
        e.Ident = b->XiEleve()->ProchainIdent();
        return b->XiEleve()->CreerArticleSansControle(e);
    };
    const uint32_t matiere = b->XiMatiere()->TousLesNumeros().front();
    const auto dispense = [&](uint32_t AEleve, TDateTime ADebut, TDateTime AFin) {
        TypeDispense d{};
        b->XiDispense()->RemplirArticleDefaut(d);
        d.NumeroEleve = AEleve;
        d.NumeroMatiere = matiere;
        d.DateDebut = ADebut;
        d.DateFin = AFin;
        return b->XiDispense()->CreerArticle(d);
    };
    const uint32_t enCours = dispense(eleve(u"Dispensé"), p0 + 3, p0 + 40);
    const uint32_t finie = dispense(eleve(u"Dispensé tôt"), p0, p0 + 4);
    TypeCahierDeTexte cahier{};
    b->XiCahierDeTexte()->RemplirArticleDefaut(cahier);
    cahier.NumeroCours = B.Hebdo;
    cahier.Domaine = TBaseCoursEssai::Semaines(6, 6);
    const uint32_t entree = b->XiCahierDeTexte()->CreerArticle(cahier);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(p0 + 14, false, false, false, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    ASSERT_EQ(B.Base()->Annee->PremiereDate(), p0 + 14);
    TypeAbsenceRessource a;
    ASSERT_TRUE(b->XiAbsenceRessource()->TryLireArticle(absence, a));
    EXPECT_EQ(a.PlaceDebut, 14 * ppj) << "two weeks earlier in the new numbering";
    EXPECT_EQ(a.PlaceFin, 16 * ppj - 1);
    TypeDispense d;
    ASSERT_TRUE(b->XiDispense()->TryLireArticle(enCours, d));
    EXPECT_EQ(d.DateDebut, p0 + 14);
    EXPECT_EQ(d.DateFin, p0 + 40);
    EXPECT_FALSE(b->XiDispense()->Existe(finie));
    ASSERT_TRUE(b->XiCahierDeTexte()->TryLireArticle(entree, cahier));
    EXPECT_EQ(cahier.Domaine.ToString(), TBaseCoursEssai::Semaines(4, 4).ToString())
        << "week 6 is now week 4";
    EXPECT_FALSE(b->EnTransaction());
}

// An exclusion is carried with the length the school gave it and the teacher who asked for it;
// the pupil has no lesson at its places, from which they would be taken again as one place.
TEST_F(ParametresAnneeServeur, AMovedFirstDateCarriesAnExclusionWithItsLength) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServicePunition>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceProgrammationPunition>(B.Liste.get(), b);
    TServiceInvocable::Creer<TServiceReportPunition>(B.Liste.get(), b);
    const TDateTime p0 = B.Base()->Annee->PremiereDate();
    const uint32_t ppj = b->ParametresGrille()->PlacesParJour();
    const uint32_t nature = b->XiNaturePunition()->NatureExclusionCours();
    ASSERT_NE(nature, 0u);
    TypeEleve e;
    b->XiEleve()->InitialiserArticle(&e);
    e.Nom = u"N'Diaye-Lefèvre";
    e.Ident = b->XiEleve()->ProchainIdent();
    const uint32_t eleve = b->XiEleve()->CreerArticleSansControle(e);
    const uint32_t prof = B.NouveauProfesseur(u"Demandeur");
    // The second to fourth places of day 29 of the year (Tuesday of week 5).
    TypePunition x{};
    b->XiPunition()->RemplirArticleDefaut(x);
    x.NumeroEleve = eleve;
    x.NumeroNaturePunition = nature;
    x.PlaceDemandee = 29 * ppj + 1;
    x.DateDemande = p0 + 29;
    x.DureePunition = 3;
    x.NumeroProfesseurDemandeur = prof;
    const uint32_t exclusion = b->XiPunition()->CreerArticle(x);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(p0 + 14, false, false, false, false, false);
    ASSERT_EQ(B.Base()->Annee->PremiereDate(), p0 + 14);
    TypePunition apres{};
    ASSERT_TRUE(b->XiPunition()->TryLireArticle(exclusion, apres));
    EXPECT_EQ(apres.PlaceDemandee, 15 * ppj + 1) << "two weeks earlier in the new numbering";
    EXPECT_EQ(apres.DureePunition, 3u);
    EXPECT_EQ(apres.NumeroProfesseurDemandeur, prof);
    EXPECT_FALSE(b->EnTransaction());
}

// With a weekly calendar, moved dates rebuild it through the calendar service over the new weeks,
// and the trimester calendar's own period is shifted, all in the one commit.
TEST_F(ParametresAnneeCalendriersServeur, AMovedFirstDateRebuildsTheWeeklyCalendarAndShiftsThePeriods) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const TDateTime p0 = B.Base()->Annee->PremiereDate();
    // A period a week of the 44 from 2 September to 4 July, and the whole year.
    ASSERT_EQ(B.PeriodesDuCalendrier(B.Hebdo), 45u);

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(p0 + 14, false, false, false, false, false);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(B.PeriodesDuCalendrier(B.Hebdo), 43u) << "rebuilt over the 42 weeks left";
    EXPECT_EQ(B.Base()->XiPeriodeCalendrier()->GetArticleExistant(B.Stage)->Contenu().DomainePeriode.ToString(),
              TBaseCoursEssai::Semaines(3, 8).ToString());
    EXPECT_FALSE(B.Base()->EnTransaction());

    auto relue = Relue("copie.tlx");
    const uint32_t stage = relue->BaseXi->XiPeriodeCalendrier()->NumeroDeIdent(B.Base()->XiPeriodeCalendrier()->IdentDeNumero(B.Stage));
    ASSERT_NE(stage, 0u);
    EXPECT_EQ(relue->BaseXi->XiPeriodeCalendrier()->GetArticleExistant(stage)->Contenu().DomainePeriode.ToString(),
              TBaseCoursEssai::Semaines(3, 8).ToString());
    EXPECT_EQ(relue->BaseXi->XiPeriodeCalendrier()->NombreArticles(), B.Base()->XiPeriodeCalendrier()->NombreArticles());
}

// A deleted period's meeting sessions pass to the whole year through their own service.
TEST_F(ParametresAnneeCalendriersServeur, ADeletedPeriodsMeetingSessionsPassToTheWholeYear) {
    TBaseXiBrv* b = B.Base();
    TServiceInvocable::Creer<TServiceSessionRencontre>(B.Liste.get(), b);
    TypeSessionRencontre r{};
    b->XiSessionRencontre()->RemplirArticleDefaut(r);
    r.Libelle = u"Réunion parents";
    r.Jour = b->ParametresAnnee()->PremiereDate() + 30;
    r.NumeroPeriodeCalendrier = B.Stage;
    const uint32_t session = b->XiSessionRencontre()->CreerArticle(r);
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    Distant<IServicePeriodeCalendrier>(auteur)->Supprimer(B.Stage);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_FALSE(b->XiPeriodeCalendrier()->Existe(B.Stage));
    EXPECT_EQ(b->XiSessionRencontre()->GetArticleExistant(session)->Contenu().NumeroPeriodeCalendrier,
              b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete());
}

// Automatic courses carrying an alternation that is not theirs: once the year moved, that of the
// calendar whose periods changed in number takes its own again; the other calendar's is left.
TEST_F(ParametresAnneeCalendriersServeur, CoursesOfACalendarWhosePeriodsChangedTakeTheirAlternationsAgain) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const size_t trimestres = B.PeriodesDuCalendrier(B.Trimestres);
    const uint32_t perimee = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Pre_Q1);
    const auto automatique = [&](uint32_t ACalendrier) {
        const uint32_t n = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(5, 20));
        TypeCours c = B.Cours(n);
        c.NumeroCalendrier = ACalendrier;
        c.Periode = SemaineAB;
        c.AlternanceAutomatique = true;
        c.NumeroAlternance = perimee;
        B.Base()->XiCours()->ModifierArticleSansControle(n, c);
        return n;
    };
    const uint32_t hebdomadaire = automatique(B.Hebdo), trimestriel = automatique(B.Trimestres);

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(B.Base()->Annee->PremiereDate() + 14, false, false,
                                                                   false, false, false);
    ASSERT_FALSE(B.Base()->EnTransaction());
    ASSERT_NE(B.PeriodesDuCalendrier(B.Hebdo), 45u);
    ASSERT_EQ(B.PeriodesDuCalendrier(B.Trimestres), trimestres);
    const TypeCours h = B.Cours(hebdomadaire);
    EXPECT_NE(h.NumeroAlternance, perimee);
    EXPECT_EQ(h.NumeroAlternance, B.Base()->RequetesAlternance()->AlternanceDuCours(h));
    EXPECT_EQ(B.Cours(trimestriel).NumeroAlternance, perimee);
}

// Two calendars may each have a period of the same name: starting a week apart, both are cut to
// the same weeks when the year starts a week later. The move goes through, the period moved last
// taking a leading "_" as a forced change of weeks does.
TEST_F(ParametresAnneeCalendriersServeur, PeriodsOfTheSameNameCutToTheSameWeeksDoNotStopTheMove) {
    ComPtr<IServicePeriodeCalendrier> periodes = B.Service<IServicePeriodeCalendrier>();
    const uint32_t lycee = B.Calendrier(u"Lycée", TypeModeleCalendrier::Personnalise, 3);
    uint32_t college = 0, rentree = 0, autre = 0;
    periodes->Creer(OCPC_Utilisateur, u"Rentrée", TBaseCoursEssai::Semaines(1, 3), B.Trimestres, college);
    periodes->Creer(OCPC_Utilisateur, u"Rentrée", TBaseCoursEssai::Semaines(2, 3), lycee, rentree);
    periodes->Creer(OCPC_Utilisateur, u"Voyage", TBaseCoursEssai::Semaines(20, 21), lycee, autre);
    periodes->Creer(OCPC_Utilisateur, u"Examens", TBaseCoursEssai::Semaines(33, 34), lycee, autre);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const TDateTime p0 = B.Base()->Annee->PremiereDate();

    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDate(p0 + 7, false, false, false, false, false);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0 + 7);
    const auto periode = [&](uint32_t N) { return B.Base()->XiPeriodeCalendrier()->GetArticleExistant(N)->Contenu(); };
    EXPECT_EQ(periode(college).Libelle, u"Rentrée");
    EXPECT_EQ(periode(college).DomainePeriode.ToString(), TBaseCoursEssai::Semaines(1, 2).ToString());
    EXPECT_EQ(periode(rentree).Libelle, u"_Rentrée");
    EXPECT_EQ(periode(rentree).DomainePeriode.ToString(), TBaseCoursEssai::Semaines(1, 2).ToString());
    EXPECT_EQ(periode(B.Stage).DomainePeriode.ToString(), TBaseCoursEssai::Semaines(4, 9).ToString());
    EXPECT_FALSE(B.Base()->EnTransaction());
}

namespace {

// The year settings over a base with the enrolment engine.
struct TBaseAnneeInscriptionsEssai : TBaseInscriptionsEssai {
    TBaseAnneeInscriptionsEssai() {
        TServiceInvocable::Creer<TServiceParametresAnnee>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(Liste.get()))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceInformationBase>(Liste.get()))
            TServiceInvocable::Creer<TServiceInformationBase>(Liste.get(), Base(), Base()->XiInformationBase());
        Remplacer<IServiceJourFerie>();
        Remplacer<IServicePeriodeCalendrier>();
        Remplacer<IServiceDisponibilite>();
        ServirCoursCalendrierEssai(*this);
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
    }
};

class ParametresAnneeInscriptionsServeur : public essai_services::TServeurBaseEssai<TBaseAnneeInscriptionsEssai> {};

} // namespace

// Moved dates carry the pupils' classes: the days the year loses leave them, the days it gains
// are spent in the class the pupil had at that end.
TEST_F(ParametresAnneeInscriptionsServeur, AMovedYearCarriesThePupilsClasses) {
    TBaseXiBrv* b = B.Base();
    const TDateTime p0 = B.Base()->Annee->PremiereDate(), d0 = B.Base()->Annee->DerniereDate();
    const uint32_t classe = B.NouvelleClasse(u"4A");
    const uint32_t eleve = B.NouvelEleve(u"Martin");
    TIntervalDatetimeDynArray ajoutees;
    B.Service<IServiceGestionRessourcesDeleve>()->AffecterLEleveALaClasseEntreLesDates(eleve, classe, p0, d0, false,
                                                                                       false, false, ajoutees);
    ASSERT_EQ(b->RequetesEleve()->ClasseDeLEleveALaDate(eleve, p0), classe);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    // Two weeks later: the first two weeks leave the class.
    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDateEtDerniere(p0 + 14, d0, false, false, false, false);
    EXPECT_EQ(b->RequetesEleve()->ClasseDeLEleveALaDate(eleve, p0), 0u);
    EXPECT_EQ(b->RequetesEleve()->ClasseDeLEleveALaDate(eleve, p0 + 14), classe);
    // Ending a week later: the new week is spent in the class held on the former last day.
    Distant<IServiceParametresAnnee>(auteur)->AffecterPremiereDateEtDerniere(p0 + 14, d0 + 7, false, false, false,
                                                                             false);
    EXPECT_EQ(b->RequetesEleve()->ClasseDeLEleveALaDate(eleve, d0 + 7), classe);
    EXPECT_FALSE(b->EnTransaction());
}

// An alternation over two periods of a calendar, the second of which has an alternation of its
// own: deleting the first link takes the last one with it, and the deletion of the alternation
// goes through instead of failing on that link already gone.
TEST_F(ParametresAnneeCalendriersServeur, AnAlternationOverTwoPeriodsIsDeletedWithAllItsLinks) {
    ComPtr<IServicePeriodeCalendrier> periodes = B.Service<IServicePeriodeCalendrier>();
    const uint32_t perso = B.Calendrier(u"Options", TypeModeleCalendrier::Personnalise, 3);
    uint32_t p1 = 0, p2 = 0, p3 = 0;
    periodes->Creer(OCPC_Utilisateur, u"P1", TBaseCoursEssai::Semaines(1, 10), perso, p1);
    periodes->Creer(OCPC_Utilisateur, u"P2", TBaseCoursEssai::Semaines(11, 20), perso, p2);
    periodes->Creer(OCPC_Utilisateur, u"P3", TBaseCoursEssai::Semaines(21, 44), perso, p3);
    ComPtr<IServiceAlternance> alternances = B.Service<IServiceAlternance>();
    uint32_t deux = 0, seule = 0, l = 0;
    alternances->Creer(OCA_Utilisateur, u"P12", 1, TypeChoixFrequencePlace{H}, TBaseCoursEssai::Semaines(1, 20), deux);
    alternances->Creer(OCA_Utilisateur, u"P2", 1, TypeChoixFrequencePlace{H}, TBaseCoursEssai::Semaines(11, 20), seule);
    ComPtr<IServiceRelationAlternancePeriodeCalendrierCalendrier> liens =
        B.Service<IServiceRelationAlternancePeriodeCalendrierCalendrier>();
    liens->Creer(OCRAPCC_Utilisateur, deux, p1, perso, l);
    liens->Creer(OCRAPCC_Utilisateur, deux, p2, perso, l);
    liens->Creer(OCRAPCC_Utilisateur, seule, p2, perso, l);
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);

    Distant<IServiceAlternance>(auteur)->Supprimer(deux);
    auto* rel = B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    EXPECT_FALSE(B.Base()->XiAlternance()->Existe(deux));
    EXPECT_TRUE(rel->NumerosRelationsDeLAlternance(deux).empty());
    EXPECT_NE(rel->ChercherRelationAPCC(seule, perso, p2), 0u);
    EXPECT_FALSE(B.Base()->EnTransaction());
    // A link that never was is still refused.
    const std::vector<uint32_t> inconnu = {999999};
    EXPECT_THROW(liens->SupprimerTableau(inconnu, OOT_AnnulerSiErreur), Exception);
}

// The trimester set made for a second trimester calendar, then once more for it: the pair
// alternations (T12, T13, T23) over two periods lose their rows before they are linked again,
// the first deletion taking the second row with it; each set goes through, found again.
TEST_F(ParametresAnneeCalendriersServeur, TheTrimesterSetIsMadeForASecondCalendarAndMadeAgain) {
    TClientServeurEssai& auteur = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    const TParametresAnnee* annee = B.Base()->ParametresAnnee();
    const TypeDomainesFrequences& f = annee->DomainesFrequences();
    ComPtr<IServicePeriodeCalendrier> periodes = Distant<IServicePeriodeCalendrier>(auteur);
    const auto creerTrimestres = [&](uint32_t ACalendrier) {
        periodes->CreerPourCalendrier(TypeModeleCalendrier::Trimestriel, ACalendrier, annee->DateDebutPremiereSemaine(),
                                      annee->DateFinDerniereSemaine(), {f[H], f[QZ1], f[QZ2]});
    };
    creerTrimestres(B.Trimestres);
    uint32_t lycee = 0;
    Distant<IServiceCalendrier>(auteur)->Creer(u"Trimestres lycée", TypeModeleCalendrier::Trimestriel, 4, lycee);
    creerTrimestres(lycee);
    const size_t lignes = B.Base()->XiPeriodeCalendrier()->NombreArticles();
    creerTrimestres(lycee);
    EXPECT_EQ(B.Base()->XiPeriodeCalendrier()->NombreArticles(), lignes) << "found again";
    auto* rel = B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier();
    auto* alternances = B.Base()->XiAlternance();
    for (TypeOrigineCreationAlternance o : {OCA_PreSiTrim_T1, OCA_PreSiTrim_T2, OCA_PreSiTrim_T3})
        EXPECT_EQ(rel->NumerosRelationsDeLAlternanceDansLeCalendrier(alternances->NumeroAlternanceDeLOrigine(o), lycee).size(), 1u);
    for (TypeOrigineCreationAlternance o : {OCA_PreSiTrim_T12, OCA_PreSiTrim_T13, OCA_PreSiTrim_T23})
        EXPECT_EQ(rel->NumerosRelationsDeLAlternanceDansLeCalendrier(alternances->NumeroAlternanceDeLOrigine(o), lycee).size(), 2u);
    EXPECT_FALSE(B.Base()->EnTransaction());
}
