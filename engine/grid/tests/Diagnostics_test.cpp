// Placement diagnostics: recording filters, subjects, single place, resource entries and their
// pages, the location slot, the range colours; and the constraint context they read.

#include "engine/grid/ContexteContraintes.h"
#include "engine/grid/Diagnostics.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Two days of five places; weeks 1 to 10 recorded; a course of two places.
class DiagnosticsGrille : public ::testing::Test {
protected:
    void SetUp() override {
        Contexte.InfoBase.JoursParSemaine = 2;
        Contexte.InfoBase.PlacesParJour = 5;
        Contexte.InfoBase.PlacesParSemaine = 10;
        Contexte.CoursAEvaluer.Duree = 2;
        Contexte.RessourceAEvaluer = {Professeur, 4};
        D.Initialiser(&Contexte);
    }
    TContexteContraintes Contexte;
    TDiagnostics D{nullptr, 10, SemainesEssai({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
};

// Initialiser empties every kind written, whether few kinds were (emptied one by one) or many,
// the last kinds of the enumeration included, and so does a copy's Initialiser.
TEST(DiagnosticStore, InitialiserEmptiesEveryKindWritten) {
    const TypeDiagnostic dernier = TypeDiagnostic(NombreDiagnostics - 1);
    for (size_t kinds : {size_t(1), size_t(8), size_t(9), NombreDiagnostics - 1}) {
        SCOPED_TRACE(testing::Message() << kinds << " kinds");
        TDiagnostic d(12, CMasqueDomaine);
        for (size_t k = 0; k < kinds; ++k) {
            // Counted down from the last kind: the word above the first 64 kinds is written first.
            const TypeDiagnostic diag = TypeDiagnostic(size_t(dernier) - k);
            d.Ajouter(SemainesEssai({2, 52}), uint32_t(k % 12), diag, 0, 0);
            d.Ajouter(SemainesEssai({5}), 11, diag, 0, 0);
        }
        std::unique_ptr<TDiagnostic> copie;
        TDiagnostic::Duplicate(&d, copie);
        EXPECT_EQ(copie->GetDiagnostics(CMasqueDomaine, 11).Contains(dernier), true);
        for (TDiagnostic* x : {&d, copie.get()}) {
            x->Initialiser();
            for (uint32_t p = 0; p < 12; ++p) EXPECT_TRUE(x->GetDiagnostics(CMasqueDomaine, p).Empty()) << p;
        }
        // A second evaluation's kind alone: the first one's are gone for good.
        d.Ajouter(SemainesEssai({3}), 4, DiagOccupe, 0, 0);
        d.Initialiser();
        for (uint32_t p = 0; p < 12; ++p) EXPECT_TRUE(d.GetDiagnostics(CMasqueDomaine, p).Empty()) << p;
    }
}

TEST_F(DiagnosticsGrille, RecordingKeepsToTheFilterAndIgnoresNoCause) {
    D.Ajouter(11, 0, DiagVoeuCours, DiagnoPourCours);            // outside the filter
    D.Ajouter(3, 0, DiagAucun, DiagnoPourCours);                 // no cause
    D.Ajouter(SemainesEssai({20, 30}), 0, DiagOccupe, DiagnoPourRessource);
    for (uint32_t e : {0u, 2u}) EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, 0, e).Empty()) << e;
    EXPECT_EQ(D.DiagnosticRessource(Professeur, 4, false), nullptr);

    D.Ajouter(SemainesEssai({3, 30}), 1, DiagOccupe, DiagnoPourRessource);
    EXPECT_EQ(D.GetDiagnostics(SemainesEssai({3}), 1, TDiagnostics::IndiceTotal), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(D.GetDiagnostics(SemainesEssai({30}), 1, TDiagnostics::IndiceTotal).Empty());
    EXPECT_EQ(D.Diagnostic(0).GetDiagnosticsSemaine(3, 1), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(D.Diagnostic(0).GetDiagnosticsSemaine(30, 1).Empty());
    EXPECT_EQ(D.DiagnosticsRessourceNumeroDuGenre(Professeur, 4, CMasqueDomaine, 1), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, 1, TDiagnostics::IndiceCours).Empty());
}

// A store holds its per-place cases only once written: reads before that, a copy of it and an
// emptied place all answer nothing, and the first write shows at its place only.
TEST(DiagnosticStore, ReadsBeforeAnyWriteAnswerNothing) {
    TDiagnostic d(12, SemainesEssai({1, 2, 3}));
    std::unique_ptr<TDiagnostic> copie;
    TDiagnostic::Duplicate(&d, copie);
    for (const TDiagnostic* x : {&d, copie.get()})
        for (uint32_t p = 0; p < 12; ++p) {
            EXPECT_TRUE(x->GetDiagnostics(CMasqueDomaine, p).Empty()) << p;
            EXPECT_TRUE(x->GetDiagnosticsSemaine(2, p).Empty()) << p;
            EXPECT_EQ(x->GetMatieres(p)[DiagOccupe], TypeMatieresDuDiagnostic{}) << p;
        }
    d.Initialiser();
    d.SetDiagnostics(CMasqueDomaine, 4, {});
    EXPECT_TRUE(d.GetDiagnostics(CMasqueDomaine, 4).Empty());
    d.SetMatieres(DiagOccupe, 11, 5, 6);
    d.Ajouter(SemainesEssai({2}), 7, DiagOccupe, 0, 0);
    for (uint32_t p = 0; p < 12; ++p)
        EXPECT_EQ(d.GetDiagnosticsSemaine(2, p), p == 7 ? TypeDiagnostics{DiagOccupe} : TypeDiagnostics{}) << p;
    EXPECT_EQ(d.GetMatieres(11)[DiagOccupe], (TypeMatieresDuDiagnostic{5, 6, 0, 0}));
    d.Initialiser();
    for (uint32_t p : {7u, 11u}) {
        EXPECT_TRUE(d.GetDiagnostics(CMasqueDomaine, p).Empty()) << p;
        EXPECT_EQ(d.GetMatieres(p)[DiagOccupe], TypeMatieresDuDiagnostic{}) << p;
    }
    // Subjects written at a place listed after another place of the same word go too.
    d.Ajouter(SemainesEssai({2}), 3, DiagOccupe, 0, 0);
    d.SetMatieres(DiagOccupe, 5, 8, 9);
    d.Initialiser();
    EXPECT_EQ(d.GetMatieres(5)[DiagOccupe], TypeMatieresDuDiagnostic{});
    EXPECT_TRUE(d.GetDiagnostics(CMasqueDomaine, 3).Empty());
}

TEST_F(DiagnosticsGrille, SubjectPairs) {
    struct Cas {
        uint32_t Mat1, Mat2;
        TypeMatieresDuDiagnostic Attendu;
    };
    const Cas cas[] = {
        {0, 9, {}},             // no subject: nothing
        {5, 6, {5, 6, 0, 0}},   // first pair
        {5, 6, {5, 6, 0, 0}},   // the same again does not fill the second slot
        {7, 8, {5, 6, 7, 8}},   // second pair
        {9, 10, {5, 6, 7, 8}},  // a third is dropped
    };
    for (const Cas& c : cas) {
        D.Ajouter(2, 3, DiagSuccessionMatiere, DiagnoPourCours, c.Mat1, c.Mat2);
        EXPECT_EQ(D.Diagnostic(TDiagnostics::IndiceCours).GetMatieres(3)[DiagSuccessionMatiere], c.Attendu)
            << c.Mat1;
    }
    EXPECT_EQ(D.Diagnostic(0).GetMatieres(3)[DiagSuccessionMatiere], (TypeMatieresDuDiagnostic{5, 6, 7, 8}));
}

TEST_F(DiagnosticsGrille, SinglePlace) {
    Contexte.OptionsEvaluation.Include(oeAvecPlaceUnique);
    Contexte.CoursAEvaluer.PlaceUnique = 2;
    D.Ajouter(1, 1, DiagVoeuCours, DiagnoPourCours);
    D.Ajouter(CMasqueDomaine, 1, DiagVoeuCours, DiagnoPourCours);
    D.Ajouter(1, 2, DiagRecreation, DiagnoPourCours);
    D.AjouterPourPlage(CMasqueDomaine, 0, 4, DiagOccupe, DiagnoPourCours);
    EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, 1, 0).Empty());
    EXPECT_EQ(D.GetDiagnostics(CMasqueDomaine, 2, 0), TypeDiagnostics{DiagRecreation});
    for (uint32_t p = 0; p <= 4; ++p) EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, p, 1).Empty()) << p;
}

