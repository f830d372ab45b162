// Rooms, room groups, sites and journeys behind the data server, on a base holding every
// service the server declares: each creation and change is one commit the second logged-in
// client receives and a copy of the base file read back holds; a group deleted inside a group
// and a site deleted each take one commit; refusals come back with nothing changed. The
// occupancy check and the codes of a change of occurrences are read on the base itself. The
// violations and family links, whose services this server does not serve yet, are stood in by
// writers of their rows (staff links never name a room in this base: their table takes classes,
// groups and class parts only).

#include "declarations/calendar/ServiceTrajetSite.h"
#include "declarations/courses/ServicesContraintesMatieres.h"
#include "declarations/subjects/ServicesFamillesPeriodesNotation.h"
#include "server/donnees/InstanciateurBaseServeur.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/courses/tests/SubstitutEssai.h"
#include "services/rooms/OccupationSalle.h"
#include "services/rooms/ServiceSalle.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/people/TableBrv_PrecisionDroit.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Disponibilite.h"
#include "tables/timetable/TableBrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableBrv_RelationSalles.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "transport/invocation/NotificationsReseau.h"

#include <gtest/gtest.h>

#include <span>

namespace {

using essai_serveur::MessageDuRefus;

// The server's whole list of services, the substitutes' stand-in (not served yet), and the rows
// the cases build on, written straight to the tables.
struct TBaseSallesEssai : TBaseCoursEssai {
    TBaseSallesEssai() {
        Liste->Vider();
        TRegistreServicesBase::CreerServices(Liste.get(), Couple.Net.get(), Base(), false);
        RecenserEssai<IServiceSubstitut>(Liste.get(), new TSubstitutEssai(Liste.get()));
    }
    uint32_t SalleEssai(const String& ANom, int32_t AOccurrences = 1, uint32_t ASite = 0) {
        TypeSalle s{};
        Base()->XiSalle()->RemplirArticleDefaut(s);
        s.Nom = ANom;
        s.NombreDOccurences = AOccurrences;
        if (ASite) s.NumeroSite = ASite;
        return Base()->XiSalle()->CreerArticle(s);
    }
    uint32_t Membre(uint32_t AGroupe, uint32_t ASalle, uint32_t APriorite) {
        TypeRelationSalles r{};
        Base()->XiRelationSalles()->RemplirArticleDefaut(r);
        r.NumeroGroupe = AGroupe;
        r.NumeroSalle = ASalle;
        r.PrioriteSalle = APriorite;
        return Base()->XiRelationSalles()->CreerArticle(r);
    }
    uint32_t SiteEssai(const String& ANom) {
        TypeSite s{};
        Base()->XiSite()->RemplirArticleDefaut(s);
        s.Nom = ANom;
        return Base()->XiSite()->CreerArticle(s);
    }
    // A course of the status placed at APlace for ADuree places on the weeks given, in the room.
    uint32_t CoursEnSalle(uint32_t ASalle, uint32_t APlace, const TypeDomaine& ASemaines,
                          TypeStatutCours AStatut = EnseignementNormal, uint32_t ADuree = 1) {
        const uint32_t n = NouveauCoursPlace(ASemaines, AStatut);
        TypeCours c = Cours(n);
        c.Place = APlace;
        c.Duree = ADuree;
        Base()->XiCours()->ModifierArticle(n, c);
        Lier(n, ASalle, Salle, ASemaines);
        return n;
    }
    uint32_t Disponibilite(uint32_t ASalle) {
        TypeDisponibilite d{};
        Base()->XiDisponibilite()->RemplirArticleDefaut(d);
        d.GenreArticle = GA_Salle;
        d.NumeroArticle = ASalle;
        d.PlaceDebut = 2;
        d.PlaceFin = 3;
        d.DomaineDisponibilite = CDomainePlein;
        return Base()->XiDisponibilite()->CreerArticle(d);
    }
    std::vector<uint32_t> DisponibilitesDe(uint32_t ASalle) const {
        return Base()->XiDisponibilite()->NumerosDisponibilitesDeLArticle(ASalle, GA_Salle);
    }
    uint32_t Priorite(uint32_t AGroupe, uint32_t ARelation) const {
        TypeRelationSalles r{};
        Base()->XiRelationSalles()->LireArticle(ARelation, r);
        EXPECT_EQ(r.NumeroGroupe, AGroupe);
        return r.PrioriteSalle;
    }
    TypeSalle SalleLue(uint32_t ANumero) const {
        TypeSalle s{};
        Base()->XiSalle()->LireArticle(ANumero, s);
        return s;
    }
};

class SallesServeur : public essai_services::TServeurBaseEssai<TBaseSallesEssai> {
protected:
    // Logs in the author, the other client and a consulting user.
    void Connecter() {
        using namespace essai_serveur;
        Auteur = &NouveauClient();
        Autre = &NouveauClient();
        Lecteur = &NouveauClient();
        ASSERT_EQ(Auteur->SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
        ASSERT_EQ(Autre->SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
        ASSERT_EQ(Lecteur->SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
        essaitcp::Traiter(50);
    }
    // Runs a modifying call and checks that the other client receives exactly one commit.
    void UnCommit(const char* AEtape, const std::function<void()>& AAppel) {
        SCOPED_TRACE(AEtape);
        const size_t vues = Notifications(*Autre);
        const uintmax_t taille = TailleBase();
        const String refus = MessageDuRefus(AAppel);
        ASSERT_TRUE(refus.empty()) << ToUtf8(refus);
        EXPECT_TRUE(essaitcp::Attendre([&] { return Notifications(*Autre) >= vues + 1; })) << "committed";
        essaitcp::Traiter(20);
        EXPECT_EQ(Notifications(*Autre), vues + 1) << "one commit";
        EXPECT_GT(TailleBase(), taille) << "journaled";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
    static uint32_t Meme(TXiClientServeur_* ADe, TXiClientServeur_* AVers, uint32_t ANumero) {
        return AVers->NumeroDeIdent(ADe->IdentDeNumero(ANumero));
    }
    essai_serveur::TClientServeurEssai* Auteur = nullptr;
    essai_serveur::TClientServeurEssai* Autre = nullptr;
    essai_serveur::TClientServeurEssai* Lecteur = nullptr;
};

} // namespace

TEST_F(SallesServeur, EachServiceCreatesAndChangesOneCommitAStepAndARestartReplaysThem) {
    Connecter();
    ComPtr<IServiceSalle> salles = Distant<IServiceSalle>(*Auteur);
    ComPtr<IServiceRelationSalles> liens = Distant<IServiceRelationSalles>(*Auteur);
    ComPtr<IServiceSite> sites = Distant<IServiceSite>(*Auteur);
    ComPtr<IServiceTrajetSite> trajets = Distant<IServiceTrajetSite>(*Auteur);
    TBaseXiBrv* b = B.Base();
    uint32_t annexe = 0, b12 = 0, labos = 0, lien = 0;

    UnCommit("a site", [&] { sites->Creer(u"Annexe", TColor(0xFF), annexe); });
    EXPECT_TRUE(b->XiTrajetSite()->NombreArticles() == 0) << "no journey made with the site";
    UnCommit("its name", [&] { sites->ModifierNom(annexe, u"Annexe nord"); });
    UnCommit("the activation kind", [&] { sites->ModifierGenreActivation(SurPauses); });
    UnCommit("a break", [&] { sites->ModifierPositionPause(2, 5); });
    UnCommit("its journeys", [&] { trajets->CreerDuSite(annexe); });
    ASSERT_EQ(b->XiTrajetSite()->NumerosTrajetsDepuisSite(annexe).size(), 1u);
    const uint32_t trajet = b->XiTrajetSite()->NumerosTrajetsDepuisSite(annexe)[0];
    UnCommit("a journey's duration", [&] { trajets->ModifierDureeTrajet(trajet, TypeDuree(0.25)); });
    UnCommit("a room", [&] { salles->Creer(u"B12", b12); });
    UnCommit("its capacity", [&] { salles->ModifierCapacite(b12, 30); });
    UnCommit("another room", [&] { salles->Creer(u"Labos", labos); });
    UnCommit("made a group", [&] { salles->ModifierNombreDOccurences(labos, 3); });
    UnCommit("a member", [&] { liens->Creer(labos, b12, 1, lien); });
    UnCommit("its priority", [&] { liens->ModifierPrioriteSalle(lien, 2); });
    UnCommit("the group on the annex with its member", [&] { salles->ModifierSite(labos, annexe); });
    EXPECT_EQ(B.SalleLue(b12).NumeroSite, annexe);

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    TypeSite site{};
    r->XiSite()->LireArticle(Meme(b->XiSite(), r->XiSite(), annexe), site);
    EXPECT_EQ(site.Nom, u"Annexe nord");
    EXPECT_EQ(site.Couleur, TColor(0xFF));
    EXPECT_EQ(r->ParametresSite()->GenreActivation(), SurPauses);
    EXPECT_EQ(r->ParametresSite()->PositionPause(2), 5u);
    EXPECT_EQ(r->XiTrajetSite()->NombreArticles(), 2u);
    TypeTrajetSite t{};
    r->XiTrajetSite()->LireArticle(Meme(b->XiTrajetSite(), r->XiTrajetSite(), trajet), t);
    EXPECT_EQ(double(t.DureeTrajet), 0.25);
    TypeSalle salle{}, groupe{};
    r->XiSalle()->LireArticle(Meme(b->XiSalle(), r->XiSalle(), b12), salle);
    r->XiSalle()->LireArticle(Meme(b->XiSalle(), r->XiSalle(), labos), groupe);
    EXPECT_EQ(salle.Capacite, 30u);
    EXPECT_EQ(groupe.NombreDOccurences, 3);
    EXPECT_EQ(salle.NumeroSite, Meme(b->XiSite(), r->XiSite(), annexe));
    EXPECT_EQ(groupe.NumeroSite, salle.NumeroSite);
    TypeRelationSalles l{};
    r->XiRelationSalles()->LireArticle(Meme(b->XiRelationSalles(), r->XiRelationSalles(), lien), l);
    EXPECT_EQ(l.PrioriteSalle, 2u);
}

// A group inside a group goes: its members hang under the outer group after its highest
// priority, and everything that named it goes through its owners, in one commit.
TEST_F(SallesServeur, AGroupDeletedInsideAGroupHangsItsMembersUnderTheOuterOneAndClearsWhatNamesIt) {
    TBaseXiBrv* b = B.Base();
    const uint32_t batiment = B.SalleEssai(u"Bâtiment", 10), labos = B.SalleEssai(u"Labos", 4);
    const uint32_t l1 = B.SalleEssai(u"L1"), l2 = B.SalleEssai(u"L2"), hall = B.SalleEssai(u"Hall");
    B.Membre(batiment, hall, 4);
    B.Membre(batiment, labos, 2);
    B.Membre(labos, l1, 1);
    B.Membre(labos, l2, 2);
    const uint32_t cours = B.CoursEnSalle(labos, 3, CDomainePlein);
    B.Disponibilite(labos);
    B.Disponibilite(l1);
    TypeViolation v{};
    b->XiViolation()->RemplirArticleDefaut(v);
    v.FIdentite.FGenreRessource = Salle;
    v.FIdentite.FNumeroRessource = labos;
    const uint32_t violation = b->XiViolation()->CreerArticle(v);
    TypeRelationViolationCours lienViolation{};
    b->XiRelationViolationCours()->RemplirArticleDefaut(lienViolation);
    lienViolation.FNumeroViolation = violation;
    lienViolation.FNumeroCours = lienViolation.FNumeroCoursPere = cours;
    b->XiRelationViolationCours()->CreerArticle(lienViolation);
    const uint32_t prof = B.NouveauProfesseur(u"Martin");
    B.Lier(cours, prof, Professeur, CDomainePlein); // a course never keeps no resource
    TypeProfesseur p{};
    b->XiProfesseur()->LireArticle(prof, p);
    p.NumeroSallePreferentielle = labos;
    b->XiProfesseur()->ModifierArticle(prof, p);
    TypePrecisionDroit precision{};
    b->XiPrecisionDroit()->RemplirArticleDefaut(precision);
    precision.Pour = {GPDP_Professeur, prof};
    precision.Sur = {GPDS_Salle, labos};
    b->XiPrecisionDroit()->CreerArticle(precision);
    TypePrioriteRessourceGroupeDeSalles priorite{};
    b->XiPrioriteRessourceGroupeDeSalles()->RemplirArticleDefaut(priorite);
    priorite.NumeroGroupeDeSalles = labos;
    priorite.NumeroRessource = prof;
    priorite.GenreRessource = Professeur;
    priorite.PrioriteRessource = 1;
    b->XiPrioriteRessourceGroupeDeSalles()->CreerArticle(priorite);
    Connecter();

    UnCommit("the inner group deleted", [&] { Distant<IServiceSalle>(*Auteur)->Supprimer(labos); });
    EXPECT_FALSE(b->XiSalle()->Existe(labos));
    const uint32_t r1 = b->XiRelationSalles()->ChercherRelation(batiment, l1), r2 = b->XiRelationSalles()->ChercherRelation(batiment, l2);
    ASSERT_NE(r1, 0u);
    ASSERT_NE(r2, 0u);
    EXPECT_EQ(B.Priorite(batiment, r1), 5u) << "after the outer group's highest priority";
    EXPECT_EQ(B.Priorite(batiment, r2), 6u);
    EXPECT_EQ(b->XiRelationSalles()->NumerosSallesDirectesDuGroupe(batiment).size(), 3u);
    EXPECT_TRUE(b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(cours, Salle).empty()) << "the course";
    EXPECT_TRUE(B.DisponibilitesDe(l1).empty()) << "availabilities stay at the outer group's level";
    EXPECT_EQ(b->XiDisponibilite()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiViolation()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiRelationViolationCours()->NombreArticles(), 0u) << "the violation deleted with its course links";
    EXPECT_EQ(b->XiPrecisionDroit()->NombreArticles(), 0u);
    EXPECT_EQ(b->XiPrioriteRessourceGroupeDeSalles()->NombreArticles(), 0u);
    b->XiProfesseur()->LireArticle(prof, p);
    EXPECT_EQ(p.NumeroSallePreferentielle, 0u);

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiSalle()->NombreArticles(), b->XiSalle()->NombreArticles());
    const uint32_t batimentRelu = Meme(b->XiSalle(), r->XiSalle(), batiment);
    TypeRelationSalles lu{};
    r->XiRelationSalles()->LireArticle(r->XiRelationSalles()->ChercherRelation(batimentRelu, Meme(b->XiSalle(), r->XiSalle(), l2)), lu);
    EXPECT_EQ(lu.PrioriteSalle, 6u);
    EXPECT_EQ(r->XiViolation()->NombreArticles(), 0u);
}

// A room may be listed by a group and by a sub-group of it at once: the sub-group deleted, the
// room stays once in the outer group with its priority there, and keeps no availabilities of
// its own (the outer group holds them); the other member is hung after the highest priority.
TEST_F(SallesServeur, AGroupDeletedInsideAGroupThatAlreadyListsOneOfItsRoomsKeepsThatRoomOnce) {
    TBaseXiBrv* b = B.Base();
    const uint32_t batiment = B.SalleEssai(u"Bâtiment", 6), sciences = B.SalleEssai(u"Sciences", 3);
    const uint32_t labo = B.SalleEssai(u"Labo"), atelier = B.SalleEssai(u"Atelier");
    B.Membre(batiment, sciences, 1);
    const uint32_t laboDansBatiment = B.Membre(batiment, labo, 2);
    B.Membre(sciences, labo, 1);
    B.Membre(sciences, atelier, 2);
    B.Disponibilite(sciences);
    B.Disponibilite(batiment);
    Connecter();

    UnCommit("the sub-group deleted", [&] { Distant<IServiceSalle>(*Auteur)->Supprimer(sciences); });
    EXPECT_FALSE(b->XiSalle()->Existe(sciences));
    EXPECT_EQ(b->XiRelationSalles()->NumerosSallesDirectesDuGroupe(batiment),
              (std::vector<uint32_t>{labo, atelier}));
    EXPECT_EQ(b->XiRelationSalles()->ChercherRelation(batiment, labo), laboDansBatiment);
    EXPECT_EQ(B.Priorite(batiment, laboDansBatiment), 2u);
    EXPECT_EQ(B.Priorite(batiment, b->XiRelationSalles()->ChercherRelation(batiment, atelier)), 3u);
    EXPECT_TRUE(B.DisponibilitesDe(labo).empty());
    EXPECT_TRUE(B.DisponibilitesDe(atelier).empty());
    EXPECT_EQ(B.DisponibilitesDe(batiment).size(), 1u);
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiRelationSalles()->NombreArticles(), 2u);
    EXPECT_FALSE(relue->BaseXi->XiSalle()->Existe(Meme(b->XiSalle(), relue->BaseXi->XiSalle(), sciences)));
}

// A room inside a sub-group follows the availabilities of the topmost group (the sub-group keeps
// none of its own): leaving the sub-group, it takes a copy of those, and stays as unavailable as
// it was.
TEST_F(SallesServeur, ARoomLeavingASubGroupKeepsTheTopmostGroupsAvailabilities) {
    TBaseXiBrv* b = B.Base();
    const uint32_t batiment = B.SalleEssai(u"Bâtiment", 6), sciences = B.SalleEssai(u"Sciences", 3);
    const uint32_t labo = B.SalleEssai(u"Labo");
    B.Membre(batiment, sciences, 1);
    const uint32_t lien = B.Membre(sciences, labo, 1);
    B.Disponibilite(batiment);
    Connecter();

    UnCommit("the room out of the sub-group",
             [&] { Distant<IServiceRelationSalles>(*Auteur)->Supprimer(lien); });
    const std::vector<uint32_t> copies = B.DisponibilitesDe(labo);
    ASSERT_EQ(copies.size(), 1u);
    TypeDisponibilite d{};
    b->XiDisponibilite()->LireArticle(copies[0], d);
    EXPECT_EQ(d.PlaceDebut, 2u);
    EXPECT_EQ(d.PlaceFin, 3u);
    EXPECT_EQ(B.DisponibilitesDe(batiment).size(), 1u);
    EXPECT_TRUE(B.DisponibilitesDe(sciences).empty());
}

// A link of the room with no week left (as a repaired base may hold one, the weeks it had
// outside its course's) goes with the others: it would otherwise hold the room, whose deletion
// the table refuses while anything names it.
TEST_F(SallesServeur, ARoomDeletedTakesItsCourseLinksThatHoldNoWeek) {
    TBaseXiBrv* b = B.Base();
    const uint32_t salle = B.SalleEssai(u"B12"), prof = B.NouveauProfesseur(u"Martin");
    const uint32_t vide = B.NouveauCoursPlace(CDomainePlein), place = B.CoursEnSalle(salle, 4, CDomainePlein);
    B.Lier(vide, salle, Salle, CDomaineVide);
    for (uint32_t c : {vide, place}) B.Lier(c, prof, Professeur, CDomainePlein);
    Connecter();

    UnCommit("the room deleted", [&] { Distant<IServiceSalle>(*Auteur)->Supprimer(salle); });
    EXPECT_FALSE(b->XiSalle()->Existe(salle));
    for (uint32_t c : {vide, place}) {
        EXPECT_TRUE(b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(c, Salle).empty()) << c;
        EXPECT_EQ(b->XiRelationCoursRessource()->NumerosRelationsDuCoursParGenre(c, Professeur).size(), 1u)
            << c;
    }
    auto relue = Relue("copie.tlx");
    EXPECT_FALSE(relue->BaseXi->XiSalle()->Existe(Meme(b->XiSalle(), relue->BaseXi->XiSalle(), salle)));
}

// Journeys made for the sites there (all ordered pairs), then for a fourth site; the fourth
// deleted moves its rooms (a group with the rooms inside it) to the principal site and takes
// every journey from or to it.
TEST_F(SallesServeur, ASiteDeletedMovesItsRoomsToThePrincipalSiteAndTakesItsJourneys) {
    TBaseXiBrv* b = B.Base();
    const uint32_t principal = b->XiSite()->NumeroSitePrincipal();
    const uint32_t nord = B.SiteEssai(u"Nord");
    B.SiteEssai(u"Sud");
    Connecter();
    ComPtr<IServiceTrajetSite> trajets = Distant<IServiceTrajetSite>(*Auteur);
    UnCommit("every pair of the three sites", [&] { trajets->CreerDesSitesExistants(); });
    EXPECT_EQ(b->XiTrajetSite()->NombreArticles(), 6u);
    for (uint32_t n : b->XiTrajetSite()->NumerosTrajetsDepuisSite(principal))
        EXPECT_EQ(double(b->XiTrajetSite()->GetArticleExistant(n)->Contenu().DureeTrajet), 0.0);
    uint32_t est = 0;
    UnCommit("a fourth site", [&] { Distant<IServiceSite>(*Auteur)->Creer(u"Est", TColor(0xFF00), est); });
    UnCommit("its journeys both ways", [&] { trajets->CreerDuSite(est); });
    EXPECT_EQ(b->XiTrajetSite()->NombreArticles(), 12u);
    EXPECT_NE(MessageDuRefus([&] { trajets->CreerDuSite(est); }), u"") << "its journeys exist";
    EXPECT_EQ(b->XiTrajetSite()->NombreArticles(), 12u) << "nothing made twice";

    const uint32_t groupe = B.SalleEssai(u"Ateliers", 3, est), dedans = B.SalleEssai(u"A1", 1, nord);
    B.Membre(groupe, dedans, 1);
    essaitcp::Traiter(50);
    UnCommit("the fourth site deleted", [&] { Distant<IServiceSite>(*Auteur)->Supprimer(est); });
    EXPECT_FALSE(b->XiSite()->Existe(est));
    EXPECT_EQ(B.SalleLue(groupe).NumeroSite, principal);
    EXPECT_EQ(B.SalleLue(dedans).NumeroSite, principal) << "the room inside the group follows it";
    EXPECT_EQ(b->XiTrajetSite()->NombreArticles(), 6u);

    auto relue = Relue("copie.tlx");
    TBaseXiBrv* r = relue->BaseXi.get();
    EXPECT_EQ(r->XiSite()->NombreArticles(), 3u);
    EXPECT_EQ(r->XiTrajetSite()->NombreArticles(), 6u);
    TypeSalle lue{};
    r->XiSalle()->LireArticle(Meme(b->XiSalle(), r->XiSalle(), dedans), lue);
    EXPECT_EQ(lue.NumeroSite, r->XiSite()->NumeroSitePrincipal());

    UnCommit("every room", [&] { Distant<IServiceSalle>(*Auteur)->SupprimerToutes(OOT_AnnulerSiErreur); });
    EXPECT_EQ(b->XiSalle()->NombreArticles(), b->XiSalle()->NumeroSalleVide() ? 1u : 0u) << "but the empty room";
}

// A journey from a site to itself is one of its journeys from it and to it at once: the site's
// deletion takes it once, with the others, in one commit.
TEST_F(SallesServeur, ASiteWithAJourneyToItselfIsDeletedWithAllItsJourneys) {
    TBaseXiBrv* b = B.Base();
    const uint32_t principal = b->XiSite()->NumeroSitePrincipal(), sud = B.SiteEssai(u"Sud");
    const uint32_t nord = B.SiteEssai(u"Nord");
    Connecter();
    ComPtr<IServiceTrajetSite> trajets = Distant<IServiceTrajetSite>(*Auteur);
    uint32_t n = 0;
    UnCommit("a journey within the site", [&] { trajets->Creer(nord, nord, TypeDuree(0.1), n); });
    UnCommit("to the principal site", [&] { trajets->Creer(nord, principal, TypeDuree(0.5), n); });
    UnCommit("from the principal site", [&] { trajets->Creer(principal, nord, TypeDuree(0.5), n); });
    UnCommit("between the two others", [&] { trajets->Creer(principal, sud, TypeDuree(0.25), n); });

    UnCommit("the site deleted", [&] { Distant<IServiceSite>(*Auteur)->Supprimer(nord); });
    EXPECT_FALSE(b->XiSite()->Existe(nord));
    ASSERT_EQ(b->XiTrajetSite()->NombreArticles(), 1u);
    EXPECT_EQ(b->XiTrajetSite()->NumerosTrajetsVersSite(sud).size(), 1u) << "the journey not naming it stays";
    auto relue = Relue("copie.tlx");
    EXPECT_EQ(relue->BaseXi->XiSite()->NombreArticles(), 2u);
    EXPECT_EQ(relue->BaseXi->XiTrajetSite()->NombreArticles(), 1u);
}

TEST_F(SallesServeur, RefusalsComeBackAndChangeNothing) {
    TBaseXiBrv* b = B.Base();
    const TypeDomaine semaine5 = TBaseCoursEssai::Semaines(5, 5);
    // Code 5: a single room in a group; 7 and 12: three courses at one place in week 5; 8 and
    // 9: members above the value asked; 13: the containing group too small.
    const uint32_t batiment = B.SalleEssai(u"Bâtiment", 5), labos = B.SalleEssai(u"Labos", 3);
    const uint32_t l1 = B.SalleEssai(u"L1"), plein = B.SalleEssai(u"Plein", 3), seul = B.SalleEssai(u"Seul", 3);
    B.Membre(batiment, labos, 1);
    B.Membre(batiment, B.SalleEssai(u"Hall"), 2);
    B.Membre(labos, l1, 1);
    B.Membre(labos, B.SalleEssai(u"L2"), 2);
    B.Membre(seul, B.SalleEssai(u"S1"), 1);
    for (int i = 0; i < 3; ++i) B.CoursEnSalle(plein, 4, semaine5);
    const uint32_t supprimee = B.SalleEssai(u"Ancienne");
    const uint32_t identSupprimee = b->XiSalle()->IdentDeNumero(supprimee);
    TypeProfesseur prof{};
    b->XiProfesseur()->RemplirArticleDefaut(prof);
    prof.Nom = u"Leroy";
    prof.Ident = 900001; // no room bears it
    const uint32_t identProf = b->XiProfesseur()->IdentDeNumero(b->XiProfesseur()->CreerArticleSansControle(prof));
    const uint32_t principal = b->XiSite()->NumeroSitePrincipal();
    const uint32_t nord = B.SiteEssai(u"Nord");
    const uint32_t trajet = [&] {
        uint32_t n = 0;
        B.Service<IServiceTrajetSite>()->Creer(principal, nord, TypeDuree(0), n);
        return n;
    }();
    const uint32_t lien = b->XiRelationSalles()->ChercherRelation(labos, l1);
    Connecter();
    ComPtr<IServiceSalle> salles = Distant<IServiceSalle>(*Auteur);
    ComPtr<IServiceSalle> brut = Distant<IServiceSalle>(*Auteur, true);
    UnCommit("a room the other client deletes", [&] { Distant<IServiceSalle>(*Autre)->Supprimer(supprimee); });

    const size_t vues = Notifications(*Autre);
    const uintmax_t taille = TailleBase();
    ComPtr<IServiceSalle> ls = Distant<IServiceSalle>(*Lecteur);
    ComPtr<IServiceRelationSalles> lr = Distant<IServiceRelationSalles>(*Lecteur);
    ComPtr<IServiceSite> lsi = Distant<IServiceSite>(*Lecteur);
    ComPtr<IServiceTrajetSite> lt = Distant<IServiceTrajetSite>(*Lecteur);
    const uint32_t une[] = {l1};
    const uint32_t unLien[] = {lien};
    const uint32_t unSite[] = {principal};
    const uint32_t unTrajet[] = {trajet};
    uint32_t n = 0;
    TypeSalle modeleSalle = B.SalleLue(l1);
    TypeRelationSalles modeleLien{};
    b->XiRelationSalles()->LireArticle(lien, modeleLien);
    TypeSite modeleSite{};
    b->XiSite()->LireArticle(principal, modeleSite);
    TypeTrajetSite modeleTrajet{};
    b->XiTrajetSite()->LireArticle(trajet, modeleTrajet);
    const TypeDuree duree(1);
    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        String Attendu; // within the message
    };
    const String droits = u"droits suffisants", inexistant = u"Article inexistant", impossible = u"Modification impossible";
    const String hors = u"Valeur hors limites";
    const Cas cas[] = {
        // A consulting user, on each modifying operation.
        {"consulting: room from a model", [&] { ls->CreerSurModele(modeleSalle, n); }, droits},
        {"consulting: room", [&] { ls->Creer(u"X", n); }, droits},
        {"consulting: room name", [&] { ls->ModifierNom(l1, u"X"); }, droits},
        {"consulting: occurrences", [&] { ls->ModifierNombreDOccurences(l1, 1); }, droits},
        {"consulting: occurrences array", [&] { ls->ModifierNombreDOccurencesTableau(une, 1, OOT_AnnulerSiErreur); }, droits},
        {"consulting: capacity", [&] { ls->ModifierCapacite(l1, 1); }, droits},
        {"consulting: capacity array", [&] { ls->ModifierCapaciteTableau(une, 1, OOT_AnnulerSiErreur); }, droits},
        {"consulting: room site", [&] { ls->ModifierSite(l1, principal); }, droits},
        {"consulting: room site array", [&] { ls->ModifierSiteTableau(une, principal, OOT_AnnulerSiErreur); }, droits},
        {"consulting: information", [&] { ls->ModifierInfos(l1, u"X"); }, droits},
        {"consulting: information array", [&] { ls->ModifierInfosTableau(une, u"X", OOT_AnnulerSiErreur); }, droits},
        {"consulting: e-mail", [&] { ls->ModifierEmailResponsable(l1, u"x@y"); }, droits},
        {"consulting: room deletion", [&] { ls->Supprimer(l1); }, droits},
        {"consulting: room array deletion", [&] { ls->SupprimerTableau(une, OOT_AnnulerSiErreur); }, droits},
        {"consulting: every room", [&] { ls->SupprimerToutes(OOT_AnnulerSiErreur); }, droits},
        {"consulting: link from a model", [&] { lr->CreerSurModele(modeleLien, n); }, droits},
        {"consulting: link", [&] { lr->Creer(seul, l1, 3, n); }, droits},
        {"consulting: link priority", [&] { lr->ModifierPrioriteSalle(lien, 7); }, droits},
        {"consulting: priorities renumbered", [&] { lr->MiseAJourPrioriteTableau(unLien, OOT_AnnulerSiErreur); }, droits},
        {"consulting: links hung", [&] { lr->RaccrochementGroupeTableau(unLien, seul, 3, OOT_AnnulerSiErreur); }, droits},
        {"consulting: link deletion", [&] { lr->Supprimer(lien); }, droits},
        {"consulting: link array deletion", [&] { lr->SupprimerTableau(unLien, OOT_AnnulerSiErreur); }, droits},
        {"consulting: site from a model", [&] { lsi->CreerSurModele(modeleSite, n); }, droits},
        {"consulting: site", [&] { lsi->Creer(u"X", TColor(0), n); }, droits},
        {"consulting: site name", [&] { lsi->ModifierNom(principal, u"X"); }, droits},
        {"consulting: site colour", [&] { lsi->ModifierCouleur(principal, TColor(1)); }, droits},
        {"consulting: site colour array", [&] { lsi->ModifierCouleurTableau(unSite, TColor(1), OOT_AnnulerSiErreur); }, droits},
        {"consulting: activation kind", [&] { lsi->ModifierGenreActivation(ToutMoment); }, droits},
        {"consulting: break activation", [&] { lsi->ModifierActivationPause(1, true); }, droits},
        {"consulting: break position", [&] { lsi->ModifierPositionPause(1, 3); }, droits},
        {"consulting: teachers' changes", [&] { lsi->ModifierMaxChangementsProfs(2); }, droits},
        {"consulting: pupils' changes", [&] { lsi->ModifierMaxChangementsEleves(2); }, droits},
        {"consulting: site deletion", [&] { lsi->Supprimer(principal); }, droits},
        {"consulting: site array deletion", [&] { lsi->SupprimerTableau(unSite, OOT_AnnulerSiErreur); }, droits},
        {"consulting: journey from a model", [&] { lt->CreerSurModele(modeleTrajet, n); }, droits},
        {"consulting: journey", [&] { lt->Creer(principal, principal, duree, n); }, droits},
        {"consulting: journey duration", [&] { lt->ModifierDureeTrajet(trajet, duree); }, droits},
        {"consulting: journey duration array", [&] { lt->ModifierDureeTrajetTableau(unTrajet, duree, OOT_AnnulerSiErreur); }, droits},
        {"consulting: journeys of a site", [&] { lt->CreerDuSite(principal); }, droits},
        {"consulting: journeys of every site", [&] { lt->CreerDesSitesExistants(); }, droits},
        {"consulting: journey deletion", [&] { lt->Supprimer(trajet); }, droits},
        {"consulting: journey array deletion", [&] { lt->SupprimerTableau(unTrajet, OOT_AnnulerSiErreur); }, droits},
        // Bad parameters.
        {"an unknown room", [&] { brut->ModifierNom(999999, u"X"); }, inexistant},
        {"a teacher's ident for a room", [&] { brut->ModifierCapacite(identProf, 10); }, inexistant},
        {"a room the other client just deleted", [&] { brut->ModifierInfos(identSupprimee, u"X"); }, inexistant},
        {"an activation kind past the enumeration", [&] { Distant<IServiceSite>(*Auteur)->ModifierGenreActivation(TypeGenreActivation(3)); },
         u"invalide"},
        {"the principal site deleted", [&] { Distant<IServiceSite>(*Auteur)->Supprimer(principal); }, u"article par défaut"},
        // A journey shorter than no time at all (the way back is a pair not made yet).
        {"a negative journey", [&] { Distant<IServiceTrajetSite>(*Auteur)->Creer(nord, principal, TypeDuree(-0.25), n); },
         hors},
        {"a negative journey from a model",
         [&] {
             TypeTrajetSite t = modeleTrajet;
             t.NumeroSiteA = nord;
             t.NumeroSiteB = principal;
             t.DureeTrajet = TypeDuree(-1);
             Distant<IServiceTrajetSite>(*Auteur)->CreerSurModele(t, n);
         },
         hors},
        {"a journey's duration made negative", [&] { Distant<IServiceTrajetSite>(*Auteur)->ModifierDureeTrajet(trajet, TypeDuree(-0.5)); },
         hors},
        {"minus infinity", [&] { Distant<IServiceTrajetSite>(*Auteur)->ModifierDureeTrajet(trajet, TypeDuree::MoinsInfini()); },
         hors},
        {"the array form made negative",
         [&] { Distant<IServiceTrajetSite>(*Auteur)->ModifierDureeTrajetTableau(unTrajet, TypeDuree(-0.5), OOT_AnnulerSiErreur); },
         hors},
        // The changes of occurrences the groups' rules refuse.
        {"5: a room of a group made a group", [&] { salles->ModifierNombreDOccurences(l1, 2); }, impossible},
        {"7: a group below its courses sharing a place", [&] { salles->ModifierNombreDOccurences(plein, 2); }, impossible},
        {"8: below its members", [&] { salles->ModifierNombreDOccurences(labos, 1); }, impossible},
        {"8: negative", [&] { salles->ModifierNombreDOccurences(labos, -1); }, impossible},
        {"9: one with a member", [&] { salles->ModifierNombreDOccurences(seul, 1); }, impossible},
        {"10: above 100", [&] { salles->ModifierNombreDOccurences(labos, 101); }, impossible},
        {"11: zero", [&] { salles->ModifierNombreDOccurences(labos, 0); }, impossible},
        {"12: one with two courses sharing a place", [&] { salles->ModifierNombreDOccurences(plein, 1); }, impossible},
        {"13: the containing group too small", [&] { salles->ModifierNombreDOccurences(labos, 5); }, impossible},
        // Its placed courses would be left without any resource.
        {"a room its courses hold alone deleted", [&] { salles->Supprimer(plein); }, impossible},
    };
    const uint32_t sallesAvant = b->XiSalle()->NombreArticles(), liensAvant = b->XiRelationSalles()->NombreArticles();
    const uint32_t sitesAvant = b->XiSite()->NombreArticles(), trajetsAvant = b->XiTrajetSite()->NombreArticles();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String refus = MessageDuRefus(c.Appel);
        EXPECT_NE(refus.find(c.Attendu), String::npos) << ToUtf8(refus);
    }
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(*Autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_EQ(b->XiSalle()->NombreArticles(), sallesAvant);
    EXPECT_EQ(b->XiRelationSalles()->NombreArticles(), liensAvant);
    EXPECT_EQ(b->XiSite()->NombreArticles(), sitesAvant);
    EXPECT_EQ(b->XiTrajetSite()->NombreArticles(), trajetsAvant);
    for (uint32_t s : {labos, l1, plein, seul}) EXPECT_EQ(B.SalleLue(s).Capacite, 0u);
    EXPECT_EQ(B.SalleLue(labos).NombreDOccurences, 3);
    EXPECT_EQ(B.SalleLue(plein).NombreDOccurences, 3);
    EXPECT_EQ(b->ParametresSite()->GenreActivation(), Aucune);
    EXPECT_EQ(double(b->XiTrajetSite()->GetArticleExistant(trajet)->Contenu().DureeTrajet), 0.0);
    EXPECT_FALSE(b->EnTransaction());
}

// The histogram of one place: each week climbs or falls one level; weeks past 52 never count.
TEST(OccupationSalle, EachOccupantMovesItsWeeksOneLevelAndWeeksPastTheYearNeverCount) {
    TypeOccupSalle o;
    o.Clear(4);
    const TypeDomaine s1_3 = TBaseCoursEssai::Semaines(1, 3), s2 = TBaseCoursEssai::Semaines(2, 2);
    o.IncrOcc(1, s1_3);
    o.IncrOcc(1, s2);
    o.IncrOcc(1, TBaseCoursEssai::Semaines(53, 55));
    struct Cas {
        uint32_t Place;
        TypeDomaine Semaines;
        uint32_t Attendu;
    };
    for (const Cas& c : {Cas{1, CDomainePlein, 2}, Cas{1, TBaseCoursEssai::Semaines(3, 3), 1}, Cas{0, CDomainePlein, 0},
                         Cas{1, TBaseCoursEssai::Semaines(53, 55), 0}, Cas{9, CDomainePlein, 0}})
        EXPECT_EQ(o.Max(c.Place, c.Semaines), c.Attendu) << c.Place;
    EXPECT_EQ(o.Max(), 2u);
    o.DecrOcc(1, s2);
    EXPECT_EQ(o.Max(), 1u);
    o.DecrOcc(1, s1_3);
    o.DecrOcc(1, s1_3); // nothing below level 0
    EXPECT_EQ(o.Max(), 0u);
    o.IncrOcc(1, s2);
    EXPECT_EQ(o.Max(1, s2), 1u);
}

// The occupancy of a group counts its rooms at every depth in both states: as placed, then
// with touched weeks freed and substitutes added; the larger wins.
TEST(OccupationSalle, TheLargerOfTheTwoStatesOverTheGroupAndItsRoomsAtEveryDepth) {
    struct Cas {
        const char* Libelle;
        std::function<void(TBaseSallesEssai&, uint32_t, uint32_t)> Remplir; // group, a room two levels down
        uint32_t Attendu;
    };
    const TypeDomaine s5 = TBaseCoursEssai::Semaines(5, 5), s6 = TBaseCoursEssai::Semaines(6, 6);
    const Cas cas[] = {
        {"nothing placed", [](TBaseSallesEssai&, uint32_t, uint32_t) {}, 0},
        {"two at one place in one week, one down two levels",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) { B.CoursEnSalle(g, 2, s5); B.CoursEnSalle(r, 2, s5); }, 2},
        {"the same place in other weeks",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) { B.CoursEnSalle(g, 2, s5); B.CoursEnSalle(r, 2, s6); }, 1},
        {"a two-place course meeting one at its second place",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) { B.CoursEnSalle(g, 2, s5, EnseignementNormal, 2); B.CoursEnSalle(r, 3, s5); }, 2},
        {"an unplaced course",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) {
             B.CoursEnSalle(g, 2, s5);
             B.CoursEnSalle(r, B.Base()->ParametresGrille()->PlacesParSemaine(), s5);
         }, 1},
        {"a cancellation freeing the week: the first state still counts",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) {
             B.CoursEnSalle(g, 2, s5);
             const uint32_t c = B.CoursEnSalle(r, 2, s5);
             TypeAnnulationCours a{};
             B.Base()->XiAnnulationCours()->RemplirArticleDefaut(a);
             a.NumeroCours = c;
             a.GenreCauseAnnulation = cacManuelle;
             a.DomaineAnnulation = s5;
             B.Base()->XiAnnulationCours()->CreerArticle(a);
         }, 2},
        {"a substitute added to two courses: the second state counts",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) {
             B.CoursEnSalle(g, 2, s5);
             B.CoursEnSalle(r, 2, s5);
             B.CoursEnSalle(g, 2, s5, EnseignementRemplacement);
         }, 3},
        {"weeks past 52 sent by a client",
         [&](TBaseSallesEssai& B, uint32_t g, uint32_t r) {
             B.CoursEnSalle(g, 2, TBaseCoursEssai::Semaines(53, 55));
             B.CoursEnSalle(r, 2, TBaseCoursEssai::Semaines(53, 55));
         }, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        TBaseSallesEssai B;
        const uint32_t groupe = B.SalleEssai(u"G", 6), sous = B.SalleEssai(u"H", 3), salle = B.SalleEssai(u"R");
        B.Membre(groupe, sous, 1);
        B.Membre(sous, salle, 1);
        c.Remplir(B, groupe, salle);
        EXPECT_EQ(NombreMaxOccupationsSimultanees(B.Base(), groupe), c.Attendu);
    }
}

