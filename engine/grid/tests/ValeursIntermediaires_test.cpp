// Intermediate grids: allowances spent per start place and week, places forbidden on the grid
// they are lent to when an allowance runs out, bit masks, the excess, the reserve that lends
// them, and the per-place accumulations with their pool. The randomised check at the end plays
// long sequences of decrements against a counting model.

#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/MasqueCours.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "engine/tests/TraceCalculEssai.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace {

BitSet Bits(uint32_t AValeur) { return TMethodesBitSet::CardinalEnBitSet(AValeur); }

// A grid of three days of eight places, initialised for a course of one place over every
// week, with an intermediate grid lent to it.
class ValeursIntermediaires : public ::testing::Test {
protected:
    ValeursIntermediaires() : Contexte(InfoGrilleEssai(3, 8)), G(InfoGrilleEssai(3, 8)) {
        Contexte.CoursAEvaluer.Duree = 1;
        Contexte.CoursAEvaluer.PlaceUnique = 24;
        G.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
        VI = G.InstancierValeursIntermediaires();
    }
    ~ValeursIntermediaires() override { G.LibererValeursIntermediaires(VI); }

    TContexteContraintes Contexte;
    TValeursPlaces G;
    TValeursIntermediaires* VI = nullptr;
};

TEST_F(ValeursIntermediaires, AnAllowanceRunsOutOnceAndForbidsTheStartPlace) {
    VI->InitialiserValeurs(2, CMasqueDomaine);
    struct Cas {
        int32_t Montant;
        bool Resultat;
        int32_t Apres;
        bool Possible;
    } const cas[] = {
        {1, false, 1, true}, // 2 -> 1: some allowance left
        {1, true, 0, false}, // runs out: forbidden with the cause
        {1, false, -1, false}, // already just impossible in that week
        {0, false, -1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Montant);
        EXPECT_EQ(VI->DecrementerValPlace(4, 10, c.Montant, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0),
                  c.Resultat);
        EXPECT_EQ(VI->GetValeur(4, 10), c.Apres);
        EXPECT_EQ(G.Possible(4, 10), c.Possible);
    }
    EXPECT_TRUE(G.DiagnosticsParPlace(10)[3].Contains(DiagOccupe));
    EXPECT_TRUE(G.Possible(5, 10));
    // Once the just-notified sets are emptied (a new interdiction with its blue range), the
    // exhausted place is reported and forbidden again.
    EXPECT_TRUE(VI->DecrementerValPlace(4, 10, 1, DiagOccupe, DiagnoPourRessource, true, {}, 0, 0));
    // The absorbing value never changes.
    VI->SetValeur(6, 3, TValeursHebdoParPlace::CValeurAbsorbante);
    VI->DecrementerValPlace(6, 3, 5, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0);
    EXPECT_EQ(VI->GetValeur(6, 3), TValeursHebdoParPlace::CValeurAbsorbante);
}

TEST_F(ValeursIntermediaires, WeekSetsCollectTheWeeksThatRunOut) {
    VI->InitialiserValeurs(1, SemainesEssai({1, 2, 3}));
    VI->InitialiserValeurs(3, SemainesEssai({4}));
    const uint32_t genants[] = {17};
    // Places 9..10 for a course of two: start places 8, 9 and 10.
    const TypeDomaine r = VI->DecrementerVal(SemainesEssai({2, 3, 4}), 9, 10, 2, nullptr, 1, {}, DiagOccupe,
                                             DiagnoPourRessource, false, genants, 5, 6);
    EXPECT_EQ(r, SemainesEssai({2, 3}));
    for (uint32_t s : {8u, 9u, 10u}) {
        SCOPED_TRACE(s);
        EXPECT_EQ(G.DomaineImpossible(s), SemainesEssai({2, 3}));
        EXPECT_EQ(VI->GetValeur(4, s), 2);
        EXPECT_EQ(VI->GetValeur(1, s), 1);
        EXPECT_EQ(G.GenantsParPlace().GetTGenants(int32_t(s), 3), std::vector<uint32_t>{17});
    }
    EXPECT_TRUE(G.Possible(2, 11));
    // Nothing happens for no week.
    EXPECT_EQ(VI->DecrementerVal(CDomaineVide, 9, 10, 2, nullptr, 9, {}, DiagOccupe, DiagnoPourRessource, true, {},
                                 0, 0),
              CDomaineVide);
    EXPECT_EQ(VI->GetValeur(4, 9), 2);
    // One place: the weeks that have just run out (week 2 is just impossible already).
    EXPECT_EQ(VI->DecrementerValPlace(SemainesEssai({2, 4}), 9, 2, DiagOccupe, DiagnoPourRessource, false),
              SemainesEssai({4}));
}

