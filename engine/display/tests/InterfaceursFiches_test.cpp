// One course brought up to date in the open timetable grids through the registry of form
// interfacers, with grids and forms of the tests.

#include "engine/display/InterfaceursFiches.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace essai_interfaceurs_fiches {

std::vector<std::string> g_Journal;

class GrilleEssai : public TObjetInterfacable, public virtual IGrilleTLX {
    TLX_CLASS(GrilleEssai, TObjetInterfacable)
    TLX_INTERFACES(IGrilleTLX)
public:
    explicit GrilleEssai(std::string ANom) : TObjetInterfacable(true), FNom(std::move(ANom)) {}
    void EncadrerMiseAJourCours(uint32_t ACours, bool AApres) override {
        g_Journal.push_back(FNom + (AApres ? " après " : " avant ") + std::to_string(ACours));
    }
    void MettreAJourCours(uint32_t ACours) override { g_Journal.push_back(FNom + " cours " + std::to_string(ACours)); }

private:
    std::string FNom;
};
TLX_CLASS_IMPL(GrilleEssai)

class GrilleLabelEssai : public TObjetInterfacable, public virtual IGrilleZoomAvecLabel {
    TLX_CLASS(GrilleLabelEssai, TObjetInterfacable)
    TLX_INTERFACES(IGrilleZoomAvecLabel)
public:
    explicit GrilleLabelEssai(const std::string& ANom) : TObjetInterfacable(true), FGrille(new GrilleEssai(ANom)) {}
    ComPtr<IInterface> GrilleZoom() override { return FGrille; }
    ComPtr<IGrilleTLX> GrilleTLX() override { return FGrille; }

private:
    ComPtr<IGrilleTLX> FGrille;
};
TLX_CLASS_IMPL(GrilleLabelEssai)

class FicheMultiEssai : public TObjetInterfacable,
                        public virtual IFicheAffGrilleZoom,
                        public virtual IFicheGrilleTlxSemaine,
                        public virtual IFicheAffPlanning {
    TLX_CLASS(FicheMultiEssai, TObjetInterfacable)
    TLX_INTERFACES(IFicheAffGrilleZoom, IFicheGrilleTlxSemaine, IFicheAffPlanning)
public:
    explicit FicheMultiEssai(int32_t AV, bool AEtat = false) : TObjetInterfacable(true), FV(AV), FEtat(AEtat) {}
    int32_t NombreGrilles() override { return FV; }
    bool Etat() override { return FEtat; }

private:
    int32_t FV;
    bool FEtat;
};
TLX_CLASS_IMPL(FicheMultiEssai)

class Interfaceurs : public ::testing::Test {
protected:
    void SetUp() override { g_Journal.clear(); }
    void TearDown() override { InterfaceurPrincipal().Vider(); }

    template <class T>
    T* Enregistrer(const char16_t* ACle) {
        return static_cast<T*>(InterfaceurPrincipal().Enregistrer(ClassOf<T>(), ACle));
    }
    // A multi-grid form of V + 1 grids named after APrefixe.
    template <class T>
    T* Multi(const char16_t* ACle, int32_t AV, const std::string& APrefixe) {
        T* i = Enregistrer<T>(ACle);
        i->SetInterfaceFiche(ComPtr<IInterface>(new FicheMultiEssai(AV)).get());
        for (int32_t n = 1; n <= AV + 1; ++n)
            i->DeclarerComposant(TInterfaceurMultiGrilles::NomGrille(n),
                                 ComPtr<IInterface>(new GrilleLabelEssai(APrefixe + std::to_string(n))).get());
        i->DeclarerTraitement(u"TtActualiserBoutonOptimiser", [](IInterface*) { g_Journal.push_back("optimiser"); });
        return i;
    }
    template <class T>
    T* Simple(const char16_t* ACle, const std::string& ANom) {
        T* i = Enregistrer<T>(ACle);
        i->DeclarerComposant(u"Grille", ComPtr<IInterface>(new GrilleEssai(ANom)).get());
        return i;
    }
};

