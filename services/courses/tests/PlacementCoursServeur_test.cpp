// Placing, moving and unplacing courses through the placement service behind the data server,
// called by logged-in clients over real loopback connections: each change commits once and
// reaches the other logged-in client; refused requests answer their obstacles, refusal counts
// or exceptions with the base unchanged. The direct course service is a stand-in for what the
// placement reaches through it (tests/CoursDirectPlacementEssai.h).

#include "data/settings/ParametresBrv_Annee.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "foundation/rtl/Format.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "server/core/ModeExclusif.h"
#include "services/courses/ServiceMemoCours.h"
#include "services/courses/APICoursNormal.h"
#include "services/courses/APISubstitut.h"
#include "services/courses/ServiceSubstitutDirect.h"
#include "services/courses/ServicesRelationsSubstitution.h"
#include "services/courses/ServicePlacementCoursDirect.h"
#include "services/courses/ServiceRelationCoursEtiquette.h"
#include "services/courses/tests/CoursDirectPlacementEssai.h"
#include "services/courses/tests/CoursEssai.h"
#include "services/tests/ServeurServicesEssai.h"
#include "tables/timetable/TableBrv_AnnulationCours.h"
#include "tables/timetable/TableBrv_Calendrier.h"
#include "tables/timetable/TableBrv_PeriodeCalendrier.h"
#include "tables/timetable/TableBrv_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "tables/timetable/TableBrv_Alternance.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class PlacementCoursServeur : public essai_services::TServeurBaseEssai<TBaseCoursEssai> {
protected:
    void SetUp() override {
        TServeurBaseEssai::SetUp();
        // The course writes carry a course's week labels along.
        TServiceInvocable::Creer<TServiceRelationCoursEtiquette>(B.Liste.get(), B.Base());
        Placement = TServiceInvocable::Creer<TServicePlacementCoursDirect>(B.Liste.get(), B.Base());
        TServiceInvocable::Creer<TServiceMemoCours>(B.Liste.get(), B.Base());
        CoursDirect = TServiceInvocable::Creer<TCoursDirectPlacementEssai>(B.Liste.get(), B.Base());
        Places = B.Base()->ParametresGrille()->PlacesParSemaine();
        Semestres = NouveauCalendrier(u"Semestres", {{1, 26}, {27, 52}});
        ASSERT_GT(Places, 40u);
        Prof = B.NouveauProfesseur(u"Dupont");
        // An unplaced course of two places with the teacher, and a placed one of the same
        // teacher at place 10.
        Cours = NouveauCours(APoser, Places, 2);
        B.Lier(Cours, Prof, Professeur, CDomainePlein);
        Voisin = NouveauCours(Pose, 10, 2);
        B.Lier(Voisin, Prof, Professeur, CDomainePlein);
        for (uint32_t n : {Cours, Voisin}) ModifierCours(n, [&](TypeCours& c) { c.NumeroCalendrier = Semestres; });
        // A father of four places at place 30 with a child of one place at its start.
        Pere = NouveauCours(Pose, 30, 4);
        ModifierCours(Pere, [](TypeCours& c) { c.Parente = CoursPere; });
        Fils = NouveauCours(Pose, 0, 1);
        ModifierCours(Fils, [&](TypeCours& c) {
            c.Parente = CoursFils;
            c.NumeroCoursPere = Pere;
        });
    }
    uint32_t NouveauCalendrier(const char16_t* ANom, std::initializer_list<std::pair<uint32_t, uint32_t>> APeriodes) {
        TypeCalendrier calendrier{};
        B.Base()->XiCalendrier()->RemplirArticleDefaut(calendrier);
        calendrier.Libelle = ANom;
        calendrier.Rang = B.Base()->XiCalendrier()->NombreArticles() + 1;
        const uint32_t n = B.Base()->XiCalendrier()->CreerArticle(calendrier);
        for (const auto& [debut, fin] : APeriodes) {
            TypePeriodeCalendrier p{};
            B.Base()->XiPeriodeCalendrier()->RemplirArticleDefaut(p);
            p.Libelle = p.Abreviation = Format(u"%s%u", {String(ANom), debut});
            p.DomainePeriode = TBaseCoursEssai::Semaines(debut, fin);
            TypeRelationAlternancePeriodeCalendrierCalendrier r{};
            B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->RemplirArticleDefaut(r);
            r.NumeroAlternance = B.Base()->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
            r.NumeroPeriodeCalendrier = B.Base()->XiPeriodeCalendrier()->CreerArticle(p);
            r.NumeroCalendrier = n;
            B.Base()->XiRelationAlternancePeriodeCalendrierCalendrier()->CreerArticle(r);
        }
        return n;
    }
    uint32_t NouveauCours(TypeEtatCours AEtat, uint32_t APlace, uint32_t ADuree) {
        TypeCours c = B.ModeleCours();
        c.Etat = AEtat;
        c.Place = APlace;
        c.Duree = ADuree;
        c.Periode = SemaineAB;
        c.AlternanceAutomatique = false;
        c.DomainePotentiel = CDomainePlein;
        c.DomaineCours = AEtat == APoser ? CDomaineVide : CDomainePlein;
        const uint32_t n = B.Base()->XiCours()->CreerArticle(c);
        c.NumeroCoursPere = n;
        B.Base()->XiCours()->ModifierArticle(n, c);
        return n;
    }
    template <class F>
    void ModifierCours(uint32_t ACours, F AModif) {
        TypeCours c = B.Cours(ACours);
        AModif(c);
        B.Base()->XiCours()->ModifierArticle(ACours, c);
    }
    TClientServeurEssai& Connecte(const char16_t* ALogin, const char16_t* AMotDePasse) {
        TClientServeurEssai& client = NouveauClient();
        EXPECT_EQ(client.SeConnecter(ALogin, AMotDePasse), AutoriseModif);
        return client;
    }
    // (code, count) pairs, comparable.
    static std::vector<std::pair<int, int32_t>> Comptes(const TypeRefusMultiple& ARefus) {
        std::vector<std::pair<int, int32_t>> comptes;
        for (const auto& r : ARefus) comptes.emplace_back(int(r.CodeRefus), r.NombreRefus);
        return comptes;
    }
    using TComptes = std::vector<std::pair<int, int32_t>>;
    uint32_t Ident(uint32_t ACours) const { return B.Base()->XiCours()->IdentDeNumero(ACours); }

    TCoursDirectPlacementEssai* CoursDirect = nullptr;
    TServicePlacementCoursDirect* Placement = nullptr;
    uint32_t Places = 0, Semestres = 0, Prof = 0, Cours = 0, Voisin = 0, Pere = 0, Fils = 0;
};

} // namespace

