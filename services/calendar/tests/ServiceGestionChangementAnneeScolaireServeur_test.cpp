// The change of school year behind the data server, called by logged-in clients over real
// loopback connections: an administrator's change commits once, reaches the other logged-in
// client, tells the caches the base was turned over, and is read back from the base file's
// journal; a consulting user and a modifying non-administrator are refused with nothing changed.
// Without the periods, with two calendars, the courses it unplaced are placed back where they
// stood when nothing is in their way there.

#include "data/settings/ParametresBrv_Configuration.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "declarations/NotifieurCSCache.h"
#include "declarations/calendar/ServiceDisponibilite.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "services/calendar/ServiceGestionChangementAnneeScolaire.h"
#include "services/calendar/ServiceParametresAnnee.h"
#include "services/calendar/tests/CoursCalendrierEssai.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/documents/ServiceInformationBase.h"
#include "services/settings/ServicesParametres.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/remaining/TableBrv_InformationBase.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

struct TBaseChangementAnneeServeurEssai : TBaseCoursEssai {
    TBaseChangementAnneeServeurEssai() {
        TServiceInvocable::Creer<TServiceGestionChangementAnneeScolaire>(Liste.get(), Base());
        TServiceInvocable::Creer<TServiceParametresAnnee>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceParametresConfiguration>(Liste.get()))
            TServiceInvocable::Creer<TServiceParametresConfiguration>(Liste.get(), Base());
        if (!ServiceDeListe<IServiceInformationBase>(Liste.get()))
            TServiceInvocable::Creer<TServiceInformationBase>(Liste.get(), Base(), Base()->XiInformationBase());
        Remplacer<IServiceJourFerie>();
        Remplacer<IServicePeriodeCalendrier>();
        Remplacer<IServiceDisponibilite>();
        Remplacer<IServicePeriodeNotation>();
        ServirCoursCalendrierEssai(*this);
        Base()->Grille->SetPremierJourSemaine(2);
        Base()->Annee->SetPremiereEtDerniereDate(true, EncodeDate(2025, 7, 4), EncodeDate(2024, 9, 2));
        TParametresConfiguration* configuration = Base()->Configuration;
        TypeParametresVerrouSemaines verrou = configuration->Valeurs().VerrouSemaines;
        verrou.FDomaineVerrouillage = Semaines(3, 4);
        configuration->SetVerrouSemaines(verrou);
        Cours = NouveauCoursPlace(Semaines(5, 20));
    }
    uint32_t Cours = 0;
};

// Counts how often the caches of the base are told it was turned over.
class TCachesChangementAnneeEssai : public TObjetInterfacable, public virtual INotifieurCSCache {
public:
    TCachesChangementAnneeEssai() : TObjetInterfacable(false) {}
    bool ChercherInterface(const TGUID& IID, void** Obj) override {
        return InterfacesDe<INotifieurCSCache>(this, IID, Obj) || TObjetInterfacable::ChercherInterface(IID, Obj);
    }
    void ApresChamboulementBase() override { ++Chamboulements; }
    void ApresModificationPeriodes() override {}
    int Chamboulements = 0;
};

class ChangementAnneeServeur : public essai_services::TServeurBaseEssai<TBaseChangementAnneeServeurEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        AbonnerNotifieurCSCache(B.Base(), &Caches, true);
    }
    void TearDown() override {
        AbonnerNotifieurCSCache(B.Base(), &Caches, false);
        TServeurBaseEssai::TearDown();
    }
    TCachesChangementAnneeEssai Caches;
};

} // namespace

