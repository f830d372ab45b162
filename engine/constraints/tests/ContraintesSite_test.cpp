// The site constraint through the ordinary set, on the fixture's days of ten places: one site
// meets itself freely; another site needs its travel time (a missing travel row closes the rest
// of the day), a pause in pause mode, and room in the day's maximum of site changes. A course's
// sites are its own and those of its rooms and their room groups.

#include "engine/constraints/ContraintesSite.h"

#include "data/settings/ParametresBrv_Site.h"
#include "engine/tests/FamillesContraintesEssai.h"
#include "engine/tests/ModelesFamillesEssai.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using ListePlaces = std::vector<uint32_t>;

class Site : public FamillesContraintesEssai {
protected:
    uint32_t SalleDuSite(uint32_t ASite) {
        const uint32_t s = UneSalle();
        TypeSalle x;
        B->XiSalle()->LireArticle(s, x);
        x.NumeroSite = ASite;
        B->XiSalle()->ModifierArticleSansControle(s, x);
        return s;
    }
    void SiteDuCours(uint32_t ACours, uint32_t ASite) {
        ModifierCours(ACours, [&](TypeCours& x) { x.NumeroSite = ASite; });
    }
    void Activer(TypeGenreActivation AGenre, uint32_t AMaxChangements = 10) {
        B->ParametresSite()->SetGenreActivation(AGenre);
        B->ParametresSite()->SetMaxChangementsProfs(AMaxChangements);
        B->ParametresSite()->SetMaxChangementsEleves(AMaxChangements);
    }
    ListePlaces Interdites(TypeDiagnostic ADiagnostic) const { return InterditesAvec(ADiagnostic, 0); }
};

TEST_F(Site, TravelBetweenSitesClosesThePlacesTooCloseToACousinOnAnotherSite) {
    // A cousin of the teacher at place 4 on site 2, the course of one place on site 1.
    struct Cas {
        const char* Nom;
        TypeGenreActivation Activation;
        int32_t Aller, Retour; // travel 1 -> 2 and 2 -> 1 in places, -1 for no row
        bool MemeSite;          // the cousin on site 1 too
        ListePlaces Attendu;
    };
    const Cas cas[] = {
        {"one place each way", ToutMoment, 1, 1, false, {3, 5}},
        {"each way its own time", ToutMoment, 1, 2, false, {3, 5, 6}},
        {"no travel row", ToutMoment, -1, -1, false, {0, 1, 2, 3, 5, 6, 7, 8, 9}},
        {"one site", ToutMoment, -1, -1, true, {}},
        {"sites not managed", Aucune, -1, -1, false, {}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Activer(c.Activation);
        const uint32_t s1 = UnSite(), s2 = UnSite();
        if (c.Aller >= 0) Trajet(s1, s2, uint32_t(c.Aller));
        if (c.Retour >= 0) Trajet(s2, s1, uint32_t(c.Retour));
        const uint32_t p = Prof();
        const uint32_t salle = SalleDuSite(s1);
        SiteDuCours(CoursPose(4, 1, {{Professeur, p}}), c.MemeSite ? s1 : s2);
        const uint32_t e = CoursAPlacer(1, {{Professeur, p}, {Salle, salle}});
        SiteDuCours(e, s1);
        Evaluer(e);
        EXPECT_EQ(Interdites(DiagSitesIncompatiblesDureeTrajet), c.Attendu);
        EXPECT_EQ(Interdites(DiagSitesIncompatiblesHeureTransition), ListePlaces{});
    }
}

TEST_F(Site, TheSitesOfACourseAreItsOwnAndThoseOfItsRoomsAndTheirGroups) {
    // The cousin has no site of its own: its room is on site 1, the room's group on site 2.
    Activer(ToutMoment);
    const uint32_t s1 = UnSite(), s2 = UnSite();
    Trajet(s1, s2, 1);
    Trajet(s2, s1, 2);
    const uint32_t p = Prof(), groupe = SalleDuSite(s2), salle = SalleDuSite(s1);
    SalleDansGroupe(groupe, salle);
    CoursPose(4, 1, {{Professeur, p}, {Salle, salle}});
    const uint32_t e = CoursAPlacer(1, {{Professeur, p}, {Salle, SalleDuSite(s1)}});
    Evaluer(e);
    // From site 2 of the cousin to site 1 of the course two places; back one.
    EXPECT_EQ(Interdites(DiagSitesIncompatiblesDureeTrajet), (ListePlaces{3, 5, 6}));
}

TEST_F(Site, InPauseModeACourseOnAnotherSiteMeetsACousinOnlyAcrossAPause) {
    // One pause between places 2 and 3; travel takes no time.
    struct Cas {
        uint32_t PlaceCousin;
        ListePlaces Attendu;
    };
    const Cas cas[] = {
        {0, {1, 2}},          // after it until the pause
        {5, {3, 4, 6, 7, 8, 9}}, // from the pause, and the rest of the day with no pause after
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.PlaceCousin);
        TearDown();
        SetUp();
        Activer(SurPauses);
        B->ParametresSite()->SetActivationPause(1, true);
        B->ParametresSite()->SetPositionPause(1, 3);
        const uint32_t s1 = UnSite(), s2 = UnSite();
        Trajet(s1, s2, 0);
        Trajet(s2, s1, 0);
        const uint32_t p = Prof();
        SiteDuCours(CoursPose(c.PlaceCousin, 1, {{Professeur, p}}), s2);
        const uint32_t e = CoursAPlacer(1, {{Professeur, p}});
        SiteDuCours(e, s1);
        Evaluer(e);
        EXPECT_EQ(Interdites(DiagSitesIncompatiblesHeureTransition), c.Attendu);
        EXPECT_EQ(Interdites(DiagSitesIncompatiblesDureeTrajet), ListePlaces{});
    }
}

