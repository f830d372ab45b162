// The closed periods of a course's calendar and, for substitutes, the public holidays and the
// absences of resources and their class councils.

#include "engine/constraints/ContraintesCalendrier.h"

#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "queries/calendrier/RequetesDomaines.h"
#include "tables/timetable/TableBrv_AbsenceRessource.h"
#include "tables/marks/TableBrv_ConseilDeClasse.h"
#include "tables/marks/TableBrv_SessionConseil.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

class Calendrier : public BaseMoteurEssai {
protected:
    void TearDown() override {
        G_JeuDeContraintesCours.reset();
        G_JeuDeContraintesSubstituts.reset();
        BaseMoteurEssai::TearDown();
    }
};

TEST_F(Calendrier, TheClosedPeriodsOfTheCoursesCalendarBarEveryPlaceOfTheirWeeks) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    TValeursPlaces grille(info);
    const uint32_t ferme = CalendrierEssai::Calendrier(1), ouvert = CalendrierEssai::Calendrier(2);
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    CalendrierEssai::Lien(vide, Periode(u"A", 1, 10, true), ferme);
    CalendrierEssai::Lien(vide, Periode(u"B", 1, 10), ouvert);
    B->RequetesDomaines()->CalculerDomainesClotures();
    CreerJeuDeContraintesCours(G_JeuDeContraintesCours, info, false);

    TypeDomaine evaluees, fermees;
    evaluees.AjouterIntervalle(5, 15);
    fermees.AjouterIntervalle(5, 10);
    struct Cas {
        uint32_t Calendrier;
        uint64_t Interdites;
    };
    for (const Cas& c : {Cas{ferme, fermees.Semaines()}, Cas{ouvert, 0}}) {
        SCOPED_TRACE(c.Calendrier);
        const uint32_t cours = UnCours();
        Lien(cours, Professeur, Prof());
        ModifierCours(cours, [&](TypeCours& x) { x.NumeroCalendrier = c.Calendrier; });
        G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(cours, evaluees, meEvaluerCoursPlacesPossibles, true,
                                                                 {}, grille);
        for (uint32_t p : {0u, 23u, info.PlacesParSemaine - 1})
            EXPECT_EQ(grille.DomaineImpossible(p).Semaines() & evaluees.Semaines(), c.Interdites) << p;
        EXPECT_EQ(grille.DiagnosticsALaPlace(23, SemainesEssai({6})).Contains(DiagPeriodeCloturee),
                  c.Interdites != 0);
    }
}

// A fortnightly father is barred for its children's week choice as well when every week of the
// fortnights they chose, within the weeks evaluated, is closed.
TEST_F(Calendrier, AFatherWhoseChildrensFortnightsAreAllClosedIsBarredForItsWeekChoiceToo) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    QuinzainesImpairesPaires();
    const uint32_t ferme = CalendrierEssai::Calendrier(1);
    CalendrierEssai::Lien(B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide), Periode(u"A", 5, 10, true), ferme);
    B->RequetesDomaines()->CalculerDomainesClotures();
    CreerJeuDeContraintesCours(G_JeuDeContraintesCours, info, false);

    struct Cas {
        const char* Nom;
        bool Pere;
        TypeChoixSemaine Choix; // the children's
        std::vector<uint32_t> Evaluees;
        bool ChoixSemaine;
    };
    const Cas cas[] = {
        {"the first fortnight's weeks all closed", true, {S1}, {5, 6, 7, 8}, true},
        {"one of them open", true, {S1}, {5, 6, 7, 8, 11}, false},
        {"the other fortnight's weeks open", true, {S1, S2}, {5, 6, 7, 8, 11, 12}, false},
        {"a simple course", false, {S1}, {5, 6, 7, 8}, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        const uint32_t cours = UnCours(c.Pere ? CoursPere : CoursSimple);
        Lien(cours, Professeur, Prof());
        ModifierCours(cours, [&](TypeCours& x) { x.NumeroCalendrier = ferme; });
        if (c.Pere)
            for (uint32_t k = 0; k < 2; ++k)
                ModifierCours(UnCours(CoursFils, cours, k), [&](TypeCours& x) {
                    x.ChoixSemaine = c.Choix;
                    x.NumeroCalendrier = ferme;
                });
        TypeDomaine evaluees;
        for (uint32_t w : c.Evaluees) evaluees.AjouterSemaine(w);
        TValeursPlaces grille(info);
        G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(cours, evaluees, meEvaluerCoursPlacesPossibles, true,
                                                                 {}, grille);
        const TypeDiagnostics diagnostics = grille.DiagnosticsALaPlace(23, SemainesEssai({6}));
        EXPECT_TRUE(diagnostics.Contains(DiagPeriodeCloturee));
        EXPECT_EQ(diagnostics.Contains(DiagChoixSemaineCours), c.ChoixSemaine);
    }
}

} // namespace

