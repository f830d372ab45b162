#pragma once
// Test constraints of the five levels of the course constraint set, and a set holding them,
// for the tests and benchmarks of an evaluation until the real constraints come:
//
//     level 0  TContrainteJourEssai          counts its passes
//     level 1  TContrainteCoursEssai         counts its passes
//     level 2  TContrainteRessourceEssai     notes each resource it is applied for
//     level 3  TContrainteNonSimultaneiteEssai  forbids every start place from which the
//              course would overlap a cousin in a week; TContrainteCousinsEssai notes each
//              (resource, cousin course, weeks) it is run on
//     level 4  TContrainteGroupeSallesEssai  notes each (room, cousin course) it is run on
//
// The notes are kept only when asked (TOptionsContraintesEssai::Noter), so that an evaluation
// with the notes off allocates nothing in the constraints.
//
//     auto jeu = CreerJeuContraintesEssai(base, info, {.NonSimultaneite = true});
//     jeu->AppliquerContraintesCoursNumero(cours, semaines, meEvaluerCoursPlacesPossibles, false, {},
//     grille);

#include "engine/constraints/ContexteContraintesCours.h"
#include "engine/constraints/JeuContraintesCours.h"
#include "engine/grid/ValeursPlaces.h"
#include "queries/schema/BaseXiBrv.h"
#include "tables/timetable/TableBrv_Cours.h"
#include "tables/timetable/TableBrv_RelationCoursRessource.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

// Which constraints the set holds, and whether they note what they see.
struct TOptionsContraintesEssai {
    bool NonSimultaneite = true;
    bool Enregistreurs = true; // the constraints of levels 0, 1, 2, 3 (cousins) and 4
    bool Noter = true;
    bool PourSubstitut = false;
};

struct TypeNoteRessourceEssai {
    TypeGenreRessource Genre;
    uint32_t Numero;
    uint64_t Semaines;
    int32_t Occurrences; // NbOccurrencesRessourceNecessaires
    int32_t EnPlus;      // NbOccurrencesEnPlus
    friend bool operator==(const TypeNoteRessourceEssai&, const TypeNoteRessourceEssai&) = default;
};

struct TypeNoteCousinEssai {
    TypeGenreRessource Genre; // the resource under evaluation
    uint32_t Numero;
    uint32_t Cousin; // the cousin course
    uint64_t Semaines;
    friend bool operator==(const TypeNoteCousinEssai&, const TypeNoteCousinEssai&) = default;
    friend bool operator<(const TypeNoteCousinEssai& A, const TypeNoteCousinEssai& B) {
        return std::tie(A.Genre, A.Numero, A.Cousin, A.Semaines) <
               std::tie(B.Genre, B.Numero, B.Cousin, B.Semaines);
    }
};

class TContrainteJourEssai : public TContrainteCours {
public:
    TContrainteJourEssai() : TContrainteCours({}, DiagAucun, nullptr) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
        ++NombreAppels;
    }
    int32_t NombreAppels = 0;
};

class TContrainteCoursEssai : public TContrainteCours {
public:
    TContrainteCoursEssai()
        : TContrainteCours({DiagIndisponibiliteCours}, DiagIndisponibiliteCours, nullptr) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
        ++NombreAppels;
    }
    int32_t NombreAppels = 0;
};

class TContrainteRessourceEssai : public TContrainteCours {
public:
    explicit TContrainteRessourceEssai(bool ANoter)
        : TContrainteCours({DiagIndisponibiliteDureRessource}, DiagIndisponibiliteDureRessource, nullptr),
          FNoter(ANoter) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteCours::Appliquer(AValeursPlaces, ADomaine);
        ++NombreAppels;
        const TypeRessourceContexte& r = ContexteCours()->RessourceAEvaluer;
        if (FNoter)
            Notes.push_back({r.Genre, r.Numero, ADomaine.Semaines(),
                             ContexteCours()->NbOccurrencesRessourceNecessaires, NbOccurrencesEnPlus});
    }
    int32_t NombreAppels = 0;
    std::vector<TypeNoteRessourceEssai> Notes;

private:
    bool FNoter;
};

// What the cousin constraints note: the resource under evaluation, the cousin course of the
// walk and the weeks they are applied on.
inline TypeNoteCousinEssai NoteCousinCourant(const TContrainteIndirecteCours& AContrainte,
                                             const TypeDomaine& ADomaine) {
    const TContexteContraintesCours& contexte = *AContrainte.ContexteCours();
    return {contexte.RessourceAEvaluer.Genre, contexte.RessourceAEvaluer.Numero,
            AContrainte.CousinCourant().NumeroCours, ADomaine.Semaines()};
}