TEST_F(Interfaceurs, NothingRegisteredCallsNothing) {
    TInterfaceurDeFicheTLX::ActualiserCoursDansLesGrilles(5);
    EXPECT_TRUE(g_Journal.empty());
    EXPECT_FALSE(FicheAffPlanningOuverte());
    bool trouve = true;
    EXPECT_EQ(InterfaceFicheCoursOuverte(trouve), nullptr);
    EXPECT_FALSE(trouve);
}

TEST_F(Interfaceurs, OnlyTheFirstRegisteredDisplayIsUpdatedThenTheSolutionFinder) {
    Multi<TInterfaceurAffGrilleZoom>(cCleAffGrilleZoom, 2, "zoom");
    TInterfaceurAffPlanning* planning = Simple<TInterfaceurAffPlanning>(cCleAffPlanning, "planning");
    planning->DeclarerTraitement(u"TtActualiserBoutonCoursNonPlacesDuPlanningGeneral",
                                 [](IInterface*) { g_Journal.push_back("non placés"); });
    Simple<TInterfaceurTrouverSolution>(cCleTrouverSolution, "solution");
    TInterfaceurDeFicheTLX::ActualiserCoursDansLesGrilles(5);
    const std::vector<std::string> attendu = {
        "zoom1 avant 5", "zoom1 cours 5", "zoom1 après 5", "optimiser",      "zoom2 avant 5",
        "zoom2 cours 5", "zoom2 après 5", "optimiser",     "zoom3 avant 5",  "zoom3 cours 5",
        "zoom3 après 5", "optimiser",     "solution avant 5", "solution cours 5", "solution après 5"};
    EXPECT_EQ(g_Journal, attendu);

    InterfaceurPrincipal().Desenregistrer(cCleAffGrilleZoom);
    g_Journal.clear();
    TInterfaceurDeFicheTLX::ActualiserCoursDansLesGrilles(6);
    EXPECT_EQ(g_Journal, (std::vector<std::string>{"planning avant 6", "planning cours 6", "planning après 6",
                                                   "non placés", "solution avant 6", "solution cours 6",
                                                   "solution après 6"}));
}

TEST_F(Interfaceurs, WeekGridsMissingComponentsAndThePlanningState) {
    TInterfaceurAffGrilleTlxSemaine* semaine = Multi<TInterfaceurAffGrilleTlxSemaine>(cCleGrilleTlxSemaine, 0, "semaine");
    EXPECT_EQ(semaine->GetGrilleTLX(2), nullptr) << "no component of that number";
    EXPECT_EQ(semaine->GetGrilleZoom(2), nullptr);
    EXPECT_EQ(TInterfaceurMultiGrilles::NomGrille(3), u"GrilleZoomAvecLabel3");
    TInterfaceurDeFicheTLX::ActualiserCoursDansLesGrilles(1);
    EXPECT_EQ(g_Journal, (std::vector<std::string>{"semaine1 avant 1", "semaine1 cours 1", "semaine1 après 1"}))
        << "week grids run no treatment";

    // Open as soon as registered; its state needs the form's answer too.
    TInterfaceurAffPlanning* planning = Enregistrer<TInterfaceurAffPlanning>(cCleAffPlanning);
    EXPECT_TRUE(FicheAffPlanningOuverte());
    EXPECT_FALSE(EtatFicheAffPlanning());
    planning->SetInterfaceFiche(ComPtr<IInterface>(new FicheMultiEssai(0, true)).get());
    EXPECT_TRUE(EtatFicheAffPlanning());
    // A key registered with an interfacer of another class is not that display.
    Enregistrer<TInterfaceurAffPlanning>(cCleSaisieAbsence);
    EXPECT_EQ(InterfaceurSaisieAbsence(), nullptr);
    planning->ExecuterTraitement(u"PasDeTraitement");
}

} // namespace
