#pragma once
// The vocabulary in which the timetable engine reports why an operation on a course was refused
// and what stood in the way of a placement. The course, placement and substitute services carry
// these values in their replies, so their layouts are fixed: a refusal is a 5-byte set of the
// 38 codes, a multiple refusal one (code, count) record per code met.

#include "foundation/rtl/Set.h"
#include "foundation/rtl/String.h"
#include "foundation/rtl/TypeInfo.h"

#include <cstdint>
#include <vector>

enum TypeCodeRefus : uint8_t {
    CODE_REFUS_OK,
    CODE_REFUS_COURS_INEXISTANT,
    CODE_REFUS_COURS_CLOTURE,
    CODE_REFUS_COURS_VERROUILLE,
    CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE,
    CODE_REFUS_COURS_FILS,
    CODE_REFUS_COURS_NON_PERE,
    CODE_REFUS_COURS_NON_PLACE,
    CODE_REFUS_COURS_PLACE,
    CODE_REFUS_REFERENCE_INVALIDE,
    CODE_REFUS_COURS_NON_SIMPLE,
    CODE_REFUS_CORRECTION_REFERENCEMENT,
    CODE_REFUS_SUPERPOSITION,
    CODE_REFUS_CONDITIONS_SPECIFIQUES,
    CODE_REFUS_PLACEMENT_INVALIDE,
    CODE_REFUS_COENSEIGNEMENT,
    CODE_REFUS_MULTIPLICITE,
    CODE_REFUS_DOMAINE_INVALIDE,
    CODE_REFUS_CALENDRIER_INCOMPATIBLE,
    CODE_REFUS_SUPERPOSITION_MEME_COURS,
    CODE_REFUS_GROUPE_INVALIDE,
    CODE_REFUS_TRANSACTION,
    CODE_REFUS_CORRECTION_FILS,
    CODE_REFUS_GROUPE_INDIVISIBLE,
    CODE_REFUS_PARTIEL,
    CODE_REFUS_OPERATION_COMPOSANTE,
    CODE_REFUS_STATUS_COURS,
    CODE_REFUS_FRACTIONNEMENT,
    CODE_REFUS_TROP_AGENCEMENTS,
    CODE_REFUS_FAIRE_PLACE_SUBSTITUT,
    CODE_REFUS_GAEV_INCOMPATIBLE,
    CODE_REFUS_DEJA_SALLE,
    CODE_REFUS_PROF_SANS_SALLE_PREF,
    CODE_REFUS_COURS_SANS_PROF,
    CODE_REFUS_SUPERPOSITION_SALLES_MEME_COURS,
    CODE_REFUS_ANORMAL,
    CODE_REFUS_EXCEPTION,
    CODE_REFUS_NON_IMPLEMENTE
};
TLX_ENUM(TypeCodeRefus, CODE_REFUS_OK, CODE_REFUS_COURS_INEXISTANT, CODE_REFUS_COURS_CLOTURE,
         CODE_REFUS_COURS_VERROUILLE, CODE_REFUS_COURS_FIXE_PARTIELLEMENT_CLOTURE, CODE_REFUS_COURS_FILS,
         CODE_REFUS_COURS_NON_PERE, CODE_REFUS_COURS_NON_PLACE, CODE_REFUS_COURS_PLACE, CODE_REFUS_REFERENCE_INVALIDE,
         CODE_REFUS_COURS_NON_SIMPLE, CODE_REFUS_CORRECTION_REFERENCEMENT, CODE_REFUS_SUPERPOSITION,
         CODE_REFUS_CONDITIONS_SPECIFIQUES, CODE_REFUS_PLACEMENT_INVALIDE, CODE_REFUS_COENSEIGNEMENT,
         CODE_REFUS_MULTIPLICITE, CODE_REFUS_DOMAINE_INVALIDE, CODE_REFUS_CALENDRIER_INCOMPATIBLE,
         CODE_REFUS_SUPERPOSITION_MEME_COURS, CODE_REFUS_GROUPE_INVALIDE, CODE_REFUS_TRANSACTION,
         CODE_REFUS_CORRECTION_FILS, CODE_REFUS_GROUPE_INDIVISIBLE, CODE_REFUS_PARTIEL,
         CODE_REFUS_OPERATION_COMPOSANTE, CODE_REFUS_STATUS_COURS, CODE_REFUS_FRACTIONNEMENT,
         CODE_REFUS_TROP_AGENCEMENTS, CODE_REFUS_FAIRE_PLACE_SUBSTITUT, CODE_REFUS_GAEV_INCOMPATIBLE,
         CODE_REFUS_DEJA_SALLE, CODE_REFUS_PROF_SANS_SALLE_PREF, CODE_REFUS_COURS_SANS_PROF,
         CODE_REFUS_SUPERPOSITION_SALLES_MEME_COURS, CODE_REFUS_ANORMAL, CODE_REFUS_EXCEPTION,
         CODE_REFUS_NON_IMPLEMENTE)

// The codes of a refusal, bit n for code n (5 bytes).
using TypeRefus = TSet<TypeCodeRefus>;

