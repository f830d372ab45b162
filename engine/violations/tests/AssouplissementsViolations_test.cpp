// The relaxation of each family: threshold deltas from the resource's limits, the relaxed
// thresholds that move them, their labels, defaults and re-increments; the engine's set of
// twelve and its relaxed grid.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "data/settings/ParametresBrv_Grille.h"
#include "engine/grid/ValeursIntermediaires.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/resources/WinProfesseur.h"
#include "engine/tests/AssouplissementsEssai.h"
#include "engine/tests/GrilleEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "engine/violations/AssouplissementsViolations.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"

#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

namespace {

TypeQuantiteViolation QuantitePlaces(int8_t APlaces) {
    TypeQuantiteViolation q{};
    q.SetPlaces(APlaces);
    return q;
}

TypeIdentiteViolation Identite(TypeGenreRessource AGenre, uint32_t ANumero,
                               TypePlageViolation APlage = pvJournee,
                               TypeDiagnostic ADiagnostic = DiagMaximumHoraireRessourceJourneeAB,
                               uint32_t AContrainteMatiere = 0) {
    TypeIdentiteViolation id{};
    id.FGenreRessource = AGenre;
    id.FNumeroRessource = ANumero;
    id.FPlage = APlage;
    id.FDiagnostic = ADiagnostic;
    id.FNumeroContrainteMatiere = AContrainteMatiere;
    return id;
}

// Morning, lunch and afternoon totals of the days 0 to 6.
TypeQuantiteViolation DemiJours(std::vector<TypeTotauxDemiJours> AJours) {
    TypeQuantiteViolation q{};
    for (size_t j = 0; j < AJours.size(); ++j) q.SetDemiJours(TypeJourViole(j), AJours[j]);
    return q;
}

class AssouplissementsFamilles : public ModeleContraintesEssai {
protected:
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        CreerJeuDAssouplissementsEtGrille(B);
        FModifierMatiere = G_ModifierAssouplissementMatiere;
    }
    void TearDown() override {
        LibererJeuDAssouplissementsEtGrille();
        G_ModifierAssouplissementMatiere = FModifierMatiere;
        ModeleContraintesEssai::TearDown();
    }
    TypeModifierAssouplissementMatiere FModifierMatiere = nullptr;
    template <class T>
    T& Membre(int32_t AIndice) {
        auto* a = dynamic_cast<T*>(G_JeuDAssouplissements->Element(AIndice));
        EXPECT_TRUE(a) << AIndice;
        return *a;
    }
    uint32_t ContrainteMatiere(uint32_t AClasse, uint32_t AM1, uint32_t AM2,
                               TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures) {
        TypeContrainteMatiereClasse c{};
        c.NumeroClasse = AClasse;
        c.NumeroMatiere1 = AM1;
        c.NumeroMatiere2 = AM2;
        c.Incompatibilite = AGenre;
        c.MaxHeures = AMaxHeures;
        return Inserer(B->XiContrainteMatiereClasse(), c);
    }
    void MatiereAssouplie(TypeDiagnostic ADiagnostic, uint32_t AClasse, uint32_t AMatiere) {
        TypeRelationAssouplissementMatiereRessource r{};
        r.Diagnostic = ADiagnostic;
        r.GenreRessource = Classe;
        r.NumeroRessource = AClasse;
        r.NumeroMatiere = AMatiere;
        Inserer(B->XiRelationAssouplissementMatiereRessource(), r);
    }

    TServiceAssouplissementsEssai Service;
};