TEST_F(PlacementCoursServeur, PlacingMovingAndUnplacingOnSomeWeeksCommitOnceEachAndReachTheOtherClient) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    TClientServeurEssai& autre = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();

    TCardinalDynArray cousins{999};
    EXPECT_TRUE(service->Placer(Cours, 20, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    EXPECT_TRUE(cousins.empty());
    TypeCours c = B.Cours(Cours);
    EXPECT_EQ(c.Etat, Pose);
    EXPECT_EQ(c.Place, 20u);
    EXPECT_EQ(c.DomaineCours, CDomainePlein);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_GT(TailleBase(), taille) << "journaled";
    EXPECT_EQ(CoursDirect->Compactage, 0) << "the compaction bracket is closed";
    EXPECT_GT(CoursDirect->AppelsCompactage, 0);

    // A move onto the neighbour takes it off the grid and names it.
    const TypeObstaclesSuperposition deplacement =
        service->Placer(Cours, 10, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins);
    EXPECT_TRUE((deplacement - TypeObstaclesSuperposition{rasGenantsSimples, rasGenantsSimplesDontNormaux}).Empty())
        << "only the cousin taken off";
    EXPECT_EQ(cousins, TCardinalDynArray{Voisin});
    EXPECT_EQ(B.Cours(Cours).Place, 10u);
    EXPECT_EQ(B.Cours(Voisin).Etat, APoser);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));

    // Unplacing on some weeks splits the course: it keeps those weeks, off the grid, and a copy
    // stays placed on the others with its part of the teacher's link.
    const TypeDomaine debut = TBaseCoursEssai::Semaines(1, 26);
    const uint32_t liste[] = {Cours};
    EXPECT_TRUE(service->Deposer(liste, debut, CDomaineVide, {}).empty());
    ASSERT_EQ(CoursDirect->Fractionnes.size(), 1u);
    const uint32_t copie = CoursDirect->Fractionnes[0].second;
    c = B.Cours(Cours);
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(c.DomainePotentiel, debut);
    EXPECT_TRUE((c.DomaineCours * CDomainePlein).EstVide()) << "the part off the grid is on no week";
    const TypeCours reste = B.Cours(copie);
    EXPECT_EQ(reste.Etat, Pose);
    EXPECT_EQ(reste.Place, 10u);
    EXPECT_EQ(reste.DomaineCours, CDomainePlein - debut);
    const std::vector<uint32_t> liensCopie = B.Base()->XiRelationCoursRessource()->NumerosRelationsDuCours(copie);
    ASSERT_EQ(liensCopie.size(), 1u);
    EXPECT_EQ(B.Lien(liensCopie[0]).DomaineRelation, CDomainePlein - debut) << "the teacher's link on its weeks";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 3; }));

    // A child is placed inside its father.
    EXPECT_TRUE(service->PoserFils(Fils, 2, SemaineAB, 2, CDomainePlein, {}, cousins).Empty());
    EXPECT_EQ(B.Cours(Fils).Place, 2u);
    EXPECT_EQ(B.Cours(Fils).Duree, 2u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 4; }));
    EXPECT_FALSE(B.Base()->EnTransaction());

    // A copy of the base file reads the placements back from its journal.
    const auto relue = Relue("copie.tlx");
    TXiCours* relus = relue->BaseXi->XiCours();
    ASSERT_NE(relus->NumeroDeIdent(Ident(copie)), 0u);
    ASSERT_NE(relus->NumeroDeIdent(Ident(Fils)), 0u);
    const TypeCours& copieRelue = relus->GetArticleExistant(relus->NumeroDeIdent(Ident(copie)))->Contenu();
    EXPECT_EQ(copieRelue.Place, 10u);
    EXPECT_EQ(copieRelue.DomaineCours, CDomainePlein - debut);
    EXPECT_EQ(relus->GetArticleExistant(relus->NumeroDeIdent(Ident(Fils)))->Contenu().Place, 2u);
}