// Every verdict of a change of occurrences, the accepted ones included.
TEST(OccupationSalle, EveryCodeOfAChangeOfOccurrences) {
    TBaseSallesEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t batiment = B.SalleEssai(u"Bâtiment", 5), labos = B.SalleEssai(u"Labos", 3);
    const uint32_t l1 = B.SalleEssai(u"L1"), libre = B.SalleEssai(u"Libre"), vide = B.SalleEssai(u"Vide", 3);
    const uint32_t seul = B.SalleEssai(u"Seul", 3);
    B.Membre(batiment, labos, 1);
    B.Membre(labos, l1, 1);
    B.Membre(labos, B.SalleEssai(u"L2"), 2);
    B.Membre(seul, B.SalleEssai(u"S1"), 1);
    B.CoursEnSalle(vide, 1, TBaseCoursEssai::Semaines(5, 5));
    struct Cas {
        const char* Libelle;
        uint32_t Salle;
        int32_t Valeur;
        int32_t Code;
    };
    const Cas cas[] = {
        {"zero", labos, 0, 11},         {"above 100", labos, 101, 10},      {"100 passes the bound", libre, 100, 1},
        {"no room", 999999, 2, 6},       {"unchanged", labos, 3, 0},         {"below its members", labos, 1, 8},
        {"negative", libre, -1, 8},      {"one with a member", seul, 1, 9},  {"a room of a group made a group", l1, 2, 5},
        {"a free room made a group", libre, 2, 1}, {"a group shrinking", vide, 2, 3}, {"a group made a room", vide, 1, 4},
        {"a group growing, none above", vide, 4, 2}, {"a group growing within the one above", labos, 4, 2},
        {"a group growing past the one above", labos, 6, 13},
    };
    for (const Cas& c : cas) EXPECT_EQ(CodeModificationNombreDOccurences(b, c.Salle, c.Valeur), c.Code) << c.Libelle;
}