TEST_F(ValeursIntermediaires, ExcessAndItsQuarter) {
    struct Cas {
        int32_t Valeur;
        bool Diviser;
        int32_t Depassement;
    } const cas[] = {
        {-3, false, 4}, {-3, true, 1}, {-4, false, 5}, {-4, true, 2},
        {0, false, 1},  {0, true, 1},  {2, false, -1}, {-2147483647, false, 2147483647},
        {-2147483646, false, 2147483647}, {-2147483647, true, 536870912},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Valeur);
        VI->SetValeur(1, 0, c.Valeur);
        VI->DiviserLesDepassements = c.Diviser;
        EXPECT_EQ(VI->ValeurDepassement(1, 0), c.Depassement);
    }
}

TEST_F(ValeursIntermediaires, BitMasksRunOutWithTheirLastBit) {
    VI->IncrementerBits(5, 2, 3, Bits(0b101));
    VI->IncrementerBits(5, 3, 3, Bits(0b010));
    VI->IncrementerBits(5, 2, 3, Bits(0)); // nothing
    EXPECT_EQ(VI->GetValeurBits(5, 2), Bits(0b101));
    EXPECT_EQ(VI->GetValeurBits(5, 3), Bits(0b111));
    EXPECT_EQ(VI->GetValeur(5, 4), 0);
    struct Cas {
        uint32_t Efface;
        bool Resultat;
        bool Possible2, Possible4;
    } const cas[] = {
        {0b001, false, true, true},
        {0b100, true, false, true}, // place 2 empties; place 4 was 0 and is not forbidden
        {0b100, false, false, true}, // clearing from 0 does not forbid again
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Efface);
        EXPECT_EQ(VI->DecrementerBits(5, 2, 4, 1, nullptr, Bits(c.Efface), {}, DiagPicOccupation, DiagnoPourCours,
                                      false),
                  c.Resultat);
        EXPECT_EQ(G.Possible(5, 2), c.Possible2);
        EXPECT_EQ(G.Possible(5, 4), c.Possible4);
    }
    EXPECT_EQ(VI->GetValeurBits(5, 3), Bits(0b010));
    // The week-set form: weeks 5 and 6 of place 3, only week 5 held a mask.
    VI->IncrementerBits(6, 3, 3, Bits(0b1000));
    EXPECT_EQ(VI->DecrementerBits(SemainesEssai({5, 6, 7}), 3, 3, 1, nullptr, Bits(0b1010), {}, DiagPicOccupation,
                                  DiagnoPourCours, false),
              SemainesEssai({5, 6}));
    EXPECT_EQ(G.DomaineImpossible(3), SemainesEssai({5, 6}));
}