TEST_F(AssouplissementsFamilles, TheSetHoldsTheTwelveFamiliesInOrderOnTheSharedRelaxedGrid) {
    struct Cas {
        bool (*EstDeLaClasse)(TAssouplissement*);
        TypeGenreAssouplissement Genre;
        TypeDiagnostic Diagnostic;
        TypeGenresRessource Genres;
    };
    const auto de = []<class T>(T*) {
        return +[](TAssouplissement* A) { return dynamic_cast<T*>(A) != nullptr; };
    };
    const TypeGenresRessource prof{Professeur}, classes{Classe, PartieDivision};
    const Cas cas[] = {
        {de((TAssouplissementMaxHoraireRessource*)nullptr), aspMaxHoraireProf,
         DiagMaximumHoraireRessourceJourneeAB, prof},
        {de((TAssouplissementMaxHoraireRessource*)nullptr), aspMaxHoraireClasse,
         DiagMaximumHoraireRessourceJourneeAB, classes},
        {de((TAssouplissementPLG*)nullptr), aspPlageLibreGarantie, DiagPlageHoraireGarantie, prof},
        {de((TAssouplissementDJT*)nullptr), aspDemiJourneesTravailleesProf, DiagDemiJourneeTravaillee, prof},
        {de((TAssouplissementDJT*)nullptr), aspDemiJourneesTravailleesClasse, DiagDemiJourneeTravaillee,
         classes},
        {de((TAssouplissementMatieres*)nullptr), aspSuccessionMatiere, DiagSuccessionMatiere, classes},
        {de((TAssouplissementMatieres*)nullptr), aspMatieresIncompatiblesJournees,
         DiagMatieresIncompatiblesJournee, classes},
        {de((TAssouplissementMatieres*)nullptr), aspMaxHoraireMatiereAB, DiagMaximumHoraireMatiereJourneeAB,
         classes},
        {de((TAssouplissementPoidsPedagogiques*)nullptr), aspPoidsPedagogiqueJournee,
         DiagPoidsPedagogiquesJournee, classes},
        {de((TAssouplissementJEG*)nullptr), aspJoursEcourtesGarantisProf, DiagJoursEcourtesGarantis, prof},
        {de((TAssouplissementJEG*)nullptr), aspJoursEcourtesGarantisClasse, DiagJoursEcourtesGarantis,
         classes},
    };
    ASSERT_EQ(G_JeuDAssouplissements->Count(), 12);
    EXPECT_EQ(G_JeuDAssouplissements->NbAssouplissementsVrais(), 11);
    for (int32_t i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        TAssouplissement* a = G_JeuDAssouplissements->Element(i);
        EXPECT_TRUE(cas[i].EstDeLaClasse(a));
        EXPECT_EQ(a->Genre(), cas[i].Genre);
        EXPECT_EQ(a->Diagnostic(), cas[i].Diagnostic);
        EXPECT_EQ(a->GenresRessource(), cas[i].Genres);
        EXPECT_EQ(a->Domaine(), CDomainePlein);
    }
    TAssouplissement* pic = G_JeuDAssouplissements->Element(11);
    EXPECT_TRUE(dynamic_cast<TPseudoAssouplissementPicOccupation*>(pic));
    EXPECT_EQ(pic->Diagnostic(), DiagPicOccupation);
    EXPECT_EQ(pic->GenresRessource(), TypeGenresRessource{Salle});

    // A rebuild makes a new set, and the new grid points at it; freeing leaves neither.
    const TJeuDAssouplissements* ancien = G_JeuDAssouplissements.get();
    CreerJeuDAssouplissementsEtGrille(B);
    EXPECT_NE(G_JeuDAssouplissements.get(), ancien);
    ASSERT_TRUE(G_ValeursPlaces && G_ValeursPlaces->GrilleAssouplie());
    EXPECT_EQ(G_ValeursPlaces->GrilleAssouplie()->Assouplissements(), G_JeuDAssouplissements.get());
    LibererJeuDAssouplissementsEtGrille();
    EXPECT_FALSE(G_JeuDAssouplissements || G_ValeursPlaces);
}

TEST_F(AssouplissementsFamilles, SimpleThresholdMovesTheDeltaSetsItsDefaultAndReincrements) {
    auto& a = Membre<TAssouplissementMaxHoraireRessource>(0);
    a.SetPlus(2);
    EXPECT_EQ(B->ParametresCalculateur()->Valeurs().Assouplissements[aspMaxHoraireProf].Seuil1, 2);
    EXPECT_EQ(a.StrSeuilPlus(), u"2");
    for (auto [places, reste, respecte] : {std::tuple{3, 1, false}, {2, 0, true}, {-127, 127, false}}) {
        SCOPED_TRACE(places);
        TypeDeltaSeuilViolation d{};
        d.FPlacesSupp = int8_t(places);
        a.AjusterDeltaPourSeuilPlus(d);
        EXPECT_EQ(d.FPlacesSupp, reste); // signed bytes wrap
        EXPECT_EQ(d.FRespecte, respecte);
    }

    // Overrun of the responsible grid: 1 gives 2, 2 gives 1, 3 is refused.
    TValeursPlaces grille(InfoGrilleEssai(2, 4));
    TValeursIntermediaires vi(&grille);
    TViolable violable(DiagMaximumHoraireRessourceJourneeAB, nullptr);
    violable.ValeursIntermediairesResponsable = &vi;
    for (auto [valeur, resultat, increment] : {std::tuple{0, true, 2}, {-1, true, 1}, {-2, false, -7}}) {
        SCOPED_TRACE(valeur);
        vi.SetValeur(3, 5, valeur);
        int32_t i = -7;
        EXPECT_EQ(a.CalculerReincrement(3, 5, false, &violable, i), resultat);
        EXPECT_EQ(i, increment);
    }

    a.MettreSeuilParDefaut(false);
    EXPECT_EQ(a.StrSeuilPlus(), u"2");
    a.MettreSeuilParDefaut(true);
    EXPECT_EQ(a.StrSeuilPlus(), u"1");
    a.SetPlus(0);
    a.MettreSeuilParDefaut(false);
    EXPECT_EQ(a.StrSeuilPlus(), u"1");
    a.SetPlus(-3);
    EXPECT_EQ(a.StrSeuilPlus(), u"-3");
}