namespace {

TEST_F(Calendrier, HolidaysBarTheirWholeDaysForSubstitutes) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    const uint32_t j = info.PlacesParJour;
    // Days of the week from Monday (0).
    auto jour = [&](uint32_t ASemaine, uint32_t AJour) { return B->ParametresAnnee()->DateDeSemaine(int32_t(ASemaine)) + AJour; };
    struct Cas {
        const char* Nom;
        TDateTime Debut, Fin;
        std::vector<uint32_t> Evaluees;
        // Per week, the first and last places barred.
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Barrees;
    };
    const Cas cas[] = {
        {"one day within the weeks", jour(3, 1), jour(3, 1), {3}, {{3, j, 2 * j - 1}}},
        {"one week outside the weeks", jour(5, 1), jour(5, 2), {3}, {{5, j, 3 * j - 1}}},
        {"across weeks", jour(6, 3), jour(8, 1), {6, 7}, {{6, 3 * j, 5 * j - 1}, {7, 0, 5 * j - 1}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        Ferie(c.Debut, c.Fin);
        TValeursPlaces grille(info);
        CreerJeuDeContraintesCours(G_JeuDeContraintesSubstituts, info, true);
        const uint32_t cours = UnCours();
        Lien(cours, Professeur, Prof());
        TypeDomaine evaluees;
        for (uint32_t w : c.Evaluees) evaluees.AjouterSemaine(w);
        G_JeuDeContraintesSubstituts->AppliquerContraintesCoursNumero(cours, evaluees, meEvaluerCoursPlacesPossibles,
                                                                      true, CDiagnosticsPlacesSubstitut, grille);
        for (uint32_t w = 1; w <= 10; ++w) {
            std::vector<uint32_t> attendu, obtenu;
            for (const auto& [semaine, debut, fin] : c.Barrees)
                if (semaine == w)
                    for (uint32_t p = debut; p <= fin; ++p) attendu.push_back(p);
            for (uint32_t p = 0; p < info.PlacesParSemaine; ++p)
                if (!grille.Possible(w, p)) obtenu.push_back(p);
            EXPECT_EQ(obtenu, attendu) << "week " << w;
        }
        const auto& [semaine, debut, fin] = c.Barrees.front();
        EXPECT_TRUE(grille.DiagnosticsALaPlace(debut, SemainesEssai({semaine})).Contains(DiagJourFerie));
        (void)fin;
        G_JeuDeContraintesSubstituts.reset();
    }
}

} // namespace

namespace {

TEST_F(Calendrier, AnAbsenceBarsTheResourcesPlacesFromItsStartToItsEndForSubstitutes) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    const uint32_t j = info.PlacesParJour;
    // A place of the year: (week - 1) * 7 days + day, by places of a day.
    auto placeAnnee = [&](uint32_t ASemaine, uint32_t AJour, uint32_t ACreneau) {
        return ((ASemaine - 1) * 7 + AJour) * j + ACreneau;
    };
    struct Cas {
        const char* Nom;
        uint32_t Debut, Fin;
        // Per week, the first and last course places barred.
        std::vector<std::tuple<uint32_t, uint32_t, uint32_t>> Barrees;
    };
    const Cas cas[] = {
        {"ending within a day", placeAnnee(3, 1, 2), placeAnnee(3, 2, 4), {{3, j + 2, 2 * j + 4}}},
        {"across weeks", placeAnnee(3, 4, 5), placeAnnee(5, 0, 3), {{3, 4 * j + 5, 5 * j - 1}, {4, 0, 5 * j - 1}, {5, 0, 3}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TearDown();
        SetUp();
        const uint32_t p = Prof(), autre = Prof();
        TypeAbsenceRessource a{};
        a.GenreRessource = Professeur;
        a.NumeroRessource = p;
        a.PlaceDebut = c.Debut;
        a.PlaceFin = c.Fin;
        Inserer(B->XiAbsenceRessource(), a);
        TValeursPlaces grille(info);
        for (bool substituts : {true, false}) {
            SCOPED_TRACE(substituts);
            std::unique_ptr<TJeuDeContraintesCours>& jeu = substituts ? G_JeuDeContraintesSubstituts : G_JeuDeContraintesCours;
            CreerJeuDeContraintesCours(jeu, info, substituts);
            for (uint32_t r : {p, autre}) {
                const uint32_t cours = UnCours();
                Lien(cours, Professeur, r);
                TypeDomaine semaines;
                semaines.AjouterIntervalle(1, 10);
                jeu->AppliquerContraintesCoursNumero(cours, semaines, meEvaluerCoursPlacesPossibles, true,
                                                     CDiagnosticsPlacesSubstitut, grille);
                for (uint32_t w = 1; w <= 10; ++w) {
                    std::vector<uint32_t> attendu, obtenu;
                    if (substituts && r == p)
                        for (const auto& [semaine, debut, fin] : c.Barrees)
                            if (semaine == w)
                                for (uint32_t x = debut; x <= fin; ++x) attendu.push_back(x);
                    for (uint32_t x = 0; x < info.PlacesParSemaine; ++x)
                        if (!grille.Possible(w, x)) obtenu.push_back(x);
                    EXPECT_EQ(obtenu, attendu) << "week " << w << " teacher " << r;
                }
            }
            const auto& [semaine, debut, fin] = c.Barrees.front();
            (void)fin;
            if (substituts) {
                const uint32_t cours = UnCours();
                Lien(cours, Professeur, p);
                jeu->AppliquerContraintesCoursNumero(cours, CDomainePlein, meEvaluerCoursPlacesPossibles, true,
                                                     CDiagnosticsPlacesSubstitut, grille);
                EXPECT_TRUE(grille.DiagnosticsALaPlace(debut, SemainesEssai({semaine})).Contains(DiagAbsenceRessource));
            }
        }
    }
}

} // namespace

namespace {

TEST_F(Calendrier, ATeacherOrRoomAtAClassCouncilIsBarredFromItsPlaceForSubstitutes) {
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    const uint32_t j = info.PlacesParJour;
    // A session over the whole timetable day from Wednesday of week 1 to Tuesday of week 3; a
    // council on its Monday of week 3 (working day 8 of the session) at slot 3.
    auto jour = [&](uint32_t ASemaine, uint32_t AJour) {
        return double(B->ParametresAnnee()->DateDebutPremiereSemaine()) + 7.0 * (ASemaine - 1) + AJour;
    };
    TypeSessionConseil s;
    B->XiSessionConseil()->InitialiserArticle(&s);
    s.Libelle = u"S";
    s.DateDebut = jour(1, 2);
    s.DateFin = jour(3, 1);
    s.PlaceRelativeATlx = 0;
    s.PlacesParSequence = 1;
    s.DureeParJour = j;
    const uint32_t session = Inserer(B->XiSessionConseil(), s);
    const uint32_t coursConseil = UnCours(CoursSimple, 0, 8 * j + 3, 1);
    ModifierCours(coursConseil, [](TypeCours& c) {
        c.StatutCours = ConseilDeClasse;
        c.Etat = Pose;
    });
    TypeConseilDeClasse c{};
    c.NumeroSession = session;
    c.NumeroCours = coursConseil;
    Inserer(B->XiConseilDeClasse(), c);
    const uint32_t prof = Prof(), salle = UneSalle(), classe = UneClasse(), autre = Prof();
    for (uint32_t r : {prof, salle}) Lien(coursConseil, r == prof ? Professeur : Salle, r);
    Lien(coursConseil, Classe, classe);

    TValeursPlaces grille(info);
    CreerJeuDeContraintesCours(G_JeuDeContraintesSubstituts, info, true);
    struct Cas {
        const char* Nom;
        TypeGenreRessource Genre;
        uint32_t Numero;
        bool Barree;
    };
    for (const Cas& k : {Cas{"teacher", Professeur, prof, true}, Cas{"room", Salle, salle, true},
                         Cas{"class", Classe, classe, false}, Cas{"another teacher", Professeur, autre, false}}) {
        SCOPED_TRACE(k.Nom);
        const uint32_t cours = UnCours();
        Lien(cours, k.Genre, k.Numero);
        G_JeuDeContraintesSubstituts->AppliquerContraintesCoursNumero(
            cours, SemainesEssai({3}), meEvaluerCoursPlacesPossibles, true, CDiagnosticsPlacesSubstitut, grille);
        std::vector<uint32_t> barrees;
        for (uint32_t x = 0; x < info.PlacesParSemaine; ++x)
            if (!grille.Possible(3, x)) barrees.push_back(x);
        EXPECT_EQ(barrees, k.Barree ? std::vector<uint32_t>{3} : std::vector<uint32_t>{});
        if (k.Barree) {
            EXPECT_TRUE(grille.DiagnosticsALaPlace(3, SemainesEssai({3})).Contains(DiagPresenceConseil));
        }
    }
}

} // namespace