TEST_F(ValeursIntermediaires, LimitedDecrementOfAnOccupationIsAlsoAPeak) {
    struct Cas {
        TypeDiagnostic Cause;
        bool AvecInterdiction;
        TypeDiagnostics Attendus;
    } const cas[] = {
        {DiagOccupe, true, TypeDiagnostics{DiagOccupe, DiagPicOccupation}},
        {DiagOccupeVerrouilleDure, true, TypeDiagnostics{DiagOccupeVerrouilleDure, DiagPicOccupation}},
        {DiagMaximumHoraireRessourceJourneeAB, true, TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB}},
        {DiagOccupe, false, TypeDiagnostics{}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(int(c.Cause));
        G.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
        VI->InitialiserValeurs(1, CMasqueDomaine);
        const uint32_t genants[] = {33};
        // Place 12 for a course of three: start places 10, 11 and 12.
        EXPECT_TRUE(VI->DecrementerValSurPlaceLimitee(7, 12, 3, nullptr, 1, c.Cause, DiagnoPourRessource, genants,
                                                      c.AvecInterdiction));
        for (uint32_t s : {10u, 11u, 12u}) {
            SCOPED_TRACE(s);
            EXPECT_EQ(G.DiagnosticsALaPlace(s, SemainesEssai({7})), c.Attendus);
            EXPECT_EQ(G.Possible(7, s), !c.AvecInterdiction);
        }
        EXPECT_TRUE(G.Possible(7, 13));
        EXPECT_FALSE(VI->DecrementerValSurPlaceLimitee(7, 13, 3, nullptr, 0, c.Cause, DiagnoPourRessource, genants,
                                                       c.AvecInterdiction));
    }
}

TEST_F(ValeursIntermediaires, ExclusionsFollowTheOverDiagnosisOfTheLentGrid) {
    std::vector<TypeDomaine> exclus(8);
    exclus[2] = CMasqueDomaine; // place 10
    for (bool sur : {false, true}) {
        SCOPED_TRACE(sur);
        G.Initialiser(&Contexte, nullptr, CMasqueDomaine, true);
        G.ActiverSurdiagnostic(sur);
        VI->InitialiserValeurs(1, CMasqueDomaine);
        EXPECT_TRUE(VI->DecrementerVal(3, 9, 11, 1, nullptr, 1, exclus, DiagOccupe, DiagnoPourRessource, false, {}, 0,
                                       0));
        EXPECT_EQ(G.Possible(3, 10), !sur);
        EXPECT_EQ(VI->GetValeur(3, 10), sur ? 0 : 1);
        EXPECT_FALSE(G.Possible(3, 9));
    }
}

TEST_F(ValeursIntermediaires, BlueRangeOfTheLentGrid) {
    TDiagnostics diagnostics(nullptr, 24, CMasqueDomaine);
    G.Initialiser(&Contexte, &diagnostics, CMasqueDomaine, true);
    auto plages = [&](uint32_t ASemaine, uint32_t APlace) {
        return diagnostics.Diagnostic(TDiagnostics::IndicePlages).GetDiagnosticsSemaine(ASemaine, APlace);
    };
    VI->InitialiserValeurs(1, CMasqueDomaine);
    VI->SetValeur(2, 5, 5);
    // Place 5 keeps some allowance: no start place of the range runs out, nothing is told.
    EXPECT_FALSE(VI->DecrementerValSurPlace(2, 5, 1, nullptr, 1, DiagMaximumHoraireRessourceJourneeAB, DiagnoPourRessource));
    EXPECT_TRUE(plages(2, 5).Empty());
    EXPECT_TRUE(VI->DecrementerValSurPlace(2, 6, 1, nullptr, 1, DiagMaximumHoraireRessourceJourneeAB, DiagnoPourRessource));
    EXPECT_EQ(plages(2, 6), TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB});
    // Without blue range management nothing is told.
    EXPECT_TRUE(VI->DecrementerVal(2, 7, 7, 1, nullptr, 1, {}, DiagMaximumHoraireRessourceJourneeAB, DiagnoPourRessource, false, {}, 0,
                                   0));
    EXPECT_TRUE(plages(2, 7).Empty());
    EXPECT_EQ(VI->DecrementerValSurPlace(SemainesEssai({3, 4}), 7, 1, nullptr, 1, DiagMaximumHoraireRessourceJourneeAB,
                                         DiagnoPourRessource),
              SemainesEssai({3, 4}));
    EXPECT_EQ(plages(4, 7), TypeDiagnostics{DiagMaximumHoraireRessourceJourneeAB});
}

