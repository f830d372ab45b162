#pragma once
// The kinds of line of a class-council sheet, in sheet order, and how they map onto resource
// genres and council participants. The first four after the president are the council
// course's resources, the others the persons convened.

#include "data/valuetypes/GenreRessource.h"
#include "foundation/rtl/TypeInfo.h"
#include "tables/marks/TableBrv_IndisponibiliteParticipantConseil.h"

#include <cstdint>

enum TypeGenreRubriqueConseil : uint8_t {
    RubPresidentConseil,
    RubProfPrincipalConseil,
    RubProfesseurConseil,
    RubClasseConseil,
    RubEleveConseil,
    RubParentDEleveConseil,
    RubAutreConseil,
    RubSalleConseil
};
TLX_ENUM(TypeGenreRubriqueConseil, RubPresidentConseil, RubProfPrincipalConseil, RubProfesseurConseil,
         RubClasseConseil, RubEleveConseil, RubParentDEleveConseil, RubAutreConseil, RubSalleConseil)
inline constexpr int32_t NombreGenresRubriqueConseil = 8;

// Persons convened, and the council course's resources.
constexpr bool EstRubriqueParticipant(TypeGenreRubriqueConseil AGenre) {
    return AGenre == RubPresidentConseil || AGenre == RubEleveConseil || AGenre == RubParentDEleveConseil ||
           AGenre == RubAutreConseil;
}
constexpr bool EstRubriqueRessource(TypeGenreRubriqueConseil AGenre) { return !EstRubriqueParticipant(AGenre); }
constexpr bool EstRubriqueProfesseur(TypeGenreRubriqueConseil AGenre) {
    return AGenre == RubProfPrincipalConseil || AGenre == RubProfesseurConseil;
}

constexpr TypeGenreRessource GenreRessourceDeRubrique(TypeGenreRubriqueConseil AGenre) {
    switch (AGenre) {
    case RubProfPrincipalConseil:
    case RubProfesseurConseil: return Professeur;
    case RubClasseConseil: return Classe;
    default: return Salle;
    }
}
constexpr TypeParticipantConseil ParticipantDeRubrique(TypeGenreRubriqueConseil AGenre) {
    switch (AGenre) {
    case RubPresidentConseil: return PC_Professeur;
    case RubEleveConseil: return PC_Eleve;
    case RubParentDEleveConseil: return PC_Responsable;
    default: return PC_Personnel;
    }
}
// A teacher is a main teacher's line when he is a main teacher of the council's class.
constexpr TypeGenreRubriqueConseil RubriqueDeGenreRessource(TypeGenreRessource AGenre, bool AProfPrincipal) {
    switch (AGenre) {
    case Professeur: return AProfPrincipal ? RubProfPrincipalConseil : RubProfesseurConseil;
    case Classe: return RubClasseConseil;
    default: return RubSalleConseil;
    }
}
constexpr TypeGenreRubriqueConseil RubriqueDeParticipant(TypeParticipantConseil AParticipant) {
    switch (AParticipant) {
    case PC_Professeur: return RubPresidentConseil;
    case PC_Eleve: return RubEleveConseil;
    case PC_Responsable: return RubParentDEleveConseil;
    default: return RubAutreConseil;
    }
}
