#pragma once
// What the tests of the weekly-distribution, shortened-day, site and substitute constraints
// share, on top of the model-check fixture: an evaluation through the ordinary or the substitute
// set, placed courses and courses to place with their resources, resource constraint records,
// sites and travels, a grid cut into sequences of several places, and the start places
// forbidden with a diagnostic.

#include "data/settings/ParametresBrv_Grille.h"
#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/constraints/WinDefContraintesCours.h"
#include "engine/grid/ParametresEvaluation.h"
#include "engine/occupation/WinTauxOccupation.h"
#include "engine/tests/EcoleAleatoireEssai.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "engine/tests/ModeleContraintesEssai.h"
#include "tables/timetable/TableBrv_Site.h"
#include "tables/timetable/TableBrv_TrajetSite.h"
#include "tables/timetable/TableBrv_ContraintesClasse.h"
#include "tables/timetable/TableBrv_ContraintesProfesseur.h"

#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

class FamillesContraintesEssai : public ModeleContraintesEssai {
protected:
    // The occupation rows of one test are not those of the last one (same base number).
    void SetUp() override {
        ModeleContraintesEssai::SetUp();
        CreerTableOccupations();
    }
    void TearDown() override {
        LibererTableOccupations();
        ModeleContraintesEssai::TearDown();
    }

    using Ressources = std::initializer_list<std::pair<TypeGenreRessource, uint32_t>>;

    void Evaluer(uint32_t ACours, TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles,
                 bool ASubstituts = false, const TypeDiagnostics& AInactifs = {},
                 const TypeDomaine& ADomaine = CDomainePlein) {
        std::unique_ptr<TJeuDeContraintesCours>& jeu = ASubstituts ? G_JeuDeContraintesSubstituts : G_JeuDeContraintesCours;
        if (!jeu) CreerJeuDeContraintesCours(jeu, Info, ASubstituts);
        jeu->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, true, AInactifs, *Grille);
    }
    // The course evaluated twice, by a set of the one constraint (into Grille) and by an empty set
    // (into Temoin): Apport then tells what the constraint alone wrote, whatever the evaluation
    // itself scores. The set takes the constraint.
    void EvaluerSeule(int32_t ANiveau, TContrainte* AContrainte, uint32_t ACours, TypeModeEvaluationCours AMode,
                      const TypeDomaine& ADomaine = CDomainePlein) {
        auto jeu = [&] {
            return std::make_unique<TJeuDeContraintesCours>(std::make_unique<TContexteContraintesCours>(B, Info),
                                                            TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(false),
                                                            false);
        };
        auto seule = jeu();
        seule->AjouterContraintes(ANiveau, {AContrainte});
        seule->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, true, {}, *Grille);
        Temoin = std::make_unique<TValeursPlaces>(Info);
        jeu()->AppliquerContraintesCoursNumero(ACours, ADomaine, AMode, true, {}, *Temoin);
    }
    int32_t Apport(uint32_t ASemaine, uint32_t APlace) const {
        return Grille->GetValeur(ASemaine, APlace) - Temoin->GetValeur(ASemaine, APlace);
    }

    // A course of the resources, placed (or imposed) at the place over the weeks.
    uint32_t CoursPose(uint32_t APlace, uint32_t ADuree, Ressources AR, TypeEtatCours AEtat = Pose,
                       const TypeDomaine& ADomaine = CDomainePlein, TypeGenrePeriode APeriode = SemaineAB,
                       uint32_t AMatiere = 0) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree, AMatiere);
        ModifierCours(c, [&](TypeCours& x) {
            x.DomaineCours = x.DomainePotentiel = ADomaine;
            x.Etat = AEtat;
            x.Periode = APeriode;
        });
        for (const auto& [genre, numero] : AR) Lien(c, genre, numero);
        return c;
    }
    uint32_t CoursAPlacer(uint32_t ADuree, Ressources AR, uint32_t AMatiere = 0) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree, AMatiere);
        for (const auto& [genre, numero] : AR) Lien(c, genre, numero);
        return c;
    }
    // ASequences sequences of APlacesParSequence places a day; the grid is remade to fit.
    void Decouper(uint32_t ASequences, uint32_t APlacesParSequence) {
        B->ParametresGrille()->ChargerDecoupage(ASequences, APlacesParSequence);
        B->ParametresGrille()->GetInfoGrilleCalcul(Info);
        Grille = std::make_unique<TValeursPlaces>(Info);
        G_JeuDeContraintesCours.reset();
        G_JeuDeContraintesSubstituts.reset();
    }
    // A teacher, or a class, with the constraint record the change gives.
    uint32_t ProfContraint(const std::function<void(TypeContraintesProfesseur&)>& AModif) {
        const uint32_t p = Prof();
        ContraintesProf(p, AModif);
        return p;
    }
    uint32_t ClasseContrainte(const std::function<void(TypeContraintesClasse&)>& AModif) {
        const uint32_t k = UneClasse();
        ContraintesClasse(k, AModif);
        return k;
    }
    uint32_t UnSite() {
        TypeSite s;
        B->XiSite()->InitialiserArticle(&s);
        s.Nom = u"Site" + IntToStr(++FSites);
        return Inserer(B->XiSite(), s);
    }
    // The travel of APlaces places from one site to the other.
    void Trajet(uint32_t ADe, uint32_t AVers, uint32_t APlaces) {
        TypeTrajetSite t{};
        t.NumeroSiteA = ADe;
        t.NumeroSiteB = AVers;
        t.DureeTrajet = B->ParametresGrille()->DureeDeNPlaces(APlaces);
        Inserer(B->XiTrajetSite(), t);
    }
    // The start places of the day forbidden in the week with the diagnostic.
    std::vector<uint32_t> InterditesAvec(TypeDiagnostic ADiagnostic, uint32_t AJour = 0, uint32_t ASemaine = 1) const {
        std::vector<uint32_t> p;
        for (uint32_t s = AJour * Info.PlacesParJour; s < (AJour + 1) * Info.PlacesParJour; ++s)
            if (!Grille->Possible(ASemaine, s) && Diags(s, ASemaine).Contains(ADiagnostic)) p.push_back(s);
        return p;
    }

    std::unique_ptr<TValeursPlaces> Temoin;
    uint32_t FSites = 0;
};
