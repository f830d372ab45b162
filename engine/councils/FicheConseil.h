#pragma once
// The class-council sheet: for the councils selected in one session, every person and resource
// concerned (one line, or rubric, per kind and resource after a heading line per kind) and, place
// by place over the session, who is busy in another council, unavailable or held. The council
// service asks it whether a person or a resource can attend a council at its place.
//
// Diagnostic byte of a rubric at a place:
//     0x01 busy in another council        0x02 busy in another, imposed council
//     0x04 mandatory in a conflicting one 0x08 unavailable
//     0x10 a person busy or unavailable   0x20 a priority course holds the place
//     0x40 other staff busy in another council
// Display cell of a place (Impossibilites): bit 30 some selected council is unavailable there,
// bit 26 every selected council is; the low bits count the lines busy there.

#include "engine/councils/GenresRubriqueConseil.h"
#include "foundation/collections/EnsembleDe.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class TBaseXiBrv;

inline constexpr uint8_t DiagOccupeAutreConseil = 0x01;
inline constexpr uint8_t DiagOccupeConseilImpose = 0x02;
inline constexpr uint8_t DiagObligatoireEnConflit = 0x04;
inline constexpr uint8_t DiagIndisponible = 0x08;
inline constexpr uint8_t DiagPersonneOccupee = 0x10;
inline constexpr uint8_t DiagCoursPrioritaire = 0x20;
inline constexpr uint8_t DiagPersonnelOccupe = 0x40;

inline constexpr uint32_t CelluleUnConseilIndisponible = 1u << 30;
inline constexpr uint32_t CelluleTousConseilsIndisponibles = 1u << 26;

struct TypeRubriqueConseil {
    uint32_t NumeroRessource = 0; // 0 for the heading line of a kind
    TypeGenreRubriqueConseil GenreRubriqueConseil = RubPresidentConseil;
    int32_t NombreConseilsObligatoires = 0;
    int32_t NombreConseilsAssocies = 0;
    int32_t NombreBitsetsRubrique = 0;
    int32_t NombrePlacesRubrique = 0;
    std::vector<TypeEnsembleCardinal> TlxRubrique; // the placed councils of the resource, per place
    std::vector<uint32_t> VoeuxRubrique;           // bit set of the unavailable places
    std::vector<uint32_t> ConseilsObligatoires;
    std::vector<uint32_t> CoursPrioritaires;
    std::vector<uint8_t> DiagnosticRubrique;

    bool Indisponible(uint32_t APlace) const {
        return APlace / 32 < VoeuxRubrique.size() && (VoeuxRubrique[APlace / 32] >> (APlace % 32) & 1) != 0;
    }
};

struct TypeFicheConseil {
    uint32_t DureeDesCours = 0;  // of the councils' courses
    int32_t DureeSelection = 0;  // of those of the extracted (selected) councils
    TypeEnsembleCardinal Conseils;
    int32_t NombreRubriques = 0;
    std::vector<std::unique_ptr<TypeRubriqueConseil>> ListeRubriques; // in line order, headings included
    std::array<int32_t, NombreGenresRubriqueConseil> LignePremiereRubrique{}; // 1-based
    std::array<int32_t, NombreGenresRubriqueConseil> NombreRubriquesDuGenre{};
    std::vector<uint32_t> NumerosClassesConseil;
    uint32_t NumeroSessionFiche = 0;
    uint32_t NombrePlacesSession = 0;
    std::vector<uint32_t> Impossibilites;
    std::vector<uint32_t> DiagnosticFiche;
    bool DepassementNbMaxConseils = false;
    std::vector<int32_t> NombreProfsOccupesBloquant;
    std::vector<int32_t> NombreProfsOccupes;

    // The line of (kind, resource), nil when none.
    TypeRubriqueConseil* Rubrique(TypeGenreRubriqueConseil AGenre, uint32_t ANumero) const;
};

// Empties the sheet, reads the council and its course, resets the sheet to its session, adds it
// and, the sheet holding that council alone, diagnoses every line at its place. A council or
// course that cannot be read leaves the sheet empty.
void PreparerFicheConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil);
void AjouterConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil, bool ARecalculer);
void RetirerConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche, uint32_t AConseil, bool ARecalculer);
void RecalculerFicheConseil(TBaseXiBrv* ABase, TypeFicheConseil& AFiche);

// The first course-resource line of the genre and number; nil when none.
TypeRubriqueConseil* ChercherRubriqueRessource(TypeGenreRessource AGenre, uint32_t ANumero,
                                               const TypeFicheConseil& AFiche);

// Called with the base and the caller's data for each council; true stops the walk.
using TypeCallbackConseil = bool (*)(TBaseXiBrv* ABase, void* AData);
// For each class-council course of the current article of the genre's table (weeks 1 to 52),
// the council of (current session, course) is made current and the callback called; true when
// the callback stopped the walk.
bool ParcourirConseilsDeLaRessource(TypeGenreRessource AGenre, TypeCallbackConseil ACallback, void* AData);

// AMasque and the diagnostic byte, at the council's place, of the person convened; 0 when the
// council or its course cannot be read, the course is not placed, or the person is not convened.
uint8_t DiagnosticParticipantConseil(TypeParticipantConseil AParticipant, uint32_t ANumero, uint8_t AMasque,
                                     uint32_t AConseil);
// The same for a resource of the council's course; a resource that is not one yet is added for
// the question (weeks 1 to 52, mandatory as AObligatoire) and taken off again.
uint8_t DiagnosticRessourceConseil(TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AMasque, uint32_t AConseil,
                                   bool AObligatoire);
// The two questions on a given base (a service's own, whatever base the engine works on).
uint8_t DiagnosticParticipantConseil(TBaseXiBrv* ABase, TypeParticipantConseil AParticipant, uint32_t ANumero,
                                     uint8_t AMasque, uint32_t AConseil);
uint8_t DiagnosticRessourceConseil(TBaseXiBrv* ABase, TypeGenreRessource AGenre, uint32_t ANumero, uint8_t AMasque,
                                   uint32_t AConseil, bool AObligatoire);