// Unplaced over the whole year, a simple course and a father with its child keep no weeks, as
// the base read back from its journal shows too.
TEST_F(PlacementCoursServeur, ACourseUnplacedOverTheYearIsOnNoWeek) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    const uint32_t liste[] = {Voisin, Pere};
    EXPECT_TRUE(service->Deposer(liste, CDomainePlein, CDomaineVide, {}).empty());
    const auto relue = Relue("copie.tlx");
    for (uint32_t n : {Voisin, Pere, Fils}) {
        SCOPED_TRACE(n);
        const TypeCours c = B.Cours(n);
        EXPECT_EQ(c.Etat, APoser);
        EXPECT_TRUE((c.DomaineCours * CDomainePlein).EstVide());
        TXiCours* relus = relue->BaseXi->XiCours();
        const TypeCours& r = relus->GetArticleExistant(relus->NumeroDeIdent(Ident(n)))->Contenu();
        EXPECT_TRUE((r.DomaineCours * CDomainePlein).EstVide()) << "replayed";
    }
}

TEST_F(PlacementCoursServeur, ALockedCourseInTheWayIsReportedAndNothingMoves) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    TClientServeurEssai& autre = Connecte(u"anne", u"mdp-anne");
    ModifierCours(Voisin, [](TypeCours& c) { c.Etat = Impose; });
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const TypeCours avant = B.Cours(Cours), voisin = B.Cours(Voisin);

    TCardinalDynArray cousins;
    const TypeObstaclesSuperposition obstacles =
        service->Placer(Cours, 10, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins);
    EXPECT_TRUE(obstacles.Contains(rasGenantsVerrouillesRouges));
    EXPECT_EQ(cousins, TCardinalDynArray{Voisin}) << "the cousin in the way";
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(avant, B.Cours(Cours)).Empty());
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(voisin, B.Cours(Voisin)).Empty());
    essaitcp::Traiter(50);
    EXPECT_LE(Notifications(autre), vues + 1) << "at most an empty commit";
}