// A run of places recorded for one cause in one call leaves every entry as the same records
// made one by one: weeks outside the filter dropped, a place the single place leaves out, a run
// wholly outside (no resource entry made), for the course and for a resource, over places
// written before with another cause, and Initialiser empties them all.
TEST_F(DiagnosticsGrille, ARunOfPlacesIsRecordedAsItsPlacesOneByOne) {
    using P = TDiagnostics::TypeSemainesALaPlace;
    const uint64_t dansFiltre = SemainesEssai({2, 3}).Semaines(), aCheval = SemainesEssai({9, 12}).Semaines(),
                   dehors = SemainesEssai({20}).Semaines();
    struct TCas {
        const char* Nom;
        std::vector<P> Places;
        TypeGenreDiagnostic Genre;
        bool PlaceUnique;
    } const cas[] = {
        {"resource", {{7, dansFiltre}, {0, aCheval}, {3, dehors}, {9, dansFiltre}}, DiagnoPourRessource, false},
        {"course", {{4, aCheval}, {5, dansFiltre}}, DiagnoPourCours, false},
        {"outside the filter", {{1, dehors}, {2, dehors}}, DiagnoPourRessource, false},
        {"single place", {{1, dansFiltre}, {2, aCheval}, {6, dansFiltre}}, DiagnoPourRessource, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Contexte.OptionsEvaluation = c.PlaceUnique ? TypeOptionsEvaluation{oeAvecPlaceUnique} : TypeOptionsEvaluation{};
        Contexte.CoursAEvaluer.PlaceUnique = 2;
        TDiagnostics unParUn{nullptr, 10, SemainesEssai({1, 2, 3, 4, 5, 6, 7, 8, 9, 10})};
        unParUn.Initialiser(&Contexte);
        D.Initialiser(&Contexte);
        for (TDiagnostics* d : {&D, &unParUn}) d->Ajouter(SemainesEssai({4}), 7, DiagVoeuCours, DiagnoPourCours);
        D.AjouterSurPlaces(c.Places, DiagOccupe, c.Genre);
        for (const P& e : c.Places) unParUn.Ajouter(TypeDomaine::DepuisBits(e.Semaines), e.Place, DiagOccupe, c.Genre);
        ASSERT_EQ(D.NombreEntrees(), unParUn.NombreEntrees());
        for (uint32_t i = 0; i < D.NombreEntrees() && D.Entree(i).ODiagnostic; ++i)
            for (uint32_t p = 0; p <= 10; ++p)
                for (uint32_t w = 1; w <= 52; ++w)
                    ASSERT_EQ(D.Diagnostic(i).GetDiagnosticsSemaine(w, p), unParUn.Diagnostic(i).GetDiagnosticsSemaine(w, p))
                        << i << " " << p << " " << w;
        EXPECT_EQ(D.Entree(3).NumeroArticle, c.Genre == DiagnoPourRessource && c.Places[0].Semaines != dehors ? 4u : 0u);
        D.Initialiser(&Contexte);
        for (uint32_t p = 0; p < 10; ++p)
            EXPECT_TRUE((D.GetDiagnostics(CMasqueDomaine, p, 0) - TypeDiagnostics{DiagHorsGrille}).Empty()) << p;
    }
}

TEST_F(DiagnosticsGrille, LunchDiagnosticsNeverTogether) {
    D.Ajouter(SemainesEssai({1}), 0, DiagDemiPensionPasDeService, DiagnoPourCours);
    D.Ajouter(SemainesEssai({1, 2}), 0, DiagDemiPensionMaximaDepasses, DiagnoPourCours);
    EXPECT_EQ(D.GetDiagnostics(SemainesEssai({1, 2}), 0, 0), TypeDiagnostics{DiagDemiPensionPasDeService});
    EXPECT_EQ(D.Diagnostic(0).GetDiagnosticsSemaine(1, 0), TypeDiagnostics{DiagDemiPensionPasDeService});
    EXPECT_EQ(D.GetDiagnostics(SemainesEssai({2}), 0, 0), TypeDiagnostics{DiagDemiPensionMaximaDepasses});
}

TEST_F(DiagnosticsGrille, InitialiserMarksPlacesOutOfTheGrid) {
    // A course of two places cannot start at the last place of a day.
    for (uint32_t p = 0; p < 10; ++p) {
        const bool hors = p == 4 || p == 9;
        EXPECT_EQ(D.GetDiagnostics(CMasqueDomaine, p, 0).Contains(DiagHorsGrille), hors) << p;
        EXPECT_EQ(D.GetDiagnostics(CMasqueDomaine, p, 2).Contains(DiagHorsGrille), hors) << p;
    }
    EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, D.PlaceEmplacement(), 0).Empty());
}

