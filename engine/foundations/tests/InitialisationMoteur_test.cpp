// The engine's start-up: what exists and what is empty after it, counted initialisations, and
// the EGA colour table.

#include "engine/foundations/InitialisationMoteur.h"

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/Utilitaire_MAJRessource.h"
#include "engine/foundations/BrvCachesCalcul.h"
#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "engine/foundations/WinProfilCalcul.h"
#include "engine/grid/Diagnostics.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/grid/ValeursPlacesAssouplies.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/violations/CatalogueViolations.h"
#include "engine/violations/ClassesViolation.h"
#include "foundation/rtl/String.h"

#include <gtest/gtest.h>

namespace {

class InitialisationMoteurEssai : public BaseMoteurEssai {
protected:
    void TearDown() override {
        while (InitialisationsMoteur() > 0) FinaliserMoteur();
        BaseMoteurEssai::TearDown();
    }
};

TEST_F(InitialisationMoteurEssai, LaPremiereInitialisationPrepareEtVideLEtatDuMoteur) {
    // What a previous base left behind.
    TypeInfoGrilleCalcul info;
    B->ParametresGrille()->GetInfoGrilleCalcul(info);
    G_ValeursPlaces = std::make_unique<TValeursPlaces>(info);
    G_DiagnosticsCours = std::make_unique<TDiagnostics>(B, info.PlacesParSemaine, CDomainePlein);
    G_DiagnosticsInterdictions = std::make_unique<TDiagnostics>(B, info.PlacesParSemaine, CDomainePlein);
    const uint32_t prof = Prof();
    MarquerRessourceAMettreAJour(B, Professeur, prof);
    CalculerParametresEvaluation(*B);
    ASSERT_FALSE(G_DomaineSemainesRepresentatives.EstVide());
    DeclarerClasseViolation(TypeDiagnostics{DiagPicOccupation}, ClassOf<TObject>());

    InitialiserMoteur();
    EXPECT_EQ(InitialisationsMoteur(), 1);
    EXPECT_FALSE(G_ValeursPlaces || G_DiagnosticsCours || G_DiagnosticsInterdictions);
    EXPECT_FALSE(RessourceAMettreAJour(Professeur, prof));
    EXPECT_TRUE(G_DomaineSemainesRepresentatives.EstVide());
    for (uint32_t semaine = 1; semaine <= 52; ++semaine) EXPECT_EQ(SemaineJumelle(semaine), 0u) << semaine;
    EXPECT_EQ(ClasseViolation(DiagPicOccupation), ClassOf<TViolationPicOccurrences>()) << "the catalogue's again";
    EXPECT_TRUE(G_ReserveVI && G_ReserveVIAssouplie);
    for (size_t i = 0; i < NombreProfilsDebug; ++i) EXPECT_EQ(ProfilDebug(i).Nom(), u"debug" + UIntToStr(i));
    EXPECT_THROW(ProfilDebug(NombreProfilsDebug), std::out_of_range);
}

// Only the first initialisation acts and only the last finalisation frees the trace and the
// profilers; a finalisation without initialisation does nothing.
TEST_F(InitialisationMoteurEssai, LesInitialisationsSontComptees) {
    FinaliserMoteur();
    EXPECT_EQ(InitialisationsMoteur(), 0);
    InitialiserMoteur();
    TracesCalculateur()->AvecMessageTraceCritique = false;
    ProfilDebug(3).Initialiser(u"garde");
    const uint32_t prof = Prof();
    MarquerRessourceAMettreAJour(B, Professeur, prof);

    InitialiserMoteur();
    EXPECT_EQ(InitialisationsMoteur(), 2);
    EXPECT_TRUE(RessourceAMettreAJour(Professeur, prof)); // nothing reset the second time
    FinaliserMoteur();
    EXPECT_FALSE(TracesCalculateur()->AvecMessageTraceCritique);
    EXPECT_EQ(ProfilDebug(3).Nom(), u"garde");

    FinaliserMoteur();
    EXPECT_EQ(InitialisationsMoteur(), 0);
    // Made anew on the next use.
    EXPECT_TRUE(TracesCalculateur()->AvecMessageTraceCritique);
    EXPECT_EQ(ProfilDebug(3).Nom(), u"debug3");
}

TEST(CouleursEGA, SeizeCouleursDansLOrdreDeLaPalette) {
    struct TCas {
        uint8_t R, V, B;
    };
    const TCas cas[16] = {{0, 0, 0},       {0, 0, 128},     {0, 128, 0},     {0, 255, 255},
                          {255, 0, 0},     {128, 0, 128},   {128, 0, 0},     {192, 192, 192},
                          {128, 128, 128}, {0, 0, 255},     {0, 255, 0},     {128, 255, 255},
                          {255, 128, 128}, {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    for (size_t i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const TColor c = CouleursEGA[i];
        EXPECT_EQ(c & 0xFF, cas[i].R);
        EXPECT_EQ(c >> 8 & 0xFF, cas[i].V);
        EXPECT_EQ(c >> 16 & 0xFF, cas[i].B);
        EXPECT_EQ(c >> 24, 0);
    }
}

} // namespace