// The checks made before the engine is asked: an answer without a change, or a decoded
// exception with the base unchanged.
TEST_F(PlacementCoursServeur, ArgumentChecksAnswerOrRaiseWithNothingChanged) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    TClientServeurEssai& autre = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    ComPtr<IServicePlacementCoursDirect> brut = Distant<IServicePlacementCoursDirect>(auteur, true);
    TClientServeurEssai& lecteur = NouveauClient();
    ASSERT_EQ(lecteur.SeConnecter(u"paul", u"mdp-paul", DemandeConsult), AutoriseConsult);
    const uint32_t supprime = NouveauCours(APoser, Places, 1);
    const uint32_t identSupprime = Ident(supprime);
    B.Base()->XiCours()->Supprimer(supprime);
    // The father's child ends at place 1; a duration of 1 is no shorter than it.
    ModifierCours(Fils, [](TypeCours& c) { c.Place = 2; });
    const TypeDomaine semainesA = B.Base()->ParametresAnnee()->DomainesFrequences()[QZ1] * CDomainePlein;
    const TypeDomaine horsA = CDomainePlein - semainesA;
    // The neighbour and the father may not take the first weeks.
    const TypeDomaine ailleurs = TBaseCoursEssai::Semaines(1, 5);
    for (uint32_t n : {Voisin, Pere})
        ModifierCours(n, [&](TypeCours& c) {
            c.DomainePotentiel = CDomainePlein - ailleurs;
            c.DomaineCours = c.DomainePotentiel;
        });
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);
    const uintmax_t taille = TailleBase();
    const TypeCours cours = B.Cours(Cours), voisin = B.Cours(Voisin), pere = B.Cours(Pere), fils = B.Cours(Fils);
    TCardinalDynArray cousins;

    struct Reponse {
        const char* Libelle;
        std::function<TypeObstaclesSuperposition()> Appel;
        TypeObstaclesSuperposition Attendu;
    };
    const Reponse reponses[] = {
        {"weeks outside the potential ones, even in SemaineQ",
         [&] { return service->Placer(Voisin, 5, SemaineQ, 0, ailleurs, CDomaineVide, {}, cousins); }, {}},
        {"weeks outside the potential ones, even to unplace",
         [&] { return service->Placer(Voisin, Places, SemaineAB, 0, ailleurs, CDomaineVide, {}, cousins); }, {}},
        {"a father shorter than its last child",
         [&] { return service->Placer(Pere, 30, SemaineAB, 2, CDomainePlein, CDomaineVide, {}, cousins); },
         {rasGenantsFreres}},
        {"SemaineA on no week A",
         [&] { return service->Placer(Cours, 20, SemaineA, 0, horsA, CDomaineVide, {}, cousins); },
         {rasDomaineCoursVide}},
    };
    for (const Reponse& r : reponses) {
        SCOPED_TRACE(r.Libelle);
        EXPECT_EQ(r.Appel(), r.Attendu);
    }

    struct Cas {
        const char* Libelle;
        std::function<void()> Appel;
        const char16_t* Attendu = nullptr;
    };
    const uint32_t deux[] = {Cours, Voisin};
    const Cas cas[] = {
        {"a child given to Placer", [&] { service->Placer(Fils, 5, SemaineAB, 0, CDomainePlein, {}, {}, cousins); },
         u"Utilisation de .Placer au lieu de .PlacerFils pour un fils"},
        {"a placed course sent off the grid",
         [&] { service->Placer(Voisin, Places, SemaineAB, 0, CDomainePlein, {}, {}, cousins); },
         u"Utilisation de .Placer au lieu de .Deposer pour déposer un cours"},
        {"SemaineQ on the grid", [&] { service->Placer(Cours, 5, SemaineQ, 0, CDomainePlein, {}, {}, cousins); },
         u"Placement d'un cours en SemaineQ"},
        {"an unknown course",
         [&] { brut->Placer(999999, 5, SemaineAB, 0, CDomainePlein, {}, {}, cousins); }, u"inexistant"},
        {"a deleted course",
         [&] { brut->Placer(identSupprime, 5, SemaineAB, 0, CDomainePlein, {}, {}, cousins); }, u"inexistant"},
        {"a deleted course in process",
         [&] { Placement->Placer(supprime, 5, SemaineAB, 0, CDomainePlein, {}, {}, cousins); },
         u"invalide lors de : accès cours"},
        {"week kind 9",
         [&] { brut->Placer(Ident(Cours), 5, TypeGenrePeriode(9), 0, CDomainePlein, {}, {}, cousins); }},
        {"PoserFils of a simple course",
         [&] { service->PoserFils(Cours, 0, SemaineAB, 1, CDomainePlein, {}, cousins); },
         u"PoserFils appelé sur cours non fils"},
        {"a child past its father's end",
         [&] { service->PoserFils(Fils, 2, SemaineAB, 3, CDomainePlein, {}, cousins); },
         u"Pose d'un fils dépassant de son père"},
        {"a child of its own length past its father's end",
         [&] { service->PoserFils(Fils, 4, SemaineAB, 0, CDomainePlein - ailleurs, {}, cousins); },
         u"Pose d'un fils dépassant de son père"},
        {"a child on weeks its father may not take",
         [&] { service->PoserFils(Fils, 0, SemaineAB, 1, CDomainePlein, {}, cousins); },
         u"Pose d'un fils sur domaine hors de celui de son père"},
        {"weeks both added and removed",
         [&] { service->ModifierDomaine(deux, ailleurs, TBaseCoursEssai::Semaines(5, 9), 0, false, false); },
         u"domaines enlevé et ajouté non disjoints"},
        {"an unknown calendar",
         [&] {
             const uint32_t liste[] = {Ident(Cours)};
             brut->ModifierDomaine(liste, ailleurs, {}, 999999, false, false);
         },
         u"inexistant"},
        {"a consulting user",
         [&] {
             Distant<IServicePlacementCoursDirect>(lecteur)->Placer(Cours, 20, SemaineAB, 0, CDomainePlein, {}, {},
                                                                    cousins);
         }},
        {"a consulting user unplacing",
         [&] {
             const uint32_t liste[] = {Voisin};
             Distant<IServicePlacementCoursDirect>(lecteur)->Deposer(liste, CDomainePlein, {}, {});
         }},
        {"violations without a manager", [&] { service->ActiverViolations(cActiverViolations); },
         u"Violations non activables si G_Violations non définie"},
        {"violations updated while off", [&] { service->MettreAJourViolations(deux, CDomainePlein, 5); },
         u"Tentative de mettre à jour violations non activées"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        const String message = MessageDuRefus(c.Appel);
        EXPECT_FALSE(message.empty());
        if (c.Attendu) {
            EXPECT_NE(message.find(c.Attendu), String::npos) << ToUtf8(message);
        }
    }
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(cours, B.Cours(Cours)).Empty());
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(voisin, B.Cours(Voisin)).Empty());
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(pere, B.Cours(Pere)).Empty());
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(fils, B.Cours(Fils)).Empty());
    essaitcp::Traiter(50);
    EXPECT_EQ(Notifications(autre), vues) << "nothing committed";
    EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
    EXPECT_FALSE(B.Base()->EnTransaction());
}

