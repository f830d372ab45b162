// The place-value grid: saturating values and their averages, the start places of a range, the
// weeks a mask gives them, interdictions with their diagnostics and courses in the way, the
// blue range, Initialiser's clearing, copies, validity, evaluation weeks and the reserve of
// intermediate grids.

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/EcoleEssai.h"
#include "engine/tests/EtatGrilleEssai.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "foundation/diagnostics/Logger.h"
#include "foundation/math/MethodesMathematique.h"
#include "foundation/product/OptionsLibrairies.h"
#include "platform/Debogueur.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <random>
#include <span>

namespace {

constexpr int32_t Max = 2147483647;

TypeInfoGrilleCalcul Info(uint32_t AJours, uint32_t APlacesParJour) {
    return InfoGrilleEssai(AJours, APlacesParJour);
}

// The places impossible in the week.
std::vector<uint32_t> Places(const TValeursPlaces& AGrille, uint32_t ASemaine) {
    std::vector<uint32_t> places;
    for (uint32_t p = 0; p < AGrille.NombrePlaces(); ++p)
        if (!AGrille.Possible(ASemaine, p)) places.push_back(p);
    return places;
}

// Three days of eight places, weeks 1 to 52.
class ValeursPlaces : public ::testing::Test {
protected:
    ValeursPlaces() : Contexte(Info(3, 8)), G(Info(3, 8)) {
        Contexte.CoursAEvaluer.Duree = 1;
        Contexte.CoursAEvaluer.PlaceUnique = 24;
    }
    void Initialiser(uint32_t ADuree, TDiagnostics* ADiagnostics = nullptr) {
        Contexte.CoursAEvaluer.Duree = ADuree;
        G.Initialiser(&Contexte, ADiagnostics, CMasqueDomaine, true);
    }
    TContexteContraintes Contexte;
    TValeursPlaces G;
};

TEST(ValeursHebdoParPlace, SaturatingIncrements) {
    struct Cas {
        int32_t Avant, Increment, Apres;
    } const cas[] = {
        {2147483646, 1, Max},     {Max, 1, Max},           {-2147483643, -5, -2147483646},
        {-2147483647, 5, -2147483647}, {-2147483647, -5, -2147483647}, {-2147483646, -1, -2147483646},
        {-2147483648, -1, -2147483646}, {-2147483648, 3, -2147483645},  {7, 0, 7},
        {0, -2147483648, -2147483646}, {10, -3, 7},                     {Max - 3, 2, Max - 1},
    };
    TValeursHebdoParPlace v(2);
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Avant << " + " << c.Increment);
        v.SetValeur(5, 1, c.Avant);
        v.IncrementerValeur(5, 1, c.Increment);
        EXPECT_EQ(v.GetValeur(5, 1), c.Apres);
        // The week-set form applies the same rule to each week, and leaves the others.
        v.SetValeurSurDomaine(SemainesEssai({2, 9}), 0, c.Avant);
        v.SetValeur(3, 0, 11);
        v.IncrementerValeur(SemainesEssai({2, 9}), 0, c.Increment);
        EXPECT_EQ(v.GetValeur(2, 0), c.Apres);
        EXPECT_EQ(v.GetValeur(9, 0), c.Apres);
        EXPECT_EQ(v.GetValeur(3, 0), 11);
        // Many weeks, the year's first and last among them, are written four at a time: the same
        // rule, the weeks around them untouched.
        const TypeDomaine beaucoup = SemainesEssai({1, 4, 5, 8, 9, 12, 30, 49, 52});
        for (uint32_t w = 1; w <= 52; ++w) v.SetValeur(w, 1, int32_t(w));
        v.SetValeurSurDomaine(beaucoup, 1, c.Avant);
        v.IncrementerValeur(beaucoup, 1, c.Increment);
        for (uint32_t w = 1; w <= 52; ++w)
            EXPECT_EQ(v.GetValeur(w, 1), beaucoup.Contient(w) ? c.Apres : int32_t(w)) << "week " << w;
    }
}

// Increments take the plain sum while every value is known to be small: random writes about
// the bound of that path and at the ends, and clearings, against the one-week rule.
TEST(ValeursHebdoParPlace, IncrementsFollowTheRuleWhateverTheValuesWrittenBefore) {
    auto regle = [](int32_t x, int32_t a) -> int32_t {
        if (a == 0 || x == -2147483647) return x;
        const int64_t somme = int64_t(x) + a;
        if (a > 0) return somme >= Max ? Max : int32_t(somme);
        return somme <= -2147483647 ? -2147483646 : int32_t(somme);
    };
    std::mt19937 alea(11);
    const int32_t speciaux[] = {Max, -2147483647, -2147483646, INT32_MIN, 1 << 30, -(1 << 30), (1 << 30) - 1};
    TValeursHebdoParPlace v(2);
    std::array<std::array<int32_t, 52>, 2> modele{};
    auto tirer = [&]() -> int32_t {
        switch (alea() % 4) {
        case 0: return speciaux[alea() % std::size(speciaux)];
        case 1: return int32_t(alea() % (1u << 31)) - (1 << 30);
        default: return int32_t(alea() % 2001) - 1000;
        }
    };
    for (int etape = 0; etape < 20000; ++etape) {
        const uint32_t p = alea() % 2, w = 1 + alea() % 52;
        const uint64_t bits = (uint64_t(alea()) << 32 | alea()) & MasqueBitsDomaine;
        const TypeDomaine d = TypeDomaine::DepuisBits(bits);
        const int32_t x = tirer();
        switch (alea() % 16) {
        case 0: v.SetValeur(w, p, x), modele[p][w - 1] = x; break;
        case 1:
            v.SetValeurSurDomaine(d, p, x);
            for (uint32_t k = 1; k <= 52; ++k)
                if (d.Contient(k)) modele[p][k - 1] = x;
            break;
        case 2:
            if (alea() % 8 == 0) {
                v.Vider();
                modele = {};
            }
            break;
        case 3:
        case 4:
        case 5: v.IncrementerValeur(w, p, x), modele[p][w - 1] = regle(modele[p][w - 1], x); break;
        default:
            v.IncrementerValeur(d, p, x);
            for (uint32_t k = 1; k <= 52; ++k)
                if (d.Contient(k)) modele[p][k - 1] = regle(modele[p][k - 1], x);
        }
        for (uint32_t q = 0; q < 2; ++q)
            for (uint32_t k = 1; k <= 52; ++k)
                ASSERT_EQ(v.GetValeur(k, q), modele[q][k - 1]) << "step " << etape << " place " << q << " week " << k;
    }
}

TEST(ValeursHebdoParPlace, AverageMinimumAndMaximumOverWeeks) {
    struct Cas {
        std::vector<int32_t> Valeurs; // weeks 1, 2, 3...
        int32_t Moyenne, Min, Max;
    } const cas[] = {
        {{Max, 5, 7}, Max, 5, Max},                          // the walk stops after week 1
        {{10, 20, 31}, 20, 10, 31},
        {{-7, -8}, -7, -8, -7},                              // truncated toward zero
        {{Max - 1, Max - 1, 4}, Max / 2, 4, Max - 1},        // saturated at the second week
        {{1, -2147483647, 5}, -2147483647 / 2, -2147483647, 5}, // absorbing: stops, min at once
        {{-2147483646, -2147483646}, -2147483646 / 2, -2147483646, -2147483646},
        {{}, 0, Max, INT32_MIN},
    };
    TValeursHebdoParPlace v(1);
    for (const Cas& c : cas) {
        TypeDomaine d;
        for (uint32_t i = 0; i < c.Valeurs.size(); ++i) {
            v.SetValeur(i + 1, 0, c.Valeurs[i]);
            d.AjouterSemaine(i + 1);
        }
        SCOPED_TRACE(ToUtf8(d.ToString()));
        EXPECT_EQ(v.GetValeurMoyenneSurDomaine(d, 0), c.Moyenne);
        EXPECT_EQ(v.GetValeurMinSurDomaine(d, 0), c.Min);
        EXPECT_EQ(v.GetValeurMaxSurDomaine(d, 0), c.Max);
    }
}

TEST(ValeursHebdoParPlace, AverageMatchesTheLibrarySaturatingSum) {
    std::mt19937 alea(7);
    const int32_t speciaux[] = {Max, -2147483647, -2147483646, INT32_MIN, Max - 1, 0};
    TValeursHebdoParPlace v(1);
    for (int essai = 0; essai < 2000; ++essai) {
        // Every other trial draws values about the +-2^25 bound of the plain-sum path, without
        // the ends, so that both paths meet sets they alone decide.
        const bool autourBorne = essai % 2 == 1;
        const uint32_t ampleur = autourBorne ? (uint32_t(1) << 26) + 4 : 2000000000;
        TypeDomaine d;
        for (uint32_t w = 1; w <= 52; ++w) {
            const int32_t x = !autourBorne && alea() % 8 == 0 ? speciaux[alea() % 6]
                                                               : int32_t(alea() % ampleur) - int32_t(ampleur / 2);
            v.SetValeur(w, 0, x);
            if (alea() % 3 == 0) d.AjouterSemaine(w);
        }
        int32_t somme = 0, nombre = 0;
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!d.Contient(w)) continue;
            TMethodesMathematique::IncrementerSansDebordement(somme, v.GetValeur(w, 0));
            ++nombre;
            if (somme == Max || somme == -2147483647) break;
        }
        ASSERT_EQ(v.GetValeurMoyenneSurDomaine(d, 0), nombre ? somme / nombre : 0) << ToUtf8(d.ToString());
    }
}