TEST_F(DiagnosticsGrille, InitialiserEmptiesEverythingWritten) {
    for (uint32_t p : {0u, 3u, 8u}) D.Ajouter(CMasqueDomaine, p, DiagVoeuCours, DiagnoPourCours, 4, 5);
    D.Diagnostic(0).SetMatieres(DiagRecreation, 6, 7, 8);
    D.SetDiagnostics(SemainesEssai({2}), 1, 0, {DiagPicOccupation});
    D.AjouterPourPlage(CMasqueDomaine, 0, 10, DiagOccupe, DiagnoPourCours);
    Contexte.CoursAEvaluer.Duree = 1; // nothing out of the grid
    D.Initialiser(&Contexte);
    for (uint32_t e = 0; e < 3; ++e)
        for (uint32_t p = 0; p <= 10; ++p) {
            EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, p, e).Empty()) << e << " " << p;
            EXPECT_EQ(D.Diagnostic(e).GetMatieres(p), TypeMatieresParDiagnostic{}) << e << " " << p;
        }
}

TEST_F(DiagnosticsGrille, ResourceEntriesGrowByPagesAndInitialiserCutsBack) {
    for (uint32_t r = 1; r <= 25; ++r) D.AjouterPourRessource(Salle, r, SemainesEssai({1}), 0, DiagOccupe,
                                                                   DiagnoPourRessource);
    EXPECT_EQ(D.NombrePages(), 3u);
    EXPECT_EQ(D.NombreEntrees(), 31u);
    // Every resource found again, none made twice.
    for (uint32_t r = 25; r >= 1; --r) ASSERT_NE(D.DiagnosticRessource(Salle, r, false), nullptr) << r;
    D.AjouterPourRessource(Salle, 7, SemainesEssai({2}), 0, DiagRecreation, DiagnoPourRessource);
    EXPECT_EQ(D.NombreEntrees(), 31u);
    EXPECT_EQ(D.DiagnosticRessource(Salle, 7, false)->GetDiagnostics(CMasqueDomaine, 0),
              (TypeDiagnostics{DiagRecreation, DiagOccupe}));

    D.Initialiser(&Contexte);
    EXPECT_EQ(D.NombrePages(), 1u);
    EXPECT_EQ(D.NombreEntrees(), 11u);
    EXPECT_EQ(D.DiagnosticRessource(Salle, 7, false), nullptr);
    // An entry made again starts empty (its object comes back from the reserve).
    EXPECT_TRUE(D.DiagnosticRessource(Salle, 7, true)->GetDiagnostics(CMasqueDomaine, 0).Empty());
}