// Unplacing counts, per code, the courses it refused, in the order the codes first occur.
TEST_F(PlacementCoursServeur, UnplacingCountsItsRefusalsPerCode) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    const uint32_t verrouille = NouveauCours(Impose, 50, 1);
    // Numbers that are no course reach the service only in process: a client's idents are
    // refused on the way in.
    const uint32_t inconnus[] = {999997, 999998, 999999};
    EXPECT_EQ(Comptes(Placement->Deposer(inconnus, CDomainePlein, {}, {})), (TComptes{{CODE_REFUS_COURS_INEXISTANT, 3}}));
    const uint32_t melange[] = {Fils, verrouille, Fils, Cours};
    EXPECT_EQ(Comptes(service->Deposer(melange, CDomainePlein, {}, {})),
              (TComptes{{CODE_REFUS_COURS_FILS, 2}, {CODE_REFUS_COURS_VERROUILLE, 1}}))
        << "an unplaced course has nothing to take off";
    EXPECT_EQ(B.Cours(verrouille).Etat, Impose);
    EXPECT_EQ(B.Cours(Fils).Etat, Pose);
    const uint32_t seul[] = {verrouille};
    EXPECT_TRUE(service->Deposer(seul, CDomainePlein, {}, {cAutoriserDeposeVerrouilles}).empty());
    EXPECT_EQ(B.Cours(verrouille).Etat, APoser);
}