TEST_F(Site, AGapIsClosedWhereTheCourseWouldExceedTheDaysSiteChanges) {
    // Cousins at 1 and 4 on site 1 and at 7 on site 2: one change already. A course on site 2
    // between the two of site 1 makes two more, before the first one more.
    struct Cas {
        uint32_t Maximum;
        ListePlaces Attendu;
    };
    const Cas cas[] = {{1, {0, 2, 3}}, {2, {2, 3}}, {3, {}}};
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Maximum);
        TearDown();
        SetUp();
        Activer(ToutMoment, c.Maximum);
        const uint32_t s1 = UnSite(), s2 = UnSite();
        Trajet(s1, s2, 0);
        Trajet(s2, s1, 0);
        const uint32_t p = Prof();
        SiteDuCours(CoursPose(1, 1, {{Professeur, p}}), s1);
        SiteDuCours(CoursPose(4, 1, {{Professeur, p}}), s1);
        SiteDuCours(CoursPose(7, 1, {{Professeur, p}}), s2);
        const uint32_t e = CoursAPlacer(1, {{Professeur, p}});
        SiteDuCours(e, s2);
        Evaluer(e);
        EXPECT_EQ(Interdites(DiagSitesIncompatiblesNbTransitions), c.Attendu);
    }
}

TEST_F(Site, AFatherCourseCountsTheChangesBetweenItsChildren) {
    // A father of two places whose children are on sites 1 then 2: one change inside it, and a
    // cousin on site 1 at place 5. Before the cousin the father would end on site 2: one change
    // more; after it, it starts on the cousin's site.
    struct Cas {
        uint32_t Maximum;
        ListePlaces Attendu;
    };
    for (const Cas& c : {Cas{1, {0, 1, 2, 3, 4}}, Cas{2, {}}}) {
        SCOPED_TRACE(c.Maximum);
        TearDown();
        SetUp();
        Activer(ToutMoment, c.Maximum);
        const uint32_t s1 = UnSite(), s2 = UnSite();
        Trajet(s1, s2, 0);
        Trajet(s2, s1, 0);
        const uint32_t p = Prof();
        SiteDuCours(CoursPose(5, 1, {{Professeur, p}}), s1);
        const uint32_t pere = UnCours(CoursPere, 0, 0, 2);
        const uint32_t premier = UnCours(CoursFils, pere, 0, 1), second = UnCours(CoursFils, pere, 1, 1);
        for (uint32_t n : {pere, premier, second}) Lien(n, Professeur, p);
        SiteDuCours(premier, s1);
        SiteDuCours(second, s2);
        Evaluer(pere);
        EXPECT_EQ(Interdites(DiagSitesIncompatiblesNbTransitions), c.Attendu);
    }
}

TEST_F(Site, SiteSetsAndCodes) {
    struct Cas {
        std::vector<uint32_t> A, B;
        int32_t CodeA;
        bool Incompatibles;
    };
    const Cas cas[] = {
        {{}, {3}, 0, false},   {{3}, {3}, 3, false},     {{3}, {4}, 3, true},
        {{3, 4}, {3, 4}, -1, true}, {{0, 3, 3}, {3}, 3, false},
    };
    for (const Cas& c : cas) {
        TypeSitesCours a, b;
        for (uint32_t s : c.A) a.Ajouter(s);
        for (uint32_t s : c.B) b.Ajouter(s);
        EXPECT_EQ(a.Code(), c.CodeA);
        EXPECT_EQ(a.IncompatibleAvec(b), c.Incompatibles);
    }
    EXPECT_FALSE(CodesSitesDifferent(0, 3));
    EXPECT_FALSE(CodesSitesDifferent(3, 3));
    EXPECT_TRUE(CodesSitesDifferent(3, 4));
    EXPECT_TRUE(CodesSitesDifferent(-1, -1));
}

