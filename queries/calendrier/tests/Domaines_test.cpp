// Weeks without school, periods, closed weeks, fortnights and the alternation of a course's weeks.

#include "queries/calendrier/tests/CalendrierEssai.h"
#include "tables/timetable/TableBrv_Alternance.h"

#include <random>

namespace {

class SemainesDomaines : public CalendrierEssai {};

// The weeks without school from a walk over every day of weeks 1 to 52.
TypeDomaine SemainesSansCoursJourParJour(TBaseXiTlx& B,
                                         const std::vector<std::pair<int32_t, int32_t>>& AFeries) {
    const TParametresAnnee& a = *B.ParametresAnnee();
    const int32_t debut = int32_t(a.DateDebutPremiereSemaine());
    TypeDomaine avecCours;
    for (int32_t d = debut; d <= int32_t(a.DateFinDerniereSemaine()); ++d) {
        if (d < int32_t(a.PremiereDate()) || d > int32_t(a.DerniereDate())) continue;
        if (!B.ParametresGrille()->JoursOuvres()[uint32_t(d - debut) % 7]) continue;
        bool ferie = false;
        for (auto [de, a2] : AFeries) ferie = ferie || (de <= d && d <= a2);
        if (!ferie) avecCours.AjouterSemaine(uint32_t((d - debut) / 7 + 1));
    }
    return CDomainePlein - avecCours;
}

TEST_F(SemainesDomaines, WeeksWithoutSchoolMatchADayByDayCalendar) {
    std::mt19937 alea(45102);
    for (int iteration = 0; iteration < 40; ++iteration) {
        SCOPED_TRACE(iteration);
        SetUp();
        TypeJoursOuvres jours{};
        for (bool& j : jours) j = alea() % 4 != 0;
        Grille(jours);
        const int32_t premiere = int32_t(EncodeDate(2025, 8, 25)) + int32_t(alea() % 14);
        const int32_t derniere = premiere + 60 + int32_t(alea() % 320);
        Annee(premiere, derniere);
        std::vector<std::pair<int32_t, int32_t>> feries;
        // Holidays in increasing order (their starts and ends are unique), some from before the
        // year, some running past it, with a time of day on their last day.
        int32_t d = premiere - 20 + int32_t(alea() % 10);
        while (d < derniere + 20) {
            const int32_t fin = d + int32_t(alea() % 15);
            feries.emplace_back(d, fin);
            Ferie(d, fin + (alea() % 90) / 100.0);
            d = fin + 1 + int32_t(alea() % 40);
        }
        EXPECT_EQ(Domaines()->DomaineAnneeScolaire(), SemainesSansCoursJourParJour(*B, feries));
    }
}

TEST_F(SemainesDomaines, WeeksWithoutSchoolEdgeCases) {
    // No working day: every week is without school.
    Grille({false, false, false, false, false, false, false});
    Domaines()->InvaliderDomaineAnnee();
    EXPECT_EQ(Domaines()->DomaineAnneeScolaire(), CDomainePlein);

    // A year of 40 weeks: weeks 41 to 52 are without school.
    Grille({true, true, true, true, true, false, false});
    Annee(EncodeDate(2025, 9, 1), EncodeDate(2025, 9, 1) + 40 * 7 - 3);
    EXPECT_EQ(Domaines()->DomaineAnneeScolaire(), Semaines(41, 52));

    // A holiday from before week 1 to the Tuesday of week 2 removes only weeks 1 and 2's days.
    Ferie(EncodeDate(2025, 8, 1), EncodeDate(2025, 9, 9));
    EXPECT_EQ(Domaines()->DomaineAnneeScolaire(), Semaines(41, 52) + Semaines({1}));
    EXPECT_EQ(Domaines()->NombreSemainesAvecCours(Semaines(1, 10)), 9);
}

TEST_F(SemainesDomaines, TheCacheKeepsItsValueUntilInvalidated) {
    TypeDomaine ancien, nouveau;
    Domaines()->InvaliderDomaineAnnee();
    Domaines()->RecalculerDomaineAnnee(ancien, nouveau);
    EXPECT_TRUE(ancien.EstVide()); // not computed before
    const TypeDomaine avant = nouveau;

    TypeJourFerie f;
    B->XiJourFerie()->InitialiserArticle(&f);
    f.DateDebut = EncodeDate(2025, 9, 8);
    f.DateFin = EncodeDate(2025, 9, 12);
    B->XiJourFerie()->CreerArticle(f); // the cache is not told
    EXPECT_EQ(Domaines()->DomaineAnneeScolaire(), avant);
    EXPECT_TRUE(Domaines()->InvaliderDomaineAnnee());
    EXPECT_FALSE(Domaines()->InvaliderDomaineAnnee());
    EXPECT_EQ(Domaines()->DomaineAnneeScolaire(), avant + Semaines({2}));
    Domaines()->RecalculerDomaineAnnee(ancien, nouveau);
    EXPECT_EQ(ancien, avant + Semaines({2}));
}

TEST_F(SemainesDomaines, PeriodsWidenADomain) {
    // Only the whole-year period: any domain becomes the whole year, the empty one stays empty.
    EXPECT_EQ(Domaines()->DomainePeriodesCalendrier(Semaines({5}), 0), CDomainePlein);
    EXPECT_TRUE(Domaines()->DomainePeriodesCalendrier(CDomaineVide, 0).EstVide());

    const uint32_t t1 = Periode(u"T1", 1, 14), t2 = Periode(u"T2", 15, 26), t3 = Periode(u"T3", 27, 45);
    const uint32_t cal = Calendrier(1);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    for (uint32_t p : {t1, t2}) Lien(vide, p, cal);
    struct Cas {
        TypeDomaine D;
        uint32_t Calendrier;
        TypeDomaine Attendu;
    } cas[] = {
        {Semaines({3}), 0, Semaines(1, 14)},
        {Semaines({14, 15}), 0, Semaines(1, 26)},
        {Semaines({30}), cal, CDomaineVide}, // T3 is not in the calendar
        {Semaines({20}), cal, Semaines(15, 26)},
        {Semaines({2, 20, 40}), 0, CDomainePlein}, // the union covers the year's 44 weeks
        {CDomaineVide, 0, CDomaineVide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(&c - cas);
        EXPECT_EQ(Domaines()->DomainePeriodesCalendrier(c.D, c.Calendrier), c.Attendu);
    }
    (void)t3;
}

TEST_F(SemainesDomaines, ClosedWeeksByCalendar) {
    const uint32_t c1 = Calendrier(1), c2 = Calendrier(2), c3 = Calendrier(3);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    Lien(vide, Periode(u"A", 1, 10, true), c1);
    Lien(vide, Periode(u"B", 11, 20), c1);
    Lien(vide, Periode(u"C", 5, 15, true), c2);
    Lien(vide, Periode(u"D", 16, 20), c2);
    Lien(vide, Periode(u"E", 8, 9, true), c3);
    Lien(vide, Periode(u"F", 10, 20), c3);
    EXPECT_TRUE(Domaines()->DomaineClotures(0).EstVide()); // until computed
    Domaines()->CalculerDomainesClotures();
    EXPECT_EQ(Domaines()->DomaineClotures(1), Semaines(1, 10));
    EXPECT_EQ(Domaines()->DomaineClotures(2), Semaines(5, 15));
    EXPECT_EQ(Domaines()->DomaineClotures(3), Semaines(8, 9)); // a third calendar keeps its own
    EXPECT_EQ(Domaines()->DomaineClotures(0), Semaines(1, 15));
    // Each calendar less its own closed weeks; all calendars less the weeks closed in every one.
    EXPECT_EQ(Domaines()->DomainePeriodesHorsClotures(c1, Semaines({12}), true), Semaines(11, 20));
    EXPECT_EQ(Domaines()->DomainePeriodesHorsClotures(c2, Semaines({6}), true), CDomaineVide);
    EXPECT_EQ(Domaines()->DomainePeriodesHorsClotures(c2, Semaines({6}), false), Semaines(5, 15));
    EXPECT_EQ(Domaines()->DomainePeriodesHorsClotures(0, Semaines({9}), true),
              Semaines(1, 15) - Semaines(8, 9));
    (void)c3;
}

TEST_F(SemainesDomaines, FortnightsAndWeeksWithoutSchoolOfPeriods) {
    const TypeDomaine q1 = Semaines({1, 3, 5, 7}), q2 = Semaines({2, 4, 6, 8});
    B->ParametresAnnee()->SetDomaineFrequence(QZ1, q1);
    B->ParametresAnnee()->SetDomaineFrequence(QZ2, q2);
    const uint32_t a = Periode(u"A", 3, 3), b = Periode(u"B", 2, 3), c = Periode(u"C", 50, 52);
    EXPECT_TRUE(Domaines()->EstPeriodeDUneQuinzaine(a));
    EXPECT_FALSE(Domaines()->EstPeriodeDUneQuinzaine(b));
    TypeEnsembleCardinal s;
    EXPECT_TRUE(Domaines()->PeriodesDeQuinzaine(s, 0));
    EXPECT_EQ(s.Count(), 1);
    EXPECT_EQ(Domaines()->DomainePeriodesDeQuinzaine(0), Semaines({3}));
    EXPECT_TRUE(Domaines()->EstPeriodeSansCours(c)); // past the year's 44 weeks
    EXPECT_TRUE(Domaines()->PeriodesSansCours(s, 0));
    EXPECT_EQ(s.Count(), 1);
}

TEST_F(SemainesDomaines, ShiftingFortnights) {
    const TypeDomaine h = Semaines(1, 44), q1 = Semaines({1, 3, 5, 7, 9}), q2 = Semaines({2, 4, 6, 8, 10});
    const TypeDomaine sansCours = Semaines({4}) + Semaines(45, 52);
    TypeDomaine n1, n2;
    // No shift: the fortnights on the weeks with school.
    Domaines()->DecalerQuinzaines(0, sansCours, h, q1, q2, q1, q2, n1, n2);
    EXPECT_EQ(n1, q1);
    EXPECT_EQ(n2, q2 - Semaines({4}));
    // One week earlier: each week moves to the week before when that one has school, and the
    // freed last week of the year starts the alternation again from the last fortnight.
    Domaines()->DecalerQuinzaines(1, sansCours, h, q1, q2, q1, q2, n1, n2);
    EXPECT_EQ(n1, Semaines({2, 6, 8, 44}));
    EXPECT_EQ(n2, Semaines({1, 3, 5, 7, 9}));
}

// A course of the empty calendar and the alternations of its weeks.
TEST_F(SemainesDomaines, AlternationOfACoursesWeeks) {
    TXiAlternance* t = B->XiAlternance();
    const uint32_t annee = B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete();
    for (TypeOrigineCreationAlternance o : {OCA_Pre_H, OCA_Pre_Q, OCA_Pre_Q1, OCA_Pre_Q2})
        Lien(t->NumeroAlternancePredefinie(o), annee, 0);
    const uint32_t vide = t->NumeroAlternancePredefinie(OCA_Vide),
                   hebdo = t->NumeroAlternancePredefinie(OCA_Pre_H),
                   q = t->NumeroAlternancePredefinie(OCA_Pre_Q),
                   q1 = t->NumeroAlternancePredefinie(OCA_Pre_Q1),
                   q2 = t->NumeroAlternancePredefinie(OCA_Pre_Q2);
    // An alternation with no fortnight, of another calendar.
    const uint32_t cal = Calendrier(1);
    TypeAlternance aucune;
    t->InitialiserArticle(&aucune);
    aucune.Code = u"N";
    aucune.ChoixFrequence = {};
    aucune.DomaineAlternance = CDomainePlein;
    const uint32_t nulle = t->CreerArticle(aucune);
    Lien(nulle, annee, cal);

    struct Cas {
        const char* Nom;
        TypeGenrePeriode Periode;
        TypeEtatCours Etat;
        TypeChoixSemaine Choix;
        uint32_t Calendrier;
        TypeDomaine D;
        uint32_t Attendue;
    } cas[] = {
        {"placed every week", SemaineAB, Pose, {}, 0, CDomainePlein, hebdo},
        {"placed in week A", SemaineA, Impose, {}, 0, CDomainePlein, q1},
        {"unplaced in week B", SemaineB, APoser, {}, 0, CDomainePlein, q2},
        {"unplaced either fortnight", SemaineQ, APoser, {S1, S2}, 0, CDomainePlein, q},
        {"no fortnight chosen", SemaineQ, APoser, {}, 0, CDomainePlein, vide},
        {"no fortnight, its calendar", SemaineQ, APoser, {}, cal, CDomainePlein, nulle},
        {"weeks of no alternation", SemaineA, Pose, {}, 0, Semaines(1, 10), vide},
        {"every week over part of the year", SemaineAB, Pose, {}, 0, Semaines(1, 10), vide},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TypeCours cours;
        B->XiCours()->InitialiserArticle(&cours);
        cours.Periode = c.Periode;
        cours.Etat = c.Etat;
        cours.ChoixSemaine = c.Choix;
        cours.NumeroCalendrier = c.Calendrier;
        EXPECT_EQ(Alternances()->AlternanceDuDomaine(cours, c.D), c.Attendue);
    }
    EXPECT_EQ(Alternances()->NumerateurDuDomaine(CDomainePlein, 0), B->ParametresAnnee()->NombreSemaines());
    EXPECT_EQ(Alternances()->NumerateurDuDomaine(CDomainePlein, cal), 0u);
}

// After a read the base recomputes each course's derived flags from its status and weeks.
TEST_F(SemainesDomaines, AfterAReadTheCoursesFlagsAreRecomputed) {
    TXiAlternance* t = B->XiAlternance();
    Lien(t->NumeroAlternancePredefinie(OCA_Pre_H), B->XiPeriodeCalendrier()->NumeroPeriodeAnneeComplete(), 0);
    const auto cours = [&](TypeStatutCours AStatut, uint32_t AAlternance, bool AAuto) {
        TypeCours c;
        B->XiCours()->InitialiserArticle(&c);
        c.StatutCours = AStatut;
        c.Periode = SemaineAB;
        c.Etat = Pose;
        c.DomainePotentiel = CDomainePlein;
        c.NumeroAlternance = AAlternance;
        c.AlternanceAutomatique = AAuto;
        c.DansDomaine = AAuto;
        return Inserer(B->XiCours(), c);
    };
    const uint32_t juste = cours(EnseignementNormal, t->NumeroAlternancePredefinie(OCA_Pre_H), false);
    const uint32_t autre = cours(EnseignementNormal, t->NumeroAlternancePredefinie(OCA_Pre_Q1), true);
    const uint32_t annule = cours(EnseignementAnnule, t->NumeroAlternancePredefinie(OCA_Pre_H), true);
    B->ApresLecture();
    TypeCours c;
    B->XiCours()->LireArticle(juste, c);
    EXPECT_TRUE(c.AlternanceAutomatique && c.DansDomaine);
    B->XiCours()->LireArticle(autre, c);
    EXPECT_FALSE(c.AlternanceAutomatique);
    EXPECT_TRUE(c.DansDomaine);
    B->XiCours()->LireArticle(annule, c);
    EXPECT_FALSE(c.AlternanceAutomatique || c.DansDomaine);
}

} // namespace