TEST_F(DiagnosticsGrille, CumulsAndWalk) {
    D.AjouterPourRessource(Salle, 1, SemainesEssai({1}), 0, DiagOccupe, DiagnoPourRessource);
    D.AjouterPourRessource(Professeur, 1, SemainesEssai({1}), 0, DiagVoeuRessource, DiagnoPourRessource);
    D.AjouterPourRessource(Classe, 2, SemainesEssai({2}), 0, DiagRecreation, DiagnoPourRessource);
    const TypeDomaine s1 = SemainesEssai({1});
    EXPECT_EQ(D.DiagnosticsCumulRessources(s1, 0), (TypeDiagnostics{DiagOccupe, DiagVoeuRessource}));
    EXPECT_EQ(D.DiagnosticsCumulRessourcesSalles(CMasqueDomaine, 0), TypeDiagnostics{DiagOccupe});
    EXPECT_EQ(D.DiagnosticsCumulRessourcesNonSalles(CMasqueDomaine, 0),
              (TypeDiagnostics{DiagVoeuRessource, DiagRecreation}));
    EXPECT_TRUE(D.DiagnosticsCumulRessources(SemainesEssai({40}), 0).Empty());
    // After a cumul the last entry is still found.
    EXPECT_NE(D.DiagnosticRessource(Classe, 2, false), nullptr);

    std::vector<uint32_t> vus;
    EXPECT_TRUE(D.ParcourirDiagnosticsBrutsRessources([&vus](TBaseXiBrv*, TypeElementTableDiagno& AElement) {
        vus.push_back(AElement.NumeroArticle);
        return AElement.GenreRessource == Professeur && AElement.NumeroArticle == 1;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{0, 1, 1}));
    vus.clear();
    EXPECT_FALSE(D.ParcourirDiagnosticsBrutsRessources([&vus](TBaseXiBrv*, TypeElementTableDiagno& AElement) {
        vus.push_back(AElement.NumeroArticle);
        return false;
    }));
    EXPECT_EQ(vus, (std::vector<uint32_t>{0, 1, 1, 2}));
}

TEST_F(DiagnosticsGrille, LocationSlotCopiedToAPlace) {
    const uint32_t slot = D.PlaceEmplacement();
    D.Ajouter(SemainesEssai({1, 2}), slot, DiagOccupe, DiagnoPourRessource);
    D.Ajouter(SemainesEssai({1}), slot, DiagVoeuCours, DiagnoPourCours);
    D.AjouterPourPlage(SemainesEssai({1}), slot, slot, DiagRecreation, DiagnoPourCours);
    D.Ajouter(SemainesEssai({1, 5}), 3, DiagPicOccupation, DiagnoPourCours); // replaced, week 5 too

    D.RecopierDiagnoEmplacementALaPlace(SemainesEssai({1}), 3);
    EXPECT_EQ(D.GetDiagnostics(CMasqueDomaine, 3, 0), (TypeDiagnostics{DiagOccupe, DiagVoeuCours}));
    EXPECT_EQ(D.GetDiagnostics(CMasqueDomaine, 3, 2), TypeDiagnostics{DiagVoeuCours});
    EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, 3, 1).Empty()); // ranges are not copied
    EXPECT_EQ(D.DiagnosticsRessourceNumeroDuGenre(Professeur, 4, CMasqueDomaine, 3), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(D.GetDiagnostics(SemainesEssai({2}), 3, 0).Empty()); // only the weeks given

    // From another object: every entry but the ranges, resources matched by genre and number.
    TDiagnostics copie(D);
    TDiagnostics autre(nullptr, 10, CMasqueDomaine);
    autre.Initialiser(&Contexte);
    autre.AjouterPourRessource(Professeur, 4, SemainesEssai({1}), 3, DiagRecreation, DiagnoPourRessource);
    copie.RecopierDiagnosticsALaPlace(autre, SemainesEssai({1}), 3);
    EXPECT_EQ(copie.GetDiagnostics(CMasqueDomaine, 3, 0), TypeDiagnostics{DiagRecreation});
    EXPECT_TRUE(copie.GetDiagnostics(CMasqueDomaine, 3, 2).Empty());
    EXPECT_EQ(copie.DiagnosticsRessourceNumeroDuGenre(Professeur, 4, CMasqueDomaine, 3),
              TypeDiagnostics{DiagRecreation});
    // The original is untouched by its copy's changes.
    EXPECT_EQ(D.GetDiagnostics(CMasqueDomaine, 3, 0), (TypeDiagnostics{DiagOccupe, DiagVoeuCours}));

    const std::unique_ptr<TDiagnostics> vide = TDiagnostics::CreateVide(D);
    EXPECT_EQ(vide->NombrePlaces(), D.NombrePlaces());
    EXPECT_EQ(vide->DomaineFiltre(), D.DomaineFiltre());
    EXPECT_TRUE(vide->GetDiagnostics(CMasqueDomaine, 3, 0).Empty());

    D.InitialiserDiagnoEmplacement();
    for (uint32_t e = 0; e < 4; ++e) EXPECT_TRUE(D.GetDiagnostics(CMasqueDomaine, slot, e).Empty()) << e;
}