// The priorities renumbered in array order write nothing when they already are; a link made
// takes the member's availabilities away, a link deleted gives it the group's.
TEST(RelationSalles, PrioritiesRenumberedAndAvailabilitiesKeptAtTheGroupsLevel) {
    TBaseSallesEssai B;
    TBaseXiBrv* b = B.Base();
    const uint32_t groupe = B.SalleEssai(u"G", 5);
    std::vector<uint32_t> liens;
    uint32_t priorite = 0;
    for (const char16_t* nom : {u"R1", u"R2", u"R3"}) liens.push_back(B.Membre(groupe, B.SalleEssai(nom), ++priorite));
    ComPtr<IServiceRelationSalles> service = B.Service<IServiceRelationSalles>();
    const uint32_t taille = b->XiRelationSalles()->NombreArticles();
    ComPtr<IResultat> r = service->MiseAJourPrioriteTableau(liens, OOT_ContinuerSiErreurRetourSucces);
    ASSERT_TRUE(r);
    std::reverse(liens.begin(), liens.end());
    service->MiseAJourPrioriteTableau(liens, OOT_AnnulerSiErreur);
    EXPECT_EQ(B.Priorite(groupe, liens[0]), 1u);
    EXPECT_EQ(B.Priorite(groupe, liens[2]), 3u);
    EXPECT_EQ(b->XiRelationSalles()->NombreArticles(), taille);

    const uint32_t salle = B.SalleEssai(u"Nouvelle");
    B.Disponibilite(salle);
    B.Disponibilite(groupe);
    uint32_t lien = 0;
    service->Creer(groupe, salle, 4, lien);
    EXPECT_TRUE(B.DisponibilitesDe(salle).empty());
    service->Supprimer(lien);
    EXPECT_EQ(B.DisponibilitesDe(salle).size(), 1u) << "a copy of the group's";
    EXPECT_EQ(B.DisponibilitesDe(groupe).size(), 1u);
}

