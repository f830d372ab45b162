// Council sessions on their own grid and the collisions of courses with councils.

#include "queries/conseils/RequetesConseils.h"
#include "queries/eleves/tests/VieScolaireEssai.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_ConvocationConseil.h"
#include "tables/marks/TableBrv_CoursGenantSession.h"
#include "tables/marks/TableBrv_SessionConseil.h"
#include "tables/people/TableBrv_Personnel.h"

namespace {

class Conseils : public VieScolaireEssai {
protected:
    TRequetesSessionsConseil* S() const { return B->RequetesSessionsConseil(); }
    TRequetesConseils* C() const { return B->RequetesConseils(); }

    uint32_t Session(TDateTime ADebut, TDateTime AFin, uint32_t ARelative, uint32_t AParSequence,
                     uint32_t AParJour) {
        TypeSessionConseil s;
        B->XiSessionConseil()->InitialiserArticle(&s);
        s.Libelle = u"S" + IntToStr(++FCompteur);
        s.DateDebut = ADebut;
        s.DateFin = AFin;
        s.PlaceRelativeATlx = ARelative;
        s.PlacesParSequence = AParSequence;
        s.DureeParJour = AParJour;
        return Inserer(B->XiSessionConseil(), s);
    }
    // A council of the session whose course is placed at a place of the session grid.
    uint32_t Conseil(uint32_t ASession, uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat = Pose) {
        const uint32_t cours = UnCours(APlace, ADuree, CDomainePlein, 0, ConseilDeClasse, AEtat);
        TypeConseilDeClasse c{};
        c.NumeroSession = ASession;
        c.NumeroCours = cours;
        return Inserer(B->XiConseilDeClasse(), c);
    }
    uint32_t CoursDuConseil(uint32_t AConseil) {
        TypeConseilDeClasse c;
        B->XiConseilDeClasse()->LireArticle(AConseil, c);
        return c.NumeroCours;
    }
    void Gene(uint32_t ASession, uint32_t ACours, TypePrioriteCoursGenant APriorite) {
        TypeCoursGenantSession g{};
        g.NumeroSession = ASession;
        g.NumeroCours = ACours;
        g.Priorite = APriorite;
        Inserer(B->XiCoursGenantSession(), g);
    }
    uint32_t Personnel(bool APresident) {
        TypePersonnel p;
        B->XiPersonnel()->InitialiserArticle(&p);
        p.Nom = u"N" + IntToStr(++FCompteur);
        p.PresidentConseil = APresident;
        return Inserer(B->XiPersonnel(), p);
    }
    void Convocation(uint32_t AConseil, TypeGenreConvocationConseil AGenre, uint32_t APersonne, bool AObligatoire) {
        TypeConvocationConseil v{};
        v.NumeroConseil = AConseil;
        v.GenreConvoque = AGenre;
        v.NumeroConvoque = APersonne;
        v.EstObligatoire = AObligatoire;
        Inserer(B->XiConvocationConseil(), v);
    }
};

// A session of two places per timetable place, starting at timetable place 2 and eight
// session places long, so that it covers timetable places 2 to 5.
TEST_F(Conseils, TimetableRangesConvertedToTheSessionDay) {
    const uint32_t s = Session(Jour(1, 2), Jour(3, 1), 2, 2, 8);
    struct Cas {
        uint32_t Place, Duree;
        bool Dedans;
        uint32_t PlaceSession, DureeSession;
    } cas[] = {
        {2, 4, true, 0, 8}, // the whole session day, its last place kept
        {5, 2, true, 6, 2}, // reaches past the end: cut at the end, which keeps place 7
        {0, 3, true, 0, 2}, // begins before the session day
        {3, 1, true, 2, 2},
        {0, 2, false, 0, 2}, // ends where the session day begins
        {6, 1, false, 6, 1}, // begins after it
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "place " << c.Place << " duration " << c.Duree);
        uint32_t place = c.Place, duree = c.Duree;
        EXPECT_EQ(S()->PlaceGrilleEnPlaceSession(s, place, duree), c.Dedans);
        EXPECT_EQ(place, c.PlaceSession);
        EXPECT_EQ(duree, c.DureeSession);
    }
    uint32_t place = 2, duree = 4;
    EXPECT_FALSE(S()->PlaceGrilleEnPlaceSession(s + 1, place, duree));
    EXPECT_THROW(S()->DomaineDeLaSession(s + 1), EExceptionArticleInexistant);
    EXPECT_EQ(S()->DomaineDeLaSession(s), Semaines(1, 3));
}

TEST_F(Conseils, OccurrencesOfACourseInASession) {
    // Wednesday of week 1 to Tuesday of week 3: a Monday course first meets it in week 2.
    const uint32_t s = Session(Jour(1, 2), Jour(3, 1), 2, 2, 8);
    TypePlaceEtDuree lundi = InitPlaceEtDuree(PlaceCours(0, 2), 2, SemaineAB, CDomainePlein);
    TPlaceEtDureeDynArray o = S()->PlacesDuCoursDansLaSession(s, lundi);
    ASSERT_EQ(o.size(), 2u);
    // Wednesday, Thursday, Friday, Monday: the fourth working day of the session.
    EXPECT_EQ(o[0].Place, 3 * 8 + 0u);
    EXPECT_EQ(o[0].Duree, 4u);
    EXPECT_EQ(o[0].Domaine, Semaines({2}));
    EXPECT_EQ(o[1].Place, 8 * 8 + 0u);
    EXPECT_EQ(o[1].Domaine, Semaines({3}));

    // A week the course does not occupy gives no occurrence.
    lundi.Domaine = Semaines({1, 3});
    o = S()->PlacesDuCoursDansLaSession(s, lundi);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].Domaine, Semaines({3}));
    // A course ending before the session day, or beginning after it, has none.
    EXPECT_TRUE(S()->PlacesDuCoursDansLaSession(s, InitPlaceEtDuree(PlaceCours(0, 0), 2, SemaineAB, CDomainePlein))
                    .empty());
    EXPECT_TRUE(S()->PlacesDuCoursDansLaSession(s, InitPlaceEtDuree(PlaceCours(0, 6), 2, SemaineAB, CDomainePlein))
                    .empty());
}