TEST_F(ChangementAnneeServeur, AnAdministratorsChangeIsCommittedBroadcastAndReplayed) {
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& modif = NouveauClient();
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(modif.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(modif);
    const uintmax_t taille = TailleBase();
    const TDateTime p0 = B.Base()->Annee->PremiereDate();
    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2025, 9, 1);
    options.ForcerDateFin = true;
    options.ConserverLesCours = options.ConserverLesPeriodes = true;
    options.ConserverContraintesMatieres = options.ConserverLesSalles = true;
    options.ConserverLesContraintesDesProfesseurs = options.ConserverLesContraintesDesClasses = true;
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;

    // Refused with nothing changed: a consulting user, a modifying user who is no administrator.
    for (TClientServeurEssai* client : {&lecteur, &modif}) {
        EXPECT_FALSE(MessageDuRefus([&] {
                         Distant<IServiceGestionChangementAnneeScolaire>(*client)
                             ->MettreAJourLaBaseSurChangementAnneeScolaire(options);
                     }).empty());
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(modif), vues);
    EXPECT_EQ(TailleBase(), taille);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), p0);
    EXPECT_EQ(Caches.Chamboulements, 0);

    Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(modif) == vues + 1; })) << "one commit";
    EXPECT_EQ(Caches.Chamboulements, 1);
    EXPECT_EQ(B.Base()->Annee->PremiereDate(), options.DateDebut);
    EXPECT_EQ(B.Base()->Annee->DerniereDate(), options.DateDebut + 363);
    EXPECT_TRUE(B.Base()->Configuration->Valeurs().VerrouSemaines.FDomaineVerrouillage.EstVide());
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads the change back from its journal.
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->ParametresAnnee()->PremiereDate(), options.DateDebut);
    EXPECT_EQ(relue->BaseXi->ParametresAnnee()->DomainesFrequences()[H].ToString(),
              TBaseCoursEssai::Semaines(1, 52).ToString());
    EXPECT_TRUE(relue->BaseXi->ParametresConfiguration()->Valeurs().VerrouSemaines.FDomaineVerrouillage.EstVide());
    bool journalise = false;
    std::vector<uint32_t> infos;
    relue->BaseXi->XiInformationBase()->TousLesNumeros(infos);
    for (uint32_t i : infos)
        journalise |= relue->BaseXi->XiInformationBase()->GetArticleExistant(i)->Contenu().Operation ==
                      IBO_ChangementAnneeScolaire;
    EXPECT_TRUE(journalise);
}

// The period step stands in here and keeps both calendars (the base's own period service deletes
// them when the periods are not kept): the courses' weeks become those of their calendar's
// reference, and each course that stood placed is placed back at its place, locked again when it
// was, unless another course stands in its way there on its new weeks.
TEST_F(ChangementAnneeServeur, CoursesUnplacedForTheirCalendarsWeeksArePlacedBackWhereTheyStood) {
    TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const auto calendrier = [&](const String& ALibelle, uint32_t ARang) {
        TypeCalendrier c{};
        b->XiCalendrier()->RemplirArticleDefaut(c);
        c.Libelle = ALibelle;
        c.Rang = ARang;
        const uint32_t n = b->XiCalendrier()->CreerArticle(c);
        // Linked to the whole year, as a new calendar is.
        TypeRelationAlternancePeriodeCalendrierCalendrier r{};
        b->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
        r.NumeroPeriodeCalendrier = b->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
        r.NumeroCalendrier = n;
        b->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        return n;
    };
    const uint32_t premier = calendrier(u"Trimestres", 1), second = calendrier(u"Semestres", 2);
    const uint32_t martin = B.NouveauProfesseur(u"Martin"), petit = B.NouveauProfesseur(u"Petit");
    const auto cours = [&](uint32_t ACalendrier, TypeEtatCours AEtat, uint32_t APlace, const TypeDomaine& ASemaines,
                           uint32_t AProf) {
        const uint32_t n = B.NouveauCoursPlace(ASemaines);
        TypeCours c = B.TBaseCoursEssai::Cours(n);
        c.NumeroCalendrier = ACalendrier;
        c.Etat = AEtat;
        c.Place = APlace;
        b->XiCours()->ModifierArticle(n, c);
        B.Lier(n, AProf, Professeur, CDomainePlein);
        return n;
    };
    const TypeDomaine automne = TBaseCoursEssai::Semaines(1, 20), printemps = TBaseCoursEssai::Semaines(21, 40);
    // Martin's spring course, on the whole year, meets his autumn one at the same place.
    const uint32_t gene = cours(second, Pose, 3, printemps, martin);
    const uint32_t impose = cours(premier, Impose, 3, automne, martin);
    const uint32_t libre = cours(second, Pose, 5, printemps, petit);
    TClientServeurEssai& admin = NouveauClient();
    TClientServeurEssai& temoin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    ASSERT_EQ(temoin.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(temoin);
    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2025, 9, 1);
    options.ForcerDateFin = true;
    options.ConserverLesCours = true;
    options.ConserverContraintesMatieres = options.ConserverLesSalles = true;
    options.ConserverLesContraintesDesProfesseurs = options.ConserverLesContraintesDesClasses = true;
    options.DomaineReferenceCalendrier1 = options.DomaineReferenceCalendrier2 = TBaseCoursEssai::Semaines(1, 52);
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;

    Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(temoin) == vues + 1; })) << "one commit";
    ASSERT_EQ(b->XiCalendrier()->NombreArticles(), 2u);
    struct TCas {
        const char* Libelle;
        uint32_t Cours;
        TypeEtatCours Etat;
        uint32_t Place;
    };
    const uint32_t aucune = b->ParametresGrille()->PlacesParSemaine();
    const TCas cas[] = {
        {"locked, placed back and locked again", impose, Impose, 3},
        {"the other course at its place", gene, APoser, aucune},
        {"placed back", libre, Pose, 5},
    };
    auto relue = Relue("copie.tlx");
    for (const TCas& x : cas) {
        SCOPED_TRACE(x.Libelle);
        const TypeCours c = B.TBaseCoursEssai::Cours(x.Cours);
        EXPECT_EQ(c.DomainePotentiel, CDomainePlein) << "the whole year of its calendar";
        EXPECT_EQ(c.Etat, x.Etat);
        EXPECT_EQ(c.Place, x.Place);
        const TypeCours r = relue->BaseXi->XiCours()->GetArticleExistant(x.Cours)->Contenu();
        EXPECT_EQ(r.Etat, x.Etat) << "replayed";
        EXPECT_EQ(r.Place, x.Place) << "replayed";
    }
}

