// The closed periods of a course's calendar through the engine's ordinary set.

#include "engine/constraints/ContraintesCalendrier.h"

#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/SemainesEssai.h"
#include "queries/calendrier/RequetesDomaines.h"

#include <gtest/gtest.h>

namespace {

class Calendrier : public BaseMoteurEssai {
protected:
    void TearDown() override {
        G_JeuDeContraintesCours.reset();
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

} // namespace
