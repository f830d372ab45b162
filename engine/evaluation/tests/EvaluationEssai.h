#pragma once
// The fixture of the urgency evaluation and of the volatile children: the small school in
// service with fortnights (odd weeks first), the engine's grid and course constraint set made of
// the test constraints (non-simultaneity) plus a value constraint whose values a test can read
// back, and the engine-wide state put back at the end.

#include "data/settings/ParametresBrv_Calculateur.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/evaluation/WinCoursVolatils.h"
#include "engine/evaluation/WinEvaluation.h"
#include "engine/grid/ValeursPlaces.h"
#include "engine/tests/BaseMoteurEssai.h"
#include "engine/tests/ContraintesEssai.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "tables/timetable/TableBrv_Cours.h"

#include <functional>
#include <memory>

// Adds to every start place the value AValeur(course, place) over the evaluated weeks; a value
// of INT32_MIN forbids the place instead.
class TContrainteValeurEssai : public TContrainteCours {
public:
    using TypeValeur = std::function<int32_t(uint32_t ACours, uint32_t APlace)>;
    explicit TContrainteValeurEssai(TypeValeur AValeur)
        : TContrainteCours({DiagIndisponibiliteCours}, DiagIndisponibiliteCours, nullptr),
          FValeur(std::move(AValeur)) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
        const uint32_t cours = ContexteCours()->CoursAEvaluer.Numero;
        for (uint32_t p = 0; p < AValeursPlaces.NombrePlaces(); ++p) {
            const int32_t v = FValeur(cours, p);
            if (v == INT32_MIN)
                AValeursPlaces.InterdirePlace(ADomaine, p, DiagIndisponibiliteCours, DiagnoPourCours, false, {}, 0, 0);
            else if (v != 0)
                AValeursPlaces.IncrementerPlace(ADomaine, p, v, DiagAucun, DiagnoPourCours);
        }
    }

private:
    TypeValeur FValeur;
};

class EvaluationEssai : public BaseMoteurEssai {
public:
    TLX_ECOLE_ALEATOIRE_HELPERS

protected:
    void SetUp() override {
        BaseMoteurEssai::SetUp();
        QuinzainesImpairesPaires();
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
        Options = B->ParametresCalculateur()->Valeurs().OptionsCalcul;
    }
    void TearDown() override {
        G_JeuDeContraintesCours.reset();
        G_ValeursPlaces.reset();
        MeilleuresDispositionsFilsVolatiles.Clear();
        FixerBornesEvaluationRessource(0);
        PlacesRepasParJour = {};
        NombreJoursASucrer = 0;
        BaseMoteurEssai::TearDown();
    }
    // The engine's set: non-simultaneity, and the value constraint when given.
    void CreerJeu(TContrainteValeurEssai::TypeValeur AValeur = {}) {
        TJeuContraintesEssai j = CreerJeuContraintesEssai(B, Info, {.NonSimultaneite = true, .Enregistreurs = false});
        if (AValeur) j->AjouterContraintes(1, {new TContrainteValeurEssai(std::move(AValeur))});
        G_JeuDeContraintesCours = std::move(j.Jeu);
    }
    uint32_t CoursEtat(uint32_t APlace, uint32_t ADuree, TypeEtatCours AEtat, TypeGenrePeriode APeriode = SemaineAB) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree);
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = AEtat;
            x.Periode = APeriode;
        });
        return c;
    }

    TypeInfoGrilleCalcul Info;
    TypeOptions Options;
};