TEST(ValeursHebdoParPlace, InitialiserValeursAndVider) {
    TValeursHebdoParPlace v(3);
    v.InitialiserValeurs(4, SemainesEssai({1, 52}));
    for (uint32_t p = 0; p < 3; ++p) EXPECT_EQ(v.GetValeurMinSurDomaine(SemainesEssai({1, 52}), p), 4);
    v.IncrementerValeur(7, 2, -3);
    v.Vider();
    for (uint32_t p = 0; p < 3; ++p)
        for (uint32_t w = 1; w <= 52; ++w) ASSERT_EQ(v.GetValeur(w, p), 0) << p << " " << w;
    EXPECT_EQ(v.NombrePlaces(), 3u);
}

TEST_F(ValeursPlaces, StartPlacesOfARangeStayWithinTheDay) {
    struct Cas {
        uint32_t Debut, Fin, Duree;
        std::vector<uint32_t> Departs;
    } const cas[] = {
        {10, 11, 3, {8, 9, 10, 11}}, // the day's first place bounds the first start
        {10, 11, 1, {10, 11}},
        {14, 15, 3, {12, 13}},       // a start at 14 or 15 would end in the next day
        {10, 11, 0, {10, 11}},       // no length: the range itself
        {16, 16, 8, {16}},           // the whole day
        {16, 16, 9, {}},             // longer than a day
        {12, 11, 1, {}},             // empty range
        {7, 9, 2, {6, 7, 8, 9}},     // across two days: only the last start is bounded
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Debut << ".." << c.Fin << " length " << c.Duree);
        Initialiser(1);
        const std::vector<uint32_t>& attendu = c.Departs;
        const TypeDomaine w = SemainesEssai({3, 4});
        EXPECT_EQ(G.Interdire(w, c.Debut, c.Fin, c.Duree, nullptr, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0),
                  c.Departs.empty() ? CDomaineVide : w);
        EXPECT_EQ(Places(G, 3), attendu);
        EXPECT_TRUE(Places(G, 5).empty());

        Initialiser(1);
        EXPECT_EQ(G.Interdire(4, c.Debut, c.Fin, c.Duree, nullptr, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0),
                  !c.Departs.empty());
        EXPECT_EQ(Places(G, 4), attendu);
        Initialiser(1);
        G.Incrementer(SemainesEssai({6}), c.Debut, c.Fin, c.Duree, nullptr, 5, {}, DiagVoeuCours, DiagnoPourCours);
        for (uint32_t p = 0; p < 24; ++p)
            EXPECT_EQ(G.GetValeur(6, p), std::count(attendu.begin(), attendu.end(), p) ? 5 : 0) << p;
    }
}

TEST_F(ValeursPlaces, InitialiserForbidsStartsRunningPastTheDay) {
    Initialiser(3);
    for (uint32_t p = 0; p < 24; ++p) {
        const bool hors = p % 8 >= 6;
        EXPECT_EQ(G.DomaineImpossible(p), hors ? CMasqueDomaine : CDomaineVide) << p;
        EXPECT_EQ(G.DiagnosticsALaPlace(p, SemainesEssai({9})),
                  hors ? TypeDiagnostics{DiagHorsGrille} : TypeDiagnostics{}) << p;
    }
    EXPECT_EQ(G.NombrePlacesPossibles(SemainesEssai({1})), 18u);
    Initialiser(1);
    EXPECT_EQ(G.NombrePlacesPossibles(CMasqueDomaine), 24u);
    EXPECT_EQ(G.Contexte, &Contexte);
    EXPECT_TRUE(G.AvecSurdiagnosticSiActif());
    EXPECT_FALSE(G.AvecSurdiagnostic());
}

// Without a collector the day ends are written a word of places at a time: the same sets,
// waiting causes, marks and just-notified places as the interdictions one place at a time, on a
// grid whose words of places end inside a day (6 days of 13 places: places 61 to 64 run over a
// word's end). Lengths from 2 to beyond the day; all weeks, the first and last, none.
TEST(ValeursPlacesFinsDeJour, WordWiseDayEndsMatchThePlaceByPlaceInterdictions) {
    const TypeInfoGrilleCalcul info = Info(6, 13);
    const uint32_t places = info.PlacesParSemaine;
    for (uint32_t duree : {2u, 5u, 13u, 20u})
        for (const TypeDomaine& semaines : {CMasqueDomaine, SemainesEssai({1, 52}), CDomaineVide}) {
            SCOPED_TRACE(testing::Message()
                         << "length " << duree << " weeks " << std::hex << semaines.Semaines());
            TContexteContraintes contexte(info), unParUn(info);
            contexte.CoursAEvaluer.Duree = duree;
            unParUn.CoursAEvaluer.Duree = 1;
            TValeursPlaces mots(info), attendu(info);
            // Once on a fresh grid, once over what the first evaluation left.
            for (int tour = 0; tour < 2; ++tour) {
                mots.Initialiser(&contexte, nullptr, semaines, true);
                attendu.Initialiser(&unParUn, nullptr, semaines, true);
                for (uint32_t p = 0; p < places; ++p)
                    if (p % 13 + duree > 13)
                        attendu.InterdirePlace(semaines, p, DiagHorsGrille, DiagnoPourCours, false, {}, 0, 0);
                for (uint32_t p = 0; p < places; ++p) {
                    ASSERT_EQ(mots.DomaineImpossible(p), attendu.DomaineImpossible(p)) << p;
                    ASSERT_EQ(mots.PlacesSuspectes().GetDomaine(p), attendu.PlacesSuspectes().GetDomaine(p))
                        << p;
                    ASSERT_EQ(mots.PlacesJusteImpossibles().GetDomaine(p),
                              attendu.PlacesJusteImpossibles().GetDomaine(p));
                    ASSERT_EQ(mots.PlacesJusteSuspectes().GetDomaine(p),
                              attendu.PlacesJusteSuspectes().GetDomaine(p));
                    ASSERT_EQ(mots.DiagnosticsALaPlace(p, CMasqueDomaine),
                              attendu.DiagnosticsALaPlace(p, CMasqueDomaine))
                        << p;
                }
            }
            // The just-notified places are listed: an interdiction of the blue range empties them.
            for (TValeursPlaces* g : {&mots, &attendu})
                g->InterdirePlace(SemainesEssai({7}), 0, DiagOccupe, DiagnoPourCours, true, {}, 0, 0);
            for (uint32_t p = 0; p < places; ++p)
                ASSERT_EQ(mots.PlacesJusteImpossibles().GetDomaine(p),
                          attendu.PlacesJusteImpossibles().GetDomaine(p))
                    << p;
            // The next evaluation of a single place clears everything.
            mots.Initialiser(&unParUn, nullptr, CMasqueDomaine, true);
            EXPECT_EQ(mots.NombrePlacesPossibles(CMasqueDomaine), places);
            for (uint32_t p = 0; p < places; ++p)
                ASSERT_EQ(mots.DiagnosticsALaPlace(p, CMasqueDomaine), TypeDiagnostics{}) << p;
        }
}

