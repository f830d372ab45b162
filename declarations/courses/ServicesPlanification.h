#pragma once
// The declarations of the timetable's simulations with their classes, and of the grid's
// sequences and sequence displays.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/timetable/TableBrv_RelationClasseSimulation.h"
#include "tables/timetable/TableBrv_Sequence.h"
#include "tables/timetable/TableBrv_SequenceGrille.h"
#include "tables/timetable/TableBrv_Simulation.h"

#include <span>

TLX_SERVICE(IServiceSimulation, "{0D5115EC-702E-400B-9F9A-2C2BBACEFCDB}",
    (void, CreerSurModele, (Var, TypeSimulation, ASimulation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, Dupliquer, (Entree, uint32_t, ASimulationACopier), (Entree, uint32_t, ANumeroProfesseur),
        (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroSimulation), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSimulation)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSimulations),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(Simulation)

TLX_SERVICE(IServiceRelationClasseSimulation, "{771D3F3F-7911-4816-AB3A-094EACBCE018}",
    (void, Creer, (Entree, uint32_t, ANumeroCLasse), (Entree, uint32_t, ANumeroSimulation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationClasseSimulation)))
TLX_GETTER_SERVICE(RelationClasseSimulation)

TLX_SERVICE(IServiceSequence, "{AC46F093-F6C4-47CD-93CE-2805C0B0FF40}",
    (void, CreerSurModele, (Var, TypeSequencePlaces, ASequence), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ACode), (Entree, uint32_t, APlaceDebut), (Entree, uint32_t, ADuree),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Modifier, (Entree, uint32_t, ANumeroSequence), (Var, TypeSequencePlaces, ASequence)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSequence)))
TLX_GETTER_SERVICE(Sequence)

TLX_SERVICE(IServiceSequenceGrille, "{6402234B-E533-445B-A3CD-41217ED46C98}",
    (void, CreerSurModele, (Var, TypeSequenceGrille, ASequenceGrille), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ANom), (Entree, bool, AAffEcran), (Entree, bool, AAffImpression),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer, (Entree, uint32_t, ANumeroSequenceGrille)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauSequenceGrille),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(SequenceGrille)