TEST_F(Conseils, SessionPlacesFromGridPlaces) {
    // One grid place per sequence: four session places per sequence are a multiple of it.
    EXPECT_TRUE(S()->EstMultipleDePlacesParSequence(4));
    EXPECT_FALSE(S()->EstMultipleDePlacesParSequence(0));
    EXPECT_EQ(S()->PlaceSessionDepuisPlaceGrille(5, 4, 2), 12);
}

TEST_F(Conseils, CouncilsOutsideNewDates) {
    const uint32_t s = Session(Jour(1, 2), Jour(3, 1), 0, 1, 10);
    const uint32_t impose = Conseil(s, 0 * 10 + 1, 1, Impose); // Wednesday of week 1
    Conseil(s, 3 * 10 + 1, 1, Pose);                            // Monday of week 2
    const uint32_t tard = Conseil(s, 8 * 10 + 1, 1, Pose);      // Monday of week 3
    Conseil(s, 0, 1, APoser);                                   // not placed: never listed
    std::vector<uint32_t> l1, l2;
    S()->ConseilsHorsDates(s, Jour(1, 3), Jour(2, 4), l1, l2, false);
    EXPECT_EQ(l1, std::vector<uint32_t>{tard});
    EXPECT_EQ(l2, std::vector<uint32_t>{impose});
    S()->ConseilsHorsDates(s, Jour(1, 3), Jour(2, 4), l1, l2, true);
    EXPECT_EQ(l1, (std::vector<uint32_t>{impose, tard}));
    EXPECT_TRUE(l2.empty());
}

TEST_F(Conseils, PresidentOfACouncil) {
    const uint32_t s = Session(Jour(1, 2), Jour(3, 1), 0, 1, 10);
    // One president convocation per council: a staff member without the president's quality,
    // a president not obliged to come, a president obliged to.
    struct Cas {
        const char* Nom;
        bool Qualite, Obligatoire, Preside;
    } cas[] = {
        {"not a president", false, true, false},
        {"not obligatory", true, false, false},
        {"president", true, true, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t conseil = Conseil(s, 0, 1), personne = Personnel(c.Qualite);
        Convocation(conseil, GCC_President, personne, c.Obligatoire);
        uint32_t convocation = 99;
        EXPECT_EQ(C()->PresidentDuConseil(conseil, &convocation), c.Preside ? personne : 0u);
        EXPECT_EQ(convocation != 0, c.Preside);
        EXPECT_EQ(C()->ParticipeAuConseil(personne, conseil), c.Preside);
    }
}

TEST_F(Conseils, CoursesCollidingWithCouncils) {
    // A session covering the whole timetable day from Wednesday of week 1 to Tuesday of week 3.
    const uint32_t s = Session(Jour(1, 2), Jour(3, 1), 0, 1, 10);
    const uint32_t prof = 7, autre = 8;
    // A Monday course of slots 2 and 3; the council sits on Monday of week 3 (working day 8 of
    // the session, counted from 0) at slot 3, with the same teacher.
    const uint32_t cours = UnCours(PlaceCours(0, 2), 2);
    LienRessource(cours, Professeur, prof);
    const uint32_t conseil = Conseil(s, 8 * 10 + 3, 1);
    LienRessource(CoursDuConseil(conseil), Professeur, prof);
    const uint32_t ailleurs = Conseil(s, 8 * 10 + 6, 1);
    LienRessource(CoursDuConseil(ailleurs), Professeur, prof);

    std::map<uint32_t, TypeDomaine> parConseil;
    EXPECT_EQ(C()->DomaineCoursGeneParConseils(cours, CDomainePlein, &parConseil), Semaines({3}));
    EXPECT_EQ(parConseil.size(), 1u);
    EXPECT_EQ(parConseil[conseil], Semaines({3}));
    EXPECT_TRUE(C()->DomaineCoursGeneParConseils(cours, Semaines({2})).EstVide());
    EXPECT_TRUE(C()->CoursGeneSession(cours, s));
    // A council course hinders nothing, whatever its resources.
    EXPECT_FALSE(C()->CoursGeneSession(CoursDuConseil(conseil), s));
    EXPECT_EQ(C()->ConseilsDeLaRessource(s, Professeur, prof, true), (std::vector<uint32_t>{conseil, ailleurs}));
    EXPECT_TRUE(C()->ConseilsDeLaRessource(s, Professeur, autre, false).empty());

    // A hindrance with cancellation cancels the course in the weeks it meets the session.
    EXPECT_TRUE(S()->DomaineCoursAnnuleParSessions(cours).EstVide());
    Gene(s, cours, pcgAnnule);
    EXPECT_EQ(S()->DomaineCoursAnnuleParSessions(cours), Semaines({2, 3}));
    EXPECT_EQ(C()->CoursGenantLeConseil(conseil), std::vector<uint32_t>{cours});
}

} // namespace