// ---------------------------------------------------------------------------------------------
// The model, day by day and week by week, with the teacher's cousins one after the other, each
// on one site, and the course on one site: a course meeting a cousin on another site needs the
// travel time between them (no travel row: not that day at all on that side of the cousin) and,
// in pause mode, a pause between them; and a course may not make the day's site changes exceed
// the maximum where it adds some.

class SiteModele : public FamillesContraintesEssai {};

TEST_F(SiteModele, TheForbiddenStartsAreThoseOfTravelPausesAndSiteChanges) {
    int32_t interdites = 0;
    for (uint32_t graine = 1; graine <= 30; ++graine) {
        SCOPED_TRACE(graine);
        std::mt19937 alea(graine);
        ReglerGrilleAleatoire(alea);
        SCOPED_TRACE(TexteReglage());
        const uint32_t parJour = Info.PlacesParJour;
        auto tirage = [&](uint32_t N) { return uint32_t(alea()) % N; };

        const bool pauses = graine % 2 == 0;
        TParametresSite& parametres = *B->ParametresSite();
        parametres.SetGenreActivation(pauses ? SurPauses : ToutMoment);
        TypeSitesModele reglages;
        reglages.Pauses = pauses;
        for (uint32_t k = 1; k <= 3; ++k) {
            const bool active = tirage(2) == 0;
            const uint32_t position = 1 + tirage(parJour - 1);
            parametres.SetActivationPause(k, active);
            parametres.SetPositionPause(k, position);
            if (active) reglages.Positions.push_back(position);
        }
        const uint32_t maximum = tirage(4);
        reglages.Maximum = maximum;
        parametres.SetMaxChangementsProfs(maximum);
        parametres.SetMaxChangementsEleves(maximum);

        const std::vector<uint32_t> sites = {UnSite(), UnSite(), UnSite()};
        std::map<std::pair<uint32_t, uint32_t>, uint32_t>& trajets = reglages.Trajets;
        for (uint32_t a : sites)
            for (uint32_t b : sites) {
                if (a == b || tirage(5) == 0) continue;
                trajets[{a, b}] = tirage(3);
                Trajet(a, b, trajets[{a, b}]);
            }

        const uint32_t p = Prof();
        std::vector<TypeCousinModele> cousins;
        for (uint32_t j = 0; j < Info.JoursParSemaine; ++j)
            for (uint32_t x = tirage(3); x < parJour; x += tirage(3)) {
                const uint32_t duree = 1 + tirage(2);
                if (x + duree > parJour) break;
                TypeCousinModele c;
                c.Place = j * parJour + x;
                c.Duree = duree;
                c.Site = sites[tirage(3)];
                for (uint32_t w = 1; w <= 52; ++w)
                    if (tirage(4) != 0) c.Semaines.AjouterSemaine(w);
                const uint32_t n = UnCours(CoursSimple, 0, j * parJour + x, duree);
                ModifierCours(n, [&](TypeCours& k) {
                    k.Etat = Pose;
                    k.DomaineCours = k.DomainePotentiel = c.Semaines;
                    k.NumeroSite = c.Site;
                });
                Lien(n, Professeur, p);
                cousins.push_back(c);
                x += duree;
            }
        const uint32_t site = sites[tirage(3)];
        const uint32_t duree = 1 + graine % 2;
        const uint32_t e = CoursAEvaluer(duree, {{Professeur, p}});
        ModifierCours(e, [&](TypeCours& k) { k.NumeroSite = site; });
        JeuAvec({{3, new TContrainteSite({DiagSitesIncompatiblesHeureTransition, DiagSitesIncompatiblesDureeTrajet,
                                          DiagSitesIncompatiblesNbTransitions},
                                         DiagSitesIncompatiblesHeureTransition, nullptr)}});

        const TypeInterditesModele attendu = ModeleSurPlaces(duree, CSemainesModele, [&](uint32_t s, uint32_t w) {
            return SiteInterditModele(Reglage, reglages, cousins, site, s, duree, w);
        });
        const TypeInterditesModele obtenu = Interdites(e);
        EXPECT_TRUE(MemesInterdites(obtenu, attendu));
        interdites += int32_t(obtenu.size());
    }
    EXPECT_GT(interdites, 100);
}

} // namespace