TEST_F(AssouplissementsFamilles, MaximumHoursOfAResourceByPartOfTheDayAClassPartAsItsClass) {
    auto& a = Membre<TAssouplissementMaxHoraireRessource>(1);
    const uint32_t k = UneClasse();
    ContraintesClasse(k, [](TypeContraintesClasse& c) {
        c.MaxHeuresMatin = 3;
        c.MaxHeuresApresMidi = 2;
        c.MaxHeuresParJour = 4;
    });
    const uint32_t partie = Partie(k);
    const struct {
        TypePlageViolation Plage;
        int8_t Places, Delta;
        bool Respecte;
        const char16_t* Libelle;
    } cas[] = {
        {pvMatinOuSoir, 6, 1, false, u"K5"}, {pvMatinOuSoir, 5, 0, true, u"K5"},
        {pvMatin, 5, 2, false, u"M3"},       {pvSoir, 2, 0, true, u"S2"},
        {pvJournee, 5, 1, false, u"J4"},     {pvSemaine, 3, 3, false, u"!BUG!"},
    };
    for (const auto& c : cas) {
        for (auto [genre, numero] : {std::pair{Classe, k}, {PartieDivision, partie}}) {
            SCOPED_TRACE(testing::Message() << int(c.Plage) << " genre " << int(genre));
            const TypeDeltaSeuilViolation d =
                a.DeltaSeuilNormal(Identite(genre, numero, c.Plage), QuantitePlaces(c.Places));
            EXPECT_EQ(d.FPlacesSupp, c.Delta);
            EXPECT_EQ(d.FRespecte, c.Respecte);
            EXPECT_EQ(a.StrSeuilNormal(Identite(genre, numero, c.Plage)), c.Libelle);
        }
    }
    // A genre without constraints reads every limit as 0.
    EXPECT_EQ(a.DeltaSeuilNormal(Identite(Salle, UneSalle(), pvMatin), QuantitePlaces(2)).FPlacesSupp, 2);
}

TEST_F(AssouplissementsFamilles, PedagogicalWeightsInPlacesOfTheLoadLimits) {
    auto& a = Membre<TAssouplissementPoidsPedagogiques>(8);
    B->ParametresGrille()->ChargerDecoupage(5, 2);
    TypeInfosPoids poids;
    poids.LimiteMatin = 3;
    poids.LimiteApMidi = 2;
    poids.LimiteJournee = 70; // 140 places: a signed byte wraps, the label does not
    B->ParametresCalculateur()->SetInfosPoids(poids);
    const uint32_t k = UneClasse();
    const struct {
        TypePlageViolation Plage;
        int8_t Places, Delta;
        bool Respecte;
        const char16_t* Libelle;
    } cas[] = {
        {pvMatin, 7, 1, false, u"M6"},       {pvMatin, 6, 0, true, u"M6"},
        {pvSoir, 5, 1, false, u"S4"},        {pvMatinOuSoir, 9, -1, true, u"K10"},
        {pvJournee, 5, 121, false, u"J140"}, {pvSemaine, 3, 1, false, u"!BUG!"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Plage));
        const TypeIdentiteViolation id = Identite(Classe, k, c.Plage, DiagPoidsPedagogiquesJournee);
        const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(id, QuantitePlaces(c.Places));
        EXPECT_EQ(d.FPlacesSupp, c.Delta);
        EXPECT_EQ(d.FRespecte, c.Respecte);
        EXPECT_EQ(a.StrSeuilNormal(id), c.Libelle);
    }

    // Beyond the simple rule, the largest excess over the mother constraint's grids decides, for
    // an increment of 1.
    TValeursPlaces grille(InfoGrilleEssai(2, 4));
    TValeursIntermediaires vi(&grille);
    vi.SetValeur(1, 0, -4); // excess 5 on the responsible grid: the simple rule refuses
    TViolable violable(DiagPoidsPedagogiquesJournee, nullptr);
    violable.ValeursIntermediairesResponsable = &vi;
    for (auto [seuil, resultat, increment] : {std::tuple{2, true, 1}, {-1, false, -7}}) {
        SCOPED_TRACE(seuil);
        a.SetPlus(int8_t(seuil));
        int32_t i = -7;
        // No mother constraint: no grid of it has an excess.
        EXPECT_EQ(a.CalculerReincrement(1, 0, false, &violable, i), resultat);
        EXPECT_EQ(i, increment);
    }
}