TEST_F(ValeursIntermediaires, AccumulationsSpendTheirValueAndNameTheirCourses) {
    std::unique_ptr<TCumulParPlace> cumul = TCumulParPlace::Instancier(G.InfoBase());
    // Day 1 (places 8..15): course 40 weighs 1 everywhere but on place 9 in week 3; course 41
    // weighs 2 everywhere.
    std::vector<TypeDomaine> sauf(8);
    sauf[1] = SemainesEssai({3});
    cumul->IncrementerValeursSurJourSaufGenants(3, 1, sauf, 1, 40);
    cumul->IncrementerValeursSurJourSaufGenants(3, 1, {}, 2, 41);
    cumul->IncrementerValeursSurJourSaufGenants(3, 1, {}, 0, 39);
    EXPECT_EQ(cumul->GetValeur(3, 8), 3);
    EXPECT_EQ(cumul->GetValeur(3, 9), 2);
    EXPECT_EQ(cumul->GetValeur(3, 16), 0);
    EXPECT_EQ(cumul->GetGenants(8, 3), (std::vector<uint32_t>{39, 40, 41}));
    EXPECT_EQ(cumul->GetGenants(9, 3), (std::vector<uint32_t>{39, 41}));
    EXPECT_TRUE(cumul->GetGenants(8, 4).empty());

    VI->InitialiserValeurs(3, CMasqueDomaine);
    EXPECT_TRUE(VI->DecrementerVal(3, 8, 10, 1, nullptr, *cumul, {}, DiagMaximumHoraireRessourceJourneeAB, DiagnoPourRessource, false,
                                   0, 0));
    EXPECT_FALSE(G.Possible(3, 8));
    EXPECT_TRUE(G.Possible(3, 9)); // spent 2 of 3
    EXPECT_EQ(VI->GetValeur(3, 9), 1);
    EXPECT_EQ(G.GenantsCollectifsParPlace().GetTGenants(8, 3), (std::vector<uint32_t>{39, 40, 41}));

    // The pool: back empty, handed out again, remade for another size.
    TCumulParPlace* rendu = cumul.get();
    const uint32_t libres = TCumulParPlace::NombreLibres();
    TCumulParPlace::Liberer(cumul);
    EXPECT_EQ(cumul, nullptr);
    EXPECT_EQ(TCumulParPlace::NombreLibres(), libres + 1);
    std::unique_ptr<TCumulParPlace> encore = TCumulParPlace::Instancier(G.InfoBase());
    EXPECT_EQ(encore.get(), rendu);
    EXPECT_EQ(encore->GetValeur(3, 8), 0);
    EXPECT_TRUE(encore->GetGenants(8, 3).empty());
    TCumulParPlace::Liberer(encore);
    std::unique_ptr<TCumulParPlace> autre = TCumulParPlace::Instancier(InfoGrilleEssai(2, 5));
    EXPECT_EQ(autre->NombrePlaces(), 10u);
    EXPECT_EQ(autre->InfoBase().PlacesParJour, 5u);
    autre->IncrementerValeursSurJourSaufGenants(1, 1, {}, 4, 7);
    EXPECT_EQ(autre->GetValeur(1, 9), 4);
    EXPECT_EQ(autre->GetGenants(9, 1), std::vector<uint32_t>{7});
    TCumulParPlace::Liberer(autre);
}