// Forbids the start places from which the course under evaluation, over the weeks its mask
// gives, would occupy a place of the current cousin's span. ADiagnostic is the cause written and
// the violation's diagnostic (DiagPicOccupation: an interdiction a relaxation may tolerate); the
// violation's complicity window is the cousin's span.
class TContrainteNonSimultaneiteEssai : public TContrainteIndirecteCours {
public:
    explicit TContrainteNonSimultaneiteEssai(TypeDiagnostic ADiagnostic = DiagOccupe)
        : TContrainteIndirecteCours({ADiagnostic}, ADiagnostic, nullptr), FDiagnostic(ADiagnostic) {}
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
        const TContexteContraintesCours& contexte = *ContexteCours();
        TypeEtendueInterdite e;
        if (!EtendueInterdite(ADomaine, e)) return;
        PlagerViolation(e.Debut, e.Fin, pvJournee, 0xFFFFFFFF, 0);
        AValeursPlaces.Interdire(e.Semaines, e.Debut, e.Fin, contexte.CoursAEvaluer.Duree,
                                 contexte.CoursAEvaluerPlus.Masque, {}, e.Cause, DiagnoPourRessource,
                                 e.GererPlageBleue, std::span<const uint32_t>(&e.Genant, 1), 0, 0);
    }
    // The cousin's span in the weeks, the cousin itself in the way.
    bool EtendueInterdite(const TypeDomaine& ADomaine, TypeEtendueInterdite& AEtendue) const override {
        const TContexteContraintesCours& contexte = *ContexteCours();
        const TypeCours& cousin = *CousinCourant().Cours;
        const uint32_t places = contexte.InfoBase.PlacesParSemaine;
        const uint32_t place = contexte.PlaceVraieCousin(cousin);
        if (place >= places || cousin.Duree == 0) return false;
        AEtendue = {ADomaine, place, std::min(place + cousin.Duree - 1, places - 1), FDiagnostic, PlageBleue,
                    CousinCourant().NumeroCours};
        return true;
    }

    bool CousinLuEnPlace() const override { return true; }
    // Grouped unless a test asks for the walk of one Appliquer per cousin.
    bool InterditParEtendues() const override { return ParEtendues; }
    bool ParEtendues = true;
    // Each interdiction starts a new blue range (the just-notified sets emptied first).
    bool PlageBleue = false;

private:
    TypeDiagnostic FDiagnostic;
};

class TContrainteCousinsEssai : public TContrainteIndirecteCours {
public:
    explicit TContrainteCousinsEssai(bool ANoter)
        : TContrainteIndirecteCours({}, DiagAucun, nullptr), FNoter(ANoter) {}
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
        ++NombreInitialisations;
    }
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
        ++NombreAppels;
        if (FNoter) Notes.push_back(NoteCousinCourant(*this, ADomaine));
    }
    bool CousinLuEnPlace() const override { return true; }
    int32_t NombreInitialisations = 0;
    int32_t NombreAppels = 0;
    std::vector<TypeNoteCousinEssai> Notes;

private:
    bool FNoter;
};

// Run once per room group above an evaluated room; notes the room group's passes.
class TContrainteGroupeSallesEssai : public TContrainteIndirecteCours {
public:
    explicit TContrainteGroupeSallesEssai(bool ANoter)
        : TContrainteIndirecteCours({}, DiagAucun, nullptr), FNoter(ANoter) {}
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteIndirecteCours::Initialiser(AValeursPlaces, ADomaine);
        ++NombrePassages;
        if (FNoter) {
            Passages.push_back({Salle, ContexteCours()->RessourceAEvaluer.Numero, 0, ADomaine.Semaines()});
            EnPlus.push_back(NbOccurrencesEnPlus);
            Occurrences.push_back(ContexteCours()->NbOccurrencesRessourceNecessaires);
        }
    }
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override {
        TContrainteIndirecteCours::Appliquer(AValeursPlaces, ADomaine);
        if (FNoter) Notes.push_back(NoteCousinCourant(*this, ADomaine));
    }
    bool CousinLuEnPlace() const override { return true; }
    int32_t NombrePassages = 0;
    std::vector<TypeNoteCousinEssai> Passages; // Cousin 0: one per pass
    std::vector<int32_t> EnPlus;               // NbOccurrencesEnPlus of each pass
    std::vector<int32_t> Occurrences;          // NbOccurrencesRessourceNecessaires of each pass
    std::vector<TypeNoteCousinEssai> Notes;

private:
    bool FNoter;
};

// The set of the test constraints on the engine's current base, and its constraints.
struct TJeuContraintesEssai {
    std::unique_ptr<TJeuDeContraintesCours> Jeu;
    TContrainteJourEssai* Jour = nullptr;
    TContrainteCoursEssai* Cours = nullptr;
    TContrainteRessourceEssai* Ressource = nullptr;
    TContrainteNonSimultaneiteEssai* NonSimultaneite = nullptr;
    TContrainteCousinsEssai* Cousins = nullptr;
    TContrainteGroupeSallesEssai* GroupeSalles = nullptr;

    TJeuDeContraintesCours* operator->() const { return Jeu.get(); }
};

inline TJeuContraintesEssai CreerJeuContraintesEssai(TBaseXiBrv* ABase, const TypeInfoGrilleCalcul& AInfo,
                                                     const TOptionsContraintesEssai& AOptions = {}) {
    TJeuContraintesEssai j;
    j.Jeu = std::make_unique<TJeuDeContraintesCours>(
        std::make_unique<TContexteContraintesCours>(ABase, AInfo),
        TJeuDeContraintesCours::DiagnosticsAEliminerParDefaut(AOptions.PourSubstitut),
        AOptions.PourSubstitut);
    if (AOptions.Enregistreurs) {
        j.Jeu->AjouterContraintes(0, {j.Jour = new TContrainteJourEssai});
        j.Jeu->AjouterContraintes(1, {j.Cours = new TContrainteCoursEssai});
        j.Jeu->AjouterContraintes(2, {j.Ressource = new TContrainteRessourceEssai(AOptions.Noter)});
    }
    if (AOptions.NonSimultaneite)
        j.Jeu->AjouterContraintes(3, {j.NonSimultaneite = new TContrainteNonSimultaneiteEssai});
    if (AOptions.Enregistreurs) {
        j.Jeu->AjouterContraintes(3, {j.Cousins = new TContrainteCousinsEssai(AOptions.Noter)});
        j.Jeu->AjouterContraintes(4, {j.GroupeSalles = new TContrainteGroupeSallesEssai(AOptions.Noter)});
    }
    return j;
}