// The potential weeks change: the course is taken off, rewritten and placed again on its old
// place for the weeks it keeps; a change of calendar widens them to the calendar's periods.
TEST_F(PlacementCoursServeur, WeekDomainAndCalendarChangesReplaceTheCourse) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    TClientServeurEssai& autre = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    const uint32_t trimestres = NouveauCalendrier(u"Trimestres", {{1, 10}, {11, 30}, {31, 52}});
    essaitcp::Traiter(50);
    const size_t vues = Notifications(autre);

    const uint32_t voisin[] = {Voisin};
    const TypeDomaine fin = TBaseCoursEssai::Semaines(27, 52), debut = TBaseCoursEssai::Semaines(1, 26);
    EXPECT_TRUE(service->ModifierDomaine(voisin, {}, fin, 0, false, false).empty());
    TypeCours c = B.Cours(Voisin);
    EXPECT_EQ(c.DomainePotentiel, CDomainePlein - fin);
    EXPECT_EQ(c.Etat, Pose);
    EXPECT_EQ(c.Place, 10u);
    EXPECT_EQ(c.DomaineCours, CDomainePlein - fin) << "placed again on the weeks it keeps";
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 1; })) << "one commit";
    EXPECT_EQ(CoursDirect->Compactage, 0);

    // Only a calendar: the weeks widen to its periods they meet.
    EXPECT_TRUE(service->ModifierDomaine(voisin, {}, {}, trimestres, false, false).empty());
    c = B.Cours(Voisin);
    EXPECT_EQ(c.NumeroCalendrier, trimestres);
    EXPECT_EQ(c.DomainePotentiel, TBaseCoursEssai::Semaines(1, 30));
    EXPECT_EQ(c.DomaineCours, TBaseCoursEssai::Semaines(1, 30));
    EXPECT_EQ(c.Place, 10u);
    ASSERT_TRUE(essaitcp::Attendre([&] { return Notifications(autre) == vues + 2; }));

    // A locked course given weeks to lose only is refused and untouched; a child too.
    ModifierCours(Voisin, [](TypeCours& r) { r.Etat = Impose; });
    const TypeCours verrouille = B.Cours(Voisin);
    const uint32_t deux[] = {Voisin, Fils};
    EXPECT_EQ(Comptes(service->ModifierDomaine(deux, {}, debut, 0, false, false)),
              (TComptes{{CODE_REFUS_COURS_VERROUILLE, 1}, {CODE_REFUS_COURS_FILS, 1}}));
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(verrouille, B.Cours(Voisin)).Empty());
    EXPECT_EQ(CoursDirect->Compactage, 0);
}

