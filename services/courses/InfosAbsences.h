#pragma once
// Which courses one resource absence hits: in which week, at which grid places and through
// which absent resources (the absent one and, by the options, its class or its members). Built
// once on first use from the tables, then walked in ascending course order; it writes nothing.
//
// Places: a grid place counts working days only (rank of the working day * places per day +
// slot); an absolute place is a place of the year (see queries/*/RequetesPlaces.h).

#include "data/valuetypes/EnumerationsCours.h"
#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/Set.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class TBaseXiBrv;

enum TypeOptionParcoursAbsenceRessource : uint8_t { opaAvecClasseMere, opaAvecComposantes };
using TypeOptionsParcoursAbsenceRessource = TSet<TypeOptionParcoursAbsenceRessource, 0, 7>;

// One hit of a course: from grid place Place for Duree places in week Semaine.
class TInfosCoursSurAbsence {
public:
    TInfosCoursSurAbsence(uint32_t APlace, uint32_t ADuree, uint8_t ASemaine)
        : FPlace(APlace), FDuree(ADuree), FSemaine(ASemaine) {}
    void AjouterRessource(const TypeGenreRessourceEtNumero& ARessource) { FRessources.Add(ARessource); }

    uint32_t Place() const { return FPlace; }
    uint32_t Duree() const { return FDuree; }
    uint8_t Semaine() const { return FSemaine; }
    const TypeEnsembleGenreRessourceEtNumero& Ressources() const { return FRessources; }

private:
    uint32_t FPlace;
    uint32_t FDuree;
    uint8_t FSemaine;
    TypeEnsembleGenreRessourceEtNumero FRessources;
};

class TInfosAbsences {
public:
    // The visitor gets the course, a copy of the hit and the absence; true stops the walk.
    using TypeVisiteur =
        std::function<bool(uint32_t ACours, const TInfosCoursSurAbsence& AInfosCours, uint32_t ANumeroAbsence)>;

    // What every caller of this server uses: no priority, the members of the absent resource.
    static constexpr TypeOptionsParcoursAbsenceRessource COptionsUsuelles{opaAvecComposantes};

    TInfosAbsences(TBaseXiBrv* ABaseXiBrv, uint32_t ANumeroAbsence, bool APrendreEnComptePrioriteAbsences,
                   TypeOptionsParcoursAbsenceRessource AOptionsCoursSurAbsence);

    uint32_t NumeroAbsence() const { return FNumeroAbsence; }

    // The hits of the courses whose status is among AStatutsDuCours, within the absolute places
    // [APlaceMin, APlaceMax] (0: no bound); the visitor's first true is returned.
    bool ParcourirCours(const TypeVisiteur& AFaireCeQuIlFaut, TypeEnsembleStatut AStatutsDuCours,
                        uint32_t APlaceMin, uint32_t APlaceMax);
    // The course under the absence at that grid place and week (a father only when no other
    // course is there), 0 when none.
    uint32_t GetCoursSousAbsencePourPlaceEtSemaine(uint32_t APlace, uint8_t ASemaine,
                                                   TypeEnsembleStatut AStatutsDuCours);

    // The half-days of the absence, one after the other: absolute places of the start and end
    // within the half-day, 0 for a morning, 1 for an afternoon.
    bool PremiereDemiJournee(uint32_t& APlaceDebut, uint32_t& APlaceFin, uint8_t& ADemiJournee);
    bool DemiJourneeSuivante(uint32_t& APlaceDebut, uint32_t& APlaceFin, uint8_t& ADemiJournee);

private:
    void ConstruireSiBesoin();
    void AjouterTouche(uint32_t ACours, const TInfosCoursSurAbsence& ATouche, bool AChercherEgal);
    // The hit of a teacher split into the runs of places not covered by absences of all the
    // course's classes and class parts.
    void AjouterHorsPriorite(uint32_t ACours, const TInfosCoursSurAbsence& ATouche);
    // The half-day from APlaceDebut, its end capped at the absence's; moves the cursor past it.
    void DemiJourneeDepuis(uint32_t APlaceDebut, uint32_t APlaceFinAbsence, uint32_t& APlaceFin,
                           uint8_t& ADemiJournee);

    TBaseXiBrv* FBaseXiBrv;
    uint32_t FNumeroAbsence;
    uint32_t FPlaceCouranteSurParcourirDemiJournee = 0;
    bool FPrendreEnComptePrioriteAbsences;
    TypeOptionsParcoursAbsenceRessource FOptionsCoursSurAbsence;
    bool FConstruit = false;
    std::map<uint32_t, std::vector<TInfosCoursSurAbsence>> FInfosCoursNumeroSurAbsence;
};
