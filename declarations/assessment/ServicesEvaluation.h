#pragma once
// The declarations of the services of assessment, skills, councils and orientation.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first; after the parent's operations for a derived service).

#include "data/valuetypes/AvisEtVoeux.h"
#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/internships/TableBrv_AvisOrientation.h"
#include "tables/pedagogy/TableBrv_PilierDeCompetence.h"
#include "tables/references/TableBrv_ExamenScolaire.h"

#include <span>

TLX_SERVICE(IServiceAvisOrientation, "{AEA0098C-3C2E-4604-9CC2-9D95A75E89C5}",
    (void, CreerSurModele, (Var, TableBrv_AvisOrientation::TypeAvisOrientation, AAvisOrientation),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierLibelle, (Entree, uint32_t, ANumeroAvisOrientation),
        (Const, String, ALibelle)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroAvisOrientation)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauAvisOrientation), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(AvisOrientation)

TLX_SERVICE(IServiceExamenScolaire, "{D824167E-1FB7-4536-ADF8-97A9C9BB9196}",
    (void, Creer, (Entree, TypeOrigineCreationExamenScolaire, AOrigineCreation), (Const, String, AAbreviation),
        (Const, String, ALibelleCourt), (Const, String, ALibelleLong), (Const, String, ALibelleOption),
        (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierOrigineCreation,
        (Entree, uint32_t, ANumeroExamenScolaire),
        (Entree, TypeOrigineCreationExamenScolaire, AOrigineCreation)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroExamenScolaire)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauExamenScolaire), (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(ExamenScolaire)

TLX_SERVICE(IServicePilierDeCompetence, "{AF1647B0-ED33-4C27-831E-273204389F3B}",
    (void, CreerSurModele, (Var, TypePilierDeCompetence, APilierDeCompetence),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Const, String, ALibelleCourt),
        (Const, String, ACode), (Entree, int32_t, AOrdre), (Entree, TypeOrigineCreationPilier, AOrigineCreation),
        (Entree, bool, ADepuisXML), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierCode,
        (Entree, uint32_t, ANumeroPilierDeCompetence), (Const, String, ACode)),
    (void, ModifierLibelle,
        (Entree, uint32_t, ANumeroPilierDeCompetence), (Const, String, ALibelle)),
    (void, ModifierLibelleCourt,
        (Entree, uint32_t, ANumeroPilierDeCompetence), (Const, String, ALibelleCourt)),
    (void, ModifierOrdre,
        (Entree, uint32_t, ANumeroPilierDeCompetence), (Entree, int32_t, AOrdre)),
    (void, EchangerOrdre,
        (Entree, uint32_t, ANumeroPilierA), (Entree, uint32_t, ANumeroPilierB)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroPilierDeCompetence)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauPiliersDeCompetence),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(PilierDeCompetence)

TLX_SERVICE(IServiceRelationClassePilierDeCompetence, "{5D0FC770-8DA8-408B-8CD1-D801FAB7906D}",
    (void, Creer, (Entree, uint32_t, ANumeroClasse), (Entree, uint32_t, ANumeroPilierDeCompetence),
        (Entree, uint32_t, ANumeroPalier), (Sortie, uint32_t, ANumeroCree)),
    (void, Supprimer,
        (Entree, uint32_t, ANumeroRelationClassePilierDeCompetence)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationsClassePilierDeCompetence),
        (Entree, TypeOptionOperationTableau, AOption)))
TLX_GETTER_SERVICE(RelationClassePilierDeCompetence)