TEST_F(PlacementCoursServeur, PlacingIsRefusedWhileAnotherConnectionHoldsTheBase) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    TClientServeurEssai& detenteur = NouveauClient();
    ASSERT_EQ(detenteur.SeConnecter(u"SPR", u"secret"), AutoriseModif);
    TDemanderModeExclusif demande(nullptr, 1);
    ASSERT_TRUE(detenteur.EnvoyerOrdre(demande));
    ASSERT_TRUE(demande.Accepte);
    const TypeCours avant = B.Cours(Cours);
    TCardinalDynArray cousins;
    EXPECT_FALSE(MessageDuRefus([&] {
                     service->Placer(Cours, 20, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins);
                 }).empty());
    EXPECT_TRUE(TXiCours_Base::ChampsModifies(avant, B.Cours(Cours)).Empty());
}

// A locked course asked to gain some weeks and lose others only gains them: what it holds on the
// weeks it was to lose, a cancellation there, stays with it.
TEST_F(PlacementCoursServeur, ALockedCourseThatOnlyGainsWeeksKeepsItsCancellationsOnTheOthers) {
    // Unplacing reaches the course's substitutes and cancellations through these.
    TServiceInvocable::Creer<TAPICoursNormal>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceRelationCoursSubstitut>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TAPISubstitut>(B.Liste.get(), B.Base());
    TServiceInvocable::Creer<TServiceSubstitutDirect>(B.Liste.get(), B.Base());
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    const TypeDomaine debut = TBaseCoursEssai::Semaines(1, 26), fin = TBaseCoursEssai::Semaines(27, 52);
    ModifierCours(Voisin, [&](TypeCours& c) {
        c.Etat = Impose;
        c.DomainePotentiel = c.DomaineCours = debut;
    });
    TypeAnnulationCours a{};
    B.Base()->XiAnnulationCours()->RemplirArticleDefaut(a);
    a.NumeroCours = Voisin;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = TBaseCoursEssai::Semaines(22, 22);
    const uint32_t annulation = B.Base()->XiAnnulationCours()->CreerArticle(a);

    const uint32_t liste[] = {Voisin};
    EXPECT_TRUE(service->ModifierDomaine(liste, fin, TBaseCoursEssai::Semaines(20, 26), 0, false, false).empty());
    const TypeCours c = B.Cours(Voisin);
    EXPECT_EQ(c.Etat, Impose);
    EXPECT_EQ(c.Place, 10u);
    EXPECT_EQ(c.DomaineCours, CDomainePlein) << "the weeks gained, none lost";
    ASSERT_TRUE(B.Base()->XiAnnulationCours()->Existe(annulation));
    EXPECT_EQ(B.Base()->XiAnnulationCours()->GetDomaineAnnulation(annulation) * CDomainePlein,
              TBaseCoursEssai::Semaines(22, 22));
}