TEST(ValeursIntermediairesTrace, LinesOfDecrements) {
    TTraceCalculEssai trace({tcEvaluationDecrementVI});
    TContexteContraintes contexte(InfoGrilleEssai(1, 4));
    contexte.CoursAEvaluer.Duree = 1;
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(InfoGrilleEssai(1, 4));
    TValeursPlaces autre(InfoGrilleEssai(1, 4));
    G_ValeursPlaces->Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    autre.Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    TValeursIntermediaires* vi = G_ValeursPlaces->InstancierValeursIntermediaires();
    TValeursIntermediaires* viAutre = autre.InstancierValeursIntermediaires();
    vi->InitialiserValeurs(2, CMasqueDomaine);
    vi->DecrementerValPlace(3, 2, 1, DiagOccupe, DiagnoPourCours, false, {}, 0, 0);
    viAutre->DecrementerValPlace(SemainesEssai({1, 2}), 1, 3, DiagOccupe, DiagnoPourCours, false);
    viAutre->IncrementerBits(4, 0, 0, Bits(0x1c));
    viAutre->DecrementerBits(4, 0, 0, 1, nullptr, Bits(0x0c), {}, DiagPicOccupation, DiagnoPourCours, false);
    const std::string occupe = ToUtf8(DiagnosticEnChaineCourte(DiagOccupe));
    const std::string pic = ToUtf8(DiagnosticEnChaineCourte(DiagPicOccupation));
    const std::vector<std::string> attendu{
        "          décrément VI G_ValeursPlaces place 2 sem 3 val 1 résultat 1 diag " + occupe,
        "          décrément VI place 1 dom [1..2] val 3 résultatMin -3 diag " + occupe,
        "          décrément bits VI place 0 sem 4 valbits $C avant $1C résultat $10 diag " + pic,
    };
    EXPECT_EQ(TTraceCalculEssai::Lignes(), attendu);
    G_ValeursPlaces->LibererValeursIntermediaires(vi);
    autre.LibererValeursIntermediaires(viAutre);
    G_ValeursPlaces.reset();
}

TEST(ReserveVI, GridsOfOtherSizesAreNeverHandedOut) {
    TValeursPlaces petite(InfoGrilleEssai(2, 5)), moyenne(InfoGrilleEssai(3, 5)), grande(InfoGrilleEssai(4, 5));
    petite.ViderValeursIntermediaires();
    // Made in the order large, small, medium: kept ascending by number of places.
    TValeursIntermediaires* g = grande.InstancierValeursIntermediaires();
    TValeursIntermediaires* p = petite.InstancierValeursIntermediaires();
    TValeursIntermediaires* m = moyenne.InstancierValeursIntermediaires();
    EXPECT_EQ(g->ValeursPlaces(), &grande);
    ASSERT_EQ(G_ReserveVI->Count(), 3u);
    EXPECT_EQ(G_ReserveVI->Instance(0), p);
    EXPECT_EQ(G_ReserveVI->Instance(1), m);
    EXPECT_EQ(G_ReserveVI->Instance(2), g);
    TValeursIntermediaires* gRendu = g;
    petite.LibererValeursIntermediaires(p);
    grande.LibererValeursIntermediaires(g);
    EXPECT_EQ(gRendu->ValeursPlaces(), nullptr);
    EXPECT_EQ(G_ReserveVI->NombrePretees(), 1u);
    // Only the medium grid is lent, and the free ones have other sizes: none for the medium one.
    TValeursPlaces moyenne2(InfoGrilleEssai(3, 5));
    EXPECT_EQ(G_ReserveVI->ChercherInstance(&moyenne2), nullptr);
    TValeursIntermediaires* m2 = moyenne2.InstancierValeursIntermediaires();
    EXPECT_EQ(m2->NombrePlaces(), 15u);
    EXPECT_EQ(G_ReserveVI->Count(), 4u);
    EXPECT_EQ(G_ReserveVI->Instance(2), m2);
    // Another grid of the same number of places cut into other days takes the grid's days, and
    // a leftover quartering of the excess is not lent on.
    gRendu->DiviserLesDepassements = true;
    TValeursPlaces autresJours(InfoGrilleEssai(2, 10));
    TValeursIntermediaires* a = autresJours.InstancierValeursIntermediaires();
    EXPECT_EQ(a, gRendu);
    EXPECT_EQ(a->InfoBase().PlacesParJour, 10u);
    EXPECT_FALSE(a->DiviserLesDepassements);
    TContexteContraintes contexte(InfoGrilleEssai(2, 10));
    contexte.CoursAEvaluer.Duree = 1;
    autresJours.Initialiser(&contexte, nullptr, CMasqueDomaine, false);
    // Place 4 for a course of two: start places 3 and 4 in days of ten (in days of five, the
    // course could not start at 4).
    a->DecrementerVal(1, 4, 4, 2, nullptr, 1, {}, DiagOccupe, DiagnoPourRessource, false, {}, 0, 0);
    for (uint32_t s = 0; s < 20; ++s) EXPECT_EQ(autresJours.Possible(1, s), s != 3 && s != 4) << s;
    for (TValeursIntermediaires* vi : {a, m, m2}) {
        TValeursIntermediaires* x = vi;
        x->ValeursPlaces()->LibererValeursIntermediaires(x);
    }
    EXPECT_EQ(G_ReserveVI->NombrePretees(), 0u);
    petite.ViderValeursIntermediaires();
    EXPECT_EQ(G_ReserveVI->Count(), 0u);
}