// How many times one code was met.
struct TypeRefusCompte {
    TypeCodeRefus CodeRefus;
    int32_t NombreRefus;
};
TLX_RECORD(TypeRefusCompte, CodeRefus, NombreRefus)

// The refusals of an operation on several courses: one record per code met; empty when none.
using TypeRefusMultiple = std::vector<TypeRefusCompte>;

// The text the user sees for a code; empty for a value outside the enumeration.
String MessageCodeRefus(TypeCodeRefus ACode);
// "[ 3, 12, ]": each code's number followed by ", ", in increasing order; "[ ]" when empty.
String CodesRefusEnChaine(const TypeRefus& ARefus);
// The codes' messages in increasing order, joined by ASeparateur; empty when no code.
String MessagesRefus(const TypeRefus& ARefus, const String& ASeparateur);

// The no-refusal value the services return and compare with.
const TypeRefusMultiple& RefusMultipleVide();
TypeRefus EnsembleRefusDeRefusMultiple(const TypeRefusMultiple& ARefus);
// Counts the code once more, appending its record when it was not met yet.
void AjouterRefus(TypeRefusMultiple& ARefus, TypeCodeRefus ACode);
// Counts every code of the set; True when the set held one.
bool AjouterRefusEnsemble(TypeRefusMultiple& ARefus, const TypeRefus& ACodes);
// Counts the smallest code of the set; False (nothing counted) for an empty set.
bool AjouterPremierRefus(TypeRefusMultiple& ARefus, const TypeRefus& ACodes);
// Adds the other counts, record by record, appending the codes not met yet.
void FusionnerRefusMultiples(TypeRefusMultiple& ARefus, const TypeRefusMultiple& AAutres);

// What blocks a placement (2 bytes).
enum TypeObstacleSuperposition : uint8_t {
    rasGenantsVerrouillesRouges,
    rasGenantsClotures,
    rasGenantsCollectifs,
    rasGenantsSimples,
    rasGenantsFreres,
    rasGenantsSimplesDontSubstituts,
    rasGenantsSimplesDontNormaux,
    rasGenantsAvecResiduIllicite,
    rasHorsGrille,
    rasRessourceAbsente,
    rasJourFerie,
    rasDomaineCoursVide,
    rasRessourceDejaDansCours
};
TLX_ENUM(TypeObstacleSuperposition, rasGenantsVerrouillesRouges, rasGenantsClotures, rasGenantsCollectifs,
         rasGenantsSimples, rasGenantsFreres, rasGenantsSimplesDontSubstituts, rasGenantsSimplesDontNormaux,
         rasGenantsAvecResiduIllicite, rasHorsGrille, rasRessourceAbsente, rasJourFerie, rasDomaineCoursVide,
         rasRessourceDejaDansCours)
using TypeObstaclesSuperposition = TSet<TypeObstacleSuperposition>;

// The outcome of a placement: the courses in the way, what blocked it, the refusal.
struct TypeResultatPlacement {
    std::vector<uint32_t> CousinsGenants;
    TypeObstaclesSuperposition ConditionsBloquantes;
    TypeRefus Refus;

    void Clear();
    // A refusal code, or something blocking with no course that could be moved out of the way.
    bool EstUnRefus() const;
};
TLX_RECORD(TypeResultatPlacement, CousinsGenants, ConditionsBloquantes, Refus)

// What an operation does with the violations of the courses it touches.
enum TypeOptionViolation : uint8_t { cActiverViolations, cDesactiverViolations, cReconstruireViolations };
TLX_ENUM(TypeOptionViolation, cActiverViolations, cDesactiverViolations, cReconstruireViolations)

// The options of placing a course (the direct placement service passes them to the engine).
enum TypeOptionPlacementCours : uint8_t {
    cAutoriserFairePlaceVerrouilles,
    cReorganiserSiFilsVolatiles,
    cExtraireCoursPlace,
    cConserverTousAmenagements,
    cConserverAnnulationsPlace,
    cConserverVerrou,
    cEtudeAnnulationsGrossiere
};
TLX_ENUM(TypeOptionPlacementCours, cAutoriserFairePlaceVerrouilles, cReorganiserSiFilsVolatiles,
         cExtraireCoursPlace, cConserverTousAmenagements, cConserverAnnulationsPlace, cConserverVerrou,
         cEtudeAnnulationsGrossiere)
using TypeOptionsPlacementCours = TSet<TypeOptionPlacementCours>;

// The options of unplacing a course.
enum TypeOptionDeposeCours : uint8_t {
    cAutoriserDeposeVerrouilles,
    cExtraireCoursDepose,
    cSubstitutsGarantisViables,
    cAutoriserDeposeCloture,
    cAutoriserDeposeFils,
    cEtendreDeposeQuinzaineNonPlacee,
    cConserverAnnulationsDepose,
    cConserverMemosDepose
};
TLX_ENUM(TypeOptionDeposeCours, cAutoriserDeposeVerrouilles, cExtraireCoursDepose, cSubstitutsGarantisViables,
         cAutoriserDeposeCloture, cAutoriserDeposeFils, cEtendreDeposeQuinzaineNonPlacee,
         cConserverAnnulationsDepose, cConserverMemosDepose)
using TypeOptionsDeposeCours = TSet<TypeOptionDeposeCours>;