// A placement on some weeks splits the course first; when the split is refused the course stays
// where it was, and the answer names an obstacle rather than read as placed. A course in the
// way already taken off the grid for it is put back: nothing is committed.
TEST_F(PlacementCoursServeur, ARefusedSplitAnswersAnObstacleAndCommitsNothing) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    TClientServeurEssai& autre = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    CoursDirect->RefuserFractionnement = {Cours, Voisin};
    const TypeDomaine debut = TBaseCoursEssai::Semaines(1, 26);
    struct Cas {
        const char* Libelle;
        uint32_t Cours, Place;
        TypeOptionsPlacementCours Options;
    };
    const Cas cas[] = {
        {"a placed course moved on half the year", Voisin, 50, {}},
        {"an unplaced course placed over another one, which may be taken off", Cours, 10,
         {cAutoriserFairePlaceVerrouilles}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        essaitcp::Traiter(50);
        const size_t vues = Notifications(autre);
        const uintmax_t taille = TailleBase();
        const size_t nombre = size_t(B.Base()->XiCours()->NombreArticles());
        const TypeCours cours = B.Cours(Cours), voisin = B.Cours(Voisin);
        TCardinalDynArray cousins;
        const TypeObstaclesSuperposition obstacles =
            service->Placer(c.Cours, c.Place, SemaineAB, 0, debut, CDomaineVide, c.Options, cousins);
        EXPECT_TRUE(obstacles.Contains(rasGenantsAvecResiduIllicite));
        EXPECT_TRUE(TXiCours_Base::ChampsModifies(cours, B.Cours(Cours)).Empty());
        EXPECT_TRUE(TXiCours_Base::ChampsModifies(voisin, B.Cours(Voisin)).Empty()) << "still placed on every week";
        EXPECT_EQ(size_t(B.Base()->XiCours()->NombreArticles()), nombre) << "no piece of a split kept";
        essaitcp::Traiter(50);
        EXPECT_LE(Notifications(autre), vues + 1) << "at most an empty commit";
        EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}

// Two courses stand where a child and a simple course are placed on the first half of the year:
// one leaves the grid whole, the other would have to be split, which is refused. The course
// placed stays where it was, the one taken off is put back, and the answer names an obstacle.
TEST_F(PlacementCoursServeur, ACourseInTheWayThatCannotComeOffLeavesEverythingAsItWas) {
    TClientServeurEssai& auteur = Connecte(u"marie", u"mdp-marie");
    TClientServeurEssai& autre = Connecte(u"anne", u"mdp-anne");
    ComPtr<IServicePlacementCoursDirect> service = Distant<IServicePlacementCoursDirect>(auteur);
    const uint32_t prof = B.NouveauProfesseur(u"O'Connor");
    const uint32_t salle = B.NouvelleSalle(u"Labo de physique-chimie", 78);
    for (uint32_t n : {Pere, Fils}) ModifierCours(n, [&](TypeCours& c) { c.NumeroCalendrier = Semestres; });
    for (uint32_t n : {Fils, Cours}) {
        B.Lier(n, prof, Professeur, CDomainePlein);
        B.Lier(n, salle, Salle, CDomainePlein);
    }
    const TypeDomaine debut = TBaseCoursEssai::Semaines(1, 26);
    // The teacher's course of the whole year, which only a split could free on the first half.
    const uint32_t annuel = NouveauCours(Pose, 32, 1);
    ModifierCours(annuel, [&](TypeCours& c) {
        c.NumeroCalendrier = Semestres;
        c.Fractionnable = true;
    });
    B.Lier(annuel, prof, Professeur, CDomainePlein);
    CoursDirect->RefuserFractionnement = {annuel};
    // The room's course of the first half, which leaves the grid whole.
    const uint32_t semestre = NouveauCours(Pose, 32, 1);
    ModifierCours(semestre, [&](TypeCours& c) {
        c.NumeroCalendrier = Semestres;
        c.DomainePotentiel = c.DomaineCours = debut;
    });
    B.Lier(semestre, salle, Salle, CDomainePlein);

    TCardinalDynArray cousins;
    struct Cas {
        const char* Libelle;
        std::function<TypeObstaclesSuperposition()> Appel;
    };
    const Cas cas[] = {
        {"a child moved inside its father",
         [&] { return service->PoserFils(Fils, 2, SemaineAB, 1, debut, {}, cousins); }},
        {"a simple course placed", [&] { return service->Placer(Cours, 32, SemaineAB, 0, debut, {}, {}, cousins); }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        essaitcp::Traiter(50);
        const size_t vues = Notifications(autre);
        const uintmax_t taille = TailleBase();
        const size_t nombre = size_t(B.Base()->XiCours()->NombreArticles());
        std::vector<std::pair<uint32_t, TypeCours>> avant;
        for (uint32_t n : {Fils, Cours, annuel, semestre}) avant.emplace_back(n, B.Cours(n));
        EXPECT_TRUE(c.Appel().Contains(rasGenantsAvecResiduIllicite));
        for (const auto& [n, cours] : avant) {
            SCOPED_TRACE(n);
            EXPECT_TRUE(TXiCours_Base::ChampsModifies(cours, B.Cours(n)).Empty());
        }
        EXPECT_EQ(size_t(B.Base()->XiCours()->NombreArticles()), nombre);
        essaitcp::Traiter(50);
        EXPECT_LE(Notifications(autre), vues + 1) << "at most an empty commit";
        EXPECT_EQ(TailleBase(), taille) << "nothing journaled";
        EXPECT_FALSE(B.Base()->EnTransaction());
    }
}