// A course whose range colours are not partial: they are worked out from the total.
struct TContexteCouleursCompletes : TContexteContraintes {
    bool AvecCouleursPartielles(uint32_t) const override { return false; }
};

TEST_F(DiagnosticsGrille, RangeColours) {
    // Places 6 and 7 of day 2; the course covers two places, so place 7 looks at 7 and 6.
    struct Cas {
        TypeDiagnostic En6, En7;
        TypeDiagnostics Attendu;
    };
    const Cas cas[] = {
        {DiagAucun, DiagAucun, {DiagIndisponibiliteCours, DiagOccupe}},
        {DiagOccupe, DiagAucun, {DiagIndisponibiliteCours}},
        {DiagAucun, DiagVoeuCours, {DiagIndisponibiliteCours, DiagOccupe}}, // a preference explains nothing
        {DiagMaximumHoraireMatiereJourneeAB, DiagAucun, {DiagOccupe}},
        {DiagJourFerie, DiagIndisponibiliteCours, {}},
    };
    Contexte.CoursAEvaluer.Duree = 2;
    for (const Cas& c : cas) {
        TDiagnostics d(nullptr, 10, CMasqueDomaine);
        TContexteCouleursCompletes contexte;
        contexte.Copier(Contexte);
        d.Initialiser(&contexte);
        d.Ajouter(1, 6, c.En6, DiagnoPourCours);
        d.Ajouter(1, 7, c.En7, DiagnoPourCours);
        EXPECT_EQ(d.DiagnosticsPlageAdapte(SemainesEssai({1}), 7), c.Attendu) << int(c.En6) << " " << int(c.En7);
    }
    // Out of the grid the hard causes do not count; the first place of a day looks at itself only.
    TContexteCouleursCompletes contexte;
    contexte.Copier(Contexte);
    TDiagnostics d(nullptr, 10, CMasqueDomaine);
    d.Initialiser(&contexte);
    d.Ajouter(1, 4, DiagOccupe, DiagnoPourCours); // place 4 is out of the grid for two places
    d.Ajouter(1, 5, DiagAucun, DiagnoPourCours);
    EXPECT_EQ(d.DiagnosticsPlageAdapte(SemainesEssai({1}), 4), (TypeDiagnostics{DiagIndisponibiliteCours, DiagOccupe}));
    d.Ajouter(1, 4, DiagOccupe, DiagnoPourCours);
    EXPECT_EQ(d.DiagnosticsPlageAdapte(SemainesEssai({1}), 5), (TypeDiagnostics{DiagIndisponibiliteCours, DiagOccupe}));
}