// The written places read 64 at a time from any place: from a word's start, across two words,
// the grid's last place and beyond it. Every place holding an impossible week is among them,
// after interdictions, values and copies.
TEST(ValeursPlacesMots, WrittenPlacesFromAnyStartHoldEveryForbiddenPlace) {
    const TypeInfoGrilleCalcul info = Info(6, 13);
    TContexteContraintes contexte(info);
    contexte.CoursAEvaluer.Duree = 3;
    TValeursPlaces G(info), copie(info);
    G.Initialiser(&contexte, nullptr, CMasqueDomaine, true);
    G.InterdirePlace(SemainesEssai({4}), 40, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    G.Interdire(SemainesEssai({5}), 62, 66, 1, nullptr, {}, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    G.SetValeur(6, 30, 3);
    std::vector<bool> ecrite(78);
    for (uint32_t p = 0; p < 78; ++p) ecrite[p] = p % 13 >= 11 || p == 40 || (p >= 62 && p <= 66) || p == 30;
    for (uint32_t premiere : {0u, 11u, 13u, 52u, 63u, 64u, 65u, 77u, 78u, 130u}) {
        uint64_t attendu = 0;
        for (uint32_t i = 0; i < 64 && premiere + i < 78; ++i)
            if (ecrite[premiere + i]) attendu |= uint64_t(1) << i;
        EXPECT_EQ(G.PlacesEcritesDepuis(premiere), attendu) << premiere;
    }
    copie.Initialiser(&contexte, nullptr, CMasqueDomaine, true);
    copie.CopierValeursDe(G, SemainesEssai({5}), 64);
    for (const TValeursPlaces* g : {&G, &copie})
        for (uint32_t p = 0; p < 78; ++p)
            if (!g->DomaineImpossible(p).EstVide()) {
                EXPECT_EQ(g->PlacesEcritesDepuis(p) & 1, 1u) << p;
            }
    copie.Copier(G);
    for (uint32_t p = 0; p < 78; ++p) EXPECT_EQ(copie.PlacesEcritesDepuis(p) & 1, uint64_t(ecrite[p])) << p;
}

TEST_F(ValeursPlaces, PossibleOnEmptyWeeksAndRelaxedWeeks) {
    Initialiser(1);
    EXPECT_FALSE(G.Possible(CDomaineVide, 3));
    EXPECT_TRUE(G.PossibleSansAssouplissement(CDomaineVide, 3));
    EXPECT_TRUE(G.Possible(SemainesEssai({1, 2}), 3));
    EXPECT_EQ(G.NombrePlacesPossibles(CDomaineVide), 0u);

    G.InterdirePlace(SemainesEssai({2, 5}), 3, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0);
    EXPECT_FALSE(G.Possible(SemainesEssai({1, 2}), 3));
    EXPECT_TRUE(G.Possible(1, 3));
    EXPECT_FALSE(G.Possible(2, 3));
    EXPECT_FALSE(G.PossibleSansAssouplissement(5, 3));
    EXPECT_TRUE(G.PossibleSansAssouplissement(SemainesEssai({1, 3}), 3));
    EXPECT_EQ(G.DomaineAssoupli(3), CDomaineVide);
    TypeDomainesFrequences f;
    f[H] = SemainesEssai({1, 2, 3});
    EXPECT_EQ(G.DomainePossible(f, 3), SemainesEssai({1, 3}));
}

TEST_F(ValeursPlaces, InterdictionWithoutCauseDoesNothing) {
    Initialiser(1);
    EXPECT_FALSE(G.InterdirePlace(4, 2, DiagAucun, DiagnoPourCours, true, {}, 0, 0));
    EXPECT_EQ(G.InterdirePlace(CMasqueDomaine, 2, DiagAucun, DiagnoPourCours, true, {}, 0, 0), CDomaineVide);
    EXPECT_FALSE(G.Interdire(4, 0, 7, 2, nullptr, {}, DiagAucun, DiagnoPourCours, true, {}, 0, 0));
    EXPECT_TRUE(G.Possible(CMasqueDomaine, 2));
    EXPECT_TRUE(G.DiagnosticsALaPlace(2, CMasqueDomaine).Empty());
    EXPECT_TRUE(G.InterdirePlace(4, 2, DiagOccupe, DiagnoPourCours, true, {}, 0, 0));
    EXPECT_EQ(G.DomaineImpossible(2), SemainesEssai({4}));
    EXPECT_EQ(G.PlacesJusteImpossibles().GetDomaine(2), SemainesEssai({4}));
}

TEST_F(ValeursPlaces, LunchDiagnosticsNeverComeTogether) {
    Initialiser(1);
    G.IncrementerPlace(SemainesEssai({1}), 0, -1, DiagDemiPensionMaximaDepasses, DiagnoPourCours);
    EXPECT_EQ(G.DiagnosticsALaPlace(0, SemainesEssai({1, 2})), TypeDiagnostics{DiagDemiPensionMaximaDepasses});
    G.InterdirePlace(2, 0, DiagDemiPensionPasDeService, DiagnoPourCours, false, {}, 0, 0);
    EXPECT_EQ(G.DiagnosticsALaPlace(0, SemainesEssai({1, 2})), TypeDiagnostics{DiagDemiPensionPasDeService});
    EXPECT_EQ(G.DiagnosticsALaPlace(0, SemainesEssai({1})), TypeDiagnostics{DiagDemiPensionMaximaDepasses});
}

// A course of four places whose offsets 0-1 run in weeks 1-10 and offsets 2-3 in weeks 11-20.
TEST_F(ValeursPlaces, AMaskGivesEachStartTheWeeksOfEveryOffsetInTheRange) {
    const TypeDomaine a = SemainesEssai({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const TypeDomaine b = SemainesEssai({11, 12, 13, 14, 15, 16, 17, 18, 19, 20});
    const std::vector<TypeDomaine> offsets{a, a, b, b};
    const TMasqueCours masque(offsets);
    Initialiser(4);
    // Places 5 and 6 closed. Start 3 reaches them at offsets 2-3 (b), start 4 at 1-2 (a and b),
    // start 5 at 0-1 (a), start 6 at 0 (a; it runs past the day anyway), start 2 at 3 (b).
    const TypeDomaine fait =
        G.Interdire(CMasqueDomaine, 5, 6, 4, &masque, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0);
    EXPECT_EQ(fait, a + b);
    EXPECT_TRUE(G.Possible(CMasqueDomaine, 1));
    EXPECT_EQ(G.DomaineImpossible(2), b);
    EXPECT_EQ(G.DomaineImpossible(3), b);
    EXPECT_EQ(G.DomaineImpossible(4), a + b); // the later offset's weeks too
    EXPECT_EQ(G.DomaineImpossible(5), CMasqueDomaine); // out of the grid already

    // One place: the weeks of the offset that lands on it.
    Initialiser(1);
    G.InterdireSurPlace(CMasqueDomaine, 12, 4, &masque, DiagOccupe, DiagnoPourRessource, {});
    EXPECT_EQ(G.DomaineImpossible(9), b);
    EXPECT_EQ(G.DomaineImpossible(10), b);
    EXPECT_EQ(G.DomaineImpossible(11), a);
    EXPECT_EQ(G.DomaineImpossible(12), a);
    EXPECT_TRUE(G.InterdireSurPlace(15, 20, 4, &masque, DiagOccupe, DiagnoPourRessource, {}));
    EXPECT_FALSE(G.InterdireSurPlace(30, 20, 4, &masque, DiagOccupe, DiagnoPourRessource, {}));
    EXPECT_EQ(G.DomaineImpossible(17), SemainesEssai({15}));
    EXPECT_EQ(G.DomaineImpossible(18), SemainesEssai({15}));

    // Week form, range: start 4 is concerned in week 15 through offset 2.
    Initialiser(1);
    EXPECT_TRUE(G.Interdire(15, 5, 6, 4, &masque, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0));
    EXPECT_EQ(Places(G, 15), (std::vector<uint32_t>{2, 3, 4}));
    // Increments follow the same weeks.
    G.Incrementer(SemainesEssai({5, 15}), 5, 6, 4, &masque, 2, {}, DiagVoeuCours, DiagnoPourCours);
    EXPECT_EQ(G.GetValeur(15, 4), 2);
    EXPECT_EQ(G.GetValeur(5, 4), 2);
    EXPECT_EQ(G.GetValeur(5, 3), 0);
    EXPECT_EQ(G.GetValeur(15, 3), 2);
}

TEST_F(ValeursPlaces, ExclusionsUnlessOverDiagnosis) {
    std::vector<TypeDomaine> exclus(8);
    exclus[3] = SemainesEssai({1}); // place 11 (day 1 starts at 8)
    exclus[4] = CMasqueDomaine;     // place 12
    for (bool sur : {false, true}) {
        SCOPED_TRACE(sur);
        Initialiser(1);
        G.ActiverSurdiagnostic(sur);
        EXPECT_EQ(G.AvecSurdiagnostic(), sur);
        G.Interdire(SemainesEssai({1, 2}), 10, 12, 2, nullptr, exclus, DiagOccupe, DiagnoPourRessource, false, {},
                    0, 0);
        EXPECT_EQ(G.DomaineImpossible(9), SemainesEssai({1, 2}));
        EXPECT_EQ(G.DomaineImpossible(11), sur ? SemainesEssai({1, 2}) : SemainesEssai({2}));
        EXPECT_EQ(G.DomaineImpossible(12), sur ? SemainesEssai({1, 2}) : CDomaineVide);
        EXPECT_EQ(G.Interdire(1, 10, 12, 2, nullptr, exclus, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0), true);
    }
    // Over-diagnosis needs the grid to allow it.
    G.Initialiser(&Contexte, nullptr, CMasqueDomaine, false);
    G.ActiverSurdiagnostic(true);
    EXPECT_FALSE(G.AvecSurdiagnostic());
}

TEST_F(ValeursPlaces, CoursesInTheWayAndSubjects) {
    TDiagnostics diagnostics(nullptr, 24, CMasqueDomaine);
    Contexte.RessourceAEvaluer = {Salle, 3};
    Initialiser(1, &diagnostics);
    const uint32_t un[] = {41};
    const uint32_t deux[] = {42, 43};
    G.InterdirePlace(SemainesEssai({2, 3}), 5, DiagOccupe, DiagnoPourRessource, false, un, 7, 8);
    G.InterdirePlace(4, 5, DiagOccupe, DiagnoPourRessource, false, deux, 0, 0);
    EXPECT_EQ(G.GenantsParPlace().GetTGenants(5, 2), std::vector<uint32_t>{41});
    EXPECT_TRUE(G.GenantsParPlace().GetTGenants(5, 4).empty());
    EXPECT_EQ(G.GenantsCollectifsParPlace().GetTGenants(5, 4), (std::vector<uint32_t>{42, 43}));
    EXPECT_TRUE(G.GenantsCollectifsParPlace().GetTGenants(5, 2).empty());
    // The collector got the diagnostic for the resource, with the subjects.
    EXPECT_EQ(diagnostics.DiagnosticsRessourceNumeroDuGenre(Salle, 3, SemainesEssai({3}), 5),
              TypeDiagnostics{DiagOccupe});
    TypeMatieresParDiagnostic matieres;
    diagnostics.DiagnosticsRessourceNumeroDuGenrePlusMatieres(Salle, 3, SemainesEssai({3}), 5, matieres);
    EXPECT_EQ(matieres[DiagOccupe].Mat1, 7u);
    EXPECT_EQ(matieres[DiagOccupe].Mat2, 8u);
    // Increments with a diagnostic reach it too, without subjects.
    G.IncrementerPlace(9, 6, 3, DiagVoeuRessource, DiagnoPourRessource);
    EXPECT_EQ(diagnostics.DiagnosticsRessourceNumeroDuGenre(Salle, 3, SemainesEssai({9}), 6),
              TypeDiagnostics{DiagVoeuRessource});
    EXPECT_EQ(G.DiagnosticsALaPlace(6, SemainesEssai({9})), TypeDiagnostics{DiagVoeuRessource});

    // Initialiser empties the tables again.
    Initialiser(1, &diagnostics);
    EXPECT_EQ(G.GenantsParPlace().Genants(5), nullptr);
    EXPECT_EQ(G.GenantsCollectifsParPlace().Genants(5), nullptr);
}

// A random evaluation on a reused grid, then Initialiser: everything equals a grid that was only
// initialised.
TEST_F(ValeursPlaces, IncrementsOfEveryPlaceByWeekAreTheStepsOfEachValue) {
    // Values at the ends of the range and between them; weeks of several values, a week of 0
    // and a week of a value outside the weeks given.
    const int32_t avant[] = {0, 5, Max - 1, Max, -2147483647, -2147483646, -7};
    TypeValeurIntParSemaine ajouts{};
    ajouts[2 - 1] = 1;
    ajouts[3 - 1] = ajouts[9 - 1] = 3;
    ajouts[40 - 1] = 2;
    ajouts[41 - 1] = 4;
    const TypeDomaine semaines = SemainesEssai({2, 3, 9, 40, 52});
    TValeursPlaces reference(&G);
    Initialiser(1);
    reference.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
    for (uint32_t p = 0; p < 24; ++p)
        for (uint32_t w = 1; w <= 52; ++w) {
            G.SetValeur(w, p, avant[(p + w) % 7]);
            reference.SetValeur(w, p, avant[(p + w) % 7]);
        }
    G.IncrementerToutesPlaces(semaines, ajouts, 20);
    for (const auto& [valeur, semainesValeur] :
         {std::pair{1, SemainesEssai({2})}, std::pair{2, SemainesEssai({40})}, std::pair{3, SemainesEssai({3, 9})}})
        for (uint32_t p = 0; p < 20; ++p)
            reference.IncrementerPlace(semainesValeur, p, valeur, DiagAucun, DiagnoPourRessource);
    for (uint32_t p = 0; p < 24; ++p) {
        ASSERT_EQ(G.Valeurs(p), reference.Valeurs(p)) << p;
        ASSERT_EQ(G.DiagnosticsParPlace(p), reference.DiagnosticsParPlace(p)) << p;
    }
}

// A reused grid against a grid made fresh for each evaluation, both taking the same writes: the
// same state after the writes (so that what the clear before them left to empty at the next
// use reads as empty: values, diagnostics, waiting causes, just-notified sets), and after the
// clear that follows, the state of a fresh grid.
TEST_F(ValeursPlaces, InitialiserClearsWhatWasWrittenAsAFullClearWould) {
    std::mt19937 alea(11);
    const std::vector<TypeDomaine> offsets{SemainesEssai({1, 2}), SemainesEssai({2, 40}), CMasqueDomaine};
    const TMasqueCours masque(offsets);
    const uint32_t genants[] = {5, 6};
    TValeursPlaces neuve(&G);
    TValeursPlaces source(&G);
    source.Initialiser(&Contexte, nullptr, CMasqueDomaine, false);
    source.Interdire(SemainesEssai({4, 50}), 3, 12, 2, nullptr, {}, DiagOccupe, DiagnoPourCours, false, genants, 0, 0);
    source.IncrementerPlace(SemainesEssai({4, 6}), 20, 8, DiagVoeuCours, DiagnoPourCours);
    auto memeEtat = [&](const TValeursPlaces& A, const TValeursPlaces& B, int AEssai) {
        for (uint32_t p = 0; p < 24; ++p) {
            SCOPED_TRACE(testing::Message() << AEssai << " place " << p);
            ASSERT_EQ(A.Valeurs(p), B.Valeurs(p));
            ASSERT_EQ(A.DiagnosticsParPlace(p), B.DiagnosticsParPlace(p));
            ASSERT_EQ(A.DomaineImpossible(p), B.DomaineImpossible(p));
            ASSERT_EQ(A.PlacesSuspectes().GetDomaine(p), B.PlacesSuspectes().GetDomaine(p));
            ASSERT_EQ(A.PlacesJusteImpossibles().GetDomaine(p), B.PlacesJusteImpossibles().GetDomaine(p));
            ASSERT_EQ(A.PlacesJusteSuspectes().GetDomaine(p), B.PlacesJusteSuspectes().GetDomaine(p));
        }
    };
    for (int essai = 0; essai < 200; ++essai) {
        const uint32_t duree = 1 + alea() % 4;
        Initialiser(duree);
        TValeursPlaces temoin(&G);
        temoin.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
        const int ecritures = 1 + int(alea() % 6);
        for (int i = 0; i < ecritures; ++i) {
            TypeDomaine w;
            const uint32_t n = 1 + alea() % (essai % 3 == 0 ? 52 : 2);
            for (uint32_t k = 0; k < n; ++k) w.AjouterSemaine(1 + alea() % 52);
            const uint32_t debut = alea() % 24, fin = std::min<uint32_t>(23, debut + alea() % 3);
            const uint32_t sorte = alea() % 9, decalage = alea() % 9;
            TypeValeurIntParSemaine ajouts{};
            for (int32_t& a : ajouts) a = int32_t(alea() % 3);
            for (TValeursPlaces* g : {&G, &temoin}) switch (sorte) {
            case 0: g->Interdire(w, debut, fin, duree, &masque, {}, DiagOccupe, DiagnoPourRessource, true,
                                 std::span(genants, 1 + decalage % 2), 1, 2); break;
            case 1: g->Incrementer(w, debut, fin, duree, nullptr, int32_t(decalage) - 4, {}, DiagVoeuCours,
                                   DiagnoPourCours); break;
            case 2: g->SetValeur(w.PremiereSemaine(), debut, 9); break;
            case 3: g->InitialiserValeurs(3, w); break;
            case 4: g->CopierValeursDe(source, w, debut); break;
            case 5: if (i == 0) g->Copier(source); break;
            case 6: g->IncrementerToutesPlaces(w, ajouts, 24); break;
            case 7: // the scorer's direct writes to a row
                if (TypeValeurIntParSemaine* lignes = g->DebuterEcritureDirecte()) {
                    g->PreparerLigne(debut);
                    const uint64_t semaines = w.Semaines() & MasqueBitsDomaine;
                    for (uint64_t b = semaines; b; b &= b - 1) lignes[debut][size_t(std::countr_zero(b)) - 1] += 5;
                    g->MarquerEcritureDirecte(debut, semaines);
                    g->FinirEcritureDirecte(5);
                }
                break;
            default: g->InterdireBrut(w, debut, DiagVoeuCours, DiagnoPourCours, {}); break;
            }
        }
        memeEtat(G, temoin, essai);
        const uint32_t dureeSuivante = 1 + alea() % 3;
        Initialiser(dureeSuivante);
        neuve.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
        memeEtat(G, neuve, essai);
        for (uint32_t p = 0; p < 24; ++p) {
            ASSERT_EQ(G.GenantsParPlace().Genants(int32_t(p)), nullptr);
            ASSERT_EQ(G.GenantsCollectifsParPlace().Genants(int32_t(p)), nullptr);
        }
    }
}

// Values added to layers (one per week set, over runs of places) read as the same values added
// to the rows: every reader, whatever other writes come between (plain sums, sets, writes of
// every place, saturating values, copies), with layers run out, and after a clear.
TEST_F(ValeursPlaces, LayersReadAsTheRowsTheyStandFor) {
    std::mt19937 alea(5);
    TValeursPlaces modele(&G);
    TValeursPlaces copie(&G), copieModele(&G);
    auto semainesAuHasard = [&] {
        uint64_t w = 0;
        const uint32_t n = 1 + alea() % (alea() % 2 ? 52 : 4);
        for (uint32_t k = 0; k < n; ++k) w |= uint64_t(1) << (1 + alea() % 52);
        return w;
    };
    for (int essai = 0; essai < 300; ++essai) {
        Initialiser(1);
        modele.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
        // A few week sets used again and again, or many (more than the layers).
        std::vector<uint64_t> ensembles(essai % 5 == 0 ? 80 : 1 + alea() % 6);
        for (uint64_t& w : ensembles) w = semainesAuHasard();
        const int ecritures = 1 + int(alea() % 12);
        for (int i = 0; i < ecritures; ++i) {
            const uint32_t debut = alea() % 24;
            const TypeDomaine w = TypeDomaine::DepuisBits(semainesAuHasard());
            const uint32_t choix = alea() % 16;
            if (choix < 9) {
                // The writer's rules: values added directly while the rows allow it.
                if (!G.DebuterEcritureDirecte()) continue;
                const uint64_t semaines = ensembles[alea() % ensembles.size()] & MasqueBitsDomaine;
                const uint32_t nombre = 1 + alea() % (24 - debut);
                const uint32_t couche = G.CoucheEcritureDirecte(semaines);
                int32_t ampleur = 0;
                std::vector<int32_t> valeurs(nombre);
                for (int32_t& v : valeurs) {
                    v = int32_t(alea() % 2001) - 1000;
                    ampleur = std::max(ampleur, std::abs(v));
                }
                if (couche == TValeursPlaces::CAucuneCouche) {
                    ASSERT_GE(ensembles.size(), TValeursPlaces::CCouches);
                    for (uint32_t k = 0; k < nombre; ++k)
                        G.IncrementerPlaceSansTrace(semaines, debut + k, valeurs[k]);
                } else {
                    const TValeursPlaces::TypeEcritureCouche ecriture = G.EcritureCoucheDirecte(couche, debut, nombre);
                    for (uint32_t k = 0; k < nombre; ++k) {
                        ecriture.Entrees[k] += valeurs[k];
                        ecriture.Marques[k] |= ecriture.Bit;
                    }
                    G.FinirEcritureDirecte(uint32_t(ampleur));
                }
                for (uint32_t k = 0; k < nombre; ++k)
                    modele.IncrementerPlaceSansTrace(semaines, debut + k, valeurs[k]);
                // Read between writes over one week set: the sums kept for it follow the writes.
                if (alea() % 2) {
                    ASSERT_EQ(G.GetValeurMoyenneSurDomaine(CMasqueDomaine, debut),
                              modele.GetValeurMoyenneSurDomaine(CMasqueDomaine, debut))
                        << essai;
                }
                continue;
            }
            auto surLesDeux = [&](auto AFaire) {
                AFaire(G);
                AFaire(modele);
            };
            switch (choix) {
            case 9: {
                const int32_t v = alea() % 4 == 0 ? Max - int32_t(alea() % 3) : int32_t(alea() % 9) - 4;
                surLesDeux([&](TValeursPlaces& g) { g.IncrementerPlace(w, debut, v, DiagAucun, DiagnoPourCours); });
                break;
            }
            case 10: surLesDeux([&](TValeursPlaces& g) { g.SetValeur(w.PremiereSemaine(), debut, -7); }); break;
            case 11: surLesDeux([&](TValeursPlaces& g) { g.SetValeurSurDomaine(w, debut, 12); }); break;
            case 12: surLesDeux([&](TValeursPlaces& g) { g.InitialiserValeurs(3, w); }); break;
            case 13: {
                TypeValeurIntParSemaine ajouts{};
                for (int32_t& a : ajouts) a = alea() % 8 == 0 ? Max - 1 : int32_t(alea() % 3);
                surLesDeux([&](TValeursPlaces& g) { g.IncrementerToutesPlaces(w, ajouts, 24); });
                break;
            }
            case 14:
                copie.Copier(G);
                copieModele.Copier(modele);
                for (uint32_t p = 0; p < 24; ++p) ASSERT_EQ(copie.Valeurs(p), copieModele.Valeurs(p)) << essai;
                break;
            default:
                copie.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
                copieModele.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
                copie.CopierValeursDe(G, w, debut);
                copieModele.CopierValeursDe(modele, w, debut);
                ASSERT_EQ(copie.Valeurs(debut), copieModele.Valeurs(debut)) << essai;
                break;
            }
        }
        // The average first (it reads the layers in place), then the readers that fold them.
        for (uint32_t p = 0; p < 24; ++p)
            for (const TypeDomaine& d : {CMasqueDomaine, SemainesEssai({3}), TypeDomaine::DepuisBits(semainesAuHasard())})
                ASSERT_EQ(G.GetValeurMoyenneSurDomaine(d, p), modele.GetValeurMoyenneSurDomaine(d, p))
                    << essai << " " << p;
        const TypeDomaine d = TypeDomaine::DepuisBits(semainesAuHasard());
        for (uint32_t p = 0; p < 24; ++p) {
            ASSERT_EQ(G.GetValeurMinSurDomaine(d, p), modele.GetValeurMinSurDomaine(d, p)) << essai << " " << p;
            ASSERT_EQ(G.GetValeurMaxSurDomaine(d, p), modele.GetValeurMaxSurDomaine(d, p)) << essai << " " << p;
            ASSERT_EQ(G.GetValeur(d.PremiereSemaine(), p), modele.GetValeur(d.PremiereSemaine(), p));
            ASSERT_EQ(G.Valeurs(p), modele.Valeurs(p)) << essai << " " << p;
        }
    }
    // A clear leaves nothing of the layers.
    Initialiser(1);
    for (uint32_t p = 0; p < 24; ++p) {
        ASSERT_EQ(G.GetValeurMoyenneSurDomaine(CMasqueDomaine, p), 0);
        ASSERT_EQ(G.Valeurs(p), TypeValeurIntParSemaine{});
    }
}

// What layers held before a clear never shows after it, when the same week sets come back at
// the same places, with few sets or with more than the layers (some writes then find none).
// Nothing is read before the last round: a read folds the layers into the rows, which would
// hide entries a clear left behind.
TEST_F(ValeursPlaces, LayersStartEmptyAfterAClear) {
    for (uint32_t ensembles : {3u, 70u}) {
        SCOPED_TRACE(ensembles);
        TValeursPlaces modele(&G);
        for (int tour = 0; tour < 4; ++tour) {
            Initialiser(1);
            modele.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
            for (uint32_t k = 0; k < ensembles; ++k) {
                const uint64_t semaines = uint64_t(1) << (1 + k % 52) | uint64_t(1) << (1 + (3 * k + 5) % 52);
                const uint32_t debut = (5 * k) % 20, nombre = 4;
                const int32_t valeur = int32_t(k) + 10 * tour - 7;
                ASSERT_NE(G.DebuterEcritureDirecte(), nullptr);
                const uint32_t couche = G.CoucheEcritureDirecte(semaines);
                if (couche == TValeursPlaces::CAucuneCouche) {
                    for (uint32_t i = 0; i < nombre; ++i) G.IncrementerPlaceSansTrace(semaines, debut + i, valeur);
                } else {
                    const TValeursPlaces::TypeEcritureCouche ecriture = G.EcritureCoucheDirecte(couche, debut, nombre);
                    for (uint32_t i = 0; i < nombre; ++i) {
                        ecriture.Entrees[i] += valeur;
                        ecriture.Marques[i] |= ecriture.Bit;
                    }
                    G.FinirEcritureDirecte(uint32_t(std::abs(valeur)));
                }
                for (uint32_t i = 0; i < nombre; ++i) modele.IncrementerPlaceSansTrace(semaines, debut + i, valeur);
            }
            if (tour < 3) continue;
            for (uint32_t p = 0; p < 24; ++p) {
                ASSERT_EQ(G.GetValeurMoyenneSurDomaine(CMasqueDomaine, p), modele.GetValeurMoyenneSurDomaine(CMasqueDomaine, p)) << p;
                ASSERT_EQ(G.Valeurs(p), modele.Valeurs(p)) << p;
            }
        }
    }
}

// Causes noted at a place one after the other, the same again and again or changing (more
// kinds at a place than wait at once: ten kinds), one by one or as grouped runs of one or two
// causes, read back week by week and over weeks as they were noted.
TEST_F(ValeursPlaces, DiagnosticRowsHoldEveryCauseNotedInItsWeeks) {
    std::mt19937 alea(23);
    const TypeDiagnostic causes[] = {DiagOccupe,
                                     DiagOccupe,
                                     DiagVoeuCours,
                                     DiagOccupeVerrouilleDure,
                                     DiagRemplacementHorsTrou,
                                     DiagHorsGrille,
                                     DiagIndisponibiliteDureRessource,
                                     DiagRecreation,
                                     DiagSuccessionMatiere,
                                     DiagPlageHoraireGarantie,
                                     DiagVoeuRessource};
    for (int essai = 0; essai < 200; ++essai) {
        Initialiser(1);
        std::array<std::array<TypeDiagnostics, 52>, 3> modele{};
        for (int i = 0; i < 1 + int(alea() % 48); ++i) {
            const uint32_t p = alea() % 3;
            const TypeDiagnostic d = causes[alea() % std::size(causes)];
            const TypeDomaine w = TypeDomaine::DepuisBits((uint64_t(alea()) << 32 | alea()) & MasqueBitsDomaine);
            // A grouped run of one cause, or of two at the same place (the second over other weeks).
            const TypeDiagnostic d2 = causes[alea() % std::size(causes)];
            const TypeDomaine w2 = TypeDomaine::DepuisBits((uint64_t(alea()) << 32 | alea()) & MasqueBitsDomaine);
            const TypeEtendueInterdite etendues[] = {{w, p, p, d, false, 0}, {w2, p, p, d2, false, 0}};
            const uint32_t forme = alea() % 4;
            switch (forme) {
            case 0: G.InterdirePlace(w, p, d, DiagnoPourRessource, false, {}, 0, 0); break;
            case 1: G.Interdire(w, p, p, 1, nullptr, {}, d, DiagnoPourRessource, false, {}, 0, 0); break;
            default:
                G.InterdireEtendues(std::span(etendues, forme == 2 ? 1 : 2), 1, nullptr, DiagnoPourRessource);
                break;
            }
            for (uint32_t k = 1; k <= 52; ++k) {
                if (w.Contient(k)) modele[p][k - 1].Include(d);
                if (forme == 3 && w2.Contient(k)) modele[p][k - 1].Include(d2);
            }
            // A read of another place between the notes changes nothing.
            if (alea() % 3 == 0) (void)G.DiagnosticsALaPlace(alea() % 3, CMasqueDomaine);
        }
        for (uint32_t p = 0; p < 3; ++p) {
            const TypeDomaine w = TypeDomaine::DepuisBits((uint64_t(alea()) << 32 | alea()) & MasqueBitsDomaine);
            TypeDiagnostics union_;
            for (uint32_t k = 1; k <= 52; ++k)
                if (w.Contient(k)) union_ += modele[p][k - 1];
            ASSERT_EQ(G.DiagnosticsALaPlace(p, w), union_) << essai << " " << p;
            for (uint32_t k = 1; k <= 52; ++k)
                ASSERT_EQ(G.DiagnosticsParPlace(p)[k - 1], modele[p][k - 1]) << essai << " " << p << " " << k;
        }
    }
}

TEST_F(ValeursPlaces, CopiesTakeTheContentButNotTheCollector) {
    TDiagnostics diagnostics(nullptr, 24, CMasqueDomaine);
    const uint32_t un[] = {41};
    Initialiser(2);
    G.InterdirePlace(SemainesEssai({1, 2}), 3, DiagOccupe, DiagnoPourRessource, false, un, 0, 0);
    G.IncrementerPlace(SemainesEssai({1, 2, 3}), 3, 10, DiagVoeuCours, DiagnoPourCours);
    G.SetValeur(2, 3, 40);
    G.CoursEvalue.Numero = 12;

    TValeursPlaces copie(&G);
    copie.Initialiser(&Contexte, &diagnostics, SemainesEssai({1}), false);
    copie.IncrementerPlace(SemainesEssai({30}), 20, 1, DiagVoeuCours, DiagnoPourCours);
    copie.Copier(G);
    EXPECT_EQ(copie.Diagnostics(), &diagnostics);
    EXPECT_EQ(copie.CoursEvalue.Numero, 12u);
    EXPECT_EQ(copie.GetValeur(30, 20), 0);
    for (uint32_t p = 0; p < 24; ++p) {
        EXPECT_EQ(copie.Valeurs(p), G.Valeurs(p)) << p;
        EXPECT_EQ(copie.DomaineImpossible(p), G.DomaineImpossible(p)) << p;
        EXPECT_EQ(copie.DiagnosticsParPlace(p), G.DiagnosticsParPlace(p)) << p;
        EXPECT_TRUE(copie.PlacesJusteImpossibles().GetDomaine(p).EstVide()) << p;
    }
    EXPECT_EQ(copie.GenantsParPlace().GetTGenants(3, 1), std::vector<uint32_t>{41});

    // One place over some weeks: the average, the sets within the weeks, the whole diagnostic row.
    TValeursPlaces autre(&G);
    autre.Initialiser(&Contexte, nullptr, CMasqueDomaine, false);
    const uint32_t genantAvant = 77; // in the way before the copy, still unread
    autre.InterdirePlace(SemainesEssai({5}), 3, DiagVoeuCours, DiagnoPourCours, false,
                         std::span<const uint32_t>(&genantAvant, 1), 0, 0);
    // A grouped run's cause waits apart from the place's: the copy drops it as well.
    const TypeEtendueInterdite groupee{SemainesEssai({6}), 2, 4, DiagRecreation, false, 0};
    autre.InterdireEtendues(std::span(&groupee, 1), 1, nullptr, DiagnoPourCours);
    autre.CopierValeursDe(G, SemainesEssai({1, 2, 3}), 3);
    EXPECT_EQ(autre.GetValeur(1, 3), 20); // (10 + 40 + 10) / 3
    EXPECT_EQ(autre.GetValeur(3, 3), 20);
    EXPECT_EQ(autre.GetValeur(4, 3), 0);
    EXPECT_EQ(autre.DomaineImpossible(3), SemainesEssai({1, 2, 5, 6}));
    EXPECT_EQ(autre.DiagnosticsALaPlace(3, SemainesEssai({5, 6})), TypeDiagnostics{});
    EXPECT_EQ(autre.DiagnosticsALaPlace(2, SemainesEssai({6})), TypeDiagnostics{DiagRecreation});
    EXPECT_EQ(autre.DiagnosticsALaPlace(3, SemainesEssai({1})), (TypeDiagnostics{DiagOccupe, DiagVoeuCours}));
    EXPECT_EQ(autre.GenantsParPlace().GetTGenants(3, 2), std::vector<uint32_t>{41});
    EXPECT_TRUE(autre.GenantsParPlace().GetTGenants(3, 5).empty()); // the place's list replaced whole
}

TEST_F(ValeursPlaces, ValidityOfAComputedGrid) {
    G_DomaineSemainesRepresentatives = SemainesEssai({1, 2});
    Contexte.CoursAEvaluer.Numero = 9;
    Contexte.CoursAEvaluer.PlaceUnique = 24;
    Contexte.SetDiagnosticsInactifs({DiagVoeuCours});
    G.Initialiser(&Contexte, nullptr, SemainesEssai({1, 2, 3}), false);
    EXPECT_FALSE(G.EstValidePourCoursSurToutesPlaces(9, SemainesEssai({1}), Contexte.DiagnosticsInactifs()));
    G.ValiderSurContexte();
    EXPECT_EQ(G.Contexte, nullptr);
    const TypeDiagnostics inactifs = G.CoursEvalue.DiagnosticsNonAppliques;
    EXPECT_TRUE(inactifs.Contains(DiagVoeuCours));
    // Weeks outside the representative ones do not count.
    EXPECT_TRUE(G.EstValidePourCoursSurToutesPlaces(9, SemainesEssai({1, 2, 40}), inactifs));
    EXPECT_FALSE(G.EstValidePourCoursSurToutesPlaces(8, SemainesEssai({1}), inactifs));
    EXPECT_FALSE(G.EstValidePourCoursSurToutesPlaces(9, SemainesEssai({1}), {}));
    EXPECT_TRUE(G.EstValidePourCoursSurPlaceUnique(9, SemainesEssai({1}), inactifs, 4));

    // Computed for one place only.
    G.CoursEvalue.PlaceUnique = 4;
    EXPECT_FALSE(G.EstValidePourCoursSurToutesPlaces(9, SemainesEssai({1}), inactifs));
    EXPECT_TRUE(G.EstValidePourCoursSurPlaceUnique(9, SemainesEssai({1}), inactifs, 4));
    EXPECT_FALSE(G.EstValidePourCoursSurPlaceUnique(9, SemainesEssai({1}), inactifs, 5));
    // While a context is set, it must be about the same course.
    G.Contexte = &Contexte;
    Contexte.CoursAEvaluer.Numero = 10;
    EXPECT_FALSE(G.EstValidePourCoursSurPlaceUnique(9, SemainesEssai({1}), inactifs, 4));
    G.Contexte = nullptr;

    G.InvaliderSaufCours(9);
    EXPECT_EQ(G.CoursEvalue.Numero, 9u);
    G.InvaliderSaufCours(3);
    EXPECT_EQ(G.CoursEvalue.Numero, 0u);
    G_DomaineSemainesRepresentatives = {};
}

// The blue range: which places of the range the interdiction closed, told to the collector and,
// for relaxed weeks, to G_DiagnosticsAssouplis.
class PlageBleue : public ValeursPlaces {
protected:
    void SetUp() override {
        G_DiagnosticsAssouplis = std::make_unique<TDiagnostics>(nullptr, 24, CMasqueDomaine);
        G_DiagnosticsAssouplis->Initialiser(&Contexte);
    }
    void TearDown() override { G_DiagnosticsAssouplis.reset(); }
    TypeDiagnostics Plages(TDiagnostics& D, uint32_t ASemaine, uint32_t APlace) {
        return D.Diagnostic(TDiagnostics::IndicePlages).GetDiagnosticsSemaine(ASemaine, APlace);
    }
    TDiagnostics D{nullptr, 24, CMasqueDomaine};
};

// A grid whose relaxed interdictions reach only the suspect sets.
class GrilleAssouplie : public TValeursPlaces {
public:
    using TValeursPlaces::TValeursPlaces;
    TypeDomaine NoterInterdictionSurDomaine(const TypeDomaine& ADomaine, uint32_t APlace, TypeDiagnostic ACause,
                                            TypeGenreDiagnostic AGenre, const TypeArgsEtendus& AArgs) override {
        if (!Assouplir) return TValeursPlaces::NoterInterdictionSurDomaine(ADomaine, APlace, ACause, AGenre, AArgs);
        FPlacesSuspectes.Ajouter(ADomaine, APlace);
        NoterJusteNotifiee(APlace);
        FPlacesJusteSuspectes.Ajouter(ADomaine, APlace);
        MarquerEcrit(APlace, ADomaine.Semaines());
        return ADomaine;
    }
    bool Assouplir = false;
};

TEST_F(PlageBleue, ClosedPlacesOfTheRange) {
    Initialiser(2, &D);
    // Places 10..11 for a course of two: starts 9, 10, 11 closed in weeks 1-2 but start 9 is
    // excluded in week 2. Place 10 is covered by starts 9 and 10: closed in week 1 only; place 11
    // by 10 and 11: in weeks 1 and 2.
    std::vector<TypeDomaine> exclus(8);
    exclus[1] = SemainesEssai({2});
    G.Interdire(SemainesEssai({1, 2}), 10, 11, 2, nullptr, exclus, DiagOccupe, DiagnoPourRessource, true, {}, 0, 0);
    EXPECT_EQ(Plages(D, 1, 10), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(Plages(D, 2, 10).Empty());
    EXPECT_EQ(Plages(D, 2, 11), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(Plages(D, 1, 9).Empty());

    // A cause that closes the whole range whatever the starts.
    G.Interdire(SemainesEssai({3}), 12, 12, 2, nullptr, exclus, DiagIndisponibiliteCours, DiagnoPourCours, true, {},
                0, 0);
    EXPECT_EQ(Plages(D, 3, 12), TypeDiagnostics{DiagIndisponibiliteCours});

    // Only the interdiction in progress counts: a new one empties the just-notified sets.
    G.Interdire(SemainesEssai({1}), 10, 10, 1, nullptr, {}, DiagVoeuCours, DiagnoPourCours, true, {}, 0, 0);
    EXPECT_EQ(G.PlacesJusteImpossibles().GetDomaine(11), CDomaineVide);
    EXPECT_EQ(G.PlacesJusteImpossibles().GetDomaine(10), SemainesEssai({1}));
    // InterdirePlace takes the context's length: place 13 alone is covered by starts 12 and 13.
    G.InterdirePlace(SemainesEssai({5}), 13, DiagOccupe, DiagnoPourRessource, true, {}, 0, 0);
    EXPECT_TRUE(Plages(D, 5, 13).Empty());
    EXPECT_TRUE(Plages(*G_DiagnosticsAssouplis, 5, 13).Empty());
    // Without blue range management nothing is told.
    G.Interdire(SemainesEssai({6}), 2, 2, 1, nullptr, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0);
    EXPECT_TRUE(Plages(D, 6, 2).Empty());
}

TEST_F(PlageBleue, RelaxedWeeksGoToTheRelaxedDiagnostics) {
    GrilleAssouplie g(Info(3, 8));
    Contexte.CoursAEvaluer.Duree = 1;
    g.Initialiser(&Contexte, &D, CMasqueDomaine, false);
    g.Assouplir = true;
    g.Interdire(SemainesEssai({1, 2}), 4, 5, 1, nullptr, {}, DiagOccupe, DiagnoPourRessource, true, {}, 0, 0);
    EXPECT_TRUE(g.Possible(SemainesEssai({1, 2}), 4));
    EXPECT_EQ(g.DomaineAssoupli(4), SemainesEssai({1, 2}));
    EXPECT_FALSE(g.PossibleSansAssouplissement(1, 4));
    EXPECT_TRUE(Plages(D, 1, 4).Empty());
    EXPECT_EQ(Plages(*G_DiagnosticsAssouplis, 1, 4), TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(Plages(*G_DiagnosticsAssouplis, 2, 5), TypeDiagnostics{DiagOccupe});
    // Initialiser clears what the descendant wrote.
    g.Initialiser(&Contexte, &D, CMasqueDomaine, false);
    EXPECT_EQ(g.DomaineAssoupli(4), CDomaineVide);
}

TEST_F(PlageBleue, PermutableCourseMayStartOnlyAtTheRangeStart) {
    const std::vector<TypeDomaine> offsets{SemainesEssai({1, 2}), SemainesEssai({2})};
    const TMasqueCours masque(offsets);
    Initialiser(2, &D);
    G.InterdireSurPlageCoursPermutable(SemainesEssai({1, 2, 3}), 10, 12, 2, &masque, DiagOrdreHebdo,
                                       DiagnoPourCours);
    EXPECT_TRUE(G.Possible(SemainesEssai({1, 2, 3}), 10));
    EXPECT_EQ(G.DomaineImpossible(9), SemainesEssai({2}));     // reaches 10 at offset 1
    EXPECT_EQ(G.DomaineImpossible(11), SemainesEssai({1, 2})); // offsets 0 and 1
    EXPECT_EQ(G.DomaineImpossible(12), SemainesEssai({1, 2}));
    EXPECT_EQ(Plages(D, 1, 11), TypeDiagnostics{DiagOrdreHebdo});
    EXPECT_EQ(Plages(D, 3, 12), TypeDiagnostics{DiagOrdreHebdo});
}

std::vector<std::string> g_lignes;

// Lines are built only when their kind is traced; the unit's grid marks its lines.
// A run of spans written at once leaves the grid as the interdictions one by one do, over a grid
// already holding interdictions: whatever the causes (a third one takes them one by one), the
// spans that empty the just-notified sets, the weeks of the course's offsets, the course's length
// and the words of the place sets a run of start places crosses (days of 24 places).
TEST(ValeursPlacesEtendues, ARunLeavesTheGridAsOneInterdictionPerSpan) {
    const TypeInfoGrilleCalcul info = Info(4, 24);
    const TypeDomaine a = SemainesEssai({1, 2, 3, 4, 5}), b = SemainesEssai({4, 5, 6, 7}), c = SemainesEssai({10, 11});
    const std::vector<TypeDomaine> pareils(3, a + b), decales{a, a, b, c};
    std::vector<TypeDomaine> longs(10, b);
    longs[9] = a;
    const TMasqueCours masquePareil(pareils), masqueDecale(decales), masqueLong(longs);
    auto e = [](TypeDomaine ASemaines, uint32_t ADebut, uint32_t AFin, TypeDiagnostic ACause, bool ABleue,
                uint32_t AGenant) { return TypeEtendueInterdite{ASemaines, ADebut, AFin, ACause, ABleue, AGenant}; };
    const TypeDiagnostic x = DiagOccupe, y = DiagOccupeVerrouilleDure, z = DiagIndisponibiliteCours;
    struct TypeCas {
        const char* Nom;
        uint32_t Duree;
        const TMasqueCours* Masque;
        std::vector<TypeEtendueInterdite> Etendues;
    };
    const std::vector<TypeCas> cas = {
        {"one cause without a mask", 2, nullptr, {e(a, 3, 4, x, false, 7), e(b, 4, 6, x, false, 8)}},
        {"one cause, runs overlapping across the words of places", 3, nullptr,
         {e(a, 60, 66, x, false, 7), e(b, 62, 64, x, false, 8), e(c, 63, 63, x, false, 9), e(a, 95, 95, x, false, 10)}},
        {"one cause, offsets of their own weeks, the first span empties the just-notified sets", 4, &masqueDecale,
         {e(a + b + c, 5, 6, x, true, 7), e(b + c, 6, 8, x, false, 8), e(a, 3, 4, x, false, 9)}},
        {"two causes on shared places", 3, &masquePareil,
         {e(a, 3, 4, x, false, 7), e(b, 2, 5, y, false, 8), e(c, 4, 4, x, false, 9), e(a + c, 20, 23, y, false, 7)}},
        {"offsets of their own weeks", 4, &masqueDecale,
         {e(a + b + c, 5, 6, x, false, 7), e(b + c, 10, 10, y, false, 8), e(a, 30, 33, x, false, 9)}},
        {"start places across the words of places", 3, nullptr,
         {e(a, 62, 66, x, false, 7), e(b, 64, 64, y, false, 8), e(c, 50, 71, x, false, 9)}},
        {"spans that empty the just-notified sets from the second on", 2, nullptr,
         {e(a, 3, 4, x, false, 7), e(b, 10, 11, x, true, 8), e(c, 12, 12, y, false, 9), e(a, 4, 4, x, false, 10)}},
        {"every span empties them", 1, &masqueDecale,
         {e(a, 3, 4, x, true, 7), e(b, 3, 5, x, true, 8), e(c, 40, 41, y, true, 9)}},
        {"a third cause", 2, nullptr, {e(a, 3, 4, x, false, 7), e(b, 6, 6, y, false, 8), e(c, 9, 9, z, false, 9)}},
        {"no weeks, no cause, an empty range", 2, nullptr,
         {e(CDomaineVide, 3, 4, x, true, 7), e(a, 5, 4, x, false, 8), e(a, 6, 6, DiagAucun, false, 9),
          e(b, 8, 9, x, false, 10)}},
        {"a course of no length", 0, nullptr, {e(a, 3, 5, x, false, 7), e(b, 26, 26, y, false, 8)}},
        {"a course longer than the offsets gathered at once", 10, &masqueLong,
         {e(a + b, 12, 13, x, false, 7), e(b, 20, 22, y, false, 8)}},
    };
    TContexteContraintes contexte(info);
    TValeursPlaces parRun(info), unParUn(info);
    for (const TypeCas& k : cas) {
        SCOPED_TRACE(k.Nom);
        contexte.CoursAEvaluer.Duree = k.Duree;
        for (TValeursPlaces* g : {&parRun, &unParUn}) {
            g->Initialiser(&contexte, nullptr, CMasqueDomaine, false);
            // Already there: another cause at some places, just-notified weeks, a course in the way.
            g->Interdire(SemainesEssai({2, 4, 11}), 3, 5, k.Duree, nullptr, {}, DiagIndisponibiliteCours,
                         DiagnoPourRessource, false, std::span<const uint32_t>(), 0, 0);
            const uint32_t genant = 7;
            g->Interdire(SemainesEssai({6}), 63, 64, k.Duree, nullptr, {}, x, DiagnoPourRessource, false,
                         std::span<const uint32_t>(&genant, 1), 0, 0);
        }
        ASSERT_TRUE(parRun.InterdictionsGroupables());
        parRun.InterdireEtendues(k.Etendues, k.Duree, k.Masque, DiagnoPourRessource);
        for (const TypeEtendueInterdite& s : k.Etendues)
            unParUn.Interdire(s.Semaines, s.Debut, s.Fin, k.Duree, k.Masque, {}, s.Cause, DiagnoPourRessource,
                              s.GererPlageBleue, std::span<const uint32_t>(&s.Genant, 1), 0, 0);
        EXPECT_EQ(EtatGrilleEssai(parRun, parRun.NombrePlaces()), EtatGrilleEssai(unParUn, unParUn.NombrePlaces()));
    }
}

TEST(ValeursPlacesTrace, LinesOfInterdictionsAndIncrements) {
    LibererTracesCalcul();
    OptionsLibrairies.trace.actif = true;
    static const platform::TDebogueur debogueur{[] { return false; }, nullptr,
                                                [](std::string_view ATexte) { g_lignes.emplace_back(ATexte); }};
    platform::DefinirDebogueur(&debogueur);
    DebugLogger().ToDebugString();
    g_lignes.clear();

    TContexteContraintes contexte(Info(1, 4));
    contexte.CoursAEvaluer.Duree = 1;
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(Info(1, 4));
    TValeursPlaces autre(Info(1, 4));
    G_ValeursPlaces->Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    autre.Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    G_ValeursPlaces->InterdirePlace(3, 2, DiagOccupe, DiagnoPourCours, false, {}, 7, 8);
    EXPECT_TRUE(g_lignes.empty());

    TracesCalculateur()->ActiverTrace(tcEvaluationInterdiction, true);
    TracesCalculateur()->ActiverTrace(tcEvaluationIncrementVP, true);
    const std::string occupe = ToUtf8(DiagnosticEnChaineCourte(DiagOccupe));
    const std::string voeu = ToUtf8(DiagnosticEnChaineCourte(DiagVoeuCours));
    G_ValeursPlaces->InterdirePlace(3, 2, DiagOccupe, DiagnoPourCours, false, {}, 7, 8);
    autre.InterdirePlace(SemainesEssai({1, 2, 3}), 1, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    autre.IncrementerPlace(SemainesEssai({4, 6}), 1, 5, DiagVoeuCours, DiagnoPourCours);
    G_ValeursPlaces->IncrementerPlace(9, 0, -2, DiagVoeuCours, DiagnoPourCours);
    // Every place, the weeks of one value together, values ascending.
    TypeValeurIntParSemaine ajouts{};
    ajouts[7 - 1] = 3;
    ajouts[8 - 1] = 1;
    autre.IncrementerToutesPlaces(SemainesEssai({7, 8}), ajouts, 2);
    const std::string aucun = ToUtf8(DiagnosticEnChaineCourte(DiagAucun));
    const std::vector<std::string> attendu{
        "         !interdiction G_ValeursPlaces place 2 sem 3 diag " + occupe + "  mats 7/8",
        "         !interdiction place 1 dom [1..3] diag " + occupe + "  mats 0/0",
        "          incrément place 1 dom [4,6] val 5 résultatMin 5 diag " + voeu,
        "          incrément G_ValeursPlaces place 0 sem 9 val -2 résultat -2 diag " + voeu,
        "          incrément place 0 dom [8] val 1 résultatMin 1 diag " + aucun,
        "          incrément place 1 dom [8] val 1 résultatMin 1 diag " + aucun,
        "          incrément place 0 dom [7] val 3 résultatMin 3 diag " + aucun,
        "          incrément place 1 dom [7] val 3 résultatMin 3 diag " + aucun,
    };
    EXPECT_EQ(g_lignes, attendu);

    G_ValeursPlaces.reset();
    DebugLogger().Silent();
    platform::DefinirDebogueur(nullptr);
    LibererTracesCalcul();
    OptionsLibrairies.trace.actif = false;
}

TEST(ReserveVI, IntermediateGridsAreLentAndTakenBack) {
    TValeursPlaces g(Info(2, 5));
    g.ViderValeursIntermediaires();
    TValeursIntermediaires* a = g.InstancierValeursIntermediaires();
    TValeursIntermediaires* b = g.InstancierValeursIntermediaires();
    ASSERT_NE(a, b);
    EXPECT_EQ(a->NombrePlaces(), 10u);
    EXPECT_EQ(G_ReserveVI->NombrePretees(), 2u);
    a->IncrementerValeur(3, 4, 7);
    TValeursIntermediaires* rendu = a;
    g.LibererValeursIntermediaires(a);
    EXPECT_EQ(a, nullptr);
    // The same grid again, emptied.
    TValeursIntermediaires* c = g.InstancierValeursIntermediaires();
    EXPECT_EQ(c, rendu);
    EXPECT_EQ(c->GetValeur(3, 4), 0);
    EXPECT_EQ(G_ReserveVI->Count(), 2u);
    // Another grid size gets its own.
    TValeursPlaces grande(Info(3, 5));
    TValeursIntermediaires* d = grande.InstancierValeursIntermediaires();
    EXPECT_EQ(d->NombrePlaces(), 15u);
    g.ViderValeursIntermediaires();
    EXPECT_EQ(G_ReserveVI->Count(), 0u);
}

// Evaluation weeks in a base: odd weeks are the first fortnight, even ones the second.
class DomaineEvaluation : public EcoleEssai {
protected:
    void SetUp() override {
        EcoleEssai::SetUp();
        QuinzainesImpairesPaires();
        Contexte.CoursAEvaluer.Duree = 1;
        G.Initialiser(&Contexte, nullptr, CMasqueDomaine, false);
    }
    TypeDomaine Q1(uint32_t ADe, uint32_t AA) const { return Semaines(ADe, AA) * F(QZ1); }
    TypeDomaine Q2(uint32_t ADe, uint32_t AA) const { return Semaines(ADe, AA) * F(QZ2); }
    TypeDomaine F(TypeFrequencePlace AFrequence) const {
        return B->ParametresAnnee()->DomainesFrequences()[AFrequence];
    }
    TContexteContraintes Contexte{Info(2, 4)};
    TValeursPlaces G{Info(2, 4)};
};

TEST_F(DomaineEvaluation, OnePlace) {
    const uint32_t vide = B->XiAlternance()->NumeroAlternancePredefinie(OCA_Vide);
    const uint32_t calendrier = Calendrier(1);
    for (const auto& [de, a] : {std::pair{1u, 10u}, {11u, 20u}, {21u, 30u}})
        Lien(vide, Periode(u"T", de, a), calendrier);
    const TypeDomaine annee = Semaines(1, 30);
    G.InterdirePlace(SemainesEssai({4}), 0, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    G.InterdirePlace(SemainesEssai({3, 4}), 2, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    struct Cas {
        uint32_t Place;
        bool Quinzaine, Fractionnable;
        TypeDomaine Attendu;
    } const cas[] = {
        {1, false, false, annee},                         // nothing impossible
        {0, false, false, annee - SemainesEssai({4})},    // not settled: the weeks left
        {0, true, false, annee * F(QZ1)},                 // the untouched fortnight
        {0, false, true, Semaines(11, 30)},               // whole periods only
        {2, true, false, annee - SemainesEssai({3, 4})},  // both fortnights touched: not settled
        // Fortnightly and fractionable, both fortnights touched: the best whole-period choice.
        {2, true, true, Semaines(11, 30)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.Place << " " << c.Quinzaine << c.Fractionnable);
        EXPECT_EQ(G.DomainePourEvaluation(B, c.Place, annee, c.Quinzaine, calendrier, c.Fractionnable), c.Attendu);
    }
    // A fractionable fortnightly course whose one fortnight keeps more whole periods.
    G.InterdirePlace(SemainesEssai({12, 22}), 3, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    EXPECT_EQ(G.DomainePourEvaluation(B, 3, annee, true, calendrier, true), annee * F(QZ1));
    G.InterdirePlace(SemainesEssai({11, 12, 22}), 3, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    // Whole periods: D0 keeps 1-10 (5 weeks of each fortnight), the first fortnight keeps
    // 1-10 and 21-30 (10 weeks), the second only 1-10.
    EXPECT_EQ(G.DomainePourEvaluation(B, 3, annee, true, calendrier, true), Q1(1, 10) + Q1(21, 30));
}

TEST_F(DomaineEvaluation, OverEveryPlace) {
    const TypeDomaine annee = Semaines(1, 52) * F(H);
    // Every place partly impossible: the fortnight left whole is chosen.
    for (uint32_t p = 0; p < 8; ++p)
        G.InterdirePlace(SemainesEssai({2}), p, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    EXPECT_EQ(G.DomainePourEvaluation(B, annee, true, 0, false), annee * F(QZ1));
    EXPECT_TRUE(G.DomainePourEvaluation(B, annee, false, 0, false).EstVide());
    // One place free in every week: the whole weeks.
    G.Initialiser(&Contexte, nullptr, CMasqueDomaine, false);
    G.InterdirePlace(SemainesEssai({2}), 0, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    EXPECT_EQ(G.DomainePourEvaluation(B, annee, true, 0, false), annee);
}

// A father whose second child runs later than its first: a range closed under the second
// child's place closes the father's start in the second child's weeks too.
TEST_F(DomaineEvaluation, AFathersLaterChildKeepsItsForbiddenPlace) {
    const uint32_t p = Prof();
    const uint32_t pere = UnCours(CoursPere, 0, 0, 4);
    const uint32_t a = UnCours(CoursFils, pere, 0, 2), b = UnCours(CoursFils, pere, 2, 2);
    Lien(a, Professeur, p, Semaines(1, 10));
    Lien(b, Professeur, p, Semaines(11, 20));
    const TMasqueCours masque(B, pere, 0, 0, Professeur, Professeur, false, CDomainePlein);
    TContexteContraintes contexte(Info(2, 8));
    contexte.CoursAEvaluer.Duree = 4;
    TValeursPlaces g(Info(2, 8));
    g.Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    // The teacher is away at places 2 and 3. From start 1 the first child sits at 1-2 (weeks
    // 1-10) and the second at 3-4 (weeks 11-20): both meet the range.
    g.Interdire(CMasqueDomaine, 2, 3, 4, &masque, {}, DiagIndisponibiliteDureRessource, DiagnoPourRessource, false,
                {}, 0, 0);
    EXPECT_FALSE(g.Possible(15, 1));
    EXPECT_FALSE(g.Possible(5, 1));
    EXPECT_EQ(g.DomaineImpossible(1), Semaines(1, 20));
    EXPECT_EQ(g.DomaineImpossible(0), Semaines(11, 20)); // the second child only reaches the range
    EXPECT_EQ(g.DomaineImpossible(3), Semaines(1, 10));
    EXPECT_TRUE(g.Possible(Semaines(1, 52), 4));
}

} // namespace