TEST_F(AssouplissementsFamilles, SubjectsAreRelaxableOnlyForTheRecordedClassAndSubjects) {
    auto& succession = Membre<TAssouplissementMatieres>(5);
    auto& maxMatiere = Membre<TAssouplissementMatieres>(7);
    const uint32_t k = UneClasse(), partie = Partie(k), m1 = UneMatiere(), m2 = UneMatiere();
    const uint32_t cSucc = ContrainteMatiere(k, m1, m2, SuccessionInterdite, 0);
    const uint32_t cDJ = ContrainteMatiere(k, m1, m2, MaxHDemiJournee, 3);
    const uint32_t cJ = ContrainteMatiere(k, m2, m1, MaxHJournee, 4);
    const uint32_t cAutre = ContrainteMatiere(k, m1, m2, OrdreHebdo, 2);

    const TypeIdentiteViolation id =
        Identite(PartieDivision, partie, pvJournee, DiagSuccessionMatiere, cSucc);
    MatiereAssouplie(DiagSuccessionMatiere, k, m1);
    EXPECT_FALSE(succession.ConditionEnPlus(id));                // the second subject is not listed
    MatiereAssouplie(DiagMaximumHoraireMatiereJourneeAB, k, m2); // another family's
    EXPECT_FALSE(succession.ConditionEnPlus(id));
    MatiereAssouplie(DiagSuccessionMatiere, k, m2);
    EXPECT_TRUE(succession.ConditionEnPlus(id));
    EXPECT_TRUE(succession.MatiereAssouplieRessource(Classe, k, m1));
    EXPECT_FALSE(succession.MatiereAssouplieRessource(PartieDivision, 999, m1));
    // A diagnostic that names no subject needs nothing recorded.
    EXPECT_TRUE(maxMatiere.ConditionEnPlus(Identite(Classe, k, pvJournee, DiagPicOccupation)));

    const struct {
        TypeDiagnostic Diagnostic;
        uint32_t Contrainte;
        int8_t Places, Delta;
        bool Respecte;
        const char16_t* Libelle;
    } cas[] = {
        {DiagSuccessionMatiere, cSucc, 1, 1, false, u"0"},
        {DiagSuccessionMatiere, cSucc, 0, 0, true, u"0"},
        {DiagMatieresIncompatiblesJournee, cSucc, 1, 0, true, u"1"},
        {DiagMatieresIncompatiblesDeuxJours, cSucc, 3, 2, false, u"1"},
        {DiagMaximumHoraireMatiereJourneeAB, cDJ, 5, 2, false, u"DJ3"},
        {DiagMaximumHoraireMatiereMatinOuSoirQ, cJ, 4, 0, true, u"J4"},
        {DiagMaximumHoraireMatiereJourneeAB, cAutre, 3, 1, false, u"!BUG!"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(int(c.Diagnostic));
        const TypeIdentiteViolation i = Identite(Classe, k, pvJournee, c.Diagnostic, c.Contrainte);
        const TypeDeltaSeuilViolation d = maxMatiere.DeltaSeuilNormal(i, QuantitePlaces(c.Places));
        EXPECT_EQ(d.FPlacesSupp, c.Delta);
        EXPECT_EQ(d.FRespecte, c.Respecte);
        EXPECT_EQ(maxMatiere.StrSeuilNormal(i), c.Libelle);
    }
}

std::vector<std::tuple<int, int, uint32_t, uint32_t, bool>> g_Appels;
bool Noter(TypeDiagnostic ADiagnostic, TypeGenreRessource AGenre, uint32_t ARessource, uint32_t AMatiere,
           bool AAssoupli) {
    g_Appels.emplace_back(int(ADiagnostic), int(AGenre), ARessource, AMatiere, AAssoupli);
    return AMatiere != 99;
}

TEST_F(AssouplissementsFamilles, SubjectsAreAddedAndRemovedInListOrderThroughTheClientRoutine) {
    auto& a = Membre<TAssouplissementMatieres>(6);
    const uint32_t matieres[] = {4, 2};
    EXPECT_THROW(a.AjouterMatieres(7, matieres), Exception); // no routine wired
    G_ModifierAssouplissementMatiere = &Noter;
    g_Appels.clear();
    a.AjouterMatieres(7, matieres);
    a.EnleverMatieres(7, std::span<const uint32_t>(matieres, 1));
    using A = std::tuple<int, int, uint32_t, uint32_t, bool>;
    const int d = int(DiagMatieresIncompatiblesJournee), c = int(Classe);
    EXPECT_EQ(g_Appels, (std::vector<A>{{d, c, 7, 4, true}, {d, c, 7, 2, true}, {d, c, 7, 4, false}}));
    // A refused change is not reported as done.
    const uint32_t refusee[] = {99, 5};
    EXPECT_THROW(a.AjouterMatieres(7, refusee), Exception);
}

class PlageLibreGarantie : public AssouplissementsFamilles {
protected:
    void SetUp() override {
        AssouplissementsFamilles::SetUp();
        B->ParametresGrille()->ChargerJoursLibres({}); // no free half-day in the grid
        Prof1 = Prof();
        ContraintesProf(Prof1, [](TypeContraintesProfesseur& c) {
            c.JoursLibresGarantis = 1;
            c.DemiJoursLibresGarantis = 0;
        });
    }
    TAssouplissementPLG& A() { return Membre<TAssouplissementPLG>(2); }
    uint32_t Prof1 = 0;
};

TEST_F(PlageLibreGarantie, AFreeDaySatisfiesTheGuaranteeALunchCourseCutsItToAHalfDay) {
    const TypeTotauxDemiJours plein{1, 0, 1}, vide{0, 0, 0}, midi{0, 1, 0};
    const struct {
        const char* Nom;
        TypeTotauxDemiJours Jour2;
        TypeJoursSemaine Ignores;
        int8_t Jours, DemiJours;
        bool Respecte;
    } cas[] = {
        {"jour libre", vide, {}, 0, 0, true},
        {"cours de midi", midi, {}, 1, -1, false},
        // An ignored day is never taken as the free day; its half-days still count.
        {"jour ignore", vide, {2}, 1, -2, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        B->ParametresCalculateur()->SetJourneesAIgnorer(c.Ignores);
        const TypeDeltaSeuilViolation d = A().DeltaSeuilNormal(
            Identite(Professeur, Prof1, pvSemaine), DemiJours({plein, plein, c.Jour2, plein, plein}));
        EXPECT_EQ(d.FPLG.FNbJoursHorsGarantie, c.Jours);
        EXPECT_EQ(d.FPLG.FNbDemiJoursHorsGarantie, c.DemiJours);
        EXPECT_EQ(d.FRespecte, c.Respecte);
    }
}

TEST_F(PlageLibreGarantie, GridFreeHalfDaysAreTakenFirstAndTheRelaxedThresholdTradesDaysForHalfDays) {
    // Day 4 is free in the afternoon in the grid: with days 1 and 4 empty, day 4 is chosen, and
    // day 1 then leaves two free half-days beyond the guarantee.
    TypeDemiJoursLibres libres{};
    libres[ApresMidi][4] = true;
    B->ParametresGrille()->ChargerJoursLibres(libres);
    const TypeTotauxDemiJours plein{1, 0, 1}, vide{0, 0, 0};
    TypeDeltaSeuilViolation d = A().DeltaSeuilNormal(Identite(Professeur, Prof1, pvSemaine),
                                                     DemiJours({plein, vide, plein, plein, vide}));
    EXPECT_EQ(d.FPLG.FNbJoursHorsGarantie, 0);
    EXPECT_EQ(d.FPLG.FNbDemiJoursHorsGarantie, -2);

    // One missing day, no missing half-day: the first unit turns the day into a half-day, the
    // second covers it.
    for (auto [seuil, jours, demiJours, respecte] :
         {std::tuple{1, 0, 1, false}, {2, 0, 0, true}, {0, 1, 0, false}}) {
        SCOPED_TRACE(seuil);
        A().SetMoinsDemiJourneesLibres(int8_t(seuil));
        TypeDeltaSeuilViolation r{};
        r.FPLG.FNbJoursHorsGarantie = 1;
        A().AjusterDeltaPourSeuilPlus(r);
        EXPECT_EQ(r.FPLG.FNbJoursHorsGarantie, jours);
        EXPECT_EQ(r.FPLG.FNbDemiJoursHorsGarantie, demiJours);
        EXPECT_EQ(r.FRespecte, respecte);
    }

    EXPECT_EQ(A().StrSeuilNormal(Identite(Professeur, Prof1)), u"J1DJ0");
    B->ParametresCalculateur()->SetJourneesAIgnorer({3, 1});
    EXPECT_EQ(A().StrSeuilNormal(Identite(Professeur, Prof1)), u"J1DJ0 (sauf 1,3) ");
    A().SetMoinsDemiJourneesLibres(0);
    A().MettreSeuilParDefaut(false);
    EXPECT_EQ(A().StrSeuilPlus(), u"1");
}

TEST_F(AssouplissementsFamilles, ShortenedDaysCountOnlyAGuaranteeWithHours) {
    auto& a = Membre<TAssouplissementJEG>(9);
    TypeQuantiteViolation q{};
    for (TypeJourViole j = 0; j < 5; ++j)
        q.SetLimitesAuPlus(j, {int8_t(j == 0 ? 0 : 1), 1}); // day 0 not early
    const struct {
        uint32_t Jours, Heures;
        int8_t AuPlusTot;
        bool Respecte;
    } cas[] = {{2, 0, -1, true}, {2, 2, 1, false}, {1, 2, 0, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Heures);
        const uint32_t p = Prof();
        ContraintesProf(p, [&](TypeContraintesProfesseur& x) {
            x.JoursEcourtesAuPlusTotGarantis = c.Jours;
            x.NombreHeuresEcourteesAuPlusTot = c.Heures;
            x.JoursEcourtesAuPlusTardGarantis = 0;
        });
        const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(Identite(Professeur, p, pvSemaine), q);
        EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTot, c.AuPlusTot);
        EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTard, 0); // no late guarantee, no day without a late start
        EXPECT_EQ(d.FRespecte, c.Respecte);
    }
    a.SetMoinsDemiJoursEcourtesGarantis(1);
    TypeDeltaSeuilViolation d{};
    d.FJEG.FNbJoursHorsGarantieAuPlusTot = 2;
    d.FJEG.FNbJoursHorsGarantieAuPlusTard = 1;
    a.AjusterDeltaPourSeuilPlus(d); // the larger side first
    EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTot, 1);
    EXPECT_EQ(d.FJEG.FNbJoursHorsGarantieAuPlusTard, 1);
    EXPECT_FALSE(d.FRespecte);

    // The label is the resource's shortened-days summary, a class part's that of its class; the
    // cursor of the class table is left where it was.
    const uint32_t k = UneClasse(), autre = UneClasse(), partie = Partie(k);
    ContraintesClasse(k, [](TypeContraintesClasse& x) {
        x.JoursEcourtesAuPlusTotGarantis = 2;
        x.NombreHeuresEcourteesAuPlusTot = 1;
    });
    B->XiClasse()->GestionCourant()->Acceder(autre);
    const String attendu = [&] {
        B->XiClasse()->GestionCourant()->Acceder(k);
        String t = TexteJoursEcourtesClasse();
        B->XiClasse()->GestionCourant()->Acceder(autre);
        return t;
    }();
    EXPECT_NE(attendu, u"*-*");
    auto& classes = Membre<TAssouplissementJEG>(10);
    EXPECT_EQ(classes.StrSeuilNormal(Identite(PartieDivision, partie)), attendu);
    EXPECT_EQ(classes.StrSeuilNormal(Identite(Classe, k)), attendu);
    EXPECT_EQ(B->XiClasse()->GestionCourant()->NumeroArticleCourant(), autre);
    EXPECT_EQ(classes.StrSeuilNormal(Identite(Salle, 1)), u"");
}

