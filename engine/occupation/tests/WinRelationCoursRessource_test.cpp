// Questions about course-resource links: listing and counting by genre and weeks, link lookups
// that leave the link current, following the course (through tied resources and children too),
// group members reaching a course, alternating teachers and per-period counts.

#include "engine/occupation/WinRelationCoursRessource.h"
#include "engine/meetings/ParcoursBaseXi.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"
#include "tables/timetable/TableBrv_Ponderation.h"

namespace {

using R = TRelationCoursRessource;

class RelationCoursRessource : public EcoleEssai {
protected:
    uint32_t LienCourant() const { return B->XiRelationCoursRessource()->GestionCourant()->NumeroArticleCourant(); }
    void ModifierLien(uint32_t ALien, const std::function<void(TypeRelationCoursRessource&)>& AModif) {
        TypeRelationCoursRessource r;
        B->XiRelationCoursRessource()->LireArticle(ALien, r);
        AModif(r);
        B->XiRelationCoursRessource()->ModifierArticleSansControle(ALien, r);
    }
};

TEST_F(RelationCoursRessource, MissingLinksAnswerTheDefaults) {
    TypeGenreRessource genre = Salle;
    uint32_t numero = 7;
    EXPECT_EQ(R::GenreRessourceDeRelation(B, 999), Groupe);
    EXPECT_EQ(R::NumeroCoursDeRelation(B, 999), 0u);
    EXPECT_EQ(R::NumeroMatiereDeRelation(B, 0), 0u);
    EXPECT_TRUE(R::DomaineDeRelation(B, 999).EstVide());
    EXPECT_FALSE(R::RessourceDeRelation(B, 999, genre, numero));
    EXPECT_EQ(genre, Groupe);
    EXPECT_EQ(numero, 0u);

    const uint32_t c = UnCours(), p = Prof();
    const uint32_t l = Lien(c, Professeur, p, Semaines(3, 4));
    EXPECT_TRUE(R::RessourceDeRelation(B, l, genre, numero));
    EXPECT_EQ(genre, Professeur);
    EXPECT_EQ(numero, p);
    EXPECT_EQ(R::DomaineDeRelation(B, l), Semaines(3, 4));
}

TEST_F(RelationCoursRessource, AClassThroughTwoLinksIsListedTwiceAndCountedOnce) {
    const uint32_t k = UneClasse(), autre = UneClasse(), q = Partie(k), c = UnCours();
    Lien(c, PartieDivision, q);
    Lien(c, Classe, k);
    Lien(c, Classe, autre, Semaines(30, 31));
    EXPECT_EQ(R::ListeClassesDuCours(B, c, CDomainePlein), (TCardinalDynArray{k, autre, k}));
    EXPECT_EQ(R::NombreClassesDuCours(B, c, CDomainePlein), 2);
    EXPECT_EQ(R::ListeClassesDuCours(B, c, Semaines(1, 10)), (TCardinalDynArray{k, k}));
    EXPECT_EQ(R::NombreClassesDuCours(B, c, Semaines(1, 10)), 1);
}

TEST_F(RelationCoursRessource, ResourcesOfAGenreAreKeptByTheWeekRule) {
    const uint32_t c = UnCours(), p1 = Prof(), p2 = Prof(), p3 = Prof();
    Lien(c, Professeur, p1, Semaines(1, 5));
    Lien(c, Professeur, p2, CDomaineVide);
    Lien(c, Professeur, p3, Semaines(20, 25));
    Lien(c, Salle, UneSalle());
    struct TCas {
        bool Tout, AussiVide;
        TypeDomaine Domaine;
        TCardinalDynArray Attendu;
    } cas[] = {
        {false, false, CDomainePlein, {p1, p3}},
        {false, true, CDomainePlein, {p1, p2, p3}},
        {false, true, Semaines(1, 2), {p1, p2}},
        {false, false, Semaines(10, 12), {}},
        {true, false, CDomaineVide, {p1, p2, p3}},
    };
    for (const TCas& x : cas) {
        SCOPED_TRACE(testing::Message() << x.Tout << x.AussiVide << " " << x.Domaine.Semaines());
        EXPECT_EQ(R::ListeRessourcesDuCoursDuGenre(B, c, Professeur, x.Tout, x.AussiVide, x.Domaine), x.Attendu);
        TypeEnsemblesParGenre ensembles;
        R::RessourcesDuCoursParGenre(B, c, x.Tout, x.AussiVide, ensembles, x.Domaine);
        EXPECT_EQ(ensembles[Professeur].GetItems(), x.Attendu);
    }
    EXPECT_EQ(R::NombreRessourcesDuCoursDuGenre(B, c, Professeur, CDomainePlein), 2);
    EXPECT_EQ(R::NombreRessourcesDuCoursDuGenre(B, c, Salle, CDomainePlein), 1);
}

TEST_F(RelationCoursRessource, CoursesOfAResourceAndLookupsLeaveTheLinkFound) {
    const uint32_t p = Prof(2), a = UnCours(), b = UnCours(), c = UnCours();
    const uint32_t la1 = Lien(a, Professeur, p, Semaines(1, 10));
    const uint32_t la2 = Lien(a, Professeur, p, Semaines(11, 20));
    Lien(b, Professeur, p, Semaines(30, 40));
    Lien(c, Professeur, Prof());
    EXPECT_EQ(R::ListeCoursDeRessource(B, Professeur, p).GetItems(), (TCardinalDynArray{a, b}));
    EXPECT_EQ(R::ListeCoursDeRessource(B, Professeur, p, Semaines(35, 35)).GetItems(), (TCardinalDynArray{b}));

    EXPECT_TRUE(R::ChercherRelationDeRessource(B, Professeur, p, a));
    EXPECT_EQ(LienCourant(), la1);
    EXPECT_FALSE(R::ChercherRelationDeRessource(B, Professeur, p, c));
    EXPECT_TRUE(R::AccederNiemeRelationDeRessourceDuCours(B, Professeur, p, a, Semaines(5, 15), 2));
    EXPECT_EQ(LienCourant(), la2);
    EXPECT_FALSE(R::AccederNiemeRelationDeRessourceDuCours(B, Professeur, p, a, Semaines(15, 15), 2));
    EXPECT_TRUE(R::AccederNiemeRelationDuCoursDuGenre(B, Professeur, a, 1, Semaines(15, 15)));
    EXPECT_EQ(LienCourant(), la2);
    EXPECT_FALSE(R::AccederNiemeRelationDuCoursDuGenre(B, Salle, a, 1, CDomainePlein));
}

TEST_F(RelationCoursRessource, AResourceFollowsTheCourseWhenItsWeeksMatchWithinTheDomain) {
    const uint32_t c = UnCours(), k = UneClasse(), q = Partie(k);
    ModifierCours(c, [&](TypeCours& x) { x.DomainePotentiel = Semaines(1, 20); });
    Lien(c, Classe, k, Semaines(1, 20));
    const uint32_t lq = Lien(c, PartieDivision, q, Semaines(1, 10));
    EXPECT_TRUE(R::RessourceSuitLeCours(B, Classe, k, c, true, CDomainePlein));
    EXPECT_FALSE(R::RessourceSuitLeCours(B, PartieDivision, q, c, true, CDomainePlein));
    EXPECT_TRUE(R::RessourceSuitLeCours(B, PartieDivision, q, c, false, Semaines(2, 9)));
    EXPECT_EQ(LienCourant(), lq);
    EXPECT_FALSE(R::RessourceSuitLeCours(B, PartieDivision, q, c, true, Semaines(30, 40))); // meets nothing

    B->XiCours()->Courant().Acceder(c);
    TypeEnsemblesParGenre ensembles;
    ParcourirRessourcesDuCours(B, c, &R::AjouterClassesEtPartiesSuivantLeCours, &ensembles, {}, CDomainePlein);
    EXPECT_EQ(ensembles[Classe].GetItems(), (TCardinalDynArray{k}));
    EXPECT_EQ(ensembles[PartieDivision].Count(), 0);
    R::RessourcesDuCoursCourant(B, CDomainePlein, ensembles);
    EXPECT_EQ(ensembles[PartieDivision].GetItems(), (TCardinalDynArray{q}));
    ParcourirRessourcesDuCours(B, c, &R::RetirerRessourceDesEnsembles, &ensembles, {}, CDomainePlein);
    EXPECT_EQ(ensembles[Classe].Count() + ensembles[PartieDivision].Count(), 0);
}

// A class reached through its part, or a father's resource through a child: the tied resources
// and the children are asked only as the flags say.
TEST_F(RelationCoursRessource, TiedResourcesAndChildrenFollowTheCourse) {
    const uint32_t k = UneClasse(), q = Partie(k), c = UnCours();
    Lien(c, PartieDivision, q);
    EXPECT_FALSE(R::RessourceSuitLeCours(B, Classe, k, c, true, CDomainePlein));
    EXPECT_TRUE(R::RessourceOuLieesSuiventLeCours(B, Classe, k, c, true, false, false, false, CDomainePlein));
    EXPECT_FALSE(R::RessourceOuLieesSuiventLeCours(B, Classe, k, c, false, false, false, false, CDomainePlein));
    EXPECT_TRUE(R::RessourceOuLieesSuiventLeCours(B, PartieDivision, q, c, false, false, false, false, CDomainePlein));

    const uint32_t pere = UnCours(CoursPere), fils = UnCours(CoursFils, pere);
    Lien(pere, Classe, k);
    Lien(fils, PartieDivision, q);
    EXPECT_FALSE(R::RessourceOuLieesSuiventLeCours(B, PartieDivision, q, pere, false, false, false, false, CDomainePlein));
    EXPECT_TRUE(R::RessourceOuLieesSuiventLeCours(B, PartieDivision, q, pere, false, false, false, true, CDomainePlein));
    // Asked through its children, the father's own links no longer answer.
    EXPECT_FALSE(R::RessourceOuLieesSuiventLeCours(B, Classe, k, pere, false, false, false, true, CDomainePlein));
}

// A member of a group reaches a course through the resources tied to it, never through itself.
TEST_F(RelationCoursRessource, AGroupMemberReachesTheCourseThroughItsTiedResources) {
    const uint32_t k = UneClasse(), q = Partie(k), k2 = UneClasse(), q2 = Partie(k2);
    const uint32_t parClasse = UnGroupe(), parPartie = UnGroupe();
    Composante(parClasse, Classe, k);
    Composante(parPartie, PartieDivision, q2);
    const uint32_t c = UnCours();
    const uint32_t lq = Lien(c, PartieDivision, q);
    Lien(c, PartieDivision, q2);
    EXPECT_TRUE(R::AutreCoursDansGroupe(B, parClasse, c, CDomainePlein, false, false));
    EXPECT_EQ(LienCourant(), lq);
    EXPECT_FALSE(R::AutreCoursDansGroupe(B, parPartie, c, CDomainePlein, false, false)) << "q2 itself is not asked";
    EXPECT_FALSE(R::AutreCoursDansGroupe(B, parClasse, c, CDomaineVide, false, false));
    const uint32_t lk2 = Lien(c, Classe, k2);
    B->XiRelationCoursRessource()->GestionCourant()->Acceder(lq);
    EXPECT_TRUE(R::AutreCoursDansGroupe(B, parPartie, c, CDomainePlein, false, true));
    EXPECT_EQ(LienCourant(), lq) << "the cursor kept";
    EXPECT_TRUE(R::AutreCoursDansGroupe(B, parPartie, c, CDomainePlein, false, false));
    EXPECT_EQ(LienCourant(), lk2);

    // A father reached through its child only with the family.
    const uint32_t pere = UnCours(CoursPere), fils = UnCours(CoursFils, pere);
    Lien(fils, PartieDivision, q);
    EXPECT_FALSE(R::AutreCoursDansGroupe(B, parClasse, pere, CDomainePlein, false, false));
    EXPECT_TRUE(R::AutreCoursDansGroupe(B, parClasse, pere, CDomainePlein, true, false));
}

// A teacher of a divided course is counted once per child that holds it on the weeks, and the
// father's cursor stays; a course that is not a normal-teaching father counts none.
TEST_F(RelationCoursRessource, AResourceIsCountedInTheChildrenOfAFather) {
    const uint32_t p = Prof(2), autre = Prof();
    const uint32_t pere = UnCours(CoursPere);
    const uint32_t f1 = UnCours(CoursFils, pere), f2 = UnCours(CoursFils, pere), f3 = UnCours(CoursFils, pere);
    Lien(pere, Professeur, p);
    Lien(f1, Professeur, p, Semaines(1, 10));
    Lien(f1, Professeur, p, Semaines(11, 20)); // its second occurrence: still one child
    Lien(f2, Professeur, p, Semaines(30, 40));
    Lien(f3, Professeur, autre);
    B->XiCours()->GestionCourant()->Acceder(pere);
    EXPECT_EQ(R::NombreRessourcesFamilleDuCours(B, Professeur, p, CDomainePlein), 2);
    EXPECT_EQ(R::NombreRessourcesFamilleDuCours(B, Professeur, p, Semaines(1, 20)), 1);
    EXPECT_EQ(R::NombreRessourcesFamilleDuCours(B, Professeur, p, CDomaineVide), 0);
    EXPECT_EQ(B->XiCours()->GestionCourant()->NumeroArticleCourant(), pere);

    B->XiCours()->GestionCourant()->Acceder(f1);
    EXPECT_EQ(R::NombreRessourcesFamilleDuCours(B, Professeur, p, CDomainePlein), 0);
    ModifierCours(pere, [](TypeCours& c) { c.StatutCours = EnseignementPermanence; });
    B->XiCours()->GestionCourant()->Acceder(pere);
    EXPECT_EQ(R::NombreRessourcesFamilleDuCours(B, Professeur, p, CDomainePlein), 0);
}

TEST_F(RelationCoursRessource, TeachersOnDisjointWeeksAreInAlternation) {
    const uint32_t c = UnCours();
    B->XiCours()->Courant().Acceder(c);
    EXPECT_TRUE(R::ProfsEnAlternance(B, CDomainePlein));
    Lien(c, Professeur, Prof(), Semaines(1, 5));
    const uint32_t l2 = Lien(c, Professeur, Prof(), Semaines(6, 10));
    EXPECT_TRUE(R::ProfsEnAlternance(B, Semaines(1, 10)));
    ModifierLien(l2, [](TypeRelationCoursRessource& r) { r.DomaineRelation = Semaines(5, 10); });
    EXPECT_FALSE(R::ProfsEnAlternance(B, Semaines(1, 10)));
    EXPECT_TRUE(R::ProfsEnAlternance(B, Semaines(6, 10))); // the shared week lies outside
}

TEST_F(RelationCoursRessource, CountsPerPeriodOfTheCourseCalendar) {
    const uint32_t cal = Calendrier(1);
    const uint32_t t1 = Periode(u"T1", 1, 12), t2 = Periode(u"T2", 13, 25);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    for (uint32_t p : {t1, t2}) CalendrierEssai::Lien(vide, p, cal);
    const uint32_t c = UnCours(), k = UneClasse();
    ModifierCours(c, [&](TypeCours& x) {
        x.NumeroCalendrier = cal;
        x.DomainePotentiel = Semaines(1, 25);
    });
    Lien(c, Classe, k);
    Lien(c, PartieDivision, Partie(k), Semaines(1, 12));
    Lien(c, PartieDivision, Partie(k), Semaines(3, 4));
    const uint32_t p = Prof();
    Lien(c, Professeur, p, Semaines(1, 5));
    Lien(c, Professeur, p, Semaines(14, 15)); // the same teacher counts once
    Lien(c, Professeur, Prof(), Semaines(20, 20));
    B->XiCours()->Courant().Acceder(c);
    EXPECT_EQ(R::MaxClassesEtPartiesParPeriode(B), 3);
    EXPECT_EQ(R::MinClassesEtPartiesParPeriode(B), 1);
    EXPECT_EQ(R::MaxPartiesParPeriode(B), 2);
    EXPECT_EQ(R::MaxProfesseursParPeriode(B), 2);
    EXPECT_EQ(R::MinProfesseursParPeriode(B), 1);

    ModifierCours(c, [&](TypeCours& x) { x.DomainePotentiel = Semaines(40, 45); });
    B->XiCours()->Courant().Acceder(c);
    EXPECT_EQ(R::MinProfesseursParPeriode(B), -1);
    EXPECT_EQ(R::MinClassesEtPartiesParPeriode(B), -1);
    EXPECT_EQ(R::MaxProfesseursParPeriode(B), 0);
}

TEST_F(RelationCoursRessource, TeacherLinksWithTheirOwnWeightingAndAlternation) {
    TXiPonderation* ponderations = B->XiPonderation();
    const uint32_t standard = ponderations->TrouverOuCreerPonderation({1, 1}, false);
    ponderations->SetNumeroPonderationStandard(standard);
    const uint32_t double_ = ponderations->TrouverOuCreerPonderation({2, 1}, false);
    const uint32_t c = UnCours();
    ModifierCours(c, [&](TypeCours& x) { x.NumeroPonderation = standard; });
    const uint32_t lp = Lien(c, Professeur, Prof()), lk = Lien(c, Classe, UneClasse());
    ModifierLien(lp, [&](TypeRelationCoursRessource& r) { r.NumeroPonderation = double_; });
    ModifierLien(lk, [&](TypeRelationCoursRessource& r) { r.NumeroPonderation = double_; });
    auto ponderationCourante = [&] { return ponderations->GestionCourant()->NumeroArticleCourant(); };

    B->XiRelationCoursRessource()->Courant().Acceder(lp);
    EXPECT_TRUE(R::AccederPonderationDeRelationCourante(B));
    EXPECT_EQ(ponderationCourante(), double_);
    EXPECT_TRUE(R::RelationProfAPonderationPropre(B));
    B->XiRelationCoursRessource()->Courant().Acceder(lk); // only teachers have their own
    EXPECT_TRUE(R::AccederPonderationDeRelationCourante(B));
    EXPECT_EQ(ponderationCourante(), standard);
    EXPECT_FALSE(R::RelationProfAPonderationPropre(B));

    ModifierLien(lp, [&](TypeRelationCoursRessource& r) { r.NumeroPonderation = standard; });
    B->XiRelationCoursRessource()->Courant().Acceder(lp);
    EXPECT_FALSE(R::RelationProfAPonderationPropre(B)); // the default weighting is never its own

    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    struct TCas {
        uint32_t Cours, Lien;
        bool Attendu;
    } cas[] = {{0, vide, false}, {0, vide + 1, true}, {vide + 1, vide + 1, false}};
    for (const TCas& x : cas) {
        ModifierCours(c, [&](TypeCours& k) { k.NumeroAlternance = x.Cours; });
        ModifierLien(lp, [&](TypeRelationCoursRessource& r) { r.NumeroAlternance = x.Lien; });
        B->XiRelationCoursRessource()->Courant().Acceder(lp);
        EXPECT_EQ(R::RelationProfAAlternancePropre(B), x.Attendu) << x.Cours << " " << x.Lien;
    }
}

} // namespace
