#pragma once
// A class whose courses carry subjects, the subject rules of the class between them, and the
// evaluation of a course through the engine's ordinary set: what the tests of the subject
// constraints share. The establishment has no free half-day unless a test sets one.

#include "data/settings/ParametresBrv_Annee.h"
#include "engine/constraints/ContraintesMatieres.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/tests/JeuMoteurEssai.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"

#include <initializer_list>
#include <vector>

class MatieresEssai : public JeuMoteurEssai {
protected:
    void SetUp() override {
        JeuMoteurEssai::SetUp();
        B->ParametresGrille()->ChargerJoursLibres({});
        LaClasse = UneClasse();
        Ma = UneMatiere();
        Mb = UneMatiere();
        Semaine = B->ParametresAnnee()->DomaineAnnee().PremiereSemaine();
    }
    // The grid holding the weekdays given (0 the first day of the week), of ASequences sequences
    // of APlacesParSequence places.
    void ChangerGrille(std::initializer_list<uint32_t> AJours, uint32_t ASequences = 10,
                       uint32_t APlacesParSequence = 1) {
        TypeJoursOuvres ouvres{};
        for (uint32_t j : AJours) ouvres[j] = true;
        TParametresGrille& g = *B->ParametresGrille();
        g.ChargerJoursOuvres(ouvres);
        g.ChargerDecoupage(ASequences, APlacesParSequence);
        g.GetInfoGrilleCalcul(Info);
        G_JeuDeContraintesCours.reset();
        Grille = std::make_unique<TValeursPlaces>(Info);
    }
    uint32_t Regle(uint32_t AM1, uint32_t AM2, TypeIncompatibiliteMatiereClasse AGenre, uint32_t AMaxHeures = 0,
                   TypeGenreSuccessionImposee AGenreSuccession = gsiAucune) {
        TypeContrainteMatiereClasse r;
        B->XiContrainteMatiereClasse()->InitialiserArticle(&r);
        r.NumeroClasse = LaClasse;
        r.NumeroMatiere1 = AM1;
        r.NumeroMatiere2 = AM2;
        r.Incompatibilite = AGenre;
        r.MaxHeures = AMaxHeures;
        r.GenreSuccessionImposee = AGenreSuccession;
        return Inserer(B->XiContrainteMatiereClasse(), r);
    }
    // A placed course of the class carrying the subject, in the weeks given.
    uint32_t Cousin(uint32_t APlace, uint32_t ADuree, uint32_t AMatiere, const TypeDomaine& ADomaine = CDomainePlein) {
        const uint32_t c = UnCours(CoursSimple, 0, APlace, ADuree, AMatiere);
        ModifierCours(c, [&](TypeCours& x) {
            x.Etat = Pose;
            x.DomaineCours = x.DomainePotentiel = ADomaine;
        });
        Lien(c, Classe, LaClasse);
        return c;
    }
    // A course of the class to place, carrying the subject.
    uint32_t AEvaluer(uint32_t ADuree, uint32_t AMatiere) {
        const uint32_t c = UnCours(CoursSimple, 0, 0, ADuree, AMatiere);
        Lien(c, Classe, LaClasse);
        return c;
    }
    void Evaluer(uint32_t ACours, const TypeDiagnostics& AInactifs = {},
                 TypeModeEvaluationCours AMode = meEvaluerCoursPlacesPossibles) {
        if (!G_JeuDeContraintesCours) CreerJeuDeContraintesCours(G_JeuDeContraintesCours, Info, false);
        G_JeuDeContraintesCours->AppliquerContraintesCoursNumero(ACours, CDomainePlein, AMode, true, AInactifs,
                                                                 *Grille);
    }
    TContraintesMatieres& Matieres() const {
        return *G_JeuDeContraintesCours->GetContrainte<TContraintesMatieres>();
    }
    // The start places of the week closed with the diagnostic.
    std::vector<uint32_t> Interdites(TypeDiagnostic ADiagnostic, uint32_t ASemaine = 0) const {
        const uint32_t w = ASemaine ? ASemaine : Semaine;
        std::vector<uint32_t> p;
        for (uint32_t s = 0; s < Info.PlacesParSemaine; ++s)
            if (!Grille->Possible(w, s) && Grille->DiagnosticsParPlace(s)[w - 1].Contains(ADiagnostic)) p.push_back(s);
        return p;
    }
    static std::vector<uint32_t> Plage(uint32_t ADebut, uint32_t AFin) {
        std::vector<uint32_t> p;
        for (uint32_t s = ADebut; s <= AFin; ++s) p.push_back(s);
        return p;
    }

    uint32_t LaClasse = 0;
    uint32_t Ma = 0, Mb = 0; // two subjects, Ma below Mb
    uint32_t Semaine = 0;    // a week of the year
};