// ---------------------------------------------------------------------------------------------
// Against a counting model: every start place and week holds an allowance; a decrement over a
// range spends the amount at each start place whose span reaches the range in a week of its
// mask; a start place falls (is forbidden on the grid) when its allowance drops below 1 and it
// did not fall since the just-notified sets were last emptied. Bit masks fall when their last
// bit goes. The model walks every start place of the day and every offset of its span.

struct TModeleVI {
    uint32_t Jours, ParJour;
    std::vector<std::array<int64_t, 53>> Valeurs; // week w at w
    std::vector<std::array<uint32_t, 53>> BitsValeurs;
    std::vector<uint64_t> Impossibles, JusteImpossibles;

    TModeleVI(uint32_t AJours, uint32_t AParJour)
        : Jours(AJours), ParJour(AParJour), Valeurs(AJours * AParJour), BitsValeurs(AJours * AParJour),
          Impossibles(AJours * AParJour), JusteImpossibles(AJours * AParJour) {}

    // Start place -> weeks, for a range ADebut..AFin within one day and a course of ADuree
    // places whose offset i is occupied in AMasque[i].
    std::map<uint32_t, uint64_t> Departs(uint64_t ASemaines, uint32_t ADebut, uint32_t AFin, uint32_t ADuree,
                                         const std::vector<uint64_t>& AMasque,
                                         const std::vector<uint64_t>& AExclus, bool ASurdiagnostic) const {
        std::map<uint32_t, uint64_t> departs;
        const uint32_t jour = ADebut / ParJour;
        for (uint32_t s = jour * ParJour; s < (jour + 1) * ParJour; ++s) {
            if (s % ParJour + ADuree > ParJour || s > AFin || s + ADuree - 1 < ADebut) continue;
            uint64_t semaines = 0;
            for (uint32_t i = 0; i < ADuree; ++i)
                if (s + i >= ADebut && s + i <= AFin) semaines |= AMasque.empty() ? ASemaines : ASemaines & AMasque[i];
            if (!ASurdiagnostic && !AExclus.empty()) semaines &= ~AExclus[s - jour * ParJour];
            departs[s] = semaines & MasqueBitsDomaine;
        }
        return departs;
    }
    uint64_t Decrementer(uint32_t APlace, uint64_t ASemaines, int64_t AMontant) {
        uint64_t tombees = 0;
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!(ASemaines >> w & 1)) continue;
            Valeurs[APlace][w] -= AMontant;
            if (Valeurs[APlace][w] < 1 && !(JusteImpossibles[APlace] >> w & 1)) tombees |= uint64_t(1) << w;
        }
        Tomber(APlace, tombees);
        return tombees;
    }
    uint64_t EffacerBits(uint32_t APlace, uint64_t ASemaines, uint32_t ABits) {
        uint64_t tombees = 0;
        for (uint32_t w = 1; w <= 52; ++w) {
            if (!(ASemaines >> w & 1)) continue;
            const uint32_t avant = BitsValeurs[APlace][w];
            BitsValeurs[APlace][w] &= ~ABits;
            if (avant && !BitsValeurs[APlace][w]) tombees |= uint64_t(1) << w;
        }
        Tomber(APlace, tombees);
        return tombees;
    }
    void Tomber(uint32_t APlace, uint64_t ASemaines) {
        Impossibles[APlace] |= ASemaines;
        JusteImpossibles[APlace] |= ASemaines;
    }
};