TEST_F(DiagnosticsGrille, PartialRangeColoursReadTheRanges) {
    // The base context answers True: the ranges' own diagnostics are the colours.
    D.AjouterPourPlage(SemainesEssai({1}), 2, 3, DiagOccupe, DiagnoPourCours);
    EXPECT_EQ(D.DiagnosticsPlageAdapte(SemainesEssai({1}), 3), TypeDiagnostics{DiagOccupe});
    EXPECT_TRUE(D.DiagnosticsPlageAdapte(SemainesEssai({1}), 4).Empty());
}

// A class part's records go to its class as well.
class DiagnosticsBase : public BaseMoteurEssai {};

TEST_F(DiagnosticsBase, ClassPartRecordGoesToItsClass) {
    const uint32_t classe = UneClasse();
    const uint32_t partie = Partie(classe);
    TContexteContraintes contexte;
    contexte.RessourceAEvaluer = {PartieDivision, partie};
    TDiagnostics d(B, 10, CMasqueDomaine);
    d.Initialiser(&contexte);
    d.Ajouter(2, 1, DiagIndisponibiliteDureRessource, DiagnoPourRessource);
    EXPECT_EQ(d.DiagnosticsRessourceNumeroDuGenre(PartieDivision, partie, CMasqueDomaine, 1),
              TypeDiagnostics{DiagIndisponibiliteDureRessource});
    EXPECT_EQ(d.DiagnosticsRessourceNumeroDuGenre(Classe, classe, CMasqueDomaine, 1),
              TypeDiagnostics{DiagIndisponibiliteDureRessource});
    EXPECT_EQ(d.NombreEntrees(), 11u);
    EXPECT_EQ(d.Entree(3).NumeroArticle, partie);
    EXPECT_EQ(d.Entree(4).NumeroArticle, classe);
}

