#pragma once
// The declarations of the services of the constraints between a class's subjects, the relaxations
// of subjects for a resource, the weights of a class's subjects and the placement violations.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "data/settings/Type_Diagnostic.h"
#include "data/valuetypes/GenreRessource.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/marks/TableBrv_RelationClasseMatiere.h"
#include "tables/timetable/TableBrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableBrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableBrv_RelationViolationCours.h"
#include "tables/timetable/TableBrv_Violation.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"

#include <span>

TLX_SERVICE(IServiceContrainteMatiereClasse, "{D1879DE9-3582-40E9-9D2B-819A26591A69}",
    (void, CreerSurModele, (Var, TypeContrainteMatiereClasse, AContrainteMatiereClasse),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroMatiere1),
        (Entree, uint32_t, ANumeroMatiere2), (Entree, TypeIncompatibiliteMatiereClasse, AIncompatibilite),
        (Entree, uint32_t, AMaxHeures), (Entree, TypeGenreSuccessionImposee, AGenreSuccessionImposee),
        (Entree, bool, ASupprimerIncoherence), (Entree, bool, AUniquementSiPossible),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierMaxHeures, (Entree, uint32_t, ANumeroContrainteMatiereClasse),
        (Entree, uint32_t, AMaxHeures)),
    (void, ModifierGenreSuccessionImposee, (Entree, uint32_t, ANumeroContrainteMatiereClasse),
        (Entree, TypeGenreSuccessionImposee, AGenreSuccessionImposee)),
    (void, Initialiser, (Entree, uint32_t, ANumeroMatiere1), (Entree, uint32_t, ANumeroMatiere2),
        (Entree, TypeIncompatibiliteMatiereClasse, AIncompatibilite)),
    (void, Reinitialiser),
    (void, InitialiserDeLaClasse, (Entree, uint32_t, ANumeroClasse)),
    (void, Supprimer, (Entree, uint32_t, ANumeroContrainteMatiereClasse),
        (Entree, bool, ASupprimerSymetrique)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauContraintes),
        (Entree, bool, ASupprimerSymetrique), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerToutes, (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ContrainteMatiereClasse)

TLX_SERVICE(IServiceRelationAssouplissementMatiereRessource, "{8367DF09-EDF5-4359-881A-2FA04CDF98FD}",
    (void, CreerSurModele,
        (Var, TypeRelationAssouplissementMatiereRessource, ARelationAssouplissementMatiereRessource),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, TypeDiagnostic, ADiagnostic), (Entree, uint32_t, ANumeroRessource),
        (Entree, TypeGenreRessource, AGenreRessource), (Entree, uint32_t, ANumeroMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationAssouplissementMatiereRessource)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsAssoupMatRessources),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationAssouplissementMatiereRessource)

TLX_SERVICE(IServiceRelationClasseMatiere, "{B0DBB813-0247-43FC-BBEA-5D78EEFC6691}",
    (void, CreerSurModele, (Var, TypeRelationClasseMatiere, ARelationClasseMatiere),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroMatiere),
        (Entree, uint32_t, APoids), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierPoids, (Entree, uint32_t, ANumeroRelationClasseMatiere), (Entree, uint32_t, APoids)),
    (void, Construire, (Entree, uint32_t, ANumeroClasse),
        (Const, std::span<const uint32_t>, ATableauMatieres)),
    (void, CreerParDefautSelonCours),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationClasseMatiere)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauRelations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationClasseMatiere)

TLX_SERVICE(IServiceViolation, "{CEC74EF5-DC1C-4F7B-9F90-AACCA64A4F4C}",
    (void, CreerSurModele, (Var, TypeViolation, AViolation), (Sortie, uint32_t, ANumeroCree)),
    (void, CreerRelationCoursSurModele, (Var, TypeRelationViolationCours, ARelation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroViolation), (Var, TypeViolation, AViolation)),
    (void, ModifierRelationCoursSurModele, (Entree, uint32_t, ANumeroRelationViolationCours),
        (Var, TypeRelationViolationCours, ARelation)),
    (void, SupprimerRelationCours, (Entree, uint32_t, ANumeroRelationViolationCours)),
    (void, Supprimer, (Entree, uint32_t, ANumeroViolation)))
TLX_GETTER_SERVICE(Violation)