TEST(ValeursIntermediairesModele, RandomDecrementsAgainstACountingModel) {
    std::mt19937 alea(5820);
    auto entre = [&](uint32_t a, uint32_t b) { return std::uniform_int_distribution<uint32_t>(a, b)(alea); };
    auto semainesAuHasard = [&](uint32_t ANombre) {
        uint64_t s = 0;
        for (uint32_t k = 0; k < ANombre; ++k) s |= uint64_t(1) << entre(1, 12);
        return s;
    };
    for (int grille = 0; grille < 60; ++grille) {
        const uint32_t jours = entre(1, 5), parJour = entre(1, 12), duree = entre(1, std::min(4u, parJour));
        SCOPED_TRACE(testing::Message() << "grid " << grille << ": " << jours << "x" << parJour << " length " << duree);
        const TypeInfoGrilleCalcul info = InfoGrilleEssai(jours, parJour);
        TContexteContraintes contexte(info);
        contexte.CoursAEvaluer.Duree = duree;
        TValeursPlaces g(info);
        const bool surdiagnostic = entre(0, 1);
        g.Initialiser(&contexte, nullptr, CMasqueDomaine, true);
        g.ActiverSurdiagnostic(surdiagnostic);
        TValeursIntermediaires* vi = g.InstancierValeursIntermediaires();
        TValeursIntermediaires* bits = g.InstancierValeursIntermediaires();
        TModeleVI m(jours, parJour);
        // The starts that would run past the day are out of the grid, and just so.
        for (uint32_t p = 0; p < jours * parJour; ++p)
            if (p % parJour + duree > parJour) m.Tomber(p, MasqueBitsDomaine);
        for (uint32_t p = 0; p < jours * parJour; ++p)
            for (uint32_t w = 1; w <= 12; ++w) {
                const int32_t v = int32_t(entre(0, 4));
                vi->SetValeur(w, p, v);
                m.Valeurs[p][w] = v;
                const uint32_t b = entre(0, 15);
                bits->SetValeur(w, p, int32_t(b));
                m.BitsValeurs[p][w] = b;
            }

        for (int etape = 0; etape < 40; ++etape) {
            SCOPED_TRACE(etape);
            const uint32_t jour = entre(0, jours - 1);
            const uint32_t debut = jour * parJour + entre(0, parJour - 1);
            const uint32_t fin = std::min(debut + entre(0, 2), (jour + 1) * parJour - 1);
            std::vector<uint64_t> masque;
            std::vector<TypeDomaine> masqueDomaines;
            if (entre(0, 1))
                for (uint32_t i = 0; i < duree; ++i) {
                    masque.push_back(semainesAuHasard(6) | (entre(0, 1) ? 0 : 0x1FFEull));
                    masqueDomaines.push_back(TypeDomaine::DepuisBits(masque.back()));
                }
            std::unique_ptr<TMasqueCours> mc =
                masque.empty() ? nullptr : std::make_unique<TMasqueCours>(std::span<const TypeDomaine>(masqueDomaines));
            std::vector<uint64_t> exclus;
            std::vector<TypeDomaine> exclusDomaines;
            if (entre(0, 2) == 0)
                for (uint32_t k = 0; k < parJour; ++k) {
                    exclus.push_back(entre(0, 3) ? 0 : semainesAuHasard(3));
                    exclusDomaines.push_back(TypeDomaine::DepuisBits(exclus.back()));
                }
            const bool bleue = entre(0, 3) == 0;
            const int32_t montant = int32_t(entre(0, 2));
            const uint32_t semaine = entre(1, 12);
            const uint64_t domaine = semainesAuHasard(entre(0, 4));
            const uint32_t operation = entre(0, 4);
            // The range forms over no week do nothing at all; the others empty the just-notified
            // sets first when they manage the blue range.
            if (bleue && (domaine || (operation != 1 && operation != 4)))
                for (uint64_t& j : m.JusteImpossibles) j = 0;
            auto departs = [&](uint64_t ASemaines) {
                return m.Departs(ASemaines, debut, fin, duree, masque, exclus, surdiagnostic);
            };
            switch (operation) {
            case 0: { // one week
                bool attendu = false;
                for (auto [s, w] : departs(uint64_t(1) << semaine)) attendu |= m.Decrementer(s, w, montant) != 0;
                EXPECT_EQ(vi->DecrementerVal(semaine, debut, fin, duree, mc.get(), montant, exclusDomaines, DiagOccupe,
                                             DiagnoPourRessource, bleue, {}, 0, 0),
                          attendu);
                break;
            }
            case 1: { // a week set
                uint64_t attendu = 0;
                if (domaine)
                    for (auto [s, w] : departs(domaine)) attendu |= m.Decrementer(s, w, montant);
                EXPECT_EQ(vi->DecrementerVal(TypeDomaine::DepuisBits(domaine), debut, fin, duree, mc.get(), montant,
                                             exclusDomaines, DiagMaximumHoraireRessourceJourneeAB, DiagnoPourRessource, bleue, {}, 0, 0)
                              .Bits(),
                          attendu);
                break;
            }
            case 2: { // one place, no traversal
                const uint64_t attendu = m.Decrementer(debut, domaine, montant);
                EXPECT_EQ(vi->DecrementerValPlace(TypeDomaine::DepuisBits(domaine), debut, montant, DiagOccupe,
                                                  DiagnoPourRessource, bleue)
                              .Bits(),
                          attendu);
                break;
            }
            case 3: { // bits, one week
                const uint32_t b = entre(0, 15);
                bool attendu = false;
                for (auto [s, w] : departs(uint64_t(1) << semaine)) attendu |= m.EffacerBits(s, w, b) != 0;
                EXPECT_EQ(bits->DecrementerBits(semaine, debut, fin, duree, mc.get(), Bits(b), exclusDomaines,
                                                DiagPicOccupation, DiagnoPourCours, bleue),
                          attendu);
                break;
            }
            default: { // bits, a week set
                const uint32_t b = entre(0, 15);
                uint64_t attendu = 0;
                if (domaine)
                    for (auto [s, w] : departs(domaine)) attendu |= m.EffacerBits(s, w, b);
                EXPECT_EQ(bits->DecrementerBits(TypeDomaine::DepuisBits(domaine), debut, fin, duree, mc.get(), Bits(b),
                                                exclusDomaines, DiagPicOccupation, DiagnoPourCours, bleue)
                              .Bits(),
                          attendu);
                break;
            }
            }
            for (uint32_t p = 0; p < jours * parJour; ++p) {
                ASSERT_EQ(g.DomaineImpossible(p).Bits(), m.Impossibles[p]) << "place " << p;
                for (uint32_t w = 1; w <= 12; ++w) {
                    ASSERT_EQ(vi->GetValeur(w, p), m.Valeurs[p][w]) << "place " << p << " week " << w;
                    ASSERT_EQ(uint32_t(bits->GetValeur(w, p)), m.BitsValeurs[p][w]) << "place " << p << " week " << w;
                }
            }
        }
        g.LibererValeursIntermediaires(vi);
        g.LibererValeursIntermediaires(bits);
    }
}

} // namespace