// --- context ---

TEST(ContexteContraintes, ProtectedDiagnosticsStayActiveAndViderKeepsThem) {
    TContexteContraintes c;
    c.SetDiagnosticsInactifs(TypeDiagnostics::Range(DiagAucun, DiagChangementSemaineGAEV));
    const TypeDiagnostics actifs =
        TypeDiagnostics::Range(DiagAucun, DiagChangementSemaineGAEV) - c.DiagnosticsInactifs();
    EXPECT_EQ(actifs, (TypeDiagnostics{DiagOccupeCoursPrioritaire, DiagOccupe, DiagOccupeVerrouilleDure,
                                       DiagHorsGrille}));
    c.CoursAEvaluer = {7, 2, 1, 3};
    c.OptionsEvaluation = {oeAvecDiagnostic};
    c.Vider();
    EXPECT_EQ(c.CoursAEvaluer.Numero, 0u);
    EXPECT_TRUE(c.OptionsEvaluation.Empty());
    EXPECT_EQ(c.DiagnosticsInactifs().Count(), 62);
}

TEST(ContexteContraintes, OptionsText) {
    struct Cas {
        TypeOptionsEvaluation Options;
        TypeRessourceContexte ARemplacer;
        const char16_t* Attendu;
    };
    const Cas cas[] = {
        {{}, {}, u"[ ]"},
        {{oeAvecDiagnostic, oeAvecPlaceUnique}, {}, u"[ avDiag PU=12 ]"},
        {{oeAvecMeilleurePlace, oeAvecSolutionEchec, oeAvecRessourceARemplacer}, {Salle, 3},
         u"[ avMP avSE RR=Salle/3 ]"},
        {{oeAvecRessourceARemplacer, oeAvecPermutations}, {PartieDivision, 8}, u"[ RR=Partie/8 ]"},
        {{oeAvecRessourceARemplacer}, {TypeGenreRessource(7), 1}, u"[ RR=?\?\?/1 ]"},
    };
    for (const Cas& k : cas) {
        TContexteContraintes c;
        c.OptionsEvaluation = k.Options;
        c.CoursAEvaluer.PlaceUnique = 12;
        c.RessourceARemplacer = k.ARemplacer;
        EXPECT_EQ(c.StrOptionsEvaluation(), k.Attendu);
    }
}

TEST(ContexteContraintes, DuplicateUsesTheDescendantsCopy) {
    struct TContexteCompte : TContexteContraintes {
        void Copier(const TContexteContraintes& AModele) override {
            TContexteContraintes::Copier(AModele);
            ++Copies;
        }
        int Copies = 0;
    };
    TContexteContraintes source;
    source.SetDiagnosticsInactifs({DiagRecreation});
    source.CoursAEvaluer.Numero = 9;
    std::unique_ptr<TContexteContraintes> dest = std::make_unique<TContexteCompte>();
    TContexteContraintes* avant = dest.get();
    TContexteContraintes::Duplicate(&source, dest);
    EXPECT_EQ(dest.get(), avant);
    EXPECT_EQ(static_cast<TContexteCompte*>(dest.get())->Copies, 1);
    EXPECT_EQ(dest->CoursAEvaluer.Numero, 9u);
    EXPECT_EQ(dest->DiagnosticsInactifs(), TypeDiagnostics{DiagRecreation});
    TContexteContraintes::Duplicate(nullptr, dest);
    EXPECT_FALSE(dest);
    TContexteContraintes::Duplicate(&source, dest);
    ASSERT_TRUE(dest);
    EXPECT_EQ(dest->CoursAEvaluer.Numero, 9u);
}

} // namespace
