#pragma once
// The subject rules of a class (rows of the subject-constraint table): two subjects kept apart
// in a half-day or a day, two days apart, a forbidden or an imposed succession, a weekly order,
// a maximum of places per half-day or day. They run as a three-level tree:
//
//     TContraintesMatieres           level 3 of both sets, for a class or a class part
//       TContrainteCoupleMatieres    one per (class, subject 1, subject 2) that concerns the
//                                    course under evaluation
//         children                   one per kind of rule the pair carries (the incompatibility,
//                                    succession, weekly-order, imposed-succession, two-days
//                                    and maximum-hours constraints)
//
// The pairs and their children are made once and kept from one evaluation to the next: an
// evaluation re-targets the pairs it needs (Initialiser), runs them over the cousins and lets
// them go (Finaliser), so that a warm evaluation allocates nothing.
//
// The pair records where the course under evaluation carries either subject: one entry per
// week for an ordinary course, one per place of the course and week plus a summary for a
// heterogeneous father (whose children may carry different subjects).
//
// Main thread only.

#include "data/settings/IntervallesDemiJournees.h"
#include "engine/constraints/ContraintesCours.h"
#include "foundation/collections/EnsembleDe.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TContrainteCoupleMatieres;
class TProfilCalcul;

// The kinds of rule, Rien included, in their order.
inline constexpr size_t CNombreGenresMatieres = 9;
using TypeCardinalParGenreMatieres = std::array<uint32_t, CNombreGenresMatieres>;

// The makers of the children whose classes live in the unit of the half-day and day limits:
// that unit (or the catalogue's builder) sets them; a nil maker makes no child.
using TypeCreerFilleCoupleMatieres = TContrainteIndirecteCours* (*)(const TypeDiagnostics& ADiagnostics,
                                                                     TypeDiagnostic ADiagnosticPourViolation,
                                                                     bool ACumulerSemainesJumelles,
                                                                     TContrainte* AContrainteMere);
extern TypeCreerFilleCoupleMatieres CreerContrainteIncompatibiliteMatiere;
extern TypeCreerFilleCoupleMatieres CreerContrainteMaxHeuresMatiere;

// Which subject of the pair the course under evaluation carries at a place (or, for the
// summary entry of a father, anywhere in the week), and which course carries it.
struct TypePresenceMatieres {
    bool Matiere1 = false;
    bool Matiere2 = false;
    uint32_t Cours = 0;
};

class TContraintesMatieres : public TContrainteIndirecteCours {
    TLX_CLASS(TContraintesMatieres, TContrainteIndirecteCours)
public:
    TContraintesMatieres(const TypeDiagnostics& ADiagnostics, TypeDiagnostic ADiagnosticPourViolation,
                         TContrainte* AContrainteMere);
    ~TContraintesMatieres() override;

    void InitialiserProfil() override;
    void TracerProfil(const String& APrefixe) override;
    // The default rule, for a class or a class part.
    bool Applicable(const TypeDomaine& ADomaine) const override;
    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // The subjects of the cousin being applied.
    const TypeEnsembleCardinal& MatieresDuCousin() const { return FMatieresDuCousin; }
    // The pairs of the evaluation in progress.
    std::span<TContrainteCoupleMatieres* const> ContraintesFilles() const {
        return {FContraintesFilles.data(), FNombreFilles};
    }
    // The pairs kept for the next evaluation, the first ones in the order of the last.
    TContrainteCoupleMatieres* PaireGardee(size_t AIndice) const {
        return AIndice < FReserve.size() ? FReserve[AIndice].get() : nullptr;
    }
    // Whether the course under evaluation is a heterogeneous father (read by the pairs).
    bool CoursPereHeterogene() const { return FCoursPereHeterogene; }
    // The detailed profile of a kind; nil while profiling never ran.
    TProfilCalcul* ProfilDetaille(TypeIncompatibiliteMatiereClasse AGenre) const {
        return ProfilsDetailles[AGenre].get();
    }

private:
    // The rows of class AClasse to apply, into FNumerosContraintes.
    void CollecterContraintes(uint32_t AClasse);
    // A pair of the pool, made when the pool is short.
    TContrainteCoupleMatieres* PaireLibre();

    // The pairs in use are the first FNombreFilles; the others wait for the next evaluation.
    std::vector<TContrainteCoupleMatieres*> FContraintesFilles;
    size_t FNombreFilles = 0;
    std::vector<std::unique_ptr<TContrainteCoupleMatieres>> FReserve;
    TypeEnsembleCardinal FMatieresDuCousin;
    std::array<std::unique_ptr<TProfilCalcul>, CNombreGenresMatieres> ProfilsDetailles;
    // Kept from one evaluation to the next.
    TypeEnsembleCardinal FNumerosContraintes;
    TypeEnsembleCardinal FMatieres1Prises;
    std::vector<uint32_t> FListeMatieres;
    bool FCoursPereHeterogene = false;
    bool FSauvegardeCourant = false;
};

