// A course's life driven by a logged-in client over the data server, on a base holding every
// service the server declares (each at its rank, as a base the server opens), the course
// services all real: simple courses created, one placed (and one refused with the locked cousin
// in its way), moved, a child placed in its father, the course unplaced on some weeks (split,
// the copy keeping the other weeks placed), its weeks and calendar changed, duplicated, its two
// pieces merged and deleted. Each step is one commit the second logged-in client receives, and
// a copy of the base file read back holds the final state.

#include "declarations/courses/ServicesPlacementCours.h"
#include "declarations/family/ServicesCoursDirects.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "services/courses/tests/ParcoursCoursEssai.h"
#include "tables/timetable/TableBrv_Calendrier.h"

#include <gtest/gtest.h>

namespace {

using namespace essai_serveur;

class ParcoursCoursServeur : public essai_parcours::TParcoursCoursServeurEssai {};

} // namespace

TEST_F(ParcoursCoursServeur, ACourseIsPlacedSplitChangedDuplicatedMergedAndDeletedOneCommitAStepAndReplayed) {
    TClientServeurEssai& auteur = NouveauClient();
    TClientServeurEssai& autre = NouveauClient();
    ASSERT_EQ(auteur.SeConnecter(u"marie", u"mdp-marie"), AutoriseModif);
    ASSERT_EQ(autre.SeConnecter(u"anne", u"mdp-anne"), AutoriseModif);
    Autre = &autre;
    ComPtr<IServiceCoursDirect> cours = Distant<IServiceCoursDirect>(auteur);
    ComPtr<IServicePlacementCoursDirect> placement = Distant<IServicePlacementCoursDirect>(auteur);
    TBaseXiBrv* b = B.Base();
    const uint32_t horsGrille = b->ParametresGrille()->PlacesParSemaine();
    essaitcp::Traiter(50);

    // Three simple courses of two places with the teacher, off the grid.
    TCardinalDynArray crees;
    const uint32_t profs[] = {B.Prof};
    UnCommit("simple courses created", [&] {
        crees = cours->CreerCoursSimples(3, SemaineAB, CDomainePlein.FSemaines, 2, B.Matiere, profs, Professeur, 0,
                                         false, 0);
    });
    ASSERT_EQ(crees.size(), 3u);
    const uint32_t leCours = crees[0], obstacle = crees[1], pere = crees[2];
    EXPECT_EQ(B.Cours(leCours).Etat, APoser);
    EXPECT_EQ(B.Cours(leCours).Place, horsGrille);

    // The obstacle placed at 10 and locked there: placing the course over it is refused and
    // names it.
    TCardinalDynArray cousins;
    UnCommit("the obstacle placed", [&] {
        EXPECT_TRUE(placement->Placer(obstacle, 10, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    const uint32_t seulObstacle[] = {obstacle};
    UnCommit("the obstacle locked",
             [&] { EXPECT_TRUE(cours->ModifierVerrou(seulObstacle, VerrouilleMemePlace).empty()); });
    {
        SCOPED_TRACE("refused over the locked obstacle");
        const TypeCours avant = B.Cours(leCours), obstacleAvant = B.Cours(obstacle);
        const TypeObstaclesSuperposition refus =
            placement->Placer(leCours, 10, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins);
        EXPECT_TRUE(refus.Contains(rasGenantsVerrouillesRouges));
        EXPECT_EQ(cousins, TCardinalDynArray{obstacle});
        EXPECT_TRUE(TXiCours_Base::ChampsModifies(avant, B.Cours(leCours)).Empty());
        EXPECT_TRUE(TXiCours_Base::ChampsModifies(obstacleAvant, B.Cours(obstacle)).Empty());
    }

    UnCommit("placed at 20", [&] {
        EXPECT_TRUE(placement->Placer(leCours, 20, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    EXPECT_EQ(B.Cours(leCours).Etat, Pose);
    EXPECT_EQ(B.Cours(leCours).DomaineCours, CDomainePlein);
    UnCommit("moved to 30", [&] {
        EXPECT_TRUE(placement->Placer(leCours, 30, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    EXPECT_EQ(B.Cours(leCours).Place, 30u);

    // A child of one place in the third course, which becomes its father, placed at 40; the
    // child then placed at its father's second place.
    uint32_t fils = 0;
    UnCommit("a child created", [&] { fils = cours->CreerFils(pere, SemaineAB, 0, 1, 0, 0, 0); });
    EXPECT_EQ(B.Cours(pere).Parente, CoursPere);
    UnCommit("the father placed", [&] {
        EXPECT_TRUE(placement->Placer(pere, 40, SemaineAB, 0, CDomainePlein, CDomaineVide, {}, cousins).Empty());
    });
    UnCommit("the child placed in its father", [&] {
        EXPECT_TRUE(placement->PoserFils(fils, 1, SemaineAB, 1, CDomainePlein, {}, cousins).Empty());
    });
    EXPECT_EQ(B.Cours(fils).Place, 1u);
    EXPECT_EQ(B.Cours(pere).Place, 40u);

    // Unplaced on the first half: the course keeps those weeks off the grid, a copy stays at 30
    // on the others with its part of the teacher's link.
    const TypeDomaine premiers = TBaseCoursEssai::Semaines(1, 26), derniers = TBaseCoursEssai::Semaines(27, 52);
    const std::vector<uint32_t> avantFraction = b->XiCours()->TousLesNumeros();
    const uint32_t seul[] = {leCours};
    UnCommit("unplaced on some weeks", [&] { EXPECT_TRUE(placement->Deposer(seul, premiers, CDomaineVide, {}).empty()); });
    const std::vector<uint32_t> fraction = Nouveaux(avantFraction);
    ASSERT_EQ(fraction.size(), 1u) << "one copy";
    const uint32_t copie = fraction[0];
    TypeCours c = B.Cours(leCours);
    EXPECT_EQ(c.Etat, APoser);
    EXPECT_EQ(c.DomainePotentiel, premiers);
    const TypeCours reste = B.Cours(copie);
    EXPECT_EQ(reste.Etat, Pose);
    EXPECT_EQ(reste.Place, 30u);
    // The copy takes the other weeks of the school year, and is placed on them.
    const TypeDomaine annee = b->RequetesDomaines()->DomaineAnneeScolaire();
    EXPECT_EQ(reste.DomainePotentiel * annee, derniers * annee);
    EXPECT_EQ(reste.DomaineCours * annee, derniers * annee);
    const std::vector<uint32_t> liensCopie = b->XiRelationCoursRessource()->NumerosRelationsDuCours(copie);
    ASSERT_EQ(liensCopie.size(), 1u);
    EXPECT_EQ(B.Lien(liensCopie[0]).NumeroRessource, B.Prof);
    EXPECT_EQ(B.Lien(liensCopie[0]).DomaineRelation * annee, derniers * annee) << "the teacher's link on its weeks";

    // The copy goes to the calendar of quarters, then loses its last quarter and stays placed
    // on the weeks it keeps.
    const uint32_t seuleCopie[] = {copie};
    UnCommit("its calendar changed",
             [&] { EXPECT_TRUE(cours->ModifierCalendrier(seuleCopie, B.Trimestres).empty()); });
    EXPECT_EQ(B.Cours(copie).NumeroCalendrier, B.Trimestres);
    const TypeDomaine fin = TBaseCoursEssai::Semaines(40, 52), gardees = TBaseCoursEssai::Semaines(27, 39);
    UnCommit("its weeks changed",
             [&] { EXPECT_TRUE(placement->ModifierDomaine(seuleCopie, {}, fin, 0, false, false).empty()); });
    c = B.Cours(copie);
    EXPECT_EQ(c.DomainePotentiel, gardees);
    EXPECT_EQ(c.DomaineCours * annee, gardees * annee);
    EXPECT_EQ(c.Etat, Pose);
    EXPECT_EQ(c.Place, 30u);

    // A duplicate of the copy, on its weeks and calendar.
    TCardinalDynArray duplicata;
    UnCommit("duplicated", [&] { duplicata = cours->Dupliquer(seuleCopie, 0, gardees.FSemaines, 0, dupCreerSurModele); });
    ASSERT_EQ(duplicata.size(), 1u);
    EXPECT_EQ(B.Cours(duplicata[0]).NumeroCalendrier, B.Trimestres);
    EXPECT_EQ(B.Cours(duplicata[0]).DomainePotentiel, gardees);
    EXPECT_EQ(b->XiRelationCoursRessource()->NumerosRelationsDuCours(duplicata[0]).size(), 1u);

    // The course placed back at 30 on its weeks and given the same calendar: the two pieces
    // then merge on request.
    UnCommit("placed back", [&] {
        EXPECT_TRUE(placement->Placer(leCours, 30, SemaineAB, 0, premiers, CDomaineVide, {}, cousins).Empty());
    });
    ASSERT_TRUE(b->XiCours()->Existe(copie)) << "pieces of other calendars stay apart";
    UnCommit("the course's calendar", [&] { EXPECT_TRUE(cours->ModifierCalendrier(seul, B.Trimestres).empty()); });
    bool fusionne = false;
    UnCommit("the pieces merged", [&] { fusionne = cours->ForcerCompactageCours(leCours, copie); });
    EXPECT_TRUE(fusionne);
    const uint32_t garde = leCours;
    EXPECT_FALSE(b->XiCours()->Existe(copie)) << "one course left";
    c = B.Cours(garde);
    EXPECT_EQ(c.Place, 30u);
    EXPECT_TRUE((premiers + gardees) <= c.DomainePotentiel);
    EXPECT_EQ(c.DomaineCours * annee, (premiers + gardees) * annee);

    const uint32_t identDuplicata = Ident(duplicata[0]), identFils = Ident(fils), identPere = Ident(pere);
    const uint32_t identObstacle = Ident(obstacle), identGarde = Ident(garde);
    const uint32_t aSupprimer[] = {garde};
    UnCommit("deleted", [&] { EXPECT_TRUE(cours->Supprimer(aSupprimer, {}).empty()); });
    EXPECT_FALSE(b->XiCours()->Existe(garde));
    EXPECT_TRUE(b->XiRelationCoursRessource()->NumerosRelationsDuCours(garde).empty()) << "its links gone";

    // What a restart replays.
    auto relue = Relue("copie.tlx");
    TXiCours* relus = relue->BaseXi->XiCours();
    EXPECT_EQ(relus->NombreArticles(), b->XiCours()->NombreArticles());
    EXPECT_EQ(relus->NumeroDeIdent(identGarde), 0u) << "deleted";
    const auto relu = [&](uint32_t AIdent) -> TypeCours {
        const uint32_t n = relus->NumeroDeIdent(AIdent);
        EXPECT_NE(n, 0u);
        return n ? relus->GetArticleExistant(n)->Contenu() : TypeCours{};
    };
    const TypeCours obstacleRelu = relu(identObstacle);
    EXPECT_EQ(obstacleRelu.Place, 10u);
    EXPECT_EQ(obstacleRelu.Etat, Impose) << "locked";
    EXPECT_EQ(relu(identPere).Place, 40u);
    const TypeCours filsRelu = relu(identFils);
    EXPECT_EQ(filsRelu.Place, 1u);
    EXPECT_EQ(filsRelu.NumeroCoursPere, relus->NumeroDeIdent(identPere));
    const TypeCours duplicataRelu = relu(identDuplicata);
    EXPECT_EQ(duplicataRelu.DomainePotentiel, gardees);
    EXPECT_EQ(duplicataRelu.NumeroCalendrier, relue->BaseXi->XiCalendrier()->NumeroDeIdent(
                                                  b->XiCalendrier()->IdentDeNumero(B.Trimestres)));
}