// Courses kept unplaced: a father comes off the grid through the course service, its children
// with it, rather than the father alone being marked off the grid.
TEST_F(ChangementAnneeServeur, AnUnplacedFatherTakesItsChildrenOffTheGridToo) {
    TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
    TBaseXiBrv* b = B.Base();
    const uint32_t pere = B.NouveauCoursPlace(TBaseCoursEssai::Semaines(1, 30));
    TypeCours p = B.TBaseCoursEssai::Cours(pere);
    p.Duree = 2;
    p.Place = 4;
    b->XiCours()->ModifierArticle(pere, p);
    ComPtr<IServiceCours> api;
    GetServiceCours(B.Liste.get(), api);
    const uint32_t fils = api->CreerFils(pere, SemaineAB, 1, 1, 0, 0, 0);
    ASSERT_NE(fils, 0u);
    const auto place = [&](uint32_t ACours) {
        const TypeEtatCours e = B.TBaseCoursEssai::Cours(ACours).Etat;
        return e == Pose || e == Impose;
    };
    ASSERT_TRUE(place(pere));
    ASSERT_TRUE(place(fils));
    TClientServeurEssai& admin = NouveauClient();
    ASSERT_EQ(admin.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    TypeChangementAnneeScolaire options;
    options.DateDebut = EncodeDate(2025, 9, 1);
    options.ForcerDateFin = true;
    options.ConserverLesCours = options.ConserverLesPeriodes = options.DepositionnerLesCours = true;
    options.ConserverContraintesMatieres = options.ConserverLesSalles = true;
    options.ConserverLesContraintesDesProfesseurs = options.ConserverLesContraintesDesClasses = true;
    options.ConserverLettresEnvoyes = options.ConserverSMSEnvoyes = true;
    Distant<IServiceGestionChangementAnneeScolaire>(admin)->MettreAJourLaBaseSurChangementAnneeScolaire(options);
    ASSERT_TRUE(b->XiCours()->Existe(pere));
    ASSERT_TRUE(b->XiCours()->Existe(fils));
    EXPECT_FALSE(place(pere));
    EXPECT_FALSE(place(fils)) << "the child left on the grid of a father off it";
    EXPECT_FALSE(b->EnTransaction());
}