class TContrainteCoupleMatieres : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteCoupleMatieres, TContrainteIndirecteCours)
public:
    // From the current row of the subject-constraint table.
    TContrainteCoupleMatieres(const TypeDiagnostics& ADiagnostics, TContraintesMatieres* AContrainteMere);
    ~TContrainteCoupleMatieres() override;

    // Takes the pair of the current row: subjects, thresholds and row numbers by kind.
    void LireCouple();

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    // The inherited text, ", matières (<label 1>, <label 2>) = (<n1>, <n2>)".
    String StrPourTrace() const override;
    // The encroachment of the places of the course under evaluation that carry the pair's
    // subjects (of course APourFils when not 0), for a heterogeneous father; AEmpietees for
    // any other course.
    void PlacesCoursAEvaluer(uint32_t ASemaine, const TypeDJEmpietees& AEmpietees, uint32_t APourFils,
                             TypeDJEmpietees& AResult) const;

    uint32_t Matiere1() const { return FMatiere1; }
    uint32_t Matiere2() const { return FMatiere2; }
    const TypeCardinalParGenreMatieres& Seuil() const { return FSeuil; }
    const TypeCardinalParGenreMatieres& NumeroContrainte() const { return FNumeroContrainte; }
    // The weeks in which the course under evaluation carries either subject.
    const TypeDomaine& DomainePresence() const { return FDomainePresenceMatiereDansCoursAEvaluer; }
    // The entries of week w: one for an ordinary course; one per place of the course, then the
    // summary, for a heterogeneous father. Empty outside Initialiser..Finaliser.
    std::span<const TypePresenceMatieres> Presences(uint32_t ASemaine) const;
    // The summary entry of the week (the only entry of an ordinary course).
    const TypePresenceMatieres& PresenceSemaine(uint32_t ASemaine) const;
    // The children in use, from the first element: cumulated maximum hours, the other maximum
    // hours, two days, imposed succession, weekly order, forbidden succession, incompatibility.
    std::span<TContrainteIndirecteCours* const> ContraintesFilles() const;
    TContraintesMatieres* Mere() const { return FMere; }
    // The kept child of a kind (MemeDemiJournee and MemeJournee share the incompatibility,
    // MaxHDemiJournee and MaxHJournee name the weeks-alone maximum hours); nil until made.
    TContrainteIndirecteCours* FilleGardee(TypeIncompatibiliteMatiereClasse AGenre) const;
    // Whether the cousin being applied carries subject 1, subject 2.
    bool CousinPorteMatiere1() const { return FMere->MatieresDuCousin().Contains(FMatiere1); }
    bool CousinPorteMatiere2() const { return FMere->MatieresDuCousin().Contains(FMatiere2); }
    // The weeks of ADomaine in which the course carries either subject, within the base's weeks:
    // where the children act.
    TypeDomaine DomaineApplicable(const TypeDomaine& ADomaine) const;

private:
    void CalculerPresence(const TypeDomaine& ADomaine);
    void CreerContraintesFilles();
    // The kept child of a slot, made at its first use.
    template <class T, class F>
    TContrainteIndirecteCours* Fille(std::unique_ptr<TContrainteIndirecteCours>& AEmplacement, F AFabrique);
    TProfilCalcul* ProfilDeFille(size_t AIndice) const;

    TContraintesMatieres* FMere;
    uint32_t FMatiere1 = 0;
    uint32_t FMatiere2 = 0;
    TypeCardinalParGenreMatieres FSeuil{};
    TypeCardinalParGenreMatieres FNumeroContrainte{};
    // Week w's entries from FDebutSemaine[w - 1], FEntreesParSemaine of them.
    std::vector<TypePresenceMatieres> FPresenceMatiereDansCoursAEvaluer;
    uint32_t FEntreesParSemaine = 0;
    TypeDomaine FDomainePresenceMatiereDansCoursAEvaluer;
    // The children in use, stored from the end of the array: FContraintesFilles[FPremiereFille..6].
    std::array<TContrainteIndirecteCours*, 7> FContraintesFilles{};
    size_t FPremiereFille = 7;
    std::array<TypeIncompatibiliteMatiereClasse, 7> FGenreDeFille{};
    // The kept children, by slot.
    std::unique_ptr<TContrainteIndirecteCours> FIncompatibilite, FSuccession, FOrdreHebdo, FSuccessionImposee,
        FDeuxJours, FMaxHeures, FMaxHeuresJumelles;
};