// A site change reaches the rooms at every depth, and ends in a group listed inside itself
// through its sub-group.
TEST(SalleEnProcessus, ASiteChangeReachesEveryDepthAndEndsInAGroupListedInsideItself) {
    TBaseSallesEssai B;
    const uint32_t groupe = B.SalleEssai(u"G", 6), sous = B.SalleEssai(u"H", 3), salle = B.SalleEssai(u"R");
    B.Membre(groupe, sous, 1);
    B.Membre(sous, salle, 1);
    B.Membre(sous, groupe, 2);
    const uint32_t annexe = B.SiteEssai(u"Annexe");
    B.Service<IServiceSalle>()->ModifierSite(groupe, annexe);
    for (uint32_t s : {groupe, sous, salle}) EXPECT_EQ(B.SalleLue(s).NumeroSite, annexe) << s;
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// A capacity of 0 is never checked; a group's capacity stays within its rooms' (zeros aside).
TEST(SalleEnProcessus, CapacitiesWithinTheGroupsRoomsAndNoRoomWithoutASite) {
    TBaseSallesEssai B;
    const uint32_t groupe = B.SalleEssai(u"G", 3), salle = B.SalleEssai(u"R"), vide = B.SalleEssai(u"V");
    B.Membre(groupe, salle, 1);
    B.Membre(groupe, vide, 2);
    ComPtr<IServiceSalle> s = B.Service<IServiceSalle>();
    s->ModifierCapacite(salle, 20);
    struct Cas {
        uint32_t Salle;
        uint32_t Capacite;
        bool Admise;
    };
    for (const Cas& c : {Cas{groupe, 0, true}, Cas{groupe, 21, false}, Cas{groupe, 20, true}, Cas{salle, 19, false},
                         Cas{vide, 5, false}, Cas{vide, 0, true}, Cas{salle, 25, true}}) {
        const String refus = MessageDuRefus([&] { s->ModifierCapacite(c.Salle, c.Capacite); });
        EXPECT_EQ(refus.empty(), c.Admise) << c.Salle << " " << c.Capacite << " " << ToUtf8(refus);
    }
    // Every room lies on a site (the table's reference to the sites takes no 0): site 0 passes the
    // service's check and the table refuses it, the group and its rooms keeping theirs.
    const uint32_t site = B.SalleLue(groupe).NumeroSite;
    EXPECT_NE(MessageDuRefus([&] { s->ModifierSite(groupe, 0); }).find(u"référencement"), String::npos);
    EXPECT_EQ(B.SalleLue(groupe).NumeroSite, site);
    EXPECT_EQ(B.SalleLue(salle).NumeroSite, site);
}

// A group listing the group that holds it: deleted, its link to that group goes and is not hung
// under the group itself, which would then list itself; that group keeps its availabilities as
// they were.
TEST(SalleEnProcessus, AGroupListingTheGroupAboveItIsDeletedWithoutThatGroupListingItself) {
    TBaseSallesEssai B;
    const uint32_t dessus = B.SalleEssai(u"A", 6), groupe = B.SalleEssai(u"B", 3), salle = B.SalleEssai(u"R");
    B.Membre(dessus, groupe, 1);
    B.Membre(groupe, dessus, 1);
    B.Membre(groupe, salle, 2);
    B.Disponibilite(dessus);
    B.Service<IServiceSalle>()->Supprimer(groupe);
    EXPECT_FALSE(B.Base()->XiSalle()->Existe(groupe));
    EXPECT_EQ(B.Base()->XiRelationSalles()->NumerosSallesDirectesDuGroupe(dessus),
              (std::vector<uint32_t>{salle}));
    EXPECT_TRUE(B.Base()->XiRelationSalles()->NumerosRelationsDeLaSalle(dessus).empty());
    EXPECT_EQ(B.DisponibilitesDe(dessus).size(), 1u) << "its own, not copied onto itself";
}

// A group listed inside itself (as stored data may hold) is deleted like any group in no other
// one: its rooms leave it with a copy of its availabilities.
TEST(SalleEnProcessus, AGroupListedInsideItselfIsDeletedAndFreesItsRooms) {
    TBaseSallesEssai B;
    const uint32_t groupe = B.SalleEssai(u"G", 3), salle = B.SalleEssai(u"R");
    B.Membre(groupe, groupe, 1);
    B.Membre(groupe, salle, 2);
    B.Disponibilite(groupe);
    const String refus = MessageDuRefus([&] { B.Service<IServiceSalle>()->Supprimer(groupe); });
    EXPECT_TRUE(refus.empty()) << ToUtf8(refus);
    EXPECT_FALSE(B.Base()->XiSalle()->Existe(groupe));
    EXPECT_EQ(B.Base()->XiRelationSalles()->NombreArticles(), 0u);
    EXPECT_EQ(B.DisponibilitesDe(salle).size(), 1u);
}