TEST_F(AssouplissementsFamilles, WorkedHalfDaysAgainstTheResourcesMaxima) {
    auto& a = Membre<TAssouplissementDJT>(4);
    const TypeTotauxDemiJours matin{1, 0, 0}, soir{0, 0, 1}, jour{1, 0, 1}, midi{0, 1, 0}, rien{0, 0, 0};
    const TypeQuantiteViolation q = DemiJours({matin, jour, jour, soir, midi, rien, rien});
    const struct {
        uint32_t MaxM, MaxS;
        bool DemiJournee;
        int8_t Matins, Soirs, DemiJours, JoursPleins;
        bool Respecte;
        const char16_t* Libelle;
    } cas[] = {
        // Without a morning maximum (8) the morning delta stays non-positive, but the half-day
        // delta still counts 8 for the mornings.
        {8, 2, false, -5, 1, 7 - 10, 0, false, u"S2"},
        {2, 3, true, 1, 0, 7 - 5, 2, false, u"M2S3JP0"},
        {8, 8, false, -5, -5, 7 - 16, 0, true, u""},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.MaxM * 10 + c.MaxS);
        const uint32_t k = UneClasse();
        ContraintesClasse(k, [&](TypeContraintesClasse& x) {
            x.MaxMatinsTravailles = c.MaxM;
            x.MaxApresMidisTravailles = c.MaxS;
            x.TravailEnDemiJournee = c.DemiJournee;
        });
        const uint32_t partie = Partie(k);
        const TypeDeltaSeuilViolation d = a.DeltaSeuilNormal(Identite(PartieDivision, partie, pvSemaine), q);
        EXPECT_EQ(d.FDJT.FDeltaMatinsTravailles, c.Matins);
        EXPECT_EQ(d.FDJT.FDeltaSoirsTravailles, c.Soirs);
        EXPECT_EQ(d.FDJT.FDeltaDemiJoursTravailles, c.DemiJours);
        EXPECT_EQ(d.FDJT.FDeltaJoursPleinsTravailles, c.JoursPleins);
        EXPECT_EQ(d.FRespecte, c.Respecte);
        EXPECT_EQ(a.StrSeuilNormal(Identite(Classe, k)), c.Libelle);
    }

    a.SetPlusMatinEtSoir(1, 2);
    EXPECT_EQ(a.StrSeuilPlus(), u"m1/s2");
    TypeDeltaSeuilViolation d{};
    d.FDJT = {1, 2, 3, 2};
    a.AjusterDeltaPourSeuilPlus(d);
    EXPECT_EQ(std::tuple(d.FDJT.FDeltaMatinsTravailles, d.FDJT.FDeltaSoirsTravailles,
                         d.FDJT.FDeltaDemiJoursTravailles, d.FDJT.FDeltaJoursPleinsTravailles),
              std::tuple(int8_t(0), int8_t(0), int8_t(0), int8_t(0)));
    EXPECT_TRUE(d.FRespecte);
    // Both thresholds 0 only are replaced by the default.
    a.SetPlusMatinEtSoir(0, 3);
    a.MettreSeuilParDefaut(false);
    EXPECT_EQ(a.StrSeuilPlus(), u"m0/s3");
    a.SetPlusMatinEtSoir(0, 0);
    a.MettreSeuilParDefaut(false);
    EXPECT_EQ(a.StrSeuilPlus(), u"m1/s1");
}

TEST_F(AssouplissementsFamilles, OccupationPeakOfARoomAgainstItsOccurrences) {
    TAssouplissement* a = G_JeuDAssouplissements->Element(11);
    const uint32_t salle = UneSalle(2);
    for (auto [places, delta, respecte] : {std::tuple{2, 0, true}, {3, 1, false}, {1, -1, true}}) {
        const TypeDeltaSeuilViolation d = a->DeltaSeuilNormal(
            Identite(Salle, salle, pvInvalide, DiagPicOccupation), QuantitePlaces(int8_t(places)));
        EXPECT_EQ(d.FPlacesSupp, delta) << places;
        EXPECT_EQ(d.FRespecte, respecte) << places;
    }
}

} // namespace
