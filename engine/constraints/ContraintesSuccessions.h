#pragma once
// The order of the courses of a pair of subjects of a class, three children of a subject pair
// (ContraintesMatieres.h):
//
//   TContrainteSuccessionMatieres  a course of subject 2 may not directly follow one of subject
//                                  1 within a sequence; acts per cousin
//   TContrainteSuccessionImposee   a course must lie in a half-day (or a day) next to one where a
//                                  course of the pair lies, the establishment's free half-days
//                                  skipped and the week cyclic; collects, then forbids at the end
//   TContrainteOrdreHebdo          within each week the courses of subject 1 come before those
//                                  of subject 2; collects, then forbids at the end
//
// The last two span the whole week with their violations (TContrainteTransitoireGlobale).
// Main thread only.

#include "engine/constraints/ContraintesCours.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <array>
#include <cstdint>

class TContrainteCoupleMatieres;

// A child of a subject pair whose violations span the whole week.
class TContrainteTransitoireGlobale : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteTransitoireGlobale, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

protected:
    TContrainteCoupleMatieres& Paire() const;
    // The violation over the whole week, the pair's row of the kind as the broken rule.
    void PlagerViolationGlobale(TypeIncompatibiliteMatiereClasse AGenre);
};

class TContrainteSuccessionMatieres : public TContrainteIndirecteCours {
    TLX_CLASS(TContrainteSuccessionMatieres, TContrainteIndirecteCours)
public:
    using TContrainteIndirecteCours::TContrainteIndirecteCours;

    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void PlagerViolation(uint32_t ADebutComplicite, uint32_t AFinComplicite, TypePlageViolation APlage,
                         uint32_t AFinMatin, uint32_t ADebutSoir) override;

private:
    TContrainteCoupleMatieres& Paire() const;
};

// The ranges of a day a placement covers.
enum TypePlageJour : uint8_t { cMatin, cSoir, cJournee };

struct TypePlageConnexe {
    uint32_t JourConnexe = 0;
    TypePlageJour PlageConnexe = cMatin;
    bool SautSemaineConnexe = false; // reaching it crossed the end of the week
};

class TContrainteSuccessionImposee : public TContrainteTransitoireGlobale {
    TLX_CLASS(TContrainteSuccessionImposee, TContrainteTransitoireGlobale)
public:
    using TContrainteTransitoireGlobale::TContrainteTransitoireGlobale;

    // At most one entry per range of the week and one more.
    using TypePlagesConnexes = std::array<TypePlageConnexe, 2 * 7 + 1>;

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

    // The free ranges that follow (AAvant false) or precede (d, p), then the first range that is
    // not free; stops on coming back to (d, p). Their number.
    size_t PlagesConnexes(uint32_t AJour, TypePlageJour APlage, bool AAvant, TypePlagesConnexes& AResultat) const;
    bool ParJoursEntiers() const { return FParJoursEntiers; }

private:
    bool PlageLibre(uint32_t AJour, TypePlageJour APlage) const;

    // [day][range][weekly cousins only]: the weeks in which a cousin of the pair covers the range.
    std::array<std::array<std::array<TypeDomaine, 2>, 3>, 7> FDomaineRempli{};
    TypeDomaine FDomaineAvecCousins;
    bool FParJoursEntiers = false;
};

class TContrainteOrdreHebdo : public TContrainteTransitoireGlobale {
    TLX_CLASS(TContrainteOrdreHebdo, TContrainteTransitoireGlobale)
public:
    using TContrainteTransitoireGlobale::TContrainteTransitoireGlobale;
    using TypeCardinalParSemaine = std::array<uint32_t, 52>;
    static constexpr uint32_t CAucunePlace = 0xFFFFFFFF;

    void Initialiser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Appliquer(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;
    void Finaliser(TValeursPlaces& AValeursPlaces, const TypeDomaine& ADomaine) override;

private:
    uint32_t DureeDuCours(uint32_t ANumero) const;

    // Week w at index w - 1: the first blocker (a cousin of subject 1) and blockable (of
    // subject 2 only) of the week.
    TypeCardinalParSemaine FPlaceAvecBloqueur{};
    TypeCardinalParSemaine FPremierBloqueur{};
    TypeCardinalParSemaine FNbBloqueurs{};
    TypeCardinalParSemaine FPlaceAvecBloquable{};
    TypeCardinalParSemaine FPremierBloquable{};
};
