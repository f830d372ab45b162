#pragma once
// The declarations of the services of observations on pupils: the kinds of observation, the
// observations themselves and the kinds offered to each teacher.
// GUIDs and operation order are the wire contract: an invocation carries the operation's
// position (3 for the first).

#include "declarations/ServiceBrv.h"
#include "foundation/serialisation/Resultat.h"
#include "tables/common/ResultatOperationTableau.h"
#include "tables/schoollife/TableBrv_Observation.h"
#include "tables/schoollife/TableBrv_ObservationProfesseurEleve.h"
#include "tables/schoollife/TableBrv_RelationObservationProfesseur.h"

#include <span>

TLX_SERVICE(IServiceObservation, "{39B275E6-AE1E-4F83-8010-52BE6F980EBE}",
    (void, CreerSurModele, (Var, TypeObservation, AObservation), (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Const, String, ALibelle), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroObservation), (Var, TypeObservation, AObservation)),
    (void, Modifier, (Entree, uint32_t, ANumeroObservation), (Const, String, ALibelle)),
    (void, Supprimer, (Entree, uint32_t, ANumeroObservation)),
    (ComPtr<IResultat>, SupprimerTableau, (Const, std::span<const uint32_t>, ATableauObservations),
        (Entree, TypeOptionOperationTableau, AOption)))

TLX_SERVICE(IServiceObservationProfesseurEleve, "{656BE2E2-EBAB-493C-AABA-0A08FAE34BD7}",
    (void, CreerSurModele, (Var, TypeObservationProfesseurEleve, AObservationProfesseurEleve),
        (Sortie, uint32_t, ANumeroCree)),
    (void, CreerDefautDeCarnetEleveALaDateTime, (Entree, uint32_t, ANumeroEleve),
        (Entree, uint32_t, ANumeroIndividu), (Entree, TypeGenreIndividu, AGenreIndividu),
        (Entree, TDateTime, ADateTime), (Sortie, uint32_t, ANumeroCree)),
    (void, ModifierSurModele, (Entree, uint32_t, ANumeroObservationProfesseurEleve),
        (Var, TypeObservationProfesseurEleve, AObservationProfesseurEleve)),
    (void, ModifierPunition, (Entree, uint32_t, ANumeroObservationProfesseurEleve),
        (Entree, uint32_t, ANumeroPunition)),
    (ComPtr<IResultat>, ModifierTableauObsProfElevePunitions,
        (Const, std::span<const uint32_t>, ATableauObsProfEleves), (Entree, uint32_t, ANumeroPunition),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, ModifierDTVisuWeb, (Entree, uint32_t, ANumeroObservationProfesseurEleve),
        (Entree, TDateTime, ADTVisuWeb)),
    (void, Supprimer, (Entree, uint32_t, ANumeroObservationProfesseurEleve)))
TLX_GETTER_SERVICE(ObservationProfesseurEleve)

TLX_SERVICE(IServiceRelationObservationProfesseur, "{24702DCC-B9FF-42D1-BA72-39D8FE127DDD}",
    (void, CreerSurModele, (Var, TypeRelationObservationProfesseur, ARelationObservationProfesseur),
        (Sortie, uint32_t, ANumeroCree)),
    (void, Creer, (Entree, uint32_t, ANumeroProfesseur), (Entree, uint32_t, ANumeroObservation),
        (Sortie, uint32_t, ANumeroCree)),
    (ComPtr<IResultat>, CreerTableau, (Entree, uint32_t, ANumeroProfesseur),
        (Const, std::span<const uint32_t>, AObservations), (Entree, TypeOptionOperationTableau, AOption)),
    (ComPtr<IResultat>, SupprimerTableau,
        (Const, std::span<const uint32_t>, ATableauRelationObservationProfesseur),
        (Entree, TypeOptionOperationTableau, AOption)),
    (void, Supprimer, (Entree, uint32_t, ANumeroRelationObservationProfesseur)))
TLX_GETTER_SERVICE(RelationObservationProfesseur)
